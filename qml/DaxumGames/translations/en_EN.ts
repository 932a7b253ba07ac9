<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_EN">
<context>
    <name>CountryHelper</name>
    <message>
        <source>No Country Set</source>
        <translation>No Country Set</translation>
    </message>
</context>
<context>
    <name>ChatView</name>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Please add me as a friend.</source>
        <translation>Please add me as a friend.</translation>
    </message>
    <message>
        <source>Friend request to %1 sent:
%2</source>
        <translation>Friend request to %1 sent:
%2</translation>
    </message>
    <message>
        <source>%1 sent a friend request:
%2</source>
        <translation>%1 sent a friend request:
%2</translation>
    </message>
    <message>
        <source>Friend request from %1 accepted.</source>
        <translation>Friend request from %1 accepted.</translation>
    </message>
    <message>
        <source>%1 accepted your friend request.</source>
        <translation>%1 accepted your friend request.</translation>
    </message>
</context>
<context>
    <name>GameNetworkUser</name>
    <message>
        <source>Me</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Player %1</translation>
    </message>
</context>
<context>
    <name>HeaderTitle</name>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
</context>
<context>
    <name>LeaderboardHeader</name>
    <message>
        <source>Friends</source>
        <translation>Friends</translation>
    </message>
    <message>
        <source>All Users</source>
        <translation>All Users</translation>
    </message>
</context>
<context>
    <name>LeaderboardLoadMore</name>
    <message>
        <source>Show more...</source>
        <translation>Show more...</translation>
    </message>
</context>
<context>
    <name>MatchMakingView</name>
    <message>
        <source>Please select the Players you want to play with.</source>
        <translation>Please select the Players you want to play with.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>You are the host of the new game.
Wait for other players or press &quot;Start Game&quot; to begin.</source>
        <translation>You are the host of the new game.
Wait for other players or press &quot;Start Game&quot; to begin.</translation>
    </message>
    <message>
        <source>Waiting for the host to start the game.</source>
        <translation>Waiting for the host to start the game.</translation>
    </message>
    <message>
        <source>Starting game...</source>
        <translation>Starting game...</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Start Game</translation>
    </message>
    <message>
        <source>Create Game</source>
        <translation>Create Game</translation>
    </message>
    <message>
        <source>Join Game</source>
        <translation>Join Game</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Players</translation>
    </message>
</context>
<context>
    <name>MultiplayerView</name>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>January</source>
        <translation>January</translation>
    </message>
    <message>
        <source>February</source>
        <translation>February</translation>
    </message>
    <message>
        <source>March</source>
        <translation>March</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>May</translation>
    </message>
    <message>
        <source>June</source>
        <translation>June</translation>
    </message>
    <message>
        <source>July</source>
        <translation>July</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>October</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Yesterday</translation>
    </message>
    <message>
        <source>Matchmaking</source>
        <translation>Matchmaking</translation>
    </message>
    <message>
        <source>Select Players to Invite</source>
        <translation>Select Players to Invite</translation>
    </message>
    <message>
        <source>Invites</source>
        <translation>Invites</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Friends</translation>
    </message>
    <message>
        <source>Add Friends</source>
        <translation>Add Friends</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Inbox</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
</context>
<context>
    <name>SocialChatPage</name>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Please add me as a friend.</source>
        <translation>Please add me as a friend.</translation>
    </message>
    <message>
        <source>Friend request to %1 sent:
%2</source>
        <translation>Friend request to %1 sent:
%2</translation>
    </message>
    <message>
        <source>%1 sent a friend request:
%2</source>
        <translation>%1 sent a friend request:
%2</translation>
    </message>
    <message>
        <source>Friend request from %1 accepted.</source>
        <translation>Friend request from %1 accepted.</translation>
    </message>
    <message>
        <source>%1 accepted your friend request.</source>
        <translation>%1 accepted your friend request.</translation>
    </message>
</context>
<context>
    <name>SocialFacebookButton</name>
    <message>
        <source>See who of your friends is also playing:</source>
        <translation>See who of your friends is also playing:</translation>
    </message>
    <message>
        <source>Allow Facebook Friendlist</source>
        <translation>Allow Facebook Friendlist</translation>
    </message>
    <message>
        <source>Connect with Facebook</source>
        <translation>Connect with Facebook</translation>
    </message>
