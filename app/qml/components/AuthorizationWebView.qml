import QtQuick
import QtWebView

// The platform's web view as the browser of the authorization view.
WebView {
    id: webView

    signal loadEvent(int status, url url, string errorString)

    onLoadingChanged: loadRequest => {
        if (loadRequest.status === WebView.LoadStartedStatus)
            loadEvent(AuthorizationView.Started, loadRequest.url, "")
        else if (loadRequest.status === WebView.LoadSucceededStatus)
            loadEvent(AuthorizationView.Succeeded, loadRequest.url, "")
        else if (loadRequest.status === WebView.LoadFailedStatus)
            loadEvent(AuthorizationView.Failed, loadRequest.url, loadRequest.errorString)
    }
}
