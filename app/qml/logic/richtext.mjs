// Issue texts shown as rich text: the description as HTML, outside text escaped, and
// the links in it that may be opened.

const openableSchemes = ["http:", "https:", "mailto:"]
const inlineNodes = ["text", "hardBreak", "mention", "emoji", "inlineCard", "date", "status"]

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

// The issue's description as HTML: Jira's rendered HTML, else the plain or document
// description as escaped text; empty when there is none.
export function descriptionHtml(issue) {
    const rendered = issue && issue.renderedFields ? issue.renderedFields.description : undefined
    if (typeof rendered === "string" && rendered !== "")
        return rendered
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
