<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutPage</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>DataModel</name>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; at %2</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; at %2</translation>
    </message>
    <message>
        <source>Starred</source>
        <translation>Starred</translation>
    </message>
</context>
<context>
    <name>FavoriteIssuesPage</name>
    <message>
        <source>Favorites</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>No favorite issues</source>
        <translation>No favorite issues</translation>
    </message>
    <message>
        <source>Use the star button to add your favorite issues.</source>
        <translation>Use the star button to add your favorite issues.</translation>
    </message>
</context>
<context>
    <name>FavoritesIcon</name>
    <message>
        <source>Favorite</source>
        <translation>Favorite</translation>
    </message>
</context>
<context>
    <name>IssueDetailPage</name>
    <message>
        <source>%1 logged</source>
        <translation>%1 logged</translation>
    </message>
    <message>
        <source>%1 over original estimate</source>
        <translation>%1 over original estimate</translation>
    </message>
    <message>
        <source>Add Worklog</source>
        <translation>Add Worklog</translation>
    </message>
    <message>
        <source>Assignee</source>
        <translation>Assignee</translation>
    </message>
    <message>
        <source>Click to open issue in browser</source>
        <translation>Click to open issue in browser</translation>
    </message>
    <message>
        <source>Component/s</source>
        <translation>Component/s</translation>
    </message>
    <message>
        <source>Issue</source>
        <translation>Issues</translation>
    </message>
    <message>
        <source>No time logged</source>
        <translation>No time logged</translation>
    </message>
    <message>
        <source>Open issue in browser</source>
        <translation>Open issue in browser</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Reporter</source>
        <translation>Reporter</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>Start Timer</source>
        <translation>Start Timer</translation>
    </message>
    <message>
        <source>Time Tracking</source>
        <translation>Time Tracking</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Unassigned</translation>
    </message>
</context>
<context>
    <name>IssueFiltersPage</name>
    <message>
        <source>All my issues</source>
        <translation>All my issues</translation>
    </message>
    <message>
        <source>Created recently</source>
        <translation>Created recently</translation>
    </message>
    <message>
        <source>Done issues</source>
        <translation>Done issues</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>My open issues</source>
        <translation>My open issues</translation>
    </message>
    <message>
        <source>Open issues</source>
        <translation>Open issues</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Reported by me</source>
        <translation>Reported by me</translation>
    </message>
    <message>
        <source>Resolved recently</source>
        <translation>Resolved recently</translation>
    </message>
    <message>
        <source>Updated recently</source>
        <translation>Updated recently</translation>
    </message>
    <message>
        <source>Viewed recently</source>
        <translation>Viewed recently</translation>
    </message>
</context>
<context>
    <name>IssueListPage</name>
    <message>
        <source>Could not load issues</source>
        <translation>Could not load issues</translation>
    </message>
    <message>
        <source>Could not load issues:</source>
        <translation>Could not load issues:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>No issues for &lt;i&gt;%1&lt;/i&gt; found.</source>
        <translation>No issues for &lt;i&gt;%1&lt;/i&gt; found.</translation>
    </message>
    <message>
        <source>No issues were found</source>
        <translation>No issues were found</translation>
    </message>
</context>
<context>
    <name>IssueSearchPage</name>
    <message>
        <source>Could not load recent issues:</source>
        <translation>Could not load recent issues:</translation>
    </message>
    <message>
        <source>Could not search for issues:</source>
        <translation>Could not search for issues:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Search issue</source>
        <translation>Search issue</translation>
    </message>
</context>
<context>
    <name>Logic</name>
    <message>
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Do you want to stop the current timer for %1 ?</source>
        <translation>Do you want to stop the current timer for %1 ?</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>This timer is being saved already.</source>
        <translation>This timer is being saved already.</translation>
    </message>
    <message>
        <source>Timer Running</source>
        <translation>Timer Running</translation>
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
        <translation>Got it</translation>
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
        <translation>Password / Token</translation>
    </message>
    <message>
        <source>Password or API Token?</source>
        <translation>Password or API Token?</translation>
    </message>
    <message>
        <source>Problems signing in?</source>
        <translation>Problems signing in?</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Sign In</translation>
    </message>
    <message>
        <source>Sign in to your %1 Account to continue:</source>
        <translation>Sign in to your %1 Account to continue:</translation>
    </message>
    <message>
        <source>Signing in</source>
        <translation>Signing in</translation>
    </message>
    <message>
        <source>There was an error signing in%1</source>
        <translation>There was an error signing in%1</translation>
    </message>
    <message>
        <source>There was an error signing in. Please make sure to enter correct login credentials.
