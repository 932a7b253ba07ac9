<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CountryHelper</name>
    <message>
        <source>No Country Set</source>
        <translation>Kein Land gesetzt</translation>
    </message>
</context>
<context>
    <name>ChatView</name>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Please add me as a friend.</source>
        <translation>Bitte füge mich als Freund hinzu.</translation>
    </message>
    <message>
        <source>Friend request to %1 sent:
%2</source>
        <translation>Freundschaftsanfrage an %1 gesendet:
%2</translation>
    </message>
    <message>
        <source>%1 sent a friend request:
%2</source>
        <translation>%1 hat dir eine Freundschaftsanfrage gesendet:
%2</translation>
    </message>
    <message>
        <source>Friend request from %1 accepted.</source>
        <translation>Freundschaftsanfrage von %1 angenommen.</translation>
    </message>
    <message>
        <source>%1 accepted your friend request.</source>
        <translation>%1 hat deine Freundschaftsanfrage angenommen.</translation>
    </message>
</context>
<context>
    <name>GameNetworkUser</name>
    <message>
        <source>Me</source>
        <translation>Ich</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
</context>
<context>
    <name>HeaderTitle</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>LeaderboardHeader</name>
    <message>
        <source>Friends</source>
        <translation>Freunde</translation>
    </message>
    <message>
        <source>All Users</source>
        <translation>Alle User</translation>
    </message>
</context>
<context>
    <name>LeaderboardLoadMore</name>
    <message>
        <source>Show more...</source>
        <translation>Mehr anzeigen...</translation>
    </message>
</context>
<context>
    <name>MatchMakingView</name>
    <message>
        <source>Please select the Players you want to play with.</source>
        <translation>Bitte wähle deine Mitspieler aus.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <source>You are the host of the new game.
Wait for other players or press &quot;Start Game&quot; to begin.</source>
        <translation>Du bist der Leiter des neuen Spiels.
Warte auf andere Spieler oder wähle &quot;Spiel starten&quot; um zu beginnen.</translation>
    </message>
    <message>
        <source>Waiting for the host to start the game.</source>
        <translation>Warte auf den Spielleiter um das Spiel zu starten.</translation>
    </message>
    <message>
        <source>Starting game...</source>
        <translation>Spiel starten...</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>Create Game</source>
        <translation>Spiel erstellen</translation>
    </message>
    <message>
        <source>Join Game</source>
        <translation>Spiel beitreten</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
</context>
<context>
    <name>MultiplayerView</name>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Jänner</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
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
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Matchmaking</source>
        <translation>Matchmaking</translation>
    </message>
    <message>
        <source>Select Players to Invite</source>
        <translation>Spieler einladen</translation>
    </message>
    <message>
        <source>Invites</source>
        <translation>Einladungen</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Freunde</translation>
    </message>
    <message>
        <source>Add Friends</source>
        <translation>Freunde hinzufügen</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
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
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Please add me as a friend.</source>
        <translation>Bitte füge mich als Freund hinzu.</translation>
    </message>
    <message>
        <source>Friend request to %1 sent:
%2</source>
        <translation>Freundschaftsanfrage an %1 gesendet:
%2</translation>
    </message>
    <message>
        <source>%1 sent a friend request:
%2</source>
        <translation>%1 hat dir eine Freundschaftsanfrage gesendet:
%2</translation>
    </message>
    <message>
        <source>Friend request from %1 accepted.</source>
        <translation>Freundschaftsanfrage von %1 angenommen.</translation>
    </message>
    <message>
        <source>%1 accepted your friend request.</source>
        <translation>%1 hat deine Freundschaftsanfrage angenommen.</translation>
    </message>
</context>
<context>
    <name>SocialFacebookButton</name>
    <message>
        <source>See who of your friends is also playing:</source>
        <translation>Finde heraus welche deiner Freunde auch spielen:</translation>
    </message>
    <message>
        <source>Allow Facebook Friendlist</source>
        <translation>Facebook Freundesliste freigeben</translation>
    </message>
    <message>
        <source>Connect with Facebook</source>
        <translation>Facebook verbinden</translation>
    </message>
</context>
<context>
    <name>SocialView</name>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Jänner</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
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
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
</context>
<context>
    <name>UserSearchUserDelegate</name>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
</context>
<context>
    <name>PlayerView</name>
    <message>
        <source>Game Host</source>
        <translation>Spielleiter</translation>
    </message>
    <message>
        <source>Connected, ready to play</source>
        <translation>Verbunden, bereit zu spielen</translation>
    </message>
    <message>
        <source>Invited</source>
        <translation>Eingeladen</translation>
    </message>
</context>
<context>
    <name>ProfileAccountSections</name>
    <message>
        <source>Connect with Facebook</source>
        <translation>Facebook verbinden</translation>
    </message>
    <message>
        <source>Connecting with Facebook allows you to see your friends scores and to challenge them!
