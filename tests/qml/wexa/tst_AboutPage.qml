import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../../../app/qml/pages"

// The about page fetches its text on opening: a 200 answer replaces the bound text,
// any other answer keeps it; links open outside only for web and mail addresses.
WexaTestCase {
    id: testCase
    name: "AboutPage"

    TestHttpServer {
        id: server
    }

    Component {
        id: pageComponent
        AboutPage {
            anchors.fill: parent
        }
    }

    function cleanup() {
        OpenedUrls.clear()
    }

    function textOf(page) {
        return findChild(page, "aboutText")
    }

    // Waits until the page's request has been answered and handled.
    function waitForAnswer(requests) {
        tryCompare(server, "requestCount", requests, 5000)
        tryCompare(HttpNetworkActivityIndicator, "activeRequests", 0, 5000)
    }

    function test_answer_data() {
        return [
            { tag: "200", path: "/ok.html", status: 200, body: "<p>Made by <b>us</b></p>", shows: "us" },
            { tag: "200 empty", path: "/empty.html", status: 200, body: "", shows: "" },
            { tag: "404", path: "/missing.html", status: 404, body: "<p>Not found</p>", shows: "bound" },
            { tag: "500", path: "/failing.html", status: 500, body: "<p>Oops</p>", shows: "bound" }
        ]
    }

    function test_answer(data) {
        const requestsBefore = server.requestCount
        server.respond(data.path, data.status, data.body)
        const page = createTemporaryObject(pageComponent, testCase, { text: "bound", source: server.url(data.path) })
        compare(page.title, "About")
        waitForAnswer(requestsBefore + 1)
        const text = textOf(page)
        if (data.shows === "bound")
            compare(text.text, "bound")
        else if (data.shows === "")
            compare(text.text, "")
        else
            verify(text.text.indexOf(data.shows) >= 0, text.text)
    }

    // Pages load in the order they are opened; the one without an address asks nothing.
    function test_emptySourceSendsNothing() {
        const requestsBefore = server.requestCount
        server.respond("/about.html", 200, "<p>About</p>")
        const silent = createTemporaryObject(pageComponent, testCase, { text: "bound", source: "" })
        const loading = createTemporaryObject(pageComponent, testCase, { source: server.url("/about.html") })
        waitForAnswer(requestsBefore + 1)
        tryVerify(() => textOf(loading).text.indexOf("About") >= 0)
        compare(server.requestCount, requestsBefore + 1)
        compare(textOf(silent).text, "bound")
    }

    function test_links_data() {
        return [
            { tag: "https", link: "https://example.org/about", opened: true },
            { tag: "http", link: "http://example.org/", opened: true },
            { tag: "mail", link: "mailto:someone@example.org", opened: true },
            { tag: "file", link: "file:///etc/passwd", opened: false },
            { tag: "script", link: "javascript:alert(1)", opened: false },
            { tag: "relative", link: "other.html", opened: false }
        ]
    }

    function test_links(data) {
        const page = createTemporaryObject(pageComponent, testCase, { source: "" })
        if (!data.opened)
            ignoreWarning("RemoteText: not opening " + data.link)
        textOf(page).linkActivated(data.link)
        compare(OpenedUrls.urls.length, data.opened ? 1 : 0)
        if (data.opened)
            compare(OpenedUrls.urls[0], data.link)
    }
}