&lt;br/&gt;&lt;br/&gt;&lt;b&gt;Note:&lt;/b&gt; Login with password is available only for older Jira accounts. New accounts require to enter an API token instead. You can manage tokens with your atlassian account here: &lt;a href='https://id.atlassian.com/manage/api-tokens'&gt;https://id.atlassian.com/manage/api-tokens&lt;/a&gt;</source>
        <translation>There was an error signing in. Please make sure to enter correct login credentials.
&lt;br/&gt;&lt;br/&gt;&lt;b&gt;Note:&lt;/b&gt; Login with password is available only for older Jira accounts. New accounts require to enter an API token instead. You can manage tokens with your atlassian account here: &lt;a href='https://id.atlassian.com/manage/api-tokens'&gt;https://id.atlassian.com/manage/api-tokens&lt;/a&gt;</translation>
    </message>
    <message>
        <source>There was an error signing in. Please make sure to enter correct login credentials.
&lt;br/&gt;&lt;br/&gt;&lt;b&gt;Note:&lt;/b&gt; Jira Server accepts the user name and password of your account on that server. If they work in the browser but not here, please ask your Jira administrator.</source>
        <translation>There was an error signing in. Please make sure to enter correct login credentials.
&lt;br/&gt;&lt;br/&gt;&lt;b&gt;Note:&lt;/b&gt; Jira Server accepts the user name and password of your account on that server. If they work in the browser but not here, please ask your Jira administrator.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>Welcome,</source>
        <translation>Welcome,</translation>
    </message>
    <message>
        <source>%1 is not an https address: your password would be sent unencrypted and could be read on the way. Sign in anyway?</source>
        <translation>%1 is not an https address: your password would be sent unencrypted and could be read on the way. Sign in anyway?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sign In Anyway</source>
        <translation>Sign In Anyway</translation>
    </message>
    <message>
        <source>Unencrypted Connection</source>
        <translation>Unencrypted Connection</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message numerus="yes">
        <source>%n changes of your worklogs were not saved on %1: you were signed out while they were on their way. Sign in to %1 to make them again.</source>
        <translation>
            <numerusform>A change of your worklogs was not saved on %1: you were signed out while it was on its way. Sign in to %1 to make it again.</numerusform>
            <numerusform>%n changes of your worklogs were not saved on %1: you were signed out while they were on their way. Sign in to %1 to make them again.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changes of your worklogs were not saved on %1: the site was switched while they were on their way. Switch back to %1 to make them again.</source>
        <translation>
            <numerusform>A change of your worklogs was not saved on %1: the site was switched while it was on its way. Switch back to %1 to make it again.</numerusform>
            <numerusform>%n changes of your worklogs were not saved on %1: the site was switched while they were on their way. Switch back to %1 to make them again.</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not delete worklog:</source>
        <translation>Could not delete worklog:</translation>
    </message>
    <message>
        <source>Could not save worklog:</source>
        <translation>Could not save worklog:</translation>
    </message>
    <message>
        <source>Editing Worklogs</source>
        <translation>Editing Worklogs</translation>
    </message>
    <message>
        <source>Enter Time Spent using &lt;b&gt;Xh Ym&lt;/b&gt; format.&lt;br&gt;&lt;br&gt;Press ENTER in any field to save the Worklog.</source>
        <translation>Enter Time Spent using &lt;b&gt;Xh Ym&lt;/b&gt; format.&lt;br&gt;&lt;br&gt;Press ENTER in any field to save the Worklog.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Favorite Issues</source>
        <translation>Favorite Issues</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Swipe Timers</source>
        <translation>Swipe Timers</translation>
    </message>
    <message>
        <source>Swipe Worklogs</source>
        <translation>Swipe Worklogs</translation>
    </message>
    <message>
        <source>Swipe left or click the star icon to add an issue to your favorites. You can then quickly access them in the Favorites tab.</source>
        <translation>Swipe left or click the star icon to add an issue to your favorites. You can then quickly access them in the Favorites tab.</translation>
    </message>
    <message>
        <source>Swipe left to edit or delete worklogs. Swipe right to log work or start a timer for the issue.</source>
        <translation>Swipe left to edit or delete worklogs. Swipe right to log work or start a timer for the issue.</translation>
    </message>
    <message>
        <source>Swipe right to stop a timer and log the spent time. Swipe left to discard a timer.</source>
        <translation>Swipe right to stop a timer and log the spent time. Swipe left to discard a timer.</translation>
    </message>
    <message>
        <source>The local data could not be read and was started anew. Please sign in again.</source>
        <translation>The local data could not be read and was started anew. Please sign in again.</translation>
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
        <translation>These could not be stored on this device: %1. Wexa keeps them while it runs and stores them as soon as it can.</translation>
    </message>
    <message>
        <source>running timers</source>
        <translation>running timers</translation>
    </message>
    <message>
        <source>saved worklogs</source>
        <translation>saved worklogs</translation>
    </message>
