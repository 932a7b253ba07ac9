"""HTTP requests and replies as the emulator sees them, and the multipart form of the game network's POSTs."""
import json
import re
import urllib.parse


class Request:
    def __init__(self, method, target, headers, body, root):
        parts = urllib.parse.urlsplit(target)
        self.method = method
        self.path = parts.path
        self.params = {k: v[-1] for k, v in urllib.parse.parse_qs(parts.query, keep_blank_values=True).items()}
        self.headers = headers
        self.body = body
        self.root = root          # scheme and host the client used, for absolute links

    def header(self, name):
        return next((v for k, v in self.headers.items() if k.lower() == name.lower()), None)

    def json(self):
        return json.loads(self.body.decode("utf-8")) if self.body else None


class Reply:
    def __init__(self, status, body=b"", headers=None, content_type=None):
        if isinstance(body, (dict, list)):
            body = json.dumps(body)
            content_type = content_type or "application/json; charset=utf-8"
        if isinstance(body, str):
            body = body.encode("utf-8")
            content_type = content_type or "text/plain; charset=utf-8"
        self.status = status
        self.body = body
        self.byte_interval = 0  # seconds between the body's bytes; 0 sends the body at once
        self.headers = dict(headers or {})
        if content_type:
            self.headers["Content-Type"] = content_type


def form_parts(request):
    """{name: {"content": bytes, "filename": text or None, "contentType": text or None}} of a multipart or
    URL-encoded form body."""
    content_type = request.header("Content-Type") or ""
    if content_type.startswith("application/x-www-form-urlencoded"):
        fields = urllib.parse.parse_qs(request.body.decode("utf-8", "replace"), keep_blank_values=True)
        return {k: {"content": v[-1].encode("utf-8"), "filename": None, "contentType": None} for k, v in fields.items()}
    match = re.search(r'boundary="?([^";]+)"?', content_type)
    if not content_type.startswith("multipart/") or not match:
        return {}
    parts = {}
    for chunk in request.body.split(b"--" + match.group(1).encode("latin-1"))[1:]:
        if chunk.startswith(b"--"):
            break
        head, _, content = chunk.partition(b"\r\n\r\n")
        if content.endswith(b"\r\n"):
            content = content[:-2]
        headers = head.decode("utf-8", "replace")
        name = re.search(r'\bname="([^"]*)"', headers)
        if name:
            filename = re.search(r'\bfilename="([^"]*)"', headers)
            kind = re.search(r"(?im)^content-type:\s*(.+?)\s*$", headers)
            parts[name.group(1)] = {"content": content, "filename": filename.group(1) if filename else None,
                                    "contentType": kind.group(1) if kind else None}
    return parts