</context>
<context>
    <name>SocialView</name>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>January</source>
        <translation>January</translation>
    </message>
    <message>
        <source>February</source>
        <translation>February</translation>
    </message>
    <message>
        <source>March</source>
        <translation>March</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>May</translation>
    </message>
    <message>
        <source>June</source>
        <translation>June</translation>
    </message>
    <message>
        <source>July</source>
        <translation>July</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>October</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Yesterday</translation>
    </message>
</context>
<context>
    <name>UserSearchUserDelegate</name>
    <message>
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
</context>
<context>
    <name>PlayerView</name>
    <message>
        <source>Game Host</source>
        <translation>Game Host</translation>
    </message>
    <message>
        <source>Connected, ready to play</source>
        <translation>Connected, ready to play</translation>
    </message>
    <message>
        <source>Invited</source>
        <translation>Invited</translation>
    </message>
</context>
<context>
    <name>ProfileAccountSections</name>
    <message>
        <source>Connect with Facebook</source>
        <translation>Connect with Facebook</translation>
    </message>
    <message>
        <source>Connecting with Facebook allows you to see your friends scores and to challenge them!
You can also sync your app state between multiple devices.</source>
        <translation>Connecting with Facebook allows you to see your friends scores and to challenge them!
You can also sync your app state between multiple devices.</translation>
    </message>
    <message>
        <source>Disconnect Facebook</source>
        <translation>Disconnect Facebook</translation>
    </message>
    <message>
        <source>By disconnecting from Facebook you cannot see your friends scores any more and cannot challenge them.
You also cannot sync your app state between multiple devices.
However, if you give your device to somebody else, you then should disconnect so other Facebook users can play with this device.</source>
        <translation>By disconnecting from Facebook you cannot see your friends scores any more and cannot challenge them.
You also cannot sync your app state between multiple devices.
However, if you give your device to somebody else, you then should disconnect so other Facebook users can play with this device.</translation>
    </message>
    <message>
        <source>Allow Facebook Friendlist</source>
        <translation>Allow Facebook Friendlist</translation>
    </message>
    <message>
        <source>By allowing to access your friends, you can compare your highscore with your friends and can challenge them.</source>
        <translation>By allowing to access your friends, you can compare your highscore with your friends and can challenge them.</translation>
    </message>
    <message>
        <source>Allow Facebook Successes</source>
        <translation>Allow Facebook Successes</translation>
    </message>
    <message>
        <source>By allowing to publish your achievements and highscore successes to Facebook, you can see which achievements you have unlocked and which of your friends highscores you have beaten.</source>
        <translation>By allowing to publish your achievements and highscore successes to Facebook, you can see which achievements you have unlocked and which of your friends highscores you have beaten.</translation>
    </message>
    <message>
        <source>Facebook Connection</source>
        <translation>Facebook Connection</translation>
    </message>
    <message>
        <source>Connecting with Facebook is only possible on iOS or Android. You can sync your game data across platforms and devices on these supported platforms.</source>
        <translation>Connecting with Facebook is only possible on iOS or Android. You can sync your game data across platforms and devices on these supported platforms.</translation>
    </message>
    <message>
        <source>Disconnect Facebook Confirmation</source>
        <translation>Disconnect Facebook Confirmation</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect this device from your Facebook account?

If you disconnect, your app state like highscores and achievements will not be available any more on this device, until you connect with the same Facebook account again.</source>
        <translation>Are you sure you want to disconnect this device from your Facebook account?

If you disconnect, your app state like highscores and achievements will not be available any more on this device, until you connect with the same Facebook account again.</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>Syncs your app state, highscores, achievements and challenges between devices.</source>
        <translation>Syncs your app state, highscores, achievements and challenges between devices.</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>Delete Account</translation>
    </message>
    <message>
        <source>Really Delete Account?</source>
        <translation>Really Delete Account?</translation>
    </message>
    <message>
        <source>Warning: This can't be undone!</source>
        <translation>Warning: This can't be undone!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Logout of all social services and delete data associated with that account. Warning: This can't be undone!</source>
        <translation>Logout of all social services and delete data associated with that account. Warning: This can't be undone!</translation>
    </message>
</context>
<context>
    <name>ProfileCountrySection</name>
    <message>
        <source>Your country%1 is shown in the leaderboard.</source>
        <translation>Your country%1 is shown in the leaderboard.</translation>
    </message>
    <message>
        <source>Disable Auto Country</source>
        <translation>Disable Auto Country</translation>
    </message>
    <message>
        <source>Enable Auto Country</source>
        <translation>Enable Auto Country</translation>
    </message>