You can also sync your app state between multiple devices.</source>
        <translation>Facebook-Verbindung ermöglicht es, die Highscores deiner Freunde zu sehen und sie herauszufordern!
Du kannst außerdem deinen Fortschritt zwischen mehreren Devices synchronisieren.</translation>
    </message>
    <message>
        <source>Disconnect Facebook</source>
        <translation>Facebook abmelden</translation>
    </message>
    <message>
        <source>By disconnecting from Facebook you cannot see your friends scores any more and cannot challenge them.
You also cannot sync your app state between multiple devices.
However, if you give your device to somebody else, you then should disconnect so other Facebook users can play with this device.</source>
        <translation>Wenn du Facebook abmeldest kannst du die Highscores deiner Freunde nicht mehr sehen und sie nicht mehr herausfordern.
Du kannst außerdem deinen Fortschritt nicht mehr zwischen mehreren Devices synchronisieren.
Du solltest jedoch Facebook abmelden, wenn ein anderer Spieler dein Device verwenden soll.</translation>
    </message>
    <message>
        <source>Allow Facebook Friendlist</source>
        <translation>Facebook Freundesliste freigeben</translation>
    </message>
    <message>
        <source>By allowing to access your friends, you can compare your highscore with your friends and can challenge them.</source>
        <translation>Wenn du deine Facebook Freundesliste freigibst, kannst du deine Highscores mit deinen Freunden vergleichen und sie herausfordern.</translation>
    </message>
    <message>
        <source>Allow Facebook Successes</source>
        <translation>Facebook Erfolge erlauben</translation>
    </message>
    <message>
        <source>By allowing to publish your achievements and highscore successes to Facebook, you can see which achievements you have unlocked and which of your friends highscores you have beaten.</source>
        <translation>Wenn du deine Erfolge und Highscore Erfolge auf Facebook veröffentlichst, kannst du sehen, welche Achievements du freigeschaltet hast und welche Highscores deiner Freunde du geschlagen hast.</translation>
    </message>
    <message>
        <source>Facebook Connection</source>
        <translation>Facebook Verbindung</translation>
    </message>
    <message>
        <source>Connecting with Facebook is only possible on iOS or Android. You can sync your game data across platforms and devices on these supported platforms.</source>
        <translation>Verbindung mit Facebook ist nur auf iOS oder Android möglich. Du kannst deine Spieldaten auf den unterstützten Plattformen plattform- und device-übergreifend synchronisieren.</translation>
    </message>
    <message>
        <source>Disconnect Facebook Confirmation</source>
        <translation>Bestätige Facebook Abmeldung</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect this device from your Facebook account?

If you disconnect, your app state like highscores and achievements will not be available any more on this device, until you connect with the same Facebook account again.</source>
        <translation>Bist du sicher, dass du dieses Device von deinem Facebook Account trennen möchtest?

Wenn du die Verbindung trennst, wird dein Fortschritt, Highscores und Achievements nicht mehr auf diesem Device verfügbar sein, bis du deinen Facebook Account wieder verbindest.</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Syncs your app state, highscores, achievements and challenges between devices.</source>
        <translation>Synchronisiert deinen Fortschritt, Highscores, Achievements und Challenges zwischen Devices.</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>Account Löschen</translation>
    </message>
    <message>
        <source>Really Delete Account?</source>
        <translation>Account wirklich löschen?</translation>
    </message>
    <message>
        <source>Warning: This can't be undone!</source>
        <translation>Warnung: Kann nicht rückgängig gemacht werden!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Logout of all social services and delete data associated with that account. Warning: This can't be undone!</source>
        <translation>Melde alle Dienste ab und lösche sämtliche Daten zu diesem Account. Warnung: Kann nicht rückgängig gemacht werden!</translation>
    </message>
</context>
<context>
    <name>ProfileCountrySection</name>
    <message>
        <source>Your country%1 is shown in the leaderboard.</source>
        <translation>Dein Land%1 ist im Leaderboard angezeigt.</translation>
    </message>
    <message>
        <source>Disable Auto Country</source>
        <translation>Auto-Region deaktivieren</translation>
    </message>
    <message>
        <source>Enable Auto Country</source>
        <translation>Auto-Region aktivieren</translation>
    </message>
