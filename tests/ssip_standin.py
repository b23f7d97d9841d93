"""A stand-in for speech-dispatcher, as its client library sees it: a Unix
socket that answers the SSIP commands the library sends, and records what
it was asked to do. It says nothing aloud: a line "takes" a given time,
then ends (an END event), unless it is cancelled first (a CANCELED event).
SPEECHD_ADDRESS=unix_socket:PATH points the client library at it.

    with StandIn(folder, speaking=0.5) as daemon:
        ... run a client with env SPEECHD_ADDRESS=daemon.address ...
        daemon.wait_for(("say", "Ahoj"))
        daemon.got   # [("lang", "cs"), ("say", "Ahoj"), ("cancel",), ...]
"""
import os
import socket
import threading


class StandIn:
    def __init__(self, folder, speaking=0.05):
        self.path = os.path.join(folder, "speechd.sock")
        self.address = "unix_socket:" + self.path
        self.speaking = speaking
        self.got = []
        self.changed = threading.Condition()
        self.next_id = 1
        self.server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.server.bind(self.path)
        self.server.listen(4)
        self.clients = []
        threading.Thread(target=self._accept, daemon=True).start()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.stop()

    def stop(self):
        self.server.close()
        for c in self.clients:
            try:
                c.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass

    def record(self, what):
        with self.changed:
            self.got.append(what)
            self.changed.notify_all()

    def wait_for(self, what, timeout=10, count=1):
        """True once `what` was recorded `count` times."""
        with self.changed:
            return self.changed.wait_for(lambda: self.got.count(what) >= count, timeout)

    def _accept(self):
        while True:
            try:
                conn, _ = self.server.accept()
            except OSError:
                return
            self.clients.append(conn)
            threading.Thread(target=_Client(self, conn).serve, daemon=True).start()


class _Client:
    CLIENT_ID = 7

    def __init__(self, daemon, conn):
        self.daemon = daemon
        self.conn = conn
        self.sending = threading.Lock()
        self.notify = set()
        self.current = None  # the id of the line being said

    def send(self, text):
        with self.sending:
            try:
                self.conn.sendall(text.encode())
            except OSError:
                pass

    def event(self, code, msg_id, name, kind):
        if kind in self.notify:
            self.send(f"{code}-{msg_id}\r\n{code}-{self.CLIENT_ID}\r\n{code} {name}\r\n")

    def ended(self, msg_id):
        with self.sending:
            if self.current != msg_id:
                return
            self.current = None
        self.event(702, msg_id, "END", "end")

    def serve(self):
        lines = self.conn.makefile("rb")
        try:
            while True:
                raw = lines.readline()
                if not raw:
                    return
                line = raw.decode().rstrip("\r\n")
                words = line.split()
                command = [w.upper() for w in words[:3]]
                if command[:1] == ["SPEAK"]:
                    self.speak(lines)
                elif command[:3] == ["SET", "SELF", "LANGUAGE"]:
                    self.daemon.record(("lang", words[3]))
                    self.send("201 OK LANGUAGE SET\r\n")
                elif command[:3] == ["SET", "SELF", "NOTIFICATION"]:
                    kind, on = words[3].lower(), words[4].lower() == "on"
                    kinds = {"begin", "end", "cancel"} if kind == "all" else {kind}
                    self.notify = self.notify | kinds if on else self.notify - kinds
                    self.send("219 OK NOTIFICATION SET\r\n")
                elif command[:1] == ["SET"]:
                    self.send("200 OK SET\r\n")
                elif command[:2] == ["CANCEL", "SELF"]:
                    self.daemon.record(("cancel",))
                    with self.sending:
                        cancelled, self.current = self.current, None
                    if cancelled is not None:
                        self.event(703, cancelled, "CANCELED", "cancel")
                    self.send("213 OK CANCELED\r\n")
                elif command[:1] == ["QUIT"]:
                    self.send("231 HAPPY HACKING\r\n")
                    return
                else:
                    self.daemon.record(("unknown", line))
                    self.send("300 ERR UNKNOWN COMMAND\r\n")
        except (OSError, ValueError):
            return
        finally:
            self.conn.close()

    def speak(self, lines):
        self.send("230 OK RECEIVING DATA\r\n")
        text = []
        while True:
            raw = lines.readline()
            if not raw:
                return
            line = raw.decode().rstrip("\r\n")
            if line == ".":
                break
            text.append(line[1:] if line.startswith("..") else line)
        with self.daemon.changed:
            msg_id = self.daemon.next_id
            self.daemon.next_id += 1
        self.daemon.record(("say", "\n".join(text)))
        with self.sending:
            self.current = msg_id
        self.send(f"225-{msg_id}\r\n225 OK MESSAGE QUEUED\r\n")
        self.event(701, msg_id, "BEGIN", "begin")
        timer = threading.Timer(self.daemon.speaking, self.ended, (msg_id,))
        timer.daemon = True
        timer.start()
