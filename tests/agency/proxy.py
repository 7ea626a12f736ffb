#!/usr/bin/env python3
"""A small CONNECT proxy for the tests only, on 127.0.0.1 at a free port.

Prints "PORT <n>" once it listens. Every CONNECT it is sent is recorded as
one line of the record file ("CONNECT <target>"), then served as the mode
file says, read again for each connection:
  "tunnel <port>": opens the tunnel to 127.0.0.1:<port>, whatever host the
      request named (so only the proxy knows where the agency is);
  "refuse": answers 403 and opens nothing;
  "clear": says the tunnel is open, then answers in the clear itself with a
      confirmation, as a proxy that reads the request would;
  "other <cert> <key>": says the tunnel is open, then ends TLS itself with
      the certificate given (another than the agency's).
Only the standard library is used. Ends when its standard input closes.
"""

import argparse
import os
import select
import socket
import ssl
import sys
import threading


def pipe(a, b):
    try:
        while True:
            ready, _, _ = select.select([a, b], [], [], 30)
            if not ready:
                return
            for s in ready:
                data = s.recv(65536)
                if not data:
                    return
                (b if s is a else a).sendall(data)
    except OSError:
        pass


def serve(client, args):
    try:
        head = b""
        while b"\r\n\r\n" not in head:
            data = client.recv(4096)
            if not data:
                return
            head += data
        line = head.split(b"\r\n", 1)[0].decode("latin-1")
        with open(args.record, "a") as f:
            f.write(line + "\n")
        words = line.split()
        with open(args.mode_file) as f:
            mode = f.read().split()
        if len(words) != 3 or words[0] != "CONNECT" or mode[0] == "refuse":
            client.sendall(b"HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n")
            return
        client.sendall(b"HTTP/1.1 200 Connection established\r\n\r\n")
        if mode[0] == "tunnel":
            upstream = socket.create_connection(("127.0.0.1", int(mode[1])))
            pipe(client, upstream)
            upstream.close()
        elif mode[0] == "clear":
            body = (b'<?xml version="1.0" encoding="UTF-8"?><soapenv:Envelope '
                    b'xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/"><soapenv:Body/></soapenv:Envelope>')
            client.sendall(b"HTTP/1.1 200 OK\r\nContent-Length: %d\r\n\r\n%s" % (len(body), body))
            client.recv(65536)
        elif mode[0] == "other":
            context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            context.load_cert_chain(mode[1], mode[2])
            tls = context.wrap_socket(client, server_side=True)
            tls.recv(65536)
    except (OSError, ssl.SSLError):
        pass
    finally:
        client.close()


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--mode-file", required=True)
    p.add_argument("--record", required=True)
    args = p.parse_args()
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    print("PORT %d" % listener.getsockname()[1], flush=True)
    threading.Thread(target=lambda: (sys.stdin.read(), os._exit(0)), daemon=True).start()
    while True:
        client, _ = listener.accept()
        threading.Thread(target=serve, args=(client, args), daemon=True).start()


if __name__ == "__main__":
    main()