</context>
<context>
    <name>ManageSettingsPage</name>
    <message>
        <source>Adjust Time Started automatically</source>
        <translation>Adjust Time Started automatically</translation>
    </message>
    <message>
        <source>Asks to stop a running worklog when a new timer is started.</source>
        <translation>Asks to stop a running worklog when a new timer is started.</translation>
    </message>
    <message>
        <source>Reminder to stop worklogs</source>
        <translation>Reminder to stop worklogs</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>RateLimitNotice</name>
    <message>
        <source>Jira asked to wait</source>
        <translation>Jira asked to wait</translation>
    </message>
    <message>
        <source>Jira asked to wait: it can be asked again in %1</source>
        <translation>Jira asked to wait: it can be asked again in %1</translation>
    </message>
</context>
<context>
    <name>SearchIssueListView</name>
    <message>
        <source>Could not load issues</source>
        <translation>Could not load issues</translation>
    </message>
    <message>
        <source>No issues found</source>
        <translation>No issues found</translation>
    </message>
    <message>
        <source>Try modifying your search criteria to search for issue name, description or key.</source>
        <translation>Try modifying your search criteria to search for issue name, description or key.</translation>
    </message>
</context>
<context>
    <name>OAuthLoginPage</name>
    <message>
        <source>Jira Cloud sign-in is not set up in this build: it has no OAuth client id.</source>
        <translation>Jira Cloud sign-in is not set up in this build: it has no OAuth client id.</translation>
    </message>
    <message>
        <source>The Jira Cloud sign-in page cannot be shown: its web view does not start inside its sandbox while the application runs as root or with --no-zygote. Start the application as a normal user without --no-zygote, or with QTWEBENGINE_DISABLE_SANDBOX=1 to run the web view without its sandbox.</source>
        <translation>The Jira Cloud sign-in page cannot be shown: its web view does not start inside its sandbox while the application runs as root or with --no-zygote. Start the application as a normal user without --no-zygote, or with QTWEBENGINE_DISABLE_SANDBOX=1 to run the web view without its sandbox.</translation>
    </message>
    <message>
        <source>The Jira Cloud sign-in page could not be loaded:</source>
        <translation>The Jira Cloud sign-in page could not be loaded:</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>About this App</source>
        <translation>About this app</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Clear cache</translation>
    </message>
    <message>
        <source>Clear Cache?</source>
        <translation>Clear Cache?</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contact us</translation>
    </message>
    <message>
        <source>Daxum</source>
        <translation>Daxum</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>Logout?</source>
        <translation>Logout?</translation>
    </message>
    <message>
        <source>Made with Daxum SDK</source>
        <translation>Made with Daxum SDK</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Rate this App</source>
        <translation>Rate this app</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Share with Friends</source>
        <translation>Share with friends</translation>
    </message>
    <message>
        <source>Switch Site</source>
        <translation>Switch site</translation>
    </message>
    <message>
        <source>This clears all locally loaded data and reloads it from Jira. Your favorite issues will also be forgotten.</source>
        <translation>This clears all locally loaded data and reloads it from Jira. Your favorite issues will also be forgotten.</translation>
    </message>
    <message>
        <source>Wexa</source>
        <translation>Wexa</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Visit website</translation>
    </message>
    <message>
        <source>Warning: You have running worklogs, which will be lost.</source>
        <translation>Warning: You have running worklogs, which will be lost.</translation>
    </message>
</context>
<context>
    <name>SwitchSitePage</name>
    <message>
        <source>Choose a Site</source>
        <translation>Choose a Site</translation>
    </message>
    <message>
        <source>Switch Site?</source>
        <translation>Switch Site?</translation>
    </message>
</context>
<context>
    <name>TimingPage</name>
    <message>
        <source>Add your first worklog by searching for an issue with the &lt;b&gt;+&lt;/b&gt; button above.</source>
        <translation>Add your first worklog by searching for an issue with the &lt;b&gt;+&lt;/b&gt; button above.</translation>
    </message>
    <message>
        <source>Could not load worklogs:</source>
        <translation>Could not load worklogs:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>No worklogs right now</source>
        <translation>No worklogs right now</translation>
    </message>
    <message>
        <source>Pull the list down to try again.</source>
        <translation>Pull the list down to try again.</translation>
    </message>
    <message>
        <source>Worklogs</source>
        <translation>Worklogs</translation>
    </message>
    <message>
        <source>Worklogs could not be loaded</source>
        <translation>Worklogs could not be loaded</translation>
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
        <translation>Today</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Week</translation>
    </message>
