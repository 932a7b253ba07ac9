<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutPage</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>DataModel</name>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; at %2</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; um %2</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Markiert</translation>
    </message>
</context>
<context>
    <name>FavoriteIssuesPage</name>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>No favorite issues</source>
        <translation>Keine favorisierten Vorgänge</translation>
    </message>
    <message>
        <source>Use the star button to add your favorite issues.</source>
        <translation>Klicke den Stern um Favoriten hinzufügen.</translation>
    </message>
</context>
<context>
    <name>FavoritesIcon</name>
    <message>
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
</context>
<context>
    <name>IssueDetailPage</name>
    <message>
        <source>%1 logged</source>
        <translation>%1 erfasst</translation>
    </message>
    <message>
        <source>%1 over original estimate</source>
        <translation>%1 über ursprünglicher Schätzung</translation>
    </message>
    <message>
        <source>Add Worklog</source>
        <translation>Worklog hinzufügen</translation>
    </message>
    <message>
        <source>Assignee</source>
        <translation>Bearbeiter</translation>
    </message>
    <message>
        <source>Click to open issue in browser</source>
        <translation>Klicken um Vorgang im Browser zu öffnen</translation>
    </message>
    <message>
        <source>Component/s</source>
        <translation>Komponente/n</translation>
    </message>
    <message>
        <source>Issue</source>
        <translation>Vorgänge</translation>
    </message>
    <message>
        <source>No time logged</source>
        <translation>Keine Zeit erfasst</translation>
    </message>
    <message>
        <source>Open issue in browser</source>
        <translation>Vorgang im Browser öffnen</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Reporter</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>Start Timer</source>
        <translation>Timer starten</translation>
    </message>
    <message>
        <source>Time Tracking</source>
        <translation>Zeit erfassen</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Nicht zugewiesen</translation>
    </message>
</context>
<context>
    <name>IssueFiltersPage</name>
    <message>
        <source>All my issues</source>
        <translation>Alle meine Vorgänge</translation>
    </message>
    <message>
        <source>Created recently</source>
        <translation>Kürzlich erstellt</translation>
    </message>
    <message>
        <source>Done issues</source>
        <translation>Erledigte Vorgänge</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>My open issues</source>
        <translation>Meine offenen Vorgänge</translation>
    </message>
    <message>
        <source>Open issues</source>
        <translation>Offene Vorgänge</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Reported by me</source>
        <translation>Von mir gemeldet</translation>
    </message>
    <message>
        <source>Resolved recently</source>
        <translation>Kürzlich erledigt</translation>
    </message>
    <message>
        <source>Updated recently</source>
        <translation>Kürzlich aktualisiert</translation>
    </message>
    <message>
        <source>Viewed recently</source>
        <translation>Kürzlich angesehen</translation>
    </message>
</context>
<context>
    <name>IssueListPage</name>
    <message>
        <source>Could not load issues</source>
        <translation>Vorgänge konnten nicht geladen werden</translation>
    </message>
    <message>
        <source>Could not load issues:</source>
        <translation>Vorgänge konnten nicht geladen werden:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>No issues for &lt;i&gt;%1&lt;/i&gt; found.</source>
        <translation>Keine Vorgänge für &lt;i&gt;%1&lt;/i&gt; gefunden.</translation>
    </message>
    <message>
        <source>No issues were found</source>
        <translation>Keine Vorgänge gefunden</translation>
    </message>
</context>
<context>
    <name>IssueSearchPage</name>
    <message>
        <source>Could not load recent issues:</source>
        <translation>Letzte Vorgänge konnten nicht geladen werden:</translation>
    </message>
    <message>
        <source>Could not search for issues:</source>
        <translation>Vorgänge konnten nicht gesucht werden:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Search issue</source>
        <translation>Vorgang suchen</translation>
    </message>
