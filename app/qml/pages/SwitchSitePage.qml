import QtQuick
import Daxum
import "../logic"

// The Jira Cloud sites of the signed-in account; choosing one switches to it. A switch
// discards running timers and leaves a change of worklogs that still waits to be sent
// (a stopped timer's save among them) unsent, so the user confirms it first; a change on
// its way is saved on the current site, or reported as not sent.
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
        const discarded = Object.keys(dataModel.runningTimers || {}).filter(id => !dataModel.isSaving(id))
        logic.logEvent("Selected Site", { page: "SwitchSitePage" })
        if (siteId === dataModel.jiraCloudId || (discarded.length === 0 && !dataModel.hasWaitingWorklogChanges())) {
            _switchTo(siteId)
            return
        }
        NativeDialog.confirm(qsTr("Switch Site?"),
                             viewHelper.discardWarning,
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
