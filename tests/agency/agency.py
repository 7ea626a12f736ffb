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

It also stands in for the download services: the tax-data and notice
services (the user-name token's digest checked with the stand-in's own copy
of the test key, the created time within 5 minutes of its clock, the token of
a get the one it gave last), the sign-in page (its signature checked, then a
redirect to the program's listener with the token) and an RFC 868 time
service on a second port ("TIME <n>"). A download scenario is one line:
"tdd <stage code> <get codes>" or "noa <stage code> <get codes> <result>",
the listener's port on the next line.
"""

import argparse
import warnings
import base64
import calendar
import gzip
import hashlib
import hmac
import http.server
import socketserver
import struct
import urllib.parse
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
DOWNLOAD = {
    "/ebci/awsc/tdd/ws/2019/TaxDataDeliveryService": ("tdd", "StageTDDNetfile", "GetTDDNetfile"),
    "/ebci/awsc/tdd/ws/2019/NoticeOfAssessmentService": ("noa", "StageNOA", "GetNOA"),
}
SIGN_IN = "/gol-ged/awsc/tdd/auth/start"
AUTH_PATHS = {"tdd": "/gol-ged/awsc/tdd/ws", "noa": "/gol-ged/awsc/tdd/ws/noa"}
# The tax data served: its bytes are what the saved file must hold. A test
# serves its own by putting "tax-data.xml" (a "TaxData" element of the
# program's format) in the stand-in's folder.
TAX_DATA = '<TaxData><T4Slip><box14>30000.00</box14><name>Employer é</name></T4Slip></TaxData>'


def tax_data(folder):
    try:
        with open(os.path.join(folder, "tax-data.xml"), encoding="utf-8") as f:
            return f.read()
    except OSError:
        return TAX_DATA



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


# Answers kept as files beside this script ("fixture <name>"), served as
# they are.
FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "answers")


def fixture(name):
    with open(os.path.join(FIXTURES, os.path.basename(name)), "rb") as f:
        return 200, f.read()


def code_points(text):
    """"3000,2028,FEFF": the characters of those code points."""
    return "".join(chr(int(c, 16)) for c in text.split(","))


def answer(scenario, code):
    """The status and body of the answer of a scenario."""
    if scenario.startswith("fixture "):
        return fixture(scenario.split()[1])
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
    # Hostile answers: a confirmation without its number, one whose number
    # is an entity the agency would never declare, and redirects whose
    # bodies look like answers.
    if scenario == "emptycode":
        return answer("confirmation", "")
    if scenario == "entitycode":
        status, body = answer("confirmation", "&c;")
        return status, body.replace(b"?>", b'?><!DOCTYPE soapenv:Envelope [<!ENTITY c "">]>', 1)
    if scenario.startswith("redirect"):
        # "redirect <status> <scenario of the body>"
        words = scenario.split()
        status, body = answer(words[2], code)
        return int(words[1]), body
    # A confirmation whose number is the characters of the code points
    # given ("code 3000,2028"), and one whose number carries as many
    # attributes as given ("attributes 20000").
    if scenario.startswith("code "):
        return answer("confirmation", code_points(scenario.split()[1]))
    if scenario.startswith("attributes "):
        status, body = answer("confirmation", code)
        many = "".join(' a%d="1"' % n for n in range(int(scenario.split()[1])))
        return status, body.replace(b"<ns:Code>", ("<ns:Code%s>" % many).encode(), 1)
    if scenario in ("large", "huge"):
        # "huge" is sent compressed: 40 MiB that compress to a few dozen KiB.
        status, body = answer("confirmation", code)
        pad = b"<!--" + b"x" * ((2 if scenario == "large" else 40) << 20) + b"-->"
        return status, body.replace(b"<soapenv:Header/>", b"<soapenv:Header>" + pad + b"</soapenv:Header>")
    return 404, b"no such scenario"


def notice_items(parts):
    """A notice's message: three lines for a message the result page shows;
    otherwise an introduction and the T1 notice of eleven items (its names
    and SIN the agency's, which the program replaces with the return's)."""
    if parts == 3:
        return "".join("<ns:Line%d>Notice text %d</ns:Line%d>" % (k, k, k) for k in range(parts))
    items = [("Year", "2019"), ("Date", "2020-05-01"), ("Balance", "0.00"), ("Refund", "1234.56"),
             ("Assessed", "yes"), ("First", "AGENCY FIRST"), ("Last", "AGENCY LAST"), ("Street", "1 Main"),
             ("City", "Ottawa"), ("Prov", "ON"), ("Sin", "999 999 999")]
    notice = "".join("<ns:%s>%s</ns:%s>" % (n, v, n) for n, v in items)
    return "<ns:Intro>Your notice</ns:Intro><ns:T1Notice>%s</ns:T1Notice>" % notice


def download_answer(service, stage, code, token, result, parts, folder="", sin=""):
    element = ("Stage" if stage else "Get") + ("TDDNetfile" if service == "tdd" else "NOA") + "Response"
    inner = "<ns:ReturnCode>%s</ns:ReturnCode>" % code
    if code in ("0", "10") or (stage and code == "0"):
        inner += "<ns:TokenIdentifier>%s</ns:TokenIdentifier>" % token
    if not stage and code == "20":
        if service == "tdd":
            inner += "<ns:TaxDataPackage>%s</ns:TaxDataPackage>" % tax_data(folder)
        else:
            # The head carries the hash of the SIN the stage request named,
            # third, and ends in the result code.
            sin_hash = hashlib.sha256(sin.encode()).hexdigest().upper()
            inner += ("<ns:Result><ns:Head><ns:Year>2019</ns:Year><ns:Id>1</ns:Id><ns:Taxpayer><ns:SinHash>%s"
                      "</ns:SinHash></ns:Taxpayer><ns:Status><ns:Kind>T1</ns:Kind><ns:Code>%s</ns:Code>"
                      "</ns:Status></ns:Head><ns:Notice><ns:Message>%s</ns:Message></ns:Notice></ns:Result>"
                      % (sin_hash, result, notice_items(parts)))
    return envelope("<ns:%s>%s</ns:%s>" % (element, inner, element))


def parse_time(text):
    return calendar.timegm(time.strptime(text, "%Y-%m-%dT%H:%M:%S.0000000Z"))


class Agency(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):  # the tests read the record, not a log
        pass

    # Misbehaviour a scenario may ask for before its answer, as prefixes:
    #   "unasked <seconds> <kind> <scenario>": answers as <scenario>, then
    #   after <seconds> writes on the same connection an answer nobody asked
    #   for (kind "confirmation", or "tddget": a get answer holding tax data);
    #   "interim <status> <scenario>": an interim answer (102, 103) first;
    #   "interimonly <status>": an interim answer, then the connection closes;
    #   "gzip <scenario>": the answer compressed (Content-Encoding: gzip);
    #   "chunked <scenario>": the answer sent in chunks;
    #   "status <n> <scenario>": the answer with status <n>;
    #   "head <kind> <scenario>": a field of the kind given in its head
    #   (nul, cr, lf, ctl, fold, long: one field of 120 KiB, blankcolon:
    #   its length field as "Content-Length : <n>", so read as no length);
    #   "twocodings <scenario>": compressed twice and said so in one field;
    #   "zerolength <scenario>": a length of 0, the body after it;
    #   "nolength <end> <scenario>": no length, the body ending with the
    #   connection, closed with TLS's close alert ("alert"), without it
    #   ("noalert") or by a reset ("reset").
    # And before reading anything: "early <scenario>" (or "early tddget")
    # answers right after the handshake, reads nothing and closes after a
    # few seconds.
    unasked = None
    interim = None
    gzip = False
    chunked = False
    status_override = None
    head_kind = None
    two_codings = False
    zero_length = False
    ending = None
    PREFIXES = ("unasked", "interim", "gzip", "chunked", "status", "head", "twocodings", "zerolength", "nolength")

    def handle(self):
        lines = self.scenario_text()
        words = lines[0].split()
        if words and words[0] == "early":
            if words[1] == "tddget":
                status, data = download_answer("tdd", False, "20", "tok-early", "", 0, self.server.folder)
            else:
                status, data = answer(" ".join(words[1:]), self.server.code)
            self.record({"early": words[1]})
            try:
                self.connection.sendall(b"HTTP/1.1 %d OK\r\nContent-Type: text/xml; charset=utf-8\r\n"
                                        b"Content-Length: %d\r\n\r\n%s" % (status, len(data), data))
                time.sleep(3)
            except OSError:
                pass
            self.close_connection = True
            return
        super().handle()

    def scenario_text(self):
        with open(self.server.scenario_file, encoding="utf-8") as f:
            lines = f.read().strip().split("\n")
        words = lines[0].split()
        self.unasked = self.interim = self.status_override = self.head_kind = self.ending = None
        self.gzip = self.chunked = self.two_codings = self.zero_length = False
        while words and words[0] in self.PREFIXES:
            if words[0] in ("gzip", "chunked"):
                setattr(self, words[0], True)
                words = words[1:]
            elif words[0] in ("twocodings", "zerolength"):
                setattr(self, {"twocodings": "two_codings", "zerolength": "zero_length"}[words[0]], True)
                words = words[1:]
            elif words[0] == "status":
                self.status_override = int(words[1])
                words = words[2:]
            elif words[0] == "head":
                self.head_kind = words[1]
                words = words[2:]
            elif words[0] == "nolength":
                self.ending = words[1]
                words = words[2:]
            elif words[0] == "unasked":
                self.unasked = (float(words[1]), words[2])
                words = words[3:]
            else:
                self.interim = int(words[1])
                words = words[2:]
        lines[0] = " ".join(words)
        return lines

    def do_POST(self):
        server = self.server
        self.unasked = self.interim = None
        self.gzip = self.chunked = False
        length = self.headers.get("Content-Length", "")
        body = self.rfile.read(int(length)) if length.isdigit() else b""
        if self.path in DOWNLOAD:
            return self.download(body, length)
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
                    record["document"] = [local(c.tag) for c in document]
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
        scenario = self.scenario_text()[0]
        if scenario.startswith("interimonly "):
            return self.send_interim_only(int(scenario.split()[1]))
        if scenario == "slow":
            time.sleep(server.slow_seconds)
            status, data = answer("terms", "")
            return self.send(status, data)
        if scenario == "dropped":
            status, data = answer("confirmation", "DROPPED")
            return self.send_half(data)
        if scenario == "trickle":
            return self.send_trickle()
        if scenario == "empty":
            return self.send(200, b"")
        status, data = answer(scenario, server.code)
        self.send(status, data)

    def scenario_lines(self):
        return self.scenario_text()

    def record(self, record):
        with self.server.lock:
            with open(self.server.record, "a", encoding="utf-8") as f:
                f.write(json.dumps(record) + "\n")

    def download(self, body, length):
        server = self.server
        service, stage_action, get_action = DOWNLOAD[self.path]
        action = self.headers.get("SOAPAction", "")
        failures = []
        if action not in (stage_action, get_action):
            failures.append("SOAPAction " + action)
        if self.headers.get("Content-Type", "") != "text/xml; charset=utf-8":
            failures.append("Content-Type " + self.headers.get("Content-Type", ""))
        if not length.isdigit() or int(length) != len(body):
            failures.append("Content-Length %s for %d bytes" % (length, len(body)))
        record = {"path": self.path, "action": action, "length": len(body)}
        stage = action == stage_action
        try:
            root = ET.fromstring(body)
            parts = list(root)
            user = list(list(parts[0])[0])[0]
            values = [c.text or "" for c in user][:4]
            operation = list(parts[1])[0]
            record["operation"] = local(operation.tag)
            record["values"] = [c.text or "" for c in operation][:2]
            record["user"] = values[0]
            record["created"] = values[3]
            wanted_id = server.ids[service]
            if values[0] != wanted_id:
                failures.append("software id " + values[0])
            nonce = base64.b64decode(values[2])
            digest = base64.b64encode(hashlib.sha1(nonce + values[3].encode() + server.key.encode()).digest()).decode()
            if digest != values[1]:
                failures.append("digest")
            if len(values[2]) != 44 or len(values[1]) != 28:
                failures.append("lengths %d %d" % (len(values[2]), len(values[1])))
            if abs(parse_time(values[3]) - time.time()) > 300:
                failures.append("created " + values[3])
            if stage and record["values"][0] != "2019":
                failures.append("stage year " + record["values"][0])
            if not stage:
                if record["values"][1] != "2019":
                    failures.append("get year " + record["values"][1])
                if record["values"][0] != server.token:
                    failures.append("get token")
        except Exception as e:  # any malformed request is a failure
            failures.append("request: %r" % e)
        record["failures"] = failures
        self.record(record)
        if failures:
            return self.send(400, b"check failed: " + "; ".join(failures).encode("utf-8"))
        lines = self.scenario_lines()
        words = lines[0].split()
        if words and words[0] == "slow":
            time.sleep(server.slow_seconds)
            words = ["tdd", "0", "20"]
        if words and words[0] == "dropped":
            status, data = download_answer(service, True, "0", "X", "", 0)
            return self.send_half(data)
        if words and words[0] == "interimonly":
            return self.send_interim_only(int(words[1]))
        # Hostile stage answers: a token that is empty or of the code points
        # given, an answer kept as a file, a redirect whose body is a stage
        # answer.
        if words and words[0] == "emptytoken":
            status, data = download_answer(service, True, "0", "", "", 0)
            return self.send(status, data)
        if words and words[0] == "fixture":
            status, data = fixture(words[1])
            return self.send(status, data)
        if words and words[0] == "token":
            status, data = download_answer(service, True, "0", code_points(words[1]), "", 0)
            return self.send(status, data)
        if words and words[0] == "redirect":
            status, data = download_answer(service, True, "0", "tok-redirected", "", 0)
            return self.send(int(words[1]), data)
        if len(words) < 3:
            return self.send(404, b"no such scenario")
        with server.lock:
            server.issued += 1
            server.token = "tok+/=%d" % server.issued
            if stage:
                server.gets = 0
                server.sin = record["values"][1] if len(record["values"]) > 1 else ""
                code = words[1]
            else:
                codes = words[2].split(",")
                code = codes[min(server.gets, len(codes) - 1)]
                server.gets += 1
            token = server.token
        result = words[3] if len(words) > 3 else "FOUND"
        parts = 3
        if result.startswith("FOUND") and len(result) > 5:
            parts = int(result[5:])
            result = "FOUND"
        status, data = download_answer(service, stage, code, token, result, parts, server.folder, server.sin)
        self.send(status, data)

    def do_GET(self):
        server = self.server
        self.unasked = self.interim = None
        self.gzip = self.chunked = False
        url = urllib.parse.urlsplit(self.path)
        if url.path != SIGN_IN:
            return self.send(404, b"no such page")
        # The query as it came, its order kept.
        pairs = [p.split("=", 1) for p in url.query.split("&")]
        names = [p[0] for p in pairs]
        query = {p[0]: urllib.parse.unquote(p[1]) if len(p) > 1 else "" for p in pairs}
        failures = []
        if names != ["spID", "timestamp", "auth", "key", "t", "lang", "swtaxyear"]:
            failures.append("keys " + ",".join(names))
        service = "noa" if query.get("auth") == AUTH_PATHS["noa"] else "tdd"
        if query.get("spID") != server.ids[service] or query.get("auth") != AUTH_PATHS[service]:
            failures.append("service")
        start = "%s%s" % (self.headers.get("Host", ""), SIGN_IN)
        q = lambda t: urllib.parse.quote(t, safe="-._~")
        text = (query.get("spID", "") + q(start) + query.get("timestamp", "") + q(query.get("auth", "")) + "en"
                + q(query.get("t", "")) + "2019")
        signature = base64.b64encode(hmac.new(server.key.encode(), text.encode(), hashlib.sha256).digest()).decode()
        if query.get("key") != signature:
            failures.append("signature")
        if not query.get("timestamp", "").isdigit() or abs(int(query["timestamp"]) - time.time()) > 300:
            failures.append("timestamp")
        if query.get("t") != server.token:
            failures.append("token")
        self.record({"path": url.path, "names": names, "failures": failures})
        if failures:
            return self.send(403, b"sign-in refused: " + "; ".join(failures).encode("utf-8"))
        lines = self.scenario_lines()
        port = lines[1].strip() if len(lines) > 1 else "8080"
        self.send_response(302)
        self.send_header("Location", "http://localhost:%s/?t=%s" % (port, q(query["t"])))
        self.send_header("Content-Length", "0")
        self.end_headers()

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

    def send_half(self, data):
        """Announces the whole answer, sends half of it and drops the connection."""
        self.send_response(200)
        self.send_header("Content-Type", "text/xml; charset=utf-8")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data[: len(data) // 2])
        self.wfile.flush()
        self.close_connection = True
        self.connection.shutdown(socket.SHUT_RDWR)

    def send_interim(self, status):
        reason = {102: "Processing", 103: "Early Hints"}.get(status, "Interim")
        head = "HTTP/1.1 %d %s\r\n" % (status, reason)
        if status == 103:
            head += "Link: </style.css>; rel=preload; as=style\r\n"
        self.wfile.write((head + "\r\n").encode("ascii"))
        self.wfile.flush()

    def send_interim_only(self, status):
        """An interim answer, then the connection closes with no final one."""
        self.send_interim(status)
        self.close_connection = True
        self.connection.shutdown(socket.SHUT_RDWR)

    def send_unasked(self):
        """After a pause, an answer nobody asked for on this connection."""
        delay, kind = self.unasked
        self.wfile.flush()
        time.sleep(delay)
        if kind == "tddget":
            status, data = download_answer("tdd", False, "20", "tok-unasked", "", 0, self.server.folder)
        else:
            status, data = answer(kind, self.server.code)
        # Recorded as sent even where the client has closed the connection.
        self.record({"unasked": kind})
        try:
            self.send_response(status)
            self.send_header("Content-Type", "text/xml; charset=utf-8")
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)
            self.wfile.flush()
        except OSError:
            self.close_connection = True

    def send_trickle(self):
        """A whole answer announced, its bytes a few a second, never all."""
        status, data = answer("confirmation", self.server.code)
        self.connection.sendall(b"HTTP/1.1 200 OK\r\nContent-Length: %d\r\n\r\n" % len(data))
        try:
            for at in range(len(data)):
                self.connection.sendall(data[at:at + 1])
                time.sleep(0.3)
        except OSError:
            pass
        self.close_connection = True

    RAW_FIELDS = {"nul": b"X-Note: a\x00b\r\n", "cr": b"X-Note: a\rb\r\n", "lf": b"X-Note: ab\n",
                  "ctl": b"X-Note: a\x01b\r\n", "fold": b"X-Note: a\r\n b\r\n",
                  "long": b"X-Note: " + b"a" * (120 << 10) + b"\r\n"}

    def send_raw(self, status, data):
        """The answer's bytes written by hand, for the shapes the library
        that serves the others would not write."""
        head = b"HTTP/1.1 %d Answer\r\nContent-Type: text/xml; charset=utf-8\r\n" % status
        if self.head_kind in self.RAW_FIELDS:
            head += self.RAW_FIELDS[self.head_kind]
        if self.two_codings:
            data = gzip.compress(gzip.compress(data))
            head += b"Content-Encoding: gzip, gzip\r\n"
        if self.ending:
            pass  # the close ends the body
        elif self.zero_length:
            head += b"Content-Length: 0\r\n"
        elif self.head_kind == "blankcolon":
            head += b"Content-Length : %d\r\n" % len(data)
        else:
            head += b"Content-Length: %d\r\n" % len(data)
        self.connection.sendall(head + b"\r\n" + data)
        self.close_connection = True
        try:
            if self.ending == "alert":
                self.connection.unwrap()
            elif self.ending == "reset":
                time.sleep(0.1)
                self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
                self.connection.close()
            elif self.ending == "noalert":
                # The socket closed beneath TLS: no close alert.
                self.connection.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass

    def send(self, status, data):
        if self.status_override or self.head_kind or self.two_codings or self.zero_length or self.ending:
            if self.interim:
                self.send_interim(self.interim)
            return self.send_raw(self.status_override or status, data)
        if self.interim:
            self.send_interim(self.interim)
        self.send_response(status)
        if 300 <= status < 400:  # a redirect names where it would send the request
            self.send_header("Location", "https://127.0.0.1:1/elsewhere")
        self.send_header("Content-Type", "text/xml; charset=utf-8")
        if self.gzip:
            data = gzip.compress(data)
            self.send_header("Content-Encoding", "gzip")
        if self.chunked:
            self.send_header("Transfer-Encoding", "chunked")
            self.end_headers()
            for at in range(0, len(data), 1000):
                piece = data[at:at + 1000]
                self.wfile.write(b"%x;piece=1\r\n%s\r\n" % (len(piece), piece))
            self.wfile.write(b"0\r\nTrailer: none\r\n\r\n")
        else:
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)
        if self.unasked:
            self.send_unasked()


class TimeService(socketserver.BaseRequestHandler):
    """RFC 868: the seconds since 1900, four bytes, then the connection closes."""

    def handle(self):
        self.request.sendall(struct.pack(">I", int(time.time()) + 2208988800))


def main():
    warnings.simplefilter("ignore", DeprecationWarning)
    p = argparse.ArgumentParser()
    p.add_argument("--cert", required=True)
    p.add_argument("--key", required=True)
    p.add_argument("--scenario-file", required=True)
    p.add_argument("--record", required=True)
    p.add_argument("--schemas", default="")
    p.add_argument("--code", default="CONF12345")
    p.add_argument("--slow-seconds", type=float, default=4.0)
    p.add_argument("--software-key", default="")
    p.add_argument("--tdd-id", default="TD01")
    p.add_argument("--noa-id", default="NO02")
    p.add_argument("--tls", default="", help="only this old version of TLS: 1.0 or 1.1")
    args = p.parse_args()

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Agency)
    server.daemon_threads = True
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    # The stand-in offers whatever it is given (old versions of TLS, weak
    # certificates): refusing them is the client's part.
    context.set_ciphers("ALL:@SECLEVEL=0")
    if args.tls:
        version = {"1.0": ssl.TLSVersion.TLSv1, "1.1": ssl.TLSVersion.TLSv1_1}[args.tls]
        context.minimum_version = context.maximum_version = version
    context.load_cert_chain(args.cert, args.key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    server.lock = threading.Lock()
    server.record = args.record
    server.scenario_file = args.scenario_file
    server.schemas = args.schemas
    server.code = args.code
    server.slow_seconds = args.slow_seconds
    server.folder = os.path.dirname(os.path.abspath(args.record))
    server.key = args.software_key
    server.ids = {"tdd": args.tdd_id, "noa": args.noa_id}
    server.token = ""
    server.sin = ""
    server.issued = 0
    server.gets = 0
    print("PORT %d" % server.server_address[1], flush=True)
    if args.software_key:
        clock = socketserver.ThreadingTCPServer(("127.0.0.1", 0), TimeService)
        clock.daemon_threads = True
        threading.Thread(target=clock.serve_forever, daemon=True).start()
        print("TIME %d" % clock.server_address[1], flush=True)
    # Ends when the test closes our standard input (or kills us).
    threading.Thread(target=lambda: (sys.stdin.read(), os._exit(0)), daemon=True).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
