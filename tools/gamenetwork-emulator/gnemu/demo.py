"""The demo data set of --demo: one game with a random secret, a few players with scores, achievements,
friends, a message, levels and a content package."""
import secrets

DEMO_GAME_ID = 1


def seed(seeder, secret=None):
    """Seeds through the control interface's seeder, with a new random secret unless one is given; returns
    (game id, secret)."""
    secret = secret or secrets.token_urlsafe(18)
    names = ["Ann", "Bob", "Cleo", "Dan", "Eve", "Fay"]
    seeder.run({
        "games": [{"id": DEMO_GAME_ID, "secret": secret}],
        "users": [{"ref": n.lower(), "screenName": n, "locale": "en_US"} for n in names],
        "friends": [{"from": "ann", "to": "bob"}, {"from": "cleo", "to": "ann", "status": "pending"}],
        "achievements": [{"key": "firstWin", "name": "First win", "description": "Win once", "points": 5},
                         {"key": "tenWins", "name": "Ten wins", "description": "Win ten times", "target": 10,
                          "points": 20}],
        "scores": [{"user": n.lower(), "key": "defaultLeaderboard", "value": 100 * (i + 1)}
                   for i, n in enumerate(names)],
        "messages": [{"from": "bob", "to": ["ann"], "type": "text", "message": {"text": "Hello!"}}],
        "levels": [{"user": "bob", "name": "Bob's first level", "data": "{}", "fields": {"difficulty": "easy"}}],
        "packages": [{"key": "demo", "content": "demo package"}],
    })
    return DEMO_GAME_ID, secret