</context>
<context>
    <name>Logic</name>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Do you want to stop the current timer for %1 ?</source>
        <translation>Möchten Sie den aktuellen Timer für %1 stoppen?</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>This timer is being saved already.</source>
        <translation>Dieser Timer wird bereits gespeichert.</translation>
    </message>
    <message>
        <source>Timer Running</source>
        <translation>Timer läuft</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>%1 URL</source>
        <translation>%1 URL</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>Jira Cloud</source>
        <translation>Jira Cloud</translation>
    </message>
    <message>
        <source>Jira Server</source>
        <translation>Jira Server</translation>
    </message>
    <message>
        <source>Password / Token</source>
        <translation>Passwort / Token</translation>
    </message>
    <message>
        <source>Password or API Token?</source>
        <translation>Passwort oder API Token?</translation>
    </message>
    <message>
        <source>Problems signing in?</source>
        <translation>Fehler bei der Anmeldung?</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Sign in to your %1 Account to continue:</source>
        <translation>Beim %1 Account anmelden um fortzufahren:</translation>
    </message>
    <message>
        <source>Signing in</source>
        <translation>Anmeldung läuft</translation>
    </message>
    <message>
        <source>There was an error signing in%1</source>
        <translation>Fehler beim Anmelden%1</translation>
    </message>
    <message>
        <source>There was an error signing in. Please make sure to enter correct login credentials.
&lt;br/&gt;&lt;br/&gt;&lt;b&gt;Note:&lt;/b&gt; Login with password is available only for older Jira accounts. New accounts require to enter an API token instead. You can manage tokens with your atlassian account here: &lt;a href='https://id.atlassian.com/manage/api-tokens'&gt;https://id.atlassian.com/manage/api-tokens&lt;/a&gt;</source>
        <translation>Fehler beim Anmelden. Bitte die Anmeldedaten erneut prüfen.
&lt;br/&gt;&lt;br/&gt;&lt;b&gt;Hinweis:&lt;/b&gt; Anmeldung mit Passwort funktioniert nur für ältere Jira Accounts. Neue Accounts benötigen einen API Token zur Anmeldung. Ein neuer Token kann unter folgendem Link angelegt und verwaltet werden: &lt;a href='https://id.atlassian.com/manage/api-tokens'&gt;https://id.atlassian.com/manage/api-tokens&lt;/a&gt;</translation>
    </message>
    <message>
        <source>There was an error signing in. Please make sure to enter correct login credentials.
&lt;br/&gt;&lt;br/&gt;&lt;b&gt;Note:&lt;/b&gt; Jira Server accepts the user name and password of your account on that server. If they work in the browser but not here, please ask your Jira administrator.</source>
        <translation>Fehler beim Anmelden. Bitte die Anmeldedaten erneut prüfen.
