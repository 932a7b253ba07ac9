<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</TS>
