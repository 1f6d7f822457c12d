"""A draw server on loopback whose answers a fault test sets per feed path.

An answer is one of:
  bytes          served whole, with its length announced
  Stall()        the request is read and never answered, until the server stops
  Stream(n, b)   n bytes made of repeats of b, sent chunked with no length announced
"""

import http.server
import threading


class Stall:
    pass


class Stream:
    def __init__(self, size, piece):
        self.size = size
        self.piece = piece


class FeedServer:
    def __init__(self):
        self.answers = {}
        self.requests = []  # paths, in the order they arrived
        self._lock = threading.Lock()
        self._stop = threading.Event()
        server = self

        class Handler(http.server.BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.1"

            def do_GET(self):
                with server._lock:
                    server.requests.append(self.path)
                    answer = server.answers.get(self.path)
                if answer is None:
                    self._send(404, b"not found")
                elif isinstance(answer, Stall):
                    server._stop.wait()
                elif isinstance(answer, Stream):
                    self._stream(answer)
                else:
                    self._send(200, answer)

            def _send(self, status, body):
                self.send_response(status)
                self.send_header("Content-Type", "text/plain; charset=utf-8")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def _stream(self, stream):
                self.send_response(200)
                self.send_header("Content-Type", "text/plain; charset=utf-8")
                self.send_header("Transfer-Encoding", "chunked")
                self.end_headers()
                chunk = stream.piece * max(1, (1 << 16) // len(stream.piece))
                left = stream.size
                try:
                    while left > 0 and not server._stop.is_set():
                        part = chunk[:left]
                        self.wfile.write(b"%x\r\n%s\r\n" % (len(part), part))
                        left -= len(part)
                    self.wfile.write(b"0\r\n\r\n")
                except (BrokenPipeError, ConnectionResetError):
                    pass  # the client gave up, as it should once over its limit

            def log_message(self, *args):
                pass

        self._httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self._httpd.daemon_threads = True
        self._thread = threading.Thread(target=self._httpd.serve_forever, daemon=True)

    @property
    def url(self):
        return f"http://127.0.0.1:{self._httpd.server_address[1]}"

    def set(self, path, answer):
        with self._lock:
            self.answers[path] = answer

    def request_count(self, path=None):
        with self._lock:
            return sum(1 for p in self.requests if path is None or p == path)

    def __enter__(self):
        self._thread.start()
        return self

    def __exit__(self, *exc):
        self._stop.set()
        self._httpd.shutdown()
        self._httpd.server_close()
