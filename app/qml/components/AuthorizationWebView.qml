import QtQuick
import QtWebView

// The platform's web view as the browser of the authorization view.
WebView {
    id: webView

    signal loadEvent(int status, url url, string errorString)

    // The web engine the web view shows its pages in, where it is one (Linux).
    readonly property var _engineView: {
        const items = webView.children
        for (let index = 0; index < items.length; ++index) {
            if (typeof items[index].certificateError === "function")
                return items[index]
        }
        return null
    }

    // The keys go on to the page inside.
    onActiveFocusChanged: {
        if (activeFocus && _engineView)
            _engineView.forceActiveFocus()
    }

    onLoadingChanged: loadRequest => {
        if (loadRequest.status === WebView.LoadStartedStatus)
            loadEvent(AuthorizationView.Started, loadRequest.url, "")
        else if (loadRequest.status === WebView.LoadSucceededStatus)
            loadEvent(AuthorizationView.Succeeded, loadRequest.url, "")
        else if (loadRequest.status === WebView.LoadFailedStatus)
            loadEvent(AuthorizationView.Failed, loadRequest.url, loadRequest.errorString)
    }

    // A refused certificate stays refused unless it leads to an authority trusted for
    // this run (the application's `extraCertificates`).
    Connections {
        target: webView._engineView
        function onCertificateError(error) {
            if (typeof extraCertificates !== "undefined" && extraCertificates.trusts(error))
                error.acceptCertificate()
            else
                error.rejectCertificate()
        }
    }
}
