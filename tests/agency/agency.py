#!/usr/bin/env python3
"""A stand-in for the agency's filing web services, for the tests only.

Listens on 127.0.0.1 at a free port over TLS and prints "PORT <n>" once it
listens. Each request is checked (path, SOAPAction, Content-Type,
Content-Length against the body's bytes, the order of those headers, the
request's header values, the return document against the schema) and
recorded as one JSON line; the answer is chosen by the scenario named in the
scenario file, read again for every request, so one server serves a whole
table of cases. Only the standard library is used, so what the client sends
is checked by code independent of the client's.
"""

import argparse
import http.server
import json
import os
import socket
import ssl
import subprocess
import sys
import tempfile
import threading
import time
import xml.etree.ElementTree as ET

ENV = "http://schemas.xmlsoap.org/soap/envelope/"
NETFILE_NS = "http://www.cra-arc.gc.ca/xmlns/netfile/2019/1-0-0"
T1_NS = "http://www.cra-arc.gc.ca/xmlns/t1/2019/1-0-0"
PATHS = {
    "/ebci/pfno/ws/services/FileReturnService",
    "/ebci/efes/frrms/ws/services/FileFormService",
}
HEADER_VALUES = ["SIN", "BirthDate", "TaxYear", "AgreementIndicator", "FirstTimeFilerIndicator"]


def local(tag):
    return tag.rsplit("}", 1)[-1]


def envelope(body, status=200):
    text = ('<?xml version="1.0" encoding="UTF-8"?>'
            '<soapenv:Envelope xmlns:soapenv="%s" xmlns:ns="urn:stand-in">'
            '<soapenv:Header/><soapenv:Body>%s</soapenv:Body></soapenv:Envelope>' % (ENV, body))
    return status, text.encode("utf-8")


def block(*parts):
    return "<ns:Text>%s</ns:Text>" % "".join(parts)


def para(text):
    return "<ns:P>%s</ns:P>" % text


def error(n):
    return ("<ns:Error><ns:Code>%d</ns:Code><ns:En><ns:T>Error %d, English</ns:T></ns:En>"
            "<ns:Fr><ns:T>Erreur %d, français</ns:T></ns:Fr></ns:Error>" % (n, n, n))


def answer(scenario, code):
    """The status and body of the answer of a scenario."""
    if scenario == "terms":
        return envelope(
            "<ns:TermsAndConditionsResponse><ns:TermsAndConditions>"
            + block(para("Read these terms."),
                    "<ns:Hyperlink><ns:L>Privacy notice</ns:L><ns:A>https://agency.invalid/privacy</ns:A></ns:Hyperlink>",
                    para("Agree to go on."))
            + block(para("Lisez ces conditions."))
            + "</ns:TermsAndConditions></ns:TermsAndConditionsResponse>")
    if scenario == "systemerror":
        return envelope("<ns:TermsAndConditionsResponse><ns:SystemError>"
                        + block(para("The service is closed.")) + block(para("Le service est fermé."))
                        + "</ns:SystemError></ns:TermsAndConditionsResponse>")
    if scenario == "confirmation":
        return envelope("<ns:FileReturnResponse><ns:Confirmation><ns:Code>%s</ns:Code>" % code
                        + block(para("Your return was received.")) + block(para("Votre déclaration a été reçue."))
                        + "</ns:Confirmation></ns:FileReturnResponse>")
    if scenario == "rejection":
        return envelope("<ns:FileReturnResponse><ns:Rejection>"
                        + block(para("Your return was rejected.")) + block(para("Votre déclaration est rejetée."))
                        + "".join(error(n) for n in range(1, 18))
                        + "</ns:Rejection></ns:FileReturnResponse>")
    if scenario == "processingerror":
        return envelope("<ns:FileReturnResponse><ns:ProcessingError>"
                        + block(para("Try again later.")) + block(para("Réessayez plus tard.")) + error(1)
                        + "</ns:ProcessingError></ns:FileReturnResponse>")
    if scenario == "fault500":
        status, body = envelope("<soapenv:Fault><faultcode>soapenv:Server</faultcode>"
                                "<faultstring>Service unavailable</faultstring></soapenv:Fault>")
        return 500, body
    if scenario == "nofrench":
        return envelope("<ns:FileReturnResponse><ns:Confirmation><ns:Code>X</ns:Code>"
                        + block(para("English only.")) + "</ns:Confirmation></ns:FileReturnResponse>")
    if scenario == "malformed":
        return 200, b"<soapenv:Envelope><soapenv:Body><ns:FileReturnResponse>"
    if scenario == "notutf8":
        status, body = answer("confirmation", code)
        return status, body.replace("reçue".encode("utf-8"), "re\xe7ue".encode("latin-1"))
    if scenario == "unknown":
        return envelope("<ns:FileReturnResponse><ns:Receipt>" + block(para("x")) + block(para("y"))
                        + "</ns:Receipt></ns:FileReturnResponse>")
    if scenario == "large":
        status, body = answer("confirmation", code)
        pad = b"<!--" + b"x" * (2 << 20) + b"-->"
        return status, body.replace(b"<soapenv:Header/>", b"<soapenv:Header>" + pad + b"</soapenv:Header>")
    return 404, b"no such scenario"


