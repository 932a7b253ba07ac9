"""HTML pages: the OAuth consent page and the application's about text."""
import html

AUTHORIZE_PARAMS = ("audience", "client_id", "scope", "redirect_uri", "state", "response_type", "prompt")


def consent_page(params, users):
    hidden = "".join('<input type="hidden" name="%s" value="%s">' % (name, html.escape(params[name]))
                     for name in AUTHORIZE_PARAMS if name in params)
    options = "".join('<option value="%s">%s (%s)</option>' % (html.escape(u["accountId"]), html.escape(u["displayName"]),
                                                              html.escape(u["emailAddress"])) for u in users)
    scopes = "".join("<li>%s</li>" % html.escape(s) for s in params.get("scope", "").split())
    return """<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Authorize access</title></head>
<body style="font-family: sans-serif; max-width: 32em; margin: 3em auto">
<h1>Authorize access to your Jira sites</h1>
<p>The application asks for these permissions:</p><ul>%s</ul>
<form method="post" action="/authorize">%s
<p><label>Account <select name="account">%s</select></label></p>
<p><button type="submit" name="decision" value="accept">Accept</button>
<button type="submit" name="decision" value="deny">Deny</button></p>
</form></body></html>
""" % (scopes, hidden, options)


def error_page(message):
    return ("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Something went wrong</title></head>"
            "<body><h1>Something went wrong</h1><p>%s</p></body></html>" % html.escape(message))


ABOUT_TEXT = """<h2>Wexa</h2>
<p>Wexa tracks the time you spend on Jira issues: start a timer on an issue, stop it when you are done,
and the work is logged to Jira. Your worklogs of the last weeks are listed by day, with the total of each day.</p>
<p>This text is served by the local Jira emulator. Questions and ideas:
<a href="mailto:feedback@example.com">feedback@example.com</a>.</p>
"""