&lt;br/&gt;&lt;br/&gt;&lt;b&gt;Hinweis:&lt;/b&gt; Jira Server akzeptiert Benutzername und Passwort des Kontos auf diesem Server. Funktionieren sie im Browser, aber nicht hier, bitte an den Jira-Administrator wenden.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Welcome,</source>
        <translation>Willkommen,</translation>
    </message>
    <message>
        <source>%1 is not an https address: your password would be sent unencrypted and could be read on the way. Sign in anyway?</source>
        <translation>%1 ist keine https-Adresse: Ihr Passwort würde unverschlüsselt gesendet und könnte unterwegs mitgelesen werden. Trotzdem anmelden?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Sign In Anyway</source>
        <translation>Trotzdem anmelden</translation>
    </message>
    <message>
        <source>Unencrypted Connection</source>
        <translation>Unverschlüsselte Verbindung</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message numerus="yes">
        <source>%n changes of your worklogs were not saved on %1: you were signed out while they were on their way. Sign in to %1 to make them again.</source>
        <translation>
            <numerusform>Eine Änderung Ihrer Worklogs wurde nicht auf %1 gespeichert: Sie wurden abgemeldet, während sie unterwegs war. Melden Sie sich bei %1 an, um sie erneut vorzunehmen.</numerusform>
            <numerusform>%n Änderungen Ihrer Worklogs wurden nicht auf %1 gespeichert: Sie wurden abgemeldet, während sie unterwegs waren. Melden Sie sich bei %1 an, um sie erneut vorzunehmen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changes of your worklogs were not saved on %1: the site was switched while they were on their way. Switch back to %1 to make them again.</source>
        <translation>
            <numerusform>Eine Änderung Ihrer Worklogs wurde nicht auf %1 gespeichert: Die Seite wurde gewechselt, während sie unterwegs war. Wechseln Sie zurück zu %1, um sie erneut vorzunehmen.</numerusform>
            <numerusform>%n Änderungen Ihrer Worklogs wurden nicht auf %1 gespeichert: Die Seite wurde gewechselt, während sie unterwegs waren. Wechseln Sie zurück zu %1, um sie erneut vorzunehmen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not delete worklog:</source>
        <translation>Worklog konnte nicht gelöscht werden:</translation>
    </message>
    <message>
        <source>Could not save worklog:</source>
        <translation>Worklog konnte nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>Editing Worklogs</source>
        <translation>Worklog editieren</translation>
    </message>
    <message>
        <source>Enter Time Spent using &lt;b&gt;Xh Ym&lt;/b&gt; format.&lt;br&gt;&lt;br&gt;Press ENTER in any field to save the Worklog.</source>
        <translation>Zeit im Format &lt;b&gt;Xh Ym&lt;/b&gt; eingeben.&lt;br&gt;&lt;br&gt;ENTER drücken um einen Worklog zu speichern.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Favorite Issues</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Swipe Timers</source>
        <translation>Timer swipen</translation>
    </message>
    <message>
        <source>Swipe Worklogs</source>
        <translation>Worklogs swipen</translation>
    </message>
    <message>
        <source>Swipe left or click the star icon to add an issue to your favorites. You can then quickly access them in the Favorites tab.</source>
        <translation>Nach Links swipen oder den Stern klicken um einen Vorgang zu den Favoriten hinzuzufügen. Im Tab Favoriten sind sie dann schnell erreichbar.</translation>
    </message>
    <message>
        <source>Swipe left to edit or delete worklogs. Swipe right to log work or start a timer for the issue.</source>
        <translation>Nach Links swipen um Worklog zu editieren oder zu löschen. Nach Rechts swipen um Worklog zu erstellen oder Timer zu starten.</translation>
    </message>
    <message>
        <source>Swipe right to stop a timer and log the spent time. Swipe left to discard a timer.</source>
        <translation>Nach Rechts swipen um einen Timer zu stoppen und Zeit zu erfassen. Nach Links swipen um einen Timer abzubrechen.</translation>
    </message>
    <message>
        <source>The local data could not be read and was started anew. Please sign in again.</source>
        <translation>Die lokalen Daten konnten nicht gelesen werden und wurden neu angelegt. Bitte melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>Wexa</source>
        <translation>Wexa</translation>
    </message>
    <message>
        <source>Worklogs</source>
        <translation>Worklogs</translation>
    </message>
    <message>
        <source>These could not be stored on this device: %1. Wexa keeps them while it runs and stores them as soon as it can.</source>
        <translation>Folgendes konnte auf diesem Gerät nicht gespeichert werden: %1. Wexa behält es, solange es läuft, und speichert es, sobald es geht.</translation>
    </message>
    <message>
        <source>running timers</source>
        <translation>laufende Timer</translation>
    </message>
    <message>
        <source>saved worklogs</source>
        <translation>gespeicherte Worklogs</translation>
    </message>
</context>
<context>
    <name>ManageSettingsPage</name>
    <message>
        <source>Adjust Time Started automatically</source>
        <translation>Startdatum automatisch anpassen</translation>
    </message>
    <message>
        <source>Asks to stop a running worklog when a new timer is started.</source>
        <translation>Erlaubt das aktive Worklog zu stoppen wenn ein neuer Timer gestartet wird.</translation>
    </message>
    <message>
        <source>Reminder to stop worklogs</source>
        <translation>Erinnerung zum Stoppen von Worklogs</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>RateLimitNotice</name>
    <message>
        <source>Jira asked to wait</source>
        <translation>Jira bittet zu warten</translation>
    </message>
    <message>
        <source>Jira asked to wait: it can be asked again in %1</source>
        <translation>Jira bittet zu warten: erneute Anfrage möglich in %1</translation>
    </message>
</context>
<context>
    <name>SearchIssueListView</name>
    <message>
        <source>Could not load issues</source>
        <translation>Vorgänge konnten nicht geladen werden</translation>
    </message>
    <message>
        <source>No issues found</source>
        <translation>Keine Vorgänge gefunden</translation>
    </message>
    <message>
        <source>Try modifying your search criteria to search for issue name, description or key.</source>
        <translation>Versuchen Sie, die Suchkriterien zu ändern um nach einem Vorgang, Namen, Beschreibung oder Schlüssel zu suchen.</translation>
    </message>
