// Issue texts shown as rich text: the description as HTML, outside text escaped, and
// the links in it that may be opened.

const openableSchemes = ["http:", "https:", "mailto:"]
const inlineNodes = ["text", "hardBreak", "mention", "emoji", "inlineCard", "date", "status"]
// The tags of Jira's rendered HTML that are shown; others are left out, the text
// between them stays. Only links keep an attribute (the address), and pictures theirs
// while it lies on the Jira site (resolved against it).
const keptTags = ["p", "br", "b", "strong", "i", "em", "u", "s", "del", "ins", "sub", "sup", "small", "big", "tt",
                  "code", "pre", "blockquote", "cite", "q", "span", "div", "ul", "ol", "li", "dl", "dt", "dd", "h1",
                  "h2", "h3", "h4", "h5", "h6", "hr", "table", "thead", "tbody", "tfoot", "tr", "th", "td", "caption",
                  "a", "img"]
// Elements left out with their content.
const droppedElements = ["script", "style", "head", "title", "object", "iframe", "svg", "math", "template", "textarea"]
const entities = { "&amp;": "&", "&lt;": "<", "&gt;": ">", "&quot;": "\"", "&#39;": "'", "&#x27;": "'" }

// A text, number or truth value as text; anything else (objects and arrays from a
// reply among them) as "".
export function textOf(value) {
    const type = typeof value
    return type === "string" || type === "number" || type === "boolean" ? String(value) : ""
}

export function escapeHtml(text) {
    return textOf(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;")
}

// Plain text as HTML: escaped, line breaks kept.
export function plainTextHtml(text) {
    return escapeHtml(textOf(text).replace(/\s+$/, "")).replace(/\r?\n/g, "<br>")
}

// The text of an Atlassian document (the description of API version 3): blocks on
// lines of their own, mentions and cards by their text.
export function documentText(node) {
    if (!node || typeof node !== "object")
        return ""
    const attrs = node.attrs || {}
    switch (node.type) {
    case "text":
        return textOf(node.text)
    case "hardBreak":
        return "\n"
    case "mention":
    case "emoji":
    case "status":
        return textOf(attrs.text) || textOf(attrs.shortName)
    case "inlineCard":
        return textOf(attrs.url)
    }
    const inner = Array.isArray(node.content) ? node.content.map(documentText).join("") : ""
    return inlineNodes.indexOf(node.type) >= 0 || node.type === "doc" ? inner : inner + "\n"
}

function attribute(attributes, name) {
    const match = new RegExp("(?:^|\\s)" + name + "\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s\"'>]+))", "i").exec(attributes)
    if (!match)
        return ""
    const value = match[1] !== undefined ? match[1] : match[2] !== undefined ? match[2] : match[3]
    return value.replace(/&(?:amp|lt|gt|quot|#39|#x27);/g, entity => entities[entity])
}

// The address, a relative one resolved against the Jira site, when it lies on the
// site; else "". Addresses without a scheme that start with two slashes or hold a
// backslash are not taken.
function onSite(address, siteBaseUrl) {
    const absolute = /^[a-z][a-z0-9+.-]*:/i.test(address)
    if (!absolute && (/^\s*[\/\\]{2}/.test(address) || address.indexOf("\\") >= 0))
        return ""
    try {
        const site = new URL(textOf(siteBaseUrl))
        const url = absolute ? new URL(address) : new URL(address, site.href)
        return url.protocol === site.protocol && url.host === site.host ? url.href : ""
    } catch (error) {
        return ""
    }
}

function keptTag(name, attributes, siteBaseUrl) {
    if (name === "a") {
        const address = attribute(attributes, "href")
        return address !== "" ? "<a href=\"" + escapeHtml(address) + "\">" : "<a>"
    }
    if (name === "img") {
        const address = onSite(attribute(attributes, "src"), siteBaseUrl)
        return address !== "" ? "<img src=\"" + escapeHtml(address) + "\">" : ""
    }
    return "<" + name + ">"
}

// Jira's rendered HTML reduced to the kept tags: other tags and every other attribute
// are left out, and so are pictures from other hosts than the Jira site.
export function sanitizedHtml(html, siteBaseUrl) {
    const text = textOf(html)
    const tag = /<!--[\s\S]*?(?:-->|$)|<(\/?)([a-zA-Z][a-zA-Z0-9]*)((?:[^>"']|"[^"]*"|'[^']*')*)>/g
    const between = part => part.replace(/</g, "&lt;").replace(/>/g, "&gt;")
    let result = ""
    let at = 0
    let skipped = ""
    let match
    while ((match = tag.exec(text)) !== null) {
        if (skipped === "")
            result += between(text.slice(at, match.index))
        at = tag.lastIndex
        if (match[2] === undefined)
            continue
        const name = match[2].toLowerCase()
        const closing = match[1] === "/"
        if (skipped !== "") {
            if (closing && name === skipped)
                skipped = ""
        } else if (droppedElements.indexOf(name) >= 0) {
            if (!closing && !/\/\s*$/.test(match[3]))
                skipped = name
        } else if (keptTags.indexOf(name) >= 0) {
            result += closing ? "</" + name + ">" : keptTag(name, match[3], siteBaseUrl)
        }
    }
    if (skipped === "")
        result += between(text.slice(at))
    return result
}

// The issue's description as HTML: Jira's rendered HTML reduced to the kept tags,
// else the plain or document description as escaped text; empty when there is none.
export function descriptionHtml(issue, siteBaseUrl) {
    const rendered = issue && issue.renderedFields ? issue.renderedFields.description : undefined
    if (typeof rendered === "string" && rendered !== "")
        return sanitizedHtml(rendered, siteBaseUrl)
    const description = issue && issue.fields ? issue.fields.description : undefined
    if (typeof description === "string")
        return plainTextHtml(description)
    if (description && typeof description === "object")
        return plainTextHtml(documentText(description))
    return ""
}

// The link, a relative one resolved against the base address, or empty unless it is a
// web or mail address: other schemes (javascript:, file:, custom handlers) are never opened.
export function openableLink(link, baseUrl) {
    const text = textOf(link).trim()
    const absolute = /^[a-z][a-z0-9+.-]*:/i.test(text)
    let url
    try {
        url = absolute || !baseUrl ? new URL(text) : new URL(text, textOf(baseUrl))
    } catch (error) {
        return ""
    }
    return openableSchemes.indexOf(url.protocol) >= 0 ? url.href : ""
}
