#!/usr/bin/env python3
"""Writes the time tracker's qml/config.json for a run against the emulator in Jira Cloud mode: the built-in
configuration with the emulator as authorization server and API gateway and the OAuth client id and secret the
emulator was started with. The file is readable by its owner only.

Every site is at the emulator's own address, which resolves without any set-up: the application writes a site's
address as "https://" + site name + site domain, and a domain of "@" + the emulator's host and port makes the site
name the address's user part, which is never sent. The API gateway tells the sites apart by their cloud ids.

    cloud_config.py BUILT_IN_CONFIG EMULATOR_ADDRESS CLIENT_ID CLIENT_SECRET TARGET
"""
import json
import os
import sys
import urllib.parse


def cloud_config(built_in, address, client_id, client_secret):
    host = urllib.parse.urlsplit(address).netloc
    config = dict(built_in)
    config.update(jiraCloudAuthHost=host, jiraCloudApiHost=host, jiraCloudSiteDomain="@" + host,
                  jiraOAuthClientId=client_id, jiraOAuthClientSecret=client_secret)
    return config


def main(argv):
    source, address, client_id, client_secret, target = argv
    with open(source) as built_in:
        config = cloud_config(json.load(built_in), address, client_id, client_secret)
    os.makedirs(os.path.dirname(os.path.abspath(target)), exist_ok=True)
    descriptor = os.open(target, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)
    with os.fdopen(descriptor, "w") as out:
        json.dump(config, out, indent=2)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