</context>
<context>
    <name>OAuthLoginPage</name>
    <message>
        <source>Jira Cloud sign-in is not set up in this build: it has no OAuth client id.</source>
        <translation>Die Anmeldung bei Jira Cloud ist in dieser Version nicht eingerichtet: Es fehlt die OAuth-Client-ID.</translation>
    </message>
    <message>
        <source>The Jira Cloud sign-in page cannot be shown: its web view does not start inside its sandbox while the application runs as root or with --no-zygote. Start the application as a normal user without --no-zygote, or with QTWEBENGINE_DISABLE_SANDBOX=1 to run the web view without its sandbox.</source>
        <translation>Die Anmeldeseite von Jira Cloud kann nicht angezeigt werden: Ihre Webansicht startet nicht in ihrer Sandbox, solange die Anwendung als root oder mit --no-zygote läuft. Starten Sie die Anwendung als normaler Benutzer ohne --no-zygote oder mit QTWEBENGINE_DISABLE_SANDBOX=1, um die Webansicht ohne Sandbox auszuführen.</translation>
    </message>
    <message>
        <source>The Jira Cloud sign-in page could not be loaded:</source>
        <translation>Die Anmeldeseite von Jira Cloud konnte nicht geladen werden:</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>About this App</source>
        <translation>Über diese App</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Cache löschen</translation>
    </message>
    <message>
        <source>Clear Cache?</source>
        <translation>Cache löschen?</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Daxum</source>
        <translation>Daxum</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Logout?</source>
        <translation>Abmelden?</translation>
    </message>
    <message>
        <source>Made with Daxum SDK</source>
        <translation>Erstellt mit Daxum SDK</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Rate this App</source>
        <translation>App bewerten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>App teilen</translation>
    </message>
    <message>
        <source>Switch Site</source>
        <translation>Seite wechseln</translation>
    </message>
    <message>
        <source>This clears all locally loaded data and reloads it from Jira. Your favorite issues will also be forgotten.</source>
        <translation>Damit werden alle lokalen Daten gelöscht und neu von Jira geladen. Favoriten werden auch vergessen.</translation>
    </message>
    <message>
        <source>Wexa</source>
        <translation>Wexa</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Website besuchen</translation>
    </message>
    <message>
        <source>Warning: You have running worklogs, which will be lost.</source>
        <translation>Warnung: Laufende Timer und Worklogs werden verworfen.</translation>
    </message>
</context>
<context>
    <name>SwitchSitePage</name>
    <message>
        <source>Choose a Site</source>
        <translation>Seite auswählen</translation>
    </message>
    <message>
        <source>Switch Site?</source>
        <translation>Seite wechseln?</translation>
    </message>
</context>
<context>
    <name>TimingPage</name>
    <message>
        <source>Add your first worklog by searching for an issue with the &lt;b&gt;+&lt;/b&gt; button above.</source>
        <translation>Ersten Worklog mit der Suche nach einem Vorgang mit Hilfe des &lt;b&gt;+&lt;/b&gt; Buttons oberhalb starten.</translation>
    </message>
    <message>
        <source>Could not load worklogs:</source>
        <translation>Worklogs konnten nicht geladen werden:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>No worklogs right now</source>
        <translation>Momentan keine Worklogs</translation>
    </message>
    <message>
        <source>Pull the list down to try again.</source>
        <translation>Zum erneuten Laden die Liste nach unten ziehen.</translation>
    </message>
    <message>
        <source>Worklogs</source>
        <translation>Worklogs</translation>
    </message>
    <message>
        <source>Worklogs could not be loaded</source>
        <translation>Worklogs konnten nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>TimingPageHeader</name>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
</context>
<context>
    <name>ViewHelper</name>
    <message>
        <source>Warning: Your running timers and unsaved worklogs will be discarded. Changes already on their way to Jira are saved on the current site, or Wexa tells you that they were not.</source>
        <translation>Warnung: Laufende Timer und nicht gespeicherte Worklogs werden verworfen. Änderungen, die schon unterwegs zu Jira sind, werden auf der aktuellen Seite gespeichert, oder Wexa meldet, dass sie nicht gespeichert wurden.</translation>
    </message>
</context>
<context>
    <name>WorklogDelegate</name>
    <message>
        <source>Saving</source>
        <translation>Wird gespeichert</translation>
    </message>
