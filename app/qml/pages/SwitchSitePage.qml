import QtQuick
import Daxum
import "../logic"

// The Jira Cloud sites of the signed-in account; choosing one switches to it. Running
// timers are lost by a switch, so the user confirms it first.
ListPage {
    id: switchSitePage

    title: qsTr("Choose a Site")

    model: JsonListModel {
        id: sitesModel
        source: dataModel.jiraCloudSites
        keyField: "id"
        fields: ["id", "name", "url", "avatarUrl"]
    }

    delegate: SimpleRow {
        text: model.name
        // A blank keeps the names of the other sites aligned with the checked one.
        iconSource: model.id === dataModel.jiraCloudId ? IconType.check : " "
        onSelected: switchSitePage.chooseSite(model.id)
    }

    function chooseSite(siteId) {
        const timersRunning = Object.keys(dataModel.runningTimers || {}).length > 0
        logic.logEvent("Selected Site", { page: "SwitchSitePage" })
        if (siteId === dataModel.jiraCloudId || !timersRunning) {
            _switchTo(siteId)
            return
        }
        NativeDialog.confirm(qsTr("Switch Site?"), qsTr("Warning: You have running worklogs, which will be lost."),
                             accepted => {
                                 if (!accepted) {
                                     logic.logEvent("Canceled Site Switch", { page: "SwitchSitePage" })
                                     return
                                 }
                                 logic.logEvent("Confirmed Site Switch", { page: "SwitchSitePage" })
                                 _switchTo(siteId)
                             })
    }

    function _switchTo(siteId) {
        logic.logEvent("Switched Site", { page: "SwitchSitePage" })
        logic.changeJiraSite(siteId)
        navigationStack.pop()
    }

    onIsCurrentStackPageChanged: {
        if (isCurrentStackPage)
            logic.logEvent("Opened SwitchSitePage", { page: "SwitchSitePage" })
    }
}
