"""A local emulator of the Jira Cloud and Jira Server REST interfaces for tests and trials."""
