import QtQuick

// The browser of the Jira Cloud sign-in behind a small interface: the address to
// show, removal of every cookie and the load events. The browser is the platform's
// web view unless `browser` names another component with the same interface (a `url`
// property, a `deleteAllCookies()` function and a `loadEvent(status, url,
// errorString)` signal). The web view's file is only read when it is used, and the web
// view is not made where its engine cannot start (the log says why).
Item {
    id: view

    enum LoadStatus { Started, Succeeded, Failed }

    property url url
    property Component browser: null
    readonly property Item browserItem: browserLoader.item
    // The platform's web view cannot start in this run: nothing is shown.
    readonly property bool webViewUnavailable: !browser && !system.webEngineCanStart()

    // status: an AuthorizationView.LoadStatus; url: the address of that navigation.
    signal loadEvent(int status, url url, string errorString)

    function deleteAllCookies() {
        if (browserItem)
            browserItem.deleteAllCookies()
    }

    // The keyboard goes to the page shown.
    function focusPage() {
        if (browserItem)
            browserItem.forceActiveFocus()
    }

    Loader {
        id: browserLoader
        anchors.fill: parent
        // Made with a parent, so that the garbage collector leaves it alone.
        sourceComponent: view.browser ? view.browser
                                      : view.webViewUnavailable ? null
                                      : Qt.createComponent("AuthorizationWebView.qml", Component.PreferSynchronous, view)
    }

    Binding {
        target: view.browserItem
        property: "url"
        value: view.url
        when: !!view.browserItem
    }

    Connections {
        target: view.browserItem
        function onLoadEvent(status, url, errorString) {
            view.loadEvent(status, url, errorString)
        }
    }
}
