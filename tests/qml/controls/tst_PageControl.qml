import QtQuick
import QtTest
import Daxum
import "../fixture"

// Page indicators: stepping by click with and without looping, choosing pages, and
// adding and removing pages with their icons.
AppTestCase {
    id: testCase
    name: "PageControl"

    Item {
        id: holder
        width: 300
        height: 100
    }

    Component {
        id: controlComponent
        PageControl {}
    }

    SignalSpy {
        id: selectedSpy
        signalName: "pageSelected"
    }

    function createControl(properties) {
        const control = createTemporaryObject(controlComponent, holder, properties)
        selectedSpy.clear()
        selectedSpy.target = control
        return control
    }

    function test_defaultHeight() {
        const control = createControl({})
        compare(control.height, dp(7) + dp(8))
        compare(control.width, 300)
    }

    function test_clickSteps_data() {
        return [
            { tag: "right at the end", loop: false, x: 0.75, start: 2, page: 2, signals: 0 },
            { tag: "right at the end, looping", loop: true, x: 0.75, start: 2, page: 0, signals: 1 },
            { tag: "exact middle steps back", loop: false, x: 0.5, start: 1, page: 0, signals: 1 },
            { tag: "left at the start, looping", loop: true, x: 0.1, start: 0, page: 2, signals: 1 }
        ]
    }

    function test_clickSteps(data) {
        const control = createControl({ pages: 3, loopPages: data.loop })
        control.setPage(data.start)
        selectedSpy.clear()
        mouseClick(control, control.width * data.x, control.height / 2)
        compare(control.currentPage, data.page)
        compare(selectedSpy.count, data.signals)
    }

    function test_setPageIgnoresSameAndOutOfRange() {
        const control = createControl({ pages: 3 })
        control.setPage(0)
        control.setPage(3)
        control.setPage(-1)
        compare(selectedSpy.count, 0)
        control.setPage(2)
        compare(selectedSpy.signalArguments[0][0], 2)
    }

    function test_iconKeysMoveWithPages() {
        const control = createControl({ pages: 5, pageIcons: { 0: IconType.home, 2: IconType.star } })
        control.addPage(1)
        compare(control.pages, 6)
        compare(Object.keys(control.pageIcons).sort(), ["0", "3"])
        compare(control.pageIcons[3], IconType.star)
        compare(control.getIndicatorItem(3).iconShown, true)
        compare(control.getIndicatorItem(2).iconShown, false)
        control.removePage(0)
        compare(Object.keys(control.pageIcons), ["2"])
        compare(control.pageIcons[2], IconType.star)
    }

    function test_addAndRemoveKeepTheCurrentPage() {
        const control = createControl({ pages: 2 })
        control.addPage()
        compare(control.pages, 3)
        compare(control.currentPage, 0)
        compare(selectedSpy.count, 0)
        control.addPage(0)
        compare(control.currentPage, 1)
        compare(selectedSpy.count, 1)
        control.setPage(3)
        control.removePage()
        compare(control.currentPage, 2)
    }

    function test_removeTheLastSinglePage() {
        const control = createControl({ hidesForSinglePage: true })
        compare(control.visible, false)
        control.removePage()
        compare(control.pages, 0)
        compare(control.currentPage, -1)
        compare(control.visible, false)
        compare(control.getIndicatorItem(0), null)
    }

    function test_outsideBinding() {
        const control = createControl({ pages: 3 })
        control.currentPage = 0
        mouseClick(control, control.width * 0.9, control.height / 2)
        compare(selectedSpy.count, 1)
        compare(control.currentPage, 0)
    }

    function test_clickableIndicator() {
        const control = createControl({ pages: 3, clickableIndicator: true })
        const third = control.getIndicatorItem(2)
        mouseClick(third)
        compare(control.currentPage, 2)
        compare(selectedSpy.count, 1)
        mouseClick(third)
        compare(selectedSpy.count, 1)
    }
}