</context>
<context>
    <name>ViewHelper</name>
    <message>
        <source>Warning: Your running timers and unsaved worklogs will be discarded. Changes already on their way to Jira are saved on the current site, or Wexa tells you that they were not.</source>
        <translation>Warning: Your running timers and unsaved worklogs will be discarded. Changes already on their way to Jira are saved on the current site, or Wexa tells you that they were not.</translation>
    </message>
</context>
<context>
    <name>WorklogDelegate</name>
    <message>
        <source>Saving</source>
        <translation>Saving</translation>
    </message>
</context>
<context>
    <name>WorklogDesktopDelegate</name>
    <message>
        <source>Add worklog</source>
        <translation>Add worklog</translation>
    </message>
    <message>
        <source>Copy worklog</source>
        <translation>Copy worklog</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Discard timer</source>
        <translation>Discard timer</translation>
    </message>
    <message>
        <source>Do you really want to delete this worklog?</source>
        <translation>Do you really want to delete this worklog?</translation>
    </message>
    <message>
        <source>Do you really want to discard this running timer?</source>
        <translation>Do you really want to discard this running timer?</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>Favorited</source>
        <translation>Favorited</translation>
    </message>
    <message>
        <source>Start new timer</source>
        <translation>Start new timer</translation>
    </message>
    <message>
        <source>Stop timer and log work</source>
        <translation>Stop timer and log work</translation>
    </message>
</context>
<context>
    <name>WorklogDetailPage</name>
    <message>
        <source>Add Worklog</source>
        <translation>Add Worklog</translation>
    </message>
    <message>
        <source>Add Worklog for %1</source>
        <translation>Add Worklog for %1</translation>
    </message>
    <message>
        <source>Adjust Time Started automatically when changing Time Spent</source>
        <translation>Adjust Time Started automatically when changing Time Spent</translation>
    </message>
    <message>
        <source>Choose Start Date</source>
        <translation>Choose Start Date</translation>
    </message>
    <message>
        <source>Choose Start Time</source>
        <translation>Choose Start Time</translation>
    </message>
    <message>
        <source>Choose Time Spent</source>
        <translation>Choose Time Spent</translation>
    </message>
    <message>
        <source>Click to open issue</source>
        <translation>Click to open issue</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source>Could not add worklog:</source>
        <translation>Could not add worklog:</translation>
    </message>
    <message>
        <source>Could not save worklog:</source>
        <translation>Could not save worklog:</translation>
    </message>
    <message>
        <source>Date Started:</source>
        <translation>Date Started:</translation>
    </message>
    <message>
        <source>Delete This Worklog</source>
        <translation>Delete This Worklog</translation>
    </message>
    <message>
        <source>Delete Worklog</source>
        <translation>Delete Worklog</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Do you really want to delete this worklog?</source>
        <translation>Do you really want to delete this worklog?</translation>
    </message>
    <message>
        <source>Enter Date Started in &lt;b&gt;%1&lt;/b&gt; format</source>
        <translation>Enter Date Started in &lt;b&gt;%1&lt;/b&gt; format</translation>
    </message>
    <message>
        <source>Enter Time Spent in &lt;b&gt;%1&lt;/b&gt; format</source>
        <translation>Enter Time Spent in &lt;b&gt;%1&lt;/b&gt; format</translation>
    </message>
    <message>
        <source>Enter Time Started in &lt;b&gt;%1&lt;/b&gt; format</source>
        <translation>Enter Time Started in &lt;b&gt;%1&lt;/b&gt; format</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Jira takes a time spent of at most %1 hours.</source>
        <translation>Jira takes a time spent of at most %1 hours.</translation>
    </message>
    <message>
        <source>Jira takes no work that starts before 1970.</source>
        <translation>Jira takes no work that starts before 1970.</translation>
    </message>
    <message>
        <source>Open issue in browser</source>
        <translation>Open issue in browser</translation>
    </message>
    <message>
        <source>Provide a valid date and time.</source>
        <translation>Provide a valid date and time.</translation>
    </message>
    <message>
        <source>Provide the time spent.</source>
        <translation>Provide the time spent.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Start Timer</source>
        <translation>Start Timer</translation>
    </message>
    <message>
        <source>Start Timer for %1</source>
        <translation>Start Timer for %1</translation>
    </message>
    <message>
        <source>Time Spent:</source>
        <translation>Time Spent:</translation>
    </message>
    <message>
        <source>Time Started:</source>
        <translation>Time Started:</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Today</translation>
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
        <translation>Copy log</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>Log work</source>
        <translation>Log work</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
</TS>
