"""Plain request and reply values shared by the REST, authorization and control handlers."""
import json
import urllib.parse


class Request:
    def __init__(self, method, target, headers, body):
        self.method = method
        parts = urllib.parse.urlsplit(target)
        self.path = urllib.parse.unquote(parts.path)
        self.query = parts.query
        self.params = {k: v[-1] for k, v in urllib.parse.parse_qs(parts.query, keep_blank_values=True).items()}
        self.headers = headers      # name -> value, names as sent
        self.body = body
        self.root = ""              # scheme://host[:port] as the client addressed us
        self.size = len(body)       # bytes on the wire: request line, headers and body (set by the server)
        self.log_entry = None       # this request's entry in the request log, if it is logged

    def header(self, name):
        lowered = name.lower()
        return next((v for k, v in self.headers.items() if k.lower() == lowered), None)

    def json(self):
        """The body parsed as JSON; raises ValueError for a body that is not JSON."""
        return json.loads(self.body.decode("utf-8")) if self.body else None


class Reply:
    def __init__(self, status, body=None, headers=None, content_type="application/json;charset=UTF-8"):
        self.status = status
        self.headers = dict(headers or {})
        if body is None:
            self.body = b""
        elif isinstance(body, bytes):
            self.body = body
            self.headers.setdefault("Content-Type", content_type)
        elif isinstance(body, str):
            self.body = body.encode("utf-8")
            self.headers.setdefault("Content-Type", content_type)
        else:
            self.body = json.dumps(body).encode("utf-8")
            self.headers.setdefault("Content-Type", content_type)


def jira_error(status, messages=(), errors=None, headers=None):
    """Jira's error form: {"errorMessages": [...], "errors": {...}}."""
    return Reply(status, {"errorMessages": list(messages), "errors": dict(errors or {})}, headers)
