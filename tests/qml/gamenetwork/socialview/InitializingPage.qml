import QtQuick
import Daxum

// A page as the social pages are to their rows: it records every initialisation a row
// asks for and gives the row's user the id of its record's value, and it records every
// user selected and every search repeated.
AppPage {
    // One entry {socialUser, data} per initialisation, oldest first.
    property var initializations: []
    property int searches: 0
    // One entry {gameNetworkUser, modelData} per selection, oldest first.
    property var selections: []

    signal userSelected(var gameNetworkUser, var modelData)

    onUserSelected: (gameNetworkUser, modelData) => {
        selections = selections.concat([{"gameNetworkUser": gameNetworkUser, "modelData": modelData}])
    }

    function initializeSocialUserDelegate(socialUser, data) {
        initializations = initializations.concat([{"socialUser": socialUser, "data": data}])
        if (data && data.value !== undefined)
            socialUser.gameNetworkUser.userId = data.value
    }

    function searchUsers() {
        searches++
    }
}
