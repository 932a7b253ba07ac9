import QtQuick
import Daxum

// The update notice: the latest version code and update address of each platform.
// Once created it compares the code of this platform with the installed version and,
// when that is older, offers the update in a native confirmation dialog. Only an
// https address on `allowedHost` is offered.
Item {
    id: check

    property int latestVersionCodeIOS: 0
    property int latestVersionCodeAndroid: 0
    property int latestVersionCodeMac: 0
    property int latestVersionCodeWindows: 0
    property int latestVersionCodeLinux: 0
    property int latestVersionCodeQNX: 0
    property int latestVersionCodeEmbeddedLinux: 0
    property int latestVersionCode: _forPlatform([latestVersionCodeIOS, latestVersionCodeAndroid,
                                                  latestVersionCodeMac, latestVersionCodeWindows,
                                                  latestVersionCodeLinux, latestVersionCodeQNX,
                                                  latestVersionCodeEmbeddedLinux], 0)

    property string updateUrlIOS
    property string updateUrlAndroid
    property string updateUrlMac
    property string updateUrlWindows
    property string updateUrlLinux
    property string updateUrlQNX
    property string updateUrlEmbeddedLinux
    property string updateUrl: _forPlatform([updateUrlIOS, updateUrlAndroid, updateUrlMac, updateUrlWindows,
                                             updateUrlLinux, updateUrlQNX, updateUrlEmbeddedLinux], "")

    property string dialogTitle: qsTr("Update Available")
    property string dialogText: qsTr("A new version is out! Update now?")

    // The host an update address must name; empty offers none.
    property string allowedHost

    anchors.fill: parent
    visible: false

    function _forPlatform(values, otherwise) {
        const platforms = [System.IOS, System.Android, System.Mac, System.Windows, System.Linux, System.QNX,
                           System.EmbeddedLinux]
        const index = platforms.indexOf(System.platform)
        return index < 0 ? otherwise : values[index]
    }

    // An https address whose host is the allowed one, without user information.
    function _isOfferable(address) {
        const match = /^https:\/\/([A-Za-z0-9.-]+)(?::\d+)?(?:[\/?#]|$)/i.exec(address)
        return !!match && allowedHost !== "" && match[1].toLowerCase() === allowedHost.toLowerCase()
    }

    Component.onCompleted: {
        if (!updateUrl || latestVersionCode === 0)
            return
        console.debug("Check version for " + System.appIdentifier + ": " + latestVersionCode
                      + ", currently installed: " + System.appVersionCode)
        if (latestVersionCode <= System.appVersionCode)
            return
        if (!_isOfferable(updateUrl)) {
            console.warn("VersionCheckDialog: not offering \"" + updateUrl + "\": only https addresses on \""
                         + allowedHost + "\" are opened.")
            return
        }
        const address = updateUrl
        NativeDialog.confirm(dialogTitle, dialogText, accepted => {
            if (accepted)
                nativeUtils.openUrl(address)
        }, true)
    }
}