</context>
<context>
    <name>WorklogDesktopDelegate</name>
    <message>
        <source>Add worklog</source>
        <translation>Worklog hinzufügen</translation>
    </message>
    <message>
        <source>Copy worklog</source>
        <translation>Worklog kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Discard timer</source>
        <translation>Timer verwerfen</translation>
    </message>
    <message>
        <source>Do you really want to delete this worklog?</source>
        <translation>Worklog wirklich löschen?</translation>
    </message>
    <message>
        <source>Do you really want to discard this running timer?</source>
        <translation>Laufenden Timer wirklich verwerfen?</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Favorited</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Start new timer</source>
        <translation>Neuen Timer starten</translation>
    </message>
    <message>
        <source>Stop timer and log work</source>
        <translation>Timer stoppen und Worklog hinzufügen</translation>
    </message>
</context>
<context>
    <name>WorklogDetailPage</name>
    <message>
        <source>Add Worklog</source>
        <translation>Worklog hinzufügen</translation>
    </message>
    <message>
        <source>Add Worklog for %1</source>
        <translation>Worklog für %1 hinzufügen</translation>
    </message>
    <message>
        <source>Adjust Time Started automatically when changing Time Spent</source>
        <translation>Startdatum automatisch anpassen wenn benötigte Zeit geändert wird</translation>
    </message>
    <message>
        <source>Choose Start Date</source>
        <translation>Startdatum wählen</translation>
    </message>
    <message>
        <source>Choose Start Time</source>
        <translation>Startzeit wählen</translation>
    </message>
    <message>
        <source>Choose Time Spent</source>
        <translation>Benötigte Zeit wählen</translation>
    </message>
    <message>
        <source>Click to open issue</source>
        <translation>Klicken um Vorgang zu öffnen</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Could not add worklog:</source>
        <translation>Worklog konnte nicht hinzugefügt werden:</translation>
    </message>
    <message>
        <source>Could not save worklog:</source>
        <translation>Worklog konnte nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>Date Started:</source>
        <translation>Startdatum:</translation>
    </message>
    <message>
        <source>Delete This Worklog</source>
        <translation>Worklog löschen</translation>
    </message>
    <message>
        <source>Delete Worklog</source>
        <translation>Worklog löschen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Do you really want to delete this worklog?</source>
        <translation>Worklog wirklich löschen?</translation>
    </message>
    <message>
        <source>Enter Date Started in &lt;b&gt;%1&lt;/b&gt; format</source>
        <translation>Startdatum im &lt;b&gt;%1&lt;/b&gt; Format eingeben</translation>
    </message>
    <message>
        <source>Enter Time Spent in &lt;b&gt;%1&lt;/b&gt; format</source>
        <translation>Benötigte Zeit im &lt;b&gt;%1&lt;/b&gt; Format eingeben</translation>
    </message>
    <message>
        <source>Enter Time Started in &lt;b&gt;%1&lt;/b&gt; format</source>
        <translation>Startzeit im &lt;b&gt;%1&lt;/b&gt; Format eingeben</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Jira takes a time spent of at most %1 hours.</source>
        <translation>Jira erlaubt höchstens %1 Stunden benötigte Zeit.</translation>
    </message>
    <message>
        <source>Jira takes no work that starts before 1970.</source>
        <translation>Jira erlaubt keinen Beginn vor 1970.</translation>
    </message>
    <message>
        <source>Open issue in browser</source>
        <translation>Vorgang im Browser öffnen</translation>
    </message>
    <message>
        <source>Provide a valid date and time.</source>
        <translation>Gültiges Datum und gültige Zeit eingeben.</translation>
    </message>
    <message>
        <source>Provide the time spent.</source>
        <translation>Benötigte Zeit eingeben.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Start Timer</source>
        <translation>Timer starten</translation>
    </message>
    <message>
        <source>Start Timer for %1</source>
        <translation>Timer für %1 starten</translation>
    </message>
    <message>
        <source>Time Spent:</source>
        <translation>Benötigte Zeit:</translation>
    </message>
    <message>
        <source>Time Started:</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Worklog</source>
        <translation>Worklog</translation>
    </message>
</context>
<context>
    <name>WorklogMobileDelegate</name>
    <message>
        <source>Copy log</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editieren</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Log work</source>
        <translation>Worklog</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
</TS>
