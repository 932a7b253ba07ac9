import QtQuick
import QtQuick.Controls
import Daxum
import "../styles"

// Picks a date and time, a date, a time of day or a count-down interval on a row of
// wheels. The columns are built at run time from the mode, the locale and per-column
// settings, and rebuilt when the value is set from outside. A Date assigned to
// `selectedDate` is copied: the picker changes only its own copy, so a cancelled sheet
// leaves the caller's Date alone.
Rectangle {
    id: picker

    property int datePickerMode: dateTimeMode
    readonly property int dateTimeMode: 1
    readonly property int dateMode: 2
    readonly property int timeMode: 3
    readonly property int countDownMode: 4
    property int visibleItemCount: 11
    property date startDate: new Date("1970")
    property date endDate: new Date(String(new Date().getFullYear() + 20))
    property int maxCountDownDuration: 4500
    property var selectedDate: new Date()
    property int countDownDuration: 0
    property bool useCombinedDate: datePickerMode === dateTimeMode
    property int minuteInterval: 1
    readonly property alias isMoving: _.isMoving
    property var locale: Qt.locale(defaultLanguage)
    readonly property var defaultLanguage: {
        const app = typeof getApplication === "function" ? getApplication() : null
        return app && app.settings ? app.settings.language : ""
    }
    property string dateFormat: useCombinedDate ? locale.dateFormat(Locale.ShortFormat) : "yyyy MMM dd"
    property string timeFormat: locale.timeFormat()
    property bool use24HourFormat: datePickerMode === dateTimeMode || !/AP/i.test(timeFormat)
    property var dateTumbler: ({})
    property var yearTumbler: ({})
    property var monthTumbler: ({})
    property var dayTumbler: ({})
    property var hourTumbler: ({})
    property var minuteTumbler: ({})
    property var amPmTumbler: ({})
    property var hourText: ({})
    property var minuteText: ({})
    property Component itemDelegate: Component {
        AppText {
            readonly property bool centred: !parent.tumbler || parent.tumbler.tumblerKey !== "date"
                                            || _.tumblerObjectCount <= 1
            width: parent.width - dp(16)
            text: parent.tumbler ? parent.tumbler.formatDelegateText(parent.itemIndex, parent.itemData)
                                 : parent.itemIndex
            opacity: Math.abs(parent.displacePercentage) < 1 ? 1 - Math.abs(parent.displacePercentage) : 0
            horizontalAlignment: centred ? Text.AlignHCenter : Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            font.pixelSize: sp(23)
            x: centred ? (parent.width - width) * 0.5 : 0
            y: dp(3)
        }
    }

    // Builds all columns again at once for the date.
    function setDate(date) {
        _.withoutRebuild(() => selectedDate = date)
        _.interruptMovement()
        _.generateTumblerSettings()
    }

    // Moves the existing columns to the date without rebuilding them.
    function scrollToDate(date) {
        _.withoutRebuild(() => {
            selectedDate = date
            const target = new Date(selectedDate.getTime())
            for (const key of ["date", "year", "month", "day", "hour", "minute", "amPm"]) {
                const column = _.tumblerObjects[key]
                if (column)
                    column.currentIndex = _.clampIndex(_.initialIndex(key, target), column.count)
            }
        })
    }

    function setDuration(duration) {
        _.withoutRebuild(() => countDownDuration = duration)
        _.interruptMovement()
        _.generateTumblerSettings()
    }

    function scrollToDuration(duration) {
        _.withoutRebuild(() => {
            countDownDuration = duration
            const hour = _.tumblerObjects["hour"]
            const minute = _.tumblerObjects["minute"]
            if (hour)
                hour.currentIndex = _.clampIndex(Math.floor(duration / 60), hour.count)
            if (minute)
                minute.currentIndex = _.clampIndex(Math.floor((duration % 60) / _.interval), minute.count)
        })
    }

    color: Theme.backgroundColor
    implicitWidth: parent ? parent.width : tumblerRow.width
    implicitHeight: dp(200)
    clip: true

    // A Date from outside becomes the picker's own copy, on the minute step shown.
    onSelectedDateChanged: {
        if (selectedDate !== _.ownDate)
            _.adoptSelectedDate()
    }

    Row {
        id: tumblerRow
        anchors.horizontalCenter: parent.horizontalCenter
        height: parent.height
        visible: _.showTumblers
        layoutDirection: picker.locale.textDirection
    }

    Rectangle {
        y: (Math.floor(picker.visibleItemCount / 2) - 0.4) * (picker.height / picker.visibleItemCount)
        width: parent.width
        height: px(1)
        color: Theme.dividerColor
    }

    Rectangle {
        y: (Math.ceil(picker.visibleItemCount / 2) + 0.4) * (picker.height / picker.visibleItemCount)
        width: parent.width
        height: px(1)
        color: Theme.dividerColor
    }

    Component {
        id: tumblerComponent

        Tumbler {
            id: tumbler

            property var formatDelegateText: function(index, itemData) { return itemData }
            property var dateChanged: null
            property string tumblerKey
            property int tumblerNr: 0
            property bool initialized: false

            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            anchors.verticalCenterOffset: dp(1)
            height: tumblerRow.height * 2
            visibleItemCount: picker.visibleItemCount
            delegate: tumblerDelegate

            onCurrentIndexChanged: {
                if (!initialized)
                    return
                nativeUtils.provideSelectionFeedback()
                if (dateChanged)
                    dateChanged(currentIndex)
            }

            Component.onCompleted: {
                // A column that does not wrap does not reliably start at the index
                // given at creation.
                if (!wrap)
                    currentIndex = _.tumblerSettings[tumblerKey].currentIndex
                initialized = true
                tumblerNr = _.tumblerObjectCount
            }
        }
    }

    Component {
        id: labelComponent

        AppText {
            property string tumblerKey
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: sp(23)
        }
    }

    Component {
        id: tumblerDelegate

        Item {
            id: wrapper

            readonly property int itemIndex: index
            readonly property var itemData: modelData
            readonly property Item tumbler: Tumbler.tumbler
            readonly property real displacePercentage: 1.5 * Tumbler.displacement / (picker.visibleItemCount / 2)
            readonly property int displaceDirection: Tumbler.displacement === 0 ? 0 : Tumbler.displacement > 0 ? 1 : -1
            readonly property real yOffset: 1.5 * displacePercentage * displacePercentage * displaceDirection
                                            * (picker.height / picker.visibleItemCount)

            implicitWidth: children.length > 0 ? children[0].implicitWidth : 0
            implicitHeight: children.length > 0 ? children[0].implicitHeight : 0
            transform: [
                Scale {
                    origin.x: wrapper.width / 2
                    origin.y: wrapper.height / 2
                    yScale: 1 - Math.abs(wrapper.displacePercentage)
                },
                Translate {
                    y: wrapper.yOffset
                }
            ]

            Component.onCompleted: picker.itemDelegate.createObject(wrapper)
        }
    }

    Connections {
        id: recreateTumblerConnection
        target: picker
        enabled: _.rebuildOnChange

        function onDatePickerModeChanged() {
            Qt.callLater(_.generateTumblerSettings)
        }

        function onLocaleChanged() {
            Qt.callLater(_.generateTumblerSettings)
        }

        function onSelectedDateChanged() {
            _.valueChanged()
        }

        function onCountDownDurationChanged() {
            _.valueChanged()
        }
    }

    Timer {
        id: recreateTumblersTimer
        interval: 100
        onTriggered: {
            if (!_.isMoving)
                Qt.callLater(_.generateTumblerSettings)
        }
    }

    Timer {
        id: checkMovingTimer
        interval: 100
        onTriggered: {
            if (_.tumblersMoving())
                restart()
            else
                _.isMoving = false
        }
    }

    JsonListModel {
        id: dayTumblerJsonModel
        keyField: "modelData"
    }

    Item {
        id: _

        readonly property int oneDayInMs: 86400000
        property var tumblerSettings: ({})
        property var tumblerObjects: ({})
        property int tumblerObjectCount: 0
        property bool initialized: false
        property bool isMoving: false
        property bool showTumblers: false
        property bool rebuildOnChange: true
        // The Date the picker owns and changes in place.
        property var ownDate: null
        readonly property int interval: Math.max(1, Math.min(60, picker.minuteInterval))
        readonly property bool hasMinuteColumn: picker.datePickerMode === picker.dateTimeMode
                                                || picker.datePickerMode === picker.timeMode

        Component.onCompleted: {
            if (picker.selectedDate !== ownDate)
                adoptSelectedDate()
            initialized = true
            Qt.callLater(generateTumblerSettings)
        }

        onTumblerSettingsChanged: {
            if (initialized)
                createTumblerObjects()
        }

        function adoptSelectedDate() {
            const date = new Date(picker.selectedDate)
            if (hasMinuteColumn && !isNaN(date.getTime()))
                date.setMinutes(date.getMinutes() - date.getMinutes() % interval)
            ownDate = date
            picker.selectedDate = date
        }

        function withoutRebuild(change) {
            rebuildOnChange = false
            try {
                change()
            } finally {
                rebuildOnChange = true
            }
        }

        function interruptMovement() {
            recreateTumblersTimer.stop()
            checkMovingTimer.stop()
            isMoving = false
        }

        function emitSelectedDateChanged() {
            picker.selectedDateChanged()
        }

        function tumblersMoving() {
            for (const key in tumblerObjects) {
                if (tumblerObjects[key].moving)
                    return true
            }
            return false
        }

        function valueChanged() {
            if (tumblersMoving()) {
                isMoving = true
                checkMovingTimer.restart()
            } else {
                recreateTumblersTimer.restart()
            }
        }

        function clampIndex(index, count) {
            return Math.max(0, Math.min(count - 1, index))
        }

        // Local midnight of the date's day.
        function dayOf(date) {
            return new Date(date.getFullYear(), date.getMonth(), date.getDate())
        }

        // Whole local days from one date's day to another's; a day across a change of
        // daylight-saving time is 23 or 25 hours long, so the count is rounded.
        function getDaysBetween(from, to) {
            return Math.round((dayOf(to).getTime() - dayOf(from).getTime()) / oneDayInMs)
        }

        function getMonthDaysForDate(date) {
            const copy = new Date(date.getTime())
            copy.setDate(1)
            copy.setMonth(copy.getMonth() + 1)
            copy.setDate(0)
            return copy.getDate()
        }

        function columnCount(key) {
            const settings = tumblerSettings[key]
            const model = settings ? settings.model : undefined
            if (model === undefined)
                return 0
            return typeof model === "number" ? model : model.length !== undefined ? model.length : model.count
        }

        function initialIndex(key, date) {
            const hour = date.getHours()
            switch (key) {
            case "date": return getDaysBetween(picker.startDate, date)
            case "year": return date.getFullYear() - picker.startDate.getFullYear()
            case "month": return date.getMonth()
            case "day": return date.getDate() - 1
            case "hour":
                if (picker.use24HourFormat)
                    return hour
                return hour === 0 ? 11 : hour <= 12 ? hour - 1 : hour - 13
            case "minute": return Math.floor(date.getMinutes() / interval)
            case "amPm": return hour >= 12 ? 1 : 0
            }
            return 0
        }

        function createDayTumblerModel(days) {
            const source = []
            for (let day = 1; day <= days; day++)
                source.push({ modelData: day })
            dayTumblerJsonModel.source = source
        }

        // Sets the year or month of the selected date, keeping the day within the
        // new month and the day column as long as the month.
        function changeYearOrMonth(setter) {
            const date = picker.selectedDate
            const oldDays = dayTumblerJsonModel.count
            const probe = new Date(date.getTime())
            probe.setDate(1)
            setter(probe)
            const newDays = getMonthDaysForDate(probe)
            if (newDays !== oldDays) {
                const dayColumn = tumblerObjects["day"]
                const dayIndex = dayColumn ? dayColumn.currentIndex : -1
                createDayTumblerModel(newDays)
                if (dayIndex >= newDays) {
                    dayColumn.currentIndex = newDays - 1
                    date.setDate(newDays)
                }
            }
            if (date.getDate() > newDays)
                date.setDate(newDays)
            setter(date)
            emitSelectedDateChanged()
        }

        function changeDate(change) {
            change(picker.selectedDate)
            emitSelectedDateChanged()
        }

        function mergeTumblerConfig(config, generated) {
            for (const name in config) {
                if (name !== "model" && name !== "currentIndex" && name !== "dateChanged")
                    generated[name] = config[name]
            }
            return generated
        }

        function createDateTumblerOrderFromDateFormat(format) {
            const order = []
            for (const character of format) {
                if ((character === "y" || character === "Y") && order.indexOf("year") < 0)
                    order.push("year")
                else if (character === "M" && order.indexOf("month") < 0)
                    order.push("month")
                else if ((character === "d" || character === "D") && order.indexOf("day") < 0)
                    order.push("day")
            }
            for (const key of ["year", "month", "day"]) {
                if (order.indexOf(key) < 0)
                    order.push(key)
            }
            return order
        }

        function dateColumn(date) {
            const first = dayOf(picker.startDate)
            const count = getDaysBetween(picker.startDate, picker.endDate) + 1
            const days = []
            // Noon of each local day, so that every entry names its own day.
            for (let k = 0; k < count; k++)
                days.push(new Date(first.getFullYear(), first.getMonth(), first.getDate() + k, 12).getTime())
            return mergeTumblerConfig(picker.dateTumbler, {
                width: dp(160),
                wrap: true,
                model: days,
                currentIndex: clampIndex(initialIndex("date", date), count),
                formatDelegateText: (index, itemData) => new Date(itemData).toLocaleString(picker.locale, picker.dateFormat),
                dateChanged: index => changeDate(selected => {
                    const day = new Date(days[index])
                    selected.setFullYear(day.getFullYear(), day.getMonth(), day.getDate())
                })
            })
        }

        function yearColumn(date) {
            const firstYear = picker.startDate.getFullYear()
            const count = picker.endDate.getFullYear() - firstYear + 1
            return mergeTumblerConfig(picker.yearTumbler, {
                width: dp(90),
                wrap: false,
                model: count,
                currentIndex: clampIndex(initialIndex("year", date), count),
                formatDelegateText: (index, itemData) => firstYear + itemData,
                dateChanged: index => changeYearOrMonth(selected => selected.setFullYear(firstYear + index))
            })
        }

        function monthColumn(date) {
            return mergeTumblerConfig(picker.monthTumbler, {
                width: dp(60),
                wrap: false,
                model: 12,
                currentIndex: initialIndex("month", date),
                formatDelegateText: (index, itemData) => picker.locale.monthName(itemData, Locale.ShortFormat),
                dateChanged: index => changeYearOrMonth(selected => selected.setMonth(index))
            })
        }

        function dayColumn(date) {
            createDayTumblerModel(getMonthDaysForDate(date))
            return mergeTumblerConfig(picker.dayTumbler, {
                width: dp(60),
                wrap: false,
                model: dayTumblerJsonModel,
                currentIndex: initialIndex("day", date),
                formatDelegateText: (index, itemData) => itemData,
                dateChanged: index => changeDate(selected => selected.setDate(index + 1))
            })
        }

        function hourColumn(date) {
            const hours = []
            for (let hour = picker.use24HourFormat ? 0 : 1; hour <= (picker.use24HourFormat ? 23 : 12); hour++)
                hours.push(hour)
            return mergeTumblerConfig(picker.hourTumbler, {
                width: dp(60),
                model: hours,
                currentIndex: initialIndex("hour", date),
                formatDelegateText: (index, itemData) => picker.use24HourFormat && itemData < 10 ? "0" + itemData
                                                                                                 : itemData,
                dateChanged: index => changeDate(selected => {
                    if (picker.use24HourFormat) {
                        selected.setHours(index)
                        return
                    }
                    const entry = index + 1
                    const hour = selected.getHours()
                    if (entry === 12 && hour < 12)
                        selected.setHours(0)
                    else if (hour >= 12 && entry !== 12)
                        selected.setHours(entry + 12)
                    else
                        selected.setHours(entry)
                })
            })
        }

        function minuteColumn(date) {
            const count = Math.round(60 / interval)
            return mergeTumblerConfig(picker.minuteTumbler, {
                width: dp(60),
                model: count,
                currentIndex: clampIndex(initialIndex("minute", date), count),
                formatDelegateText: (index, itemData) => ("0" + itemData * interval).slice(-2),
                dateChanged: index => changeDate(selected => selected.setMinutes(index * interval))
            })
        }

        function amPmColumn(date) {
            return mergeTumblerConfig(picker.amPmTumbler, {
                width: dp(80),
                wrap: false,
                model: [picker.locale.amText, picker.locale.pmText],
                currentIndex: initialIndex("amPm", date),
                formatDelegateText: (index, itemData) => itemData,
                dateChanged: index => changeDate(selected => {
                    const hour = selected.getHours()
                    if (index === 0 && hour >= 12)
                        selected.setHours(hour - 12)
                    else if (index === 1 && hour < 12)
                        selected.setHours(hour + 12)
                })
            })
        }

        function countDownHourColumn() {
            const count = Math.ceil(picker.maxCountDownDuration / 60)
            return mergeTumblerConfig(picker.hourTumbler, {
                width: dp(60),
                wrap: false,
                model: count,
                currentIndex: clampIndex(Math.floor(picker.countDownDuration / 60), count),
                formatDelegateText: (index, itemData) => index,
                dateChanged: index => picker.countDownDuration = index * 60 + picker.countDownDuration % 60
            })
        }

        function countDownMinuteColumn() {
            const count = Math.round(60 / interval)
            return mergeTumblerConfig(picker.minuteTumbler, {
                width: dp(65),
                wrap: false,
                model: count,
                currentIndex: clampIndex(Math.floor((picker.countDownDuration % 60) / interval), count),
                formatDelegateText: (index, itemData) => index * interval,
                dateChanged: index => picker.countDownDuration = Math.floor(picker.countDownDuration / 60) * 60
                                                                 + index * interval
            })
        }

        function labelSettings(text, config) {
            return mergeTumblerConfig(config, { width: dp(50), text: text })
        }

        function generateTumblerSettings() {
            const settings = {}
            const date = picker.selectedDate
            const mode = picker.datePickerMode
            if (mode === picker.dateTimeMode || mode === picker.dateMode) {
                if (picker.useCombinedDate) {
                    settings["date"] = dateColumn(date)
                } else {
                    const columns = { year: yearColumn, month: monthColumn, day: dayColumn }
                    for (const key of createDateTumblerOrderFromDateFormat(picker.dateFormat))
                        settings[key] = columns[key](date)
                }
            }
            if (mode === picker.dateTimeMode || mode === picker.timeMode) {
                settings["hour"] = hourColumn(date)
                settings["minute"] = minuteColumn(date)
                if (!picker.use24HourFormat)
                    settings["amPm"] = amPmColumn(date)
            }
            if (mode === picker.countDownMode) {
                settings["hour"] = countDownHourColumn()
                settings["label1"] = labelSettings(qsTr("h"), picker.hourText)
                settings["minute"] = countDownMinuteColumn()
                settings["label2"] = labelSettings(qsTr("m"), picker.minuteText)
            }
            showTumblers = false
            tumblerSettings = settings
        }

        function createTumblerObjects() {
            for (const key in tumblerObjects) {
                tumblerObjects[key].parent = null
                tumblerObjects[key].destroy()
            }
            tumblerObjects = {}
            tumblerObjectCount = 0
            for (const key in tumblerSettings) {
                const settings = tumblerSettings[key]
                settings.tumblerKey = key
                const component = key.indexOf("label") >= 0 ? labelComponent : tumblerComponent
                tumblerObjects[key] = component.createObject(tumblerRow, settings)
                tumblerObjectCount++
            }
            Qt.callLater(showRow)
        }

        function showRow() {
            showTumblers = true
        }
    }
}