</context>
<context>
    <name>SocialProfilePage</name>
    <message>
        <source>You are friends</source>
        <translation>You are friends</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>Change Name</translation>
    </message>
    <message>
        <source>Send Message</source>
        <translation>Send Message</translation>
    </message>
    <message>
        <source>Send Friend Request</source>
        <translation>Send Friend Request</translation>
    </message>
    <message>
        <source>Introduce yourself and why you want to become friends:</source>
        <translation>Introduce yourself and why you want to become friends:</translation>
    </message>
    <message>
        <source>The friend request could not be sent.</source>
        <translation>The friend request could not be sent.</translation>
    </message>
    <message>
        <source>You entered an invalid username, please try a different one. The username must not start with a number or contain any swearwords.</source>
        <translation>You entered an invalid username, please try a different one. The username must not start with a number or contain any swearwords.</translation>
    </message>
    <message>
        <source>Profile Image</source>
        <translation>Profile Image</translation>
    </message>
    <message>
        <source>About Daxum Game Network</source>
        <translation>About Daxum Game Network</translation>
    </message>
</context>
<context>
    <name>AddFriendsView</name>
    <message>
        <source>Send Friend Request</source>
        <translation>Send Friend Request</translation>
    </message>
    <message>
        <source>Introduce yourself and why you want to become friends:</source>
        <translation>Introduce yourself and why you want to become friends:</translation>
    </message>
</context>
<context>
    <name>FriendRows</name>
    <message>
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Add as Friend</source>
        <translation>Add as Friend</translation>
    </message>
    <message>
        <source>Unfriend</source>
        <translation>Unfriend</translation>
    </message>
    <message>
        <source>Already Requested</source>
        <translation>Already Requested</translation>
    </message>
    <message>
        <source>Already Friends</source>
        <translation>Already Friends</translation>
    </message>
    <message>
        <source>This is you</source>
        <translation>This is you</translation>
    </message>
    <message>
        <source>You are friends!</source>
        <translation>You are friends!</translation>
    </message>
    <message>
        <source>Waiting for friendship confirmation</source>
        <translation>Waiting for friendship confirmation</translation>
    </message>
    <message>
        <source>Friendship already requested</source>
        <translation>Friendship already requested</translation>
    </message>
</context>
<context>
    <name>FriendsLoadMoreDelegate</name>
    <message>
        <source>Show more...</source>
        <translation>Show more...</translation>
    </message>
</context>
<context>
    <name>FriendsSelectorView</name>
    <message numerus="yes">
        <source>Invite up to %n players to play with you.</source>
        <translation>
            <numerusform>Invite up to %n players to play with you.</numerusform>
            <numerusform>Invite up to %n players to play with you.</numerusform>
        </translation>
    </message>
    <message>
        <source>Invite a player to play with you.</source>
        <translation>Invite a player to play with you.</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Search...</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>No players selected. Click on a friend to invite for this match.</source>
        <translation>No players selected. Click on a friend to invite for this match.</translation>
    </message>
    <message>
        <source>No players selected. Search for players above or use the auto matching.</source>
        <translation>No players selected. Search for players above or use the auto matching.</translation>
    </message>
    <message>
        <source>No players selected. Click on a player to invite for this match.</source>
        <translation>No players selected. Click on a player to invite for this match.</translation>
    </message>
    <message>
        <source>Send Friend Request</source>
        <translation>Send Friend Request</translation>
    </message>
    <message>
        <source>Introduce yourself and why you want to become friends:</source>
        <translation>Introduce yourself and why you want to become friends:</translation>
    </message>
</context>
<context>
    <name>UserSelectorView</name>
    <message>
        <source>Search...</source>
        <translation>Search...</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>InboxItemDelegate</name>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message numerus="yes">
        <source>
%n unread</source>
        <translation>
            <numerusform>
%n unread</numerusform>
            <numerusform>
%n unread</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InviteListHeaderDelegate</name>
    <message>
        <source>Your Invitations</source>
        <translation>Your Invitations</translation>
    </message>
</context>
<context>
    <name>InviteListItemDelegate</name>
    <message>
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
</context>
<context>
    <name>InboxUserDelegate</name>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message numerus="yes">
        <source>
%n unread</source>
        <translation>
            <numerusform>
%n unread</numerusform>
            <numerusform>
%n unread</numerusform>
        </translation>
    </message>
</context>
</TS>