</context>
<context>
    <name>SocialProfilePage</name>
    <message>
        <source>You are friends</source>
        <translation>Ihr seid Freunde</translation>
    </message>
    <message>
        <source>Change Name</source>
        <translation>Name ändern</translation>
    </message>
    <message>
        <source>Send Message</source>
        <translation>Nachricht senden</translation>
    </message>
    <message>
        <source>Send Friend Request</source>
        <translation>Freundschaftsanfrage senden</translation>
    </message>
    <message>
        <source>Introduce yourself and why you want to become friends:</source>
        <translation>Stelle dich vor, um befreundet zu werden:</translation>
    </message>
    <message>
        <source>The friend request could not be sent.</source>
        <translation>Die Freundschaftsanfrage konnte nicht gesendet werden.</translation>
    </message>
    <message>
        <source>You entered an invalid username, please try a different one. The username must not start with a number or contain any swearwords.</source>
        <translation>Du hast einen ungültigen Benutzernamen eingegeben, bitte versuche einen anderen. Der Benutzername darf nicht mit einer Zahl beginnen und keine Schimpfwörter enthalten.</translation>
    </message>
    <message>
        <source>Profile Image</source>
        <translation>Profilbild</translation>
    </message>
    <message>
        <source>About Daxum Game Network</source>
        <translation>Über das Daxum Game Network</translation>
    </message>
</context>
<context>
    <name>AddFriendsView</name>
    <message>
        <source>Send Friend Request</source>
        <translation>Freundschaftsanfrage senden</translation>
    </message>
    <message>
        <source>Introduce yourself and why you want to become friends:</source>
        <translation>Stelle dich vor, um befreundet zu werden:</translation>
    </message>
</context>
<context>
    <name>FriendRows</name>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Add as Friend</source>
        <translation>Als Freund hinzufügen</translation>
    </message>
    <message>
        <source>Unfriend</source>
        <translation>Als Freund entfernen</translation>
    </message>
    <message>
        <source>Already Requested</source>
        <translation>Anfrage bereits gesendet</translation>
    </message>
    <message>
        <source>Already Friends</source>
        <translation>Bereits befreundet</translation>
    </message>
    <message>
        <source>This is you</source>
        <translation>Das bist du selbst</translation>
    </message>
    <message>
        <source>You are friends!</source>
        <translation>Ihr seid befreundet!</translation>
    </message>
    <message>
        <source>Waiting for friendship confirmation</source>
        <translation>Warte auf Annahme der Anfrage</translation>
    </message>
    <message>
        <source>Friendship already requested</source>
        <translation>Anfrage bereits gesendet</translation>
    </message>
</context>
<context>
    <name>FriendsLoadMoreDelegate</name>
    <message>
        <source>Show more...</source>
        <translation>Mehr anzeigen...</translation>
    </message>
</context>
<context>
    <name>FriendsSelectorView</name>
    <message numerus="yes">
        <source>Invite up to %n players to play with you.</source>
        <translation>
            <numerusform>Lade bis zu einen Spieler ein, mit dir zu spielen.</numerusform>
            <numerusform>Lade bis zu %n Spieler ein, mit dir zu spielen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Invite a player to play with you.</source>
        <translation>Lade einen Spieler ein, um mit dir zu spielen.</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>No players selected. Click on a friend to invite for this match.</source>
        <translation>Keine Spieler ausgewählt. Klicke auf einen Freund zum Einladen.</translation>
    </message>
    <message>
        <source>No players selected. Search for players above or use the auto matching.</source>
        <translation>Keine Spieler ausgewählt. Suche oben nach Spielern oder verwende die automatische Suche.</translation>
    </message>
    <message>
        <source>No players selected. Click on a player to invite for this match.</source>
        <translation>Keine Spieler ausgewählt. Klicke auf einen Spieler zum Einladen.</translation>
    </message>
    <message>
        <source>Send Friend Request</source>
        <translation>Freundschaftsanfrage senden</translation>
    </message>
    <message>
        <source>Introduce yourself and why you want to become friends:</source>
        <translation>Stelle dich vor, um befreundet zu werden:</translation>
    </message>
</context>
<context>
    <name>UserSelectorView</name>
    <message>
        <source>Search...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>InboxItemDelegate</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message numerus="yes">
        <source>
%n unread</source>
        <translation>
            <numerusform>
%n ungelesen</numerusform>
            <numerusform>
%n ungelesen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InviteListHeaderDelegate</name>
    <message>
        <source>Your Invitations</source>
        <translation>Deine Einladungen</translation>
    </message>
</context>
<context>
    <name>InviteListItemDelegate</name>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
</context>
<context>
    <name>InboxUserDelegate</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message numerus="yes">
        <source>
%n unread</source>
        <translation>
            <numerusform>
%n ungelesen</numerusform>
            <numerusform>
%n ungelesen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FriendsLoadMore</name>
    <message>
        <source>Show more...</source>
        <translation>Mehr anzeigen...</translation>
    </message>
</context>
<context>
    <name>SocialUserSearchPage</name>
    <message>
        <source>You sent a friend request</source>
        <translation>Freundschaftsanfrage gesendet</translation>
    </message>
    <message>
        <source>You are friends</source>
        <translation>Ihr seid befreundet</translation>
    </message>
    <message>
        <source>Waiting for friend approval</source>
        <translation>Warte auf Bestätigung</translation>
    </message>
    <message>
        <source>This is you</source>
        <translation>Das bist du selbst</translation>
    </message>
</context>
</TS>
