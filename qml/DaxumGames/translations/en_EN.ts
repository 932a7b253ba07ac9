<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_EN">
<context>
    <name>ChatView</name>
    <message>
        <source>Send</source>
        <translation>Send</translation>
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
</TS>