class Agency(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):  # the tests read the record, not a log
        pass

    def do_POST(self):
        server = self.server
        length = self.headers.get("Content-Length", "")
        body = self.rfile.read(int(length)) if length.isdigit() else b""
        names = [k.lower() for k in self.headers.keys()]
        failures = []
        if self.path not in PATHS:
            failures.append("path " + self.path)
        action = self.headers.get("SOAPAction", "")
        if action not in ("TermsAndConditionsRequest", "FileReturnRequest"):
            failures.append("SOAPAction " + action)
        if self.headers.get("Content-Type", "") != "text/xml; charset=utf-8":
            failures.append("Content-Type " + self.headers.get("Content-Type", ""))
        if not length.isdigit() or int(length) != len(body):
            failures.append("Content-Length %s for %d bytes" % (length, len(body)))
        wanted = ["content-type", "soapaction", "content-length"]
        seen = [n for n in names if n in wanted]
        if seen != wanted:
            failures.append("header order " + ",".join(seen))
        record = {"path": self.path, "action": action, "length": len(body), "headers": names}
        try:
            root = ET.fromstring(body)
            bodies = [c for c in root if local(c.tag) == "Body"]
            operation = list(bodies[0])[0] if bodies and len(bodies[0]) else None
            record["operation"] = local(operation.tag) if operation is not None else ""
            if action == "FileReturnRequest" and operation is not None:
                children = list(operation)
                record["values"] = [c.text or "" for c in children[:5]]
                record["names"] = [local(c.tag) for c in children]
                if [local(c.tag) for c in children[:5]] != HEADER_VALUES:
                    failures.append("header values " + ",".join(record["names"][:5]))
                documents = [c for c in children if local(c.tag) == "Return"]
                if documents and len(documents[0]):
                    document = list(documents[0])[0]
                    # A document of the agency's own kind is checked against
                    # its schema; a test's hand-made stand-in document is not.
                    if document.tag.startswith("{" + T1_NS + "}") or \
                            local(document.tag) == "ForeignIncomeVerificationStatement":
                        failures += self.schema_check(document)
                        record["validated"] = True
                else:
                    failures.append("no return document")
        except ET.ParseError as e:
            failures.append("request is not XML: %s" % e)
        record["failures"] = failures
        with server.lock:
            with open(server.record, "a", encoding="utf-8") as f:
                f.write(json.dumps(record) + "\n")
        if failures:
            return self.send(400, b"check failed: " + "; ".join(failures).encode("utf-8"))
        with open(server.scenario_file, encoding="utf-8") as f:
            scenario = f.read().strip()
        if scenario == "slow":
            time.sleep(server.slow_seconds)
            status, data = answer("terms", "")
            return self.send(status, data)
        if scenario == "dropped":
            status, data = answer("confirmation", "DROPPED")
            self.send_response(200)
            self.send_header("Content-Type", "text/xml; charset=utf-8")
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data[: len(data) // 2])
            self.wfile.flush()
            self.close_connection = True
            self.connection.shutdown(socket.SHUT_RDWR)
            return
        status, data = answer(scenario, server.code)
        self.send(status, data)

    def schema_check(self, document):
        if not self.server.schemas:
            return []
        name = local(document.tag)
        if name == "ForeignIncomeVerificationStatement":
            schema = os.path.join(self.server.schemas, "ForeignIncomeVerificationStatement.xsd")
            text = ET.tostring(document, encoding="unicode")
        else:
            schema = os.path.join(self.server.schemas, "netfile.xsd")
            ET.register_namespace("netfile", NETFILE_NS)
            wrapper = ET.Element("{%s}Netfile" % NETFILE_NS)
            wrapper.append(document)
            text = ET.tostring(wrapper, encoding="unicode")
        with tempfile.NamedTemporaryFile("w", suffix=".xml", dir=self.server.folder, delete=False,
                                         encoding="utf-8") as f:
            f.write(text)
            path = f.name
        try:
            run = subprocess.run(["xmllint", "--noout", "--nonet", "--schema", schema, path],
                                 capture_output=True, text=True)
        finally:
            os.unlink(path)
        return [] if run.returncode == 0 else ["schema: " + run.stderr.strip()[:2000]]

    def send(self, status, data):
        self.send_response(status)
        self.send_header("Content-Type", "text/xml; charset=utf-8")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--cert", required=True)
    p.add_argument("--key", required=True)
    p.add_argument("--scenario-file", required=True)
    p.add_argument("--record", required=True)
    p.add_argument("--schemas", default="")
    p.add_argument("--code", default="CONF12345")
    p.add_argument("--slow-seconds", type=float, default=4.0)
    args = p.parse_args()

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Agency)
    server.daemon_threads = True
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    server.lock = threading.Lock()
    server.record = args.record
    server.scenario_file = args.scenario_file
    server.schemas = args.schemas
    server.code = args.code
    server.slow_seconds = args.slow_seconds
    server.folder = os.path.dirname(os.path.abspath(args.record))
    print("PORT %d" % server.server_address[1], flush=True)
    # Ends when the test closes our standard input (or kills us).
    threading.Thread(target=lambda: (sys.stdin.read(), os._exit(0)), daemon=True).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
