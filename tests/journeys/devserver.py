"""The development server's control routes under "/_dev/", as a test uses them from outside."""

import json
import urllib.error
import urllib.parse
import urllib.request


class DevServer:
    def __init__(self, url):
        self.url = url.rstrip("/") + "/"

    def _call(self, method, route, body=None):
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(self.url + "_dev/" + route, data=data, method=method)
        if data is not None:
            request.add_header("Content-Type", "application/json")
        with urllib.request.urlopen(request, timeout=30) as answer:
            text = answer.read()
        return json.loads(text) if text else None

    def state(self):
        return self._call("GET", "state")

    def requests(self):
        return self._call("GET", "requests")

    def clear_requests(self):
        self._call("DELETE", "requests")

    def set_offline(self, offline):
        self._call("PUT", "offline", {"Offline": offline})

    def expire_tokens(self):
        self._call("POST", "expire-tokens")


def read_blob(container, name):
    """The blob's content in the store behind the signed read address `container`; None when it is absent."""
    base, _, query = container.partition("?")
    request = urllib.request.Request(f"{base}/{urllib.parse.quote(name)}?{query}", method="GET")
    request.add_header("x-ms-version", "2021-08-06")
    try:
        with urllib.request.urlopen(request, timeout=30) as answer:
            return answer.read()
    except urllib.error.HTTPError as failure:
        if failure.code == 404:
            return None
        raise
