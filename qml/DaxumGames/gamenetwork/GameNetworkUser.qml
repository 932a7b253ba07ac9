import QtQml

// A user the game network knows: a leaderboard entry, a friend, a chat partner or a
// multiplayer opponent. Server user data is applied with setFromMap(); the user id
// is set by whoever owns the object.
QtObject {
    id: user

    property int userId: 0
    property string nickName
    property string profileImageUrl
    property string facebookId
    property string customData
    property int ranking: 0
    property string platform
    property string gender
    property string locale
    property bool blocked: false
    property bool isFriend: false
    property string defaultUserName: qsTr("Player %1")
    property bool _localUser: false

    readonly property bool isLocalUser: _localUser
    readonly property string name: nickName !== "" ? nickName : defaultUserName.arg(userId)
    readonly property string displayName: _localUser ? qsTr("Me") + " (" + name + ")" : name
    readonly property string shortDisplayName: _localUser ? qsTr("Me") : name

    // Server data turned blocked from false to true.
    signal userBlocked()

    function hasCustomNickName() {
        return nickName !== ""
    }

    function textOf(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    function setFromMap(map) {
        nickName = textOf(map.screen_name)
        profileImageUrl = textOf(map.profile_picture)
        if (!_localUser)
            platform = textOf(map.platform)
        facebookId = textOf(map.facebook_id)
        customData = textOf(map.data)
        gender = textOf(map.gender)
        ranking = map.ranking ? map.ranking : -1
        isFriend = map.status === "confirmed"
        const wasBlocked = blocked
        blocked = map.blocked === true
        if (blocked && !wasBlocked)
            userBlocked()
        if (!_localUser)
            locale = textOf(map.locale)
    }

    function reset() {
        userId = 0
        nickName = ""
        profileImageUrl = ""
        facebookId = ""
        customData = ""
        platform = ""
        gender = ""
        ranking = -1
        isFriend = false
        blocked = false
        if (!_localUser)
            locale = ""
    }
}
