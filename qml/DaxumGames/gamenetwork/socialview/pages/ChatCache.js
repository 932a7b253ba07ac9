.pragma library
.import "../../multiplayer/view/ChatLogic.js" as ChatLogic

// The chat rules over one conversation kept in a social view's cache, under its cache
// key. Holds no page, so that a reply handled after its page is gone still works.

// The chat object of the rules over the cache entry cacheKey of view.
function chatUnder(view, cacheKey) {
    return {
        "state": {
            "get": function(user, name) { return view.readCacheProperty(cacheKey, name) },
            "set": function(user, name, value) { view.storeCacheProperty(cacheKey, name, value) }
        },
        "prettyDate": function(utcDateStr) { return view.getPrettyDateAndTimeFromUtc(utcDateStr) },
        "context": "SocialChatPage"
    }
}

// The section line of a message at utcDateStr in the conversation under cacheKey of view,
// opening a new latest section there where the message opens one.
function sectionData(utcDateStr, cacheKey, view) {
    return ChatLogic.sectionData(chatUnder(view, cacheKey), cacheKey, utcDateStr)
}

// The chat page's own section rule: sectionData over the cache of targetSocialView, or of
// defaultView when none is given. Made here rather than in the page, whose imports and ids
// are gone with it, so that a reply that comes after the page was deleted still uses it.
function sectionRule(defaultView) {
    return function(utcDateStr, cacheKey, targetSocialView) {
        return sectionData(utcDateStr, cacheKey, targetSocialView || defaultView)
    }
}
