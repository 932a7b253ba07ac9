"""The demo data set: a few projects, about fifty issues, a month of the demo user's worklogs, two favourite filters."""
import random

DAY_MS = 86400 * 1000
DEMO_USER = "demo"
EPOCH_WEEKDAY = 3  # 1 January 1970 was a Thursday (Monday is 0)

_PROJECTS = [
    ("WEB", "Website Relaunch", ["Landing page layout", "Contact form validation", "Cookie consent banner",
                                  "Image compression pipeline", "Newsletter sign-up", "Search results page",
                                  "Accessibility review", "Footer links", "Blog post template", "Site map",
                                  "Page load metrics", "Dark mode styles", "Broken links report", "Login redirect",
                                  "Product gallery", "Pricing table"]),
    ("APP", "Mobile App", ["Offline mode for lists", "Push notification settings", "Crash on rotate",
                           "Onboarding screens", "Biometric unlock", "Share sheet integration", "Widget for today",
                           "Sync conflicts dialog", "Battery usage audit", "Localization of settings",
                           "Tablet layout", "Deep links", "In-app feedback", "Release notes screen",
                           "Profile picture upload", "Calendar export", "Accessibility labels"]),
    ("OPS", "Operations", ["Renew TLS certificates", "Database backup check", "Upgrade build agents",
                           "Log retention policy", "Monitoring alerts tuning", "Disk usage report",
                           "Staging environment refresh", "Incident review", "On-call handbook",
                           "Cost report for March", "Patch web servers", "Rotate access keys",
                           "Load test checkout", "DNS clean-up", "Container image updates", "Runbook for restores",
                           "Firewall rule review"]),
]
_LAB_PROJECT = ("LAB", "Research Lab", ["Prototype sensor reader", "Evaluate charting libraries",
                                        "Interview notes", "Benchmark storage engines", "Write findings"])
_STATUSES = ["To Do", "In Progress", "In Review", "Done"]
_TYPES = ["Task", "Bug", "Story"]
_COMMENTS = ["", "Review and fixes", "Pairing session", "Investigation", "Meeting with the team", "Implementation",
             "Testing", "Documentation"]


def seed(store, password, cloud):
    rand = random.Random(7)
    now = store.clock.now_ms()
    if cloud:
        store.add_site({"name": "wexa-demo"})
        store.add_site({"name": "wexa-lab"})
    demo = store.add_user({"name": DEMO_USER, "displayName": "Demo User", "emailAddress": "demo@example.com",
                           "password": password, "apiToken": password})
    others = [store.add_user({"name": n, "displayName": d}) for n, d in
              (("alex", "Alex Miller"), ("kim", "Kim Nguyen"), ("sam", "Sam Weber"))]
    people = [demo["accountId"]] + [u["accountId"] for u in others]
    issues = []
    projects = list(_PROJECTS) + ([_LAB_PROJECT] if cloud else [])
    for key, name, summaries in projects:
        site = store.sites[1]["id"] if cloud and key == "LAB" else None
        store.add_project({"key": key, "name": name, "site": site})
        for summary in summaries:
            created = now - rand.randint(5, 60) * DAY_MS
            status = rand.choice(_STATUSES)
            issues.append(store.add_issue({
                "project": key, "summary": summary, "status": status, "issuetype": rand.choice(_TYPES),
                "priority": rand.choice(["High", "Medium", "Medium", "Low"]),
                "description": "%s.\n\nAcceptance: reviewed and documented." % summary,
                "components": rand.sample(["Frontend", "Backend", "Infrastructure", "Design"], rand.randint(0, 2)),
                "assignee": rand.choice(people + [None]), "reporter": rand.choice(people),
                "created": created, "updated": min(now, created + rand.randint(0, 5) * DAY_MS),
                "timeoriginalestimate": rand.choice([None, 4 * 3600, 8 * 3600, 16 * 3600])}))
    main_issues = [i for i in issues if i["project"] != "LAB"]
    for days_back in range(30, 0, -1):
        day_start = now - days_back * DAY_MS
        if (day_start // DAY_MS + EPOCH_WEEKDAY) % 7 >= 5:  # weekends stay empty
            continue
        started = day_start - day_start % DAY_MS + 7 * 3600 * 1000
        for _ in range(rand.randint(2, 4)):
            seconds = rand.choice([30, 45, 60, 90, 120, 180]) * 60
            issue = rand.choice(main_issues[:20])
            store.add_worklog({"issue": issue["id"], "author": demo["accountId"], "started": started,
                               "timeSpentSeconds": seconds, "comment": rand.choice(_COMMENTS),
                               "updated": started + seconds * 1000})
            started += seconds * 1000 + 15 * 60 * 1000
        colleague = rand.choice(others)
        store.add_worklog({"issue": rand.choice(main_issues)["id"], "author": colleague["accountId"],
                           "started": day_start, "timeSpentSeconds": 3600, "updated": day_start + 3600 * 1000})
    for n, issue in enumerate(main_issues[:8]):
        store.add_history({"user": demo["accountId"], "issue": issue["id"], "lastViewed": now - n * 3600 * 1000})
    store.add_filter({"name": "My web work", "owner": demo["accountId"],
                      "jql": "project = WEB AND assignee = currentUser() ORDER BY updated DESC"})
    store.add_filter({"name": "Open operations tasks", "owner": demo["accountId"],
                      "jql": "project = OPS AND resolution = Unresolved ORDER BY priority DESC, created DESC"})
    return demo
