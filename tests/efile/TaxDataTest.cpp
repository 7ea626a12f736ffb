// The download road's texts and answers without a network: Base64, the URL
// encoding, the network time as the requests carry it, the requests filled by
// position, the signed sign-in address, what the local listener makes of a
// request, and the road's steps by the agency's answers.

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "efile/core/NetfileXml.h"
#include "efile/core/TaxDataRequests.h"
#include "efile/core/TaxDataRoad.h"
#include "engine/model/Engine.h"
#include "storage/WorkBook.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

namespace fs = std::filesystem;
using namespace taxdata;

// Base64 writes four characters for each started group of three bytes, so 32 bytes make 11 groups
// and 44 characters, and 20 bytes make 7 groups and 28. The road meets both sizes: the nonce text
// and an HMAC-SHA256 have 32 bytes, a SHA-1 digest has 20.
TEST(TaxDataTexts, Base64OfThirtyTwoAndTwentyBytes) {
  std::string bytes32;
  // The first byte is zero, so the string is built by appending. As a plain C string literal it
  // would end before its first character.
  for (int k = 0; k < 32; ++k) bytes32 += static_cast<char>(k);
  const std::string b32 = base64(bytes32);
  EXPECT_EQ(b32, "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=");
  EXPECT_EQ(b32.size(), 44u);
  const std::string b20 = base64("abcdefghijklmnopqrst");
  EXPECT_EQ(b20, "YWJjZGVmZ2hpamtsbW5vcHFyc3Q=");
  EXPECT_EQ(b20.size(), 28u);
  EXPECT_EQ(base64(""), "");
  // One, two and three bytes leave two, one and no padding signs, which covers the ways the last
  // group can end.
  EXPECT_EQ(base64("M"), "TQ==");
  EXPECT_EQ(base64("Ma"), "TWE=");
  EXPECT_EQ(base64("Man"), "TWFu");
  // Bytes above 0x7F must be taken as unsigned. 0xFF 0xFE is cut into the six-bit values 63, 63
  // and 56, which are '/', '/' and '4', and one '=' fills the group.
  EXPECT_EQ(base64("\xff\xfe"), "//4=");
}

// The encoding is done byte by byte and not by character, so é, two bytes in UTF-8, becomes two
// escapes. The characters '+', '/' and '=' matter most here, because Base64 tokens and signatures
// carry them and a query string would read them differently if they stood bare.
TEST(TaxDataTexts, UrlEncodingLeavesOnlyTheUnreservedBytes) {
  EXPECT_EQ(urlEncode("aZ09-._~"), "aZ09-._~");
  EXPECT_EQ(urlEncode("a+b/c=d"), "a%2Bb%2Fc%3Dd");
  EXPECT_EQ(urlEncode(":/?#[]@!$&'()*+,;= %"), "%3A%2F%3F%23%5B%5D%40%21%24%26%27%28%29%2A%2B%2C%3B%3D%20%25");
  EXPECT_EQ(urlEncode("é"), "%C3%A9");
  // Decoding takes hexadecimal digits in either case, here "%2B" and "%2f", although encoding
  // writes capitals.
  EXPECT_EQ(urlDecode("a%2Bb%2fc%3D%C3%A9"), "a+b/c=é");
  // What is no escape stays as it stands.
  EXPECT_EQ(urlDecode("%zz%4"), "%zz%4");
  // A percent sign at the very end has no two digits after it, so decoding must look at the length
  // before it reads them.
  EXPECT_EQ(urlDecode("100%"), "100%");
  EXPECT_EQ(urlDecode(urlEncode("x+/= &é~")), "x+/= &é~");
}

// The time zone belongs to the whole process, so the test changes it, calls tzset for the C
// library to notice, and puts it back for the tests that follow.
TEST(TaxDataTexts, NetworkTimeIsUtcWhateverTheTimeZone) {
  // 2020-01-01 00:00 UTC is 3,786,825,600 s after 1900: 0xE1B65F80.
  const unsigned char midnight[4] = {0xE1, 0xB6, 0x5F, 0x80};
  const unsigned char second[4] = {0xE1, 0xB6, 0x5F, 0x81};
  // The value is copied into a string at once, because the pointer getenv returns may not hold
  // after setenv changes the same variable.
  const char* saved = std::getenv("TZ");
  const std::string before = saved ? saved : "";
  // One zone lies behind UTC and the other ahead of it, so a conversion that slipped into local
  // time would move the hour, and in Toronto the date and year as well.
  for (const char* zone : {"America/Toronto", "Asia/Tokyo"}) {
    ::setenv("TZ", zone, 1);
    ::tzset();
    // The four bytes are a big-endian count from 1900. Taking off the 2,208,988,800 seconds
    // between 1900 and 1970 gives 3,786,825,600 - 2,208,988,800 = 1,577,836,800.
    EXPECT_EQ(secondsSince1970(midnight), 1577836800);
    EXPECT_EQ(utcString(secondsSince1970(midnight)), "2020-01-01T00:00:00.0000000Z") << zone;
    EXPECT_EQ(secondsSince1970(second), 1577836801);
    EXPECT_EQ(utcString(secondsSince1970(second)), "2020-01-01T00:00:01.0000000Z") << zone;
  }
  // A variable that was not set is removed again and not set to an empty text, since the two are
  // different states of the environment.
  if (saved) {
    ::setenv("TZ", before.c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
  ::tzset();
  // A leap day, the last second of a year, and the largest count the
  // protocol carries (2036-02-07 06:28:15).
  EXPECT_EQ(utcString(1709210096), "2024-02-29T12:34:56.0000000Z");
  EXPECT_EQ(utcString(1577836799), "2019-12-31T23:59:59.0000000Z");
  const unsigned char last[4] = {0xFF, 0xFF, 0xFF, 0xFF};
  // The count must be read as unsigned: 4,294,967,295 - 2,208,988,800 = 2,085,978,495. Read as a
  // signed 32-bit number, the same bytes would be -1 and give a time before 1900.
  EXPECT_EQ(secondsSince1970(last), 2085978495);
  EXPECT_EQ(utcString(secondsSince1970(last)), "2036-02-07T06:28:15.0000000Z");
}

// The signed text and the address hold nearly the same parts in different orders. The signed text
// joins identifier, address without scheme, time, path, "en", token and year with nothing between
// them. The address puts the signature before the token and the language after it. A change of
// either order must be made knowingly, as the expected texts are spelled out in full.
TEST(TaxDataTexts, TheSignedTextAndAddressCarryTheEncodedPartsInTheirOrders) {
  const std::string start = signInStart("signin.example");
  EXPECT_EQ(start, "https://signin.example/gol-ged/awsc/tdd/auth/start");
  // The token goes in as it was received and is encoded inside the call, so "a+b/c=" comes out as
  // "a%2Bb%2Fc%3D". A caller that encoded it beforehand would have its percent signs encoded
  // again.
  const std::optional<std::string> text = signedText("AB12", start, 1577836800, "/gol-ged/awsc/tdd/ws", "a+b/c=");
  ASSERT_TRUE(text);
  EXPECT_EQ(*text,
            "AB12signin.example%2Fgol-ged%2Fawsc%2Ftdd%2Fauth%2Fstart1577836800%2Fgol-ged%2Fawsc%2Ftdd%2Fws"
            "ena%2Bb%2Fc%3D2019");
  EXPECT_EQ(signInAddress(start, "AB12", 1577836800, "/gol-ged/awsc/tdd/ws", "x+y/z=", "a+b/c="),
            "https://signin.example/gol-ged/awsc/tdd/auth/start?spID=AB12&timestamp=1577836800"
            "&auth=%2Fgol-ged%2Fawsc%2Ftdd%2Fws&key=x%2By%2Fz%3D&t=a%2Bb%2Fc%3D&lang=en&swtaxyear=2019");
  // The notice of assessment's identifier and service path, in both places.
  const Service& noa = service(2);
  EXPECT_STREQ(noa.authPath, "/gol-ged/awsc/tdd/ws/noa");
  // The time 5 and the one-letter token show that the parts are neither padded nor separated:
  // "start", "5" and the encoded path simply follow one another.
  EXPECT_EQ(*signedText("NO34", start, 5, noa.authPath, "T"),
            "NO34signin.example%2Fgol-ged%2Fawsc%2Ftdd%2Fauth%2Fstart5%2Fgol-ged%2Fawsc%2Ftdd%2Fws%2FnoaenT2019");
  EXPECT_EQ(signInAddress(start, "NO34", 5, noa.authPath, "G", "T"),
            start + "?spID=NO34&timestamp=5&auth=%2Fgol-ged%2Fawsc%2Ftdd%2Fws%2Fnoa&key=G&t=T&lang=en&swtaxyear=2019");
  // Only an https address is signed: the signed text drops its scheme.
  EXPECT_FALSE(signedText("AB12", "http://signin.example/x", 1, "/p", "t"));
  // An empty address has no https scheme either, so the result is an empty optional and there is
  // no text to sign.
  EXPECT_FALSE(signedText("AB12", "", 1, "/p", "t"));
  // Every other value of the method is the notice of assessment.
  EXPECT_STREQ(service(1).fileType, "TD9");
  EXPECT_STREQ(service(0).fileType, "NA9");
  EXPECT_STREQ(service(7).endpointPath, "/ebci/awsc/tdd/ws/2019/NoticeOfAssessmentService");
}

// Two results are checked apart. The request is complete once the blank line that ends its header
// has come, whether or not it is acceptable, and a token is given only when the request passes the
// checks as well. A caller can thus tell a request to wait for from one to turn down.
TEST(TaxDataTexts, TheListenerTakesATokenOnlyFromACompleteRequestToItsPort) {
  struct Case {
    const char* what;
    std::string bytes;
    int port;
    bool complete;
    // Empty braces in the table mean no token at all, which differs from an empty text. The
    // request with "?t=" and nothing after it is expected to give no token too.
    std::optional<std::string> token;
  };
  // The browser sends the token percent-encoded, and the listener hands it on decoded:
  // "a%2Bb%2Fc%3D" arrives as "a+b/c=", ready to be compared with the token the road holds.
  const std::string ok = "GET /?t=a%2Bb%2Fc%3D HTTP/1.1\r\nHost: localhost:8080\r\nAccept: */*\r\n\r\n";
  // Host and origin must match as a whole, not by how they begin: with port 8080,
  // "localhost:80801" gives no token. Header names are read in either case, the numeric loopback
  // address counts as this host, and a second Host line refuses the request even when the first
  // one is right.
  const Case cases[] = {
      {"the token request", ok, 8080, true, "a+b/c="},
      {"a five-digit port", "GET /?t=tok HTTP/1.1\r\nHost: localhost:10000\r\n\r\n", 10000, true, "tok"},
      {"a three-digit port, named by number", "GET /?t=tok HTTP/1.1\r\nhost: 127.0.0.1:808\r\n\r\n", 808, true, "tok"},
      {"a port that only begins like ours", "GET /?t=tok HTTP/1.1\r\nHost: localhost:80801\r\n\r\n", 8080, true, {}},
      {"another port", "GET /?t=tok HTTP/1.1\r\nHost: localhost:8081\r\n\r\n", 8080, true, {}},
      {"another host", "GET /?t=tok HTTP/1.1\r\nHost: evil.example:8080\r\n\r\n", 8080, true, {}},
      {"no host", "GET /?t=tok HTTP/1.1\r\nAccept: */*\r\n\r\n", 8080, true, {}},
      {"two hosts", "GET /?t=tok HTTP/1.1\r\nHost: localhost:8080\r\nHost: other:8080\r\n\r\n", 8080, true, {}},
      {"the site icon", "GET /favicon.ico HTTP/1.1\r\nHost: localhost:8080\r\n\r\n", 8080, true, {}},
      {"shorter than the prefix", "GET /?t HTTP/1.1\r\nHost: localhost:8080\r\n\r\n", 8080, true, {}},
      {"an empty token", "GET /?t= HTTP/1.1\r\nHost: localhost:8080\r\n\r\n", 8080, true, {}},
      {"a post", "POST /?t=tok HTTP/1.1\r\nHost: localhost:8080\r\n\r\n", 8080, true, {}},
      {"not HTTP", "GET /?t=tok\r\nHost: localhost:8080\r\n\r\n", 8080, true, {}},
      {"a header not yet ended", "GET /?t=tok HTTP/1.1\r\nHost: localhost:8080\r\n", 8080, false, {}},
      {"nothing yet", "", 8080, false, {}},
      {"a request line, stalled", "GET /?t=x HTTP/1.1\r\n", 8080, false, {}},
      {"its first letter, stalled", "G", 8080, false, {}},
      {"a header sent slowly", "GET /?t=x HTTP/1.1\r\nHost: localhost:8080\r\nX-Slow: aaaa", 8080, false, {}},
      {"the second part of a request come", "GET /?t=tok HTTP/1.1\r\n" "Host: localhost:8080\r\n\r\n", 8080, true, "tok"},
      // Another site's page asking on the browser's behalf.
      {"an origin of another site", "GET /?t=tok HTTP/1.1\r\nHost: localhost:8080\r\nOrigin: https://evil.example\r\n\r\n",
       8080, true, {}},
      {"an origin that only begins like this listener's",
       "GET /?t=tok HTTP/1.1\r\nHost: localhost:8080\r\nOrigin: http://localhost:8080.evil.example\r\n\r\n", 8080,
       true, {}},
      {"this listener's own origin", "GET /?t=tok HTTP/1.1\r\nHost: localhost:8080\r\nOrigin: http://localhost:8080\r\n\r\n",
       8080, true, "tok"},
      {"a cross-site request that is no navigation",
       "GET /?t=tok HTTP/1.1\r\nHost: localhost:8080\r\nSec-Fetch-Site: cross-site\r\nSec-Fetch-Mode: cors\r\n\r\n", 8080,
       true, {}},
  };
  for (const Case& c : cases) {
    const ListenerRequest r = readListenerRequest(c.bytes, c.port);
    EXPECT_EQ(r.complete, c.complete) << c.what;
    EXPECT_EQ(r.token, c.token) << c.what;
  }
}

// What a connection has sent so far begins a request, or cannot: one whose
// bytes begin none is closed at once, the others wait for the rest.
TEST(TaxDataTexts, TheStartOfARequestIsToldFromBytesThatBeginNone) {
  // This check is looser than the one for a complete request: it asks whether the bytes could
  // still grow into a request. "GE" passes because "T" may follow, while "get" fails at its first
  // letter.
  struct Case {
    const char* what;
    std::string bytes;
    bool begins;
  };
  // No bytes at all count as no beginning, so a caller has to treat a connection that has sent
  // nothing separately. The binary case gives its length of 5 because its last byte is zero and
  // would otherwise be lost.
  const Case cases[] = {
      {"a whole request", "GET /?t=tok HTTP/1.1\r\nHost: localhost:8080\r\n\r\n", true},
      {"its method alone", "GE", true},
      {"up to the target", "GET /?t=to", true},
      {"up to the version", "GET /?t=tok HTTP/1", true},
      {"nothing", "", false},
      {"a byte that begins no method", "x", false},
      {"a method in small letters", "get / HTTP/1.1\r\n", false},
      {"a target without its slash", "GET ?t=tok HTTP/1.1\r\n", false},
      {"another protocol", "GET / FTP/1.1\r\n", false},
      {"a version with no digit", "GET / HTTP/1.x\r\n", false},
      {"a control byte in the header", "GET / HTTP/1.1\r\nHost: a\x01\r\n", false},
      {"a method longer than any", std::string(40, 'A'), false},
      {"binary bytes", std::string("\x16\x03\x01\x02\x00", 5), false},
      {"a request line, stalled", "GET /?t=x HTTP/1.1\r\n", true},
      {"a first letter, stalled", "G", true},
      {"a header sent slowly", "GET /?t=x HTTP/1.1\r\nX-Slow: aaaa", true},
      {"a TLS hello's first byte", "\x16", false},
  };
  for (const Case& c : cases) EXPECT_EQ(beginsRequest(c.bytes), c.begins) << c.what;
}

// Each part is looked for on its own, so the test holds the wording and the script calls but not
// their order in the page. The host setting ends up inside an attribute, which is why a quote or
// an angle bracket in it must come out as an entity.
TEST(TaxDataTexts, TheAuthorizedPageIsThePagePromised) {
  const std::string page = authorizedPage("signin.example");
  for (const char* part :
       {"<title>Authorized</title>",
        "<script language=\"JavaScript1.2\" src=\"https://signin.example/gol-ged/awsc/tdd/auth/pub/js/cra.js\">",
        "var timer = 8;", "function countDown()", "function logOut()", "function clearWait()",
        "cra.logout(document.body);clearWait();",
        "<body onload=\"cra.init(document.body);countDown();\">", "<h1>Authorized</h1>",
        "<p>You have obtained authorization from CRA <b>My Account</b>.</p>",
        "<p>Please close the web browser. <b>Return to Ledgerline to proceed</b>.</p>",
        "<p>(Keep browser window open if you want to use the same Sign In session in 15 minute.)</p>",
        "<button type=\"button\" onclick=\"logOut();\">Logout from CRA</button>",
        "<p id=\"waitLabel\" style=\"visibility: hidden;color:blue;\">Please wait...</p>"})
    EXPECT_NE(page.find(part), std::string::npos) << part;
  // The host setting stays text in the page.
  EXPECT_NE(authorizedPage("a\"><script>").find("a&quot;&gt;&lt;script&gt;"), std::string::npos);
}

// The texts of the elements of a filled request, in document order.
std::vector<std::string> leaves(const std::string& request) {
  std::vector<std::string> out;
  // The request is parsed again and not compared as text, so the tests depend on its elements and
  // their order but not on the template's white space or prefixes.
  const netfile::Doc doc = netfile::readText(request, "request");
  // The lambda calls itself through the std::function it is stored in, so it captures that
  // variable by reference.
  std::function<void(xmlNode*)> walk = [&](xmlNode* n) {
    for (xmlNode* c = n->children; c; c = c->next) {
      if (c->type != XML_ELEMENT_NODE) continue;
      // An element counts as a leaf when it holds no element, and it is then written as
      // "name=text". A leaf without text still appears, as "name=", so a place left unfilled shows
      // up in the comparison.
      if (!netfile::elementChild(c, 0)) {
        xmlChar* t = xmlNodeGetContent(c);
        out.push_back(std::string(reinterpret_cast<const char*>(c->name)) + "=" + reinterpret_cast<const char*>(t));
        // xmlNodeGetContent returns memory of its own, which the caller has to free once the text
        // has been copied.
        xmlFree(t);
      }
      walk(c);
    }
  };
  // Text that cannot be parsed gives an empty list, so the comparison in the test fails without a
  // null document being touched.
  if (doc) walk(xmlDocGetRootElement(doc.get()));
  return out;
}

// A desk that records what the road asks and hashes with fixed bytes.
class RecordingDesk : public TaxDataDesk {
 public:
  // Twenty bytes is the length of a real SHA-1 digest, so the Base64 has its real 28 characters.
  // The input is recorded, and the tests check what was hashed without computing a hash.
  std::string sha1(std::string_view data) override {
    // A string is made from the view here, because the bytes it points to belong to the caller and
    // need not outlive the call.
    hashed.emplace_back(data);
    return std::string(20, '\x01');
  }
  // The fixed byte is chosen well for testing the address: three bytes 0xFB are the six-bit values
  // 62, 63, 47 and 59, or "+/v7" in Base64. The signature therefore holds characters that must be
  // percent-encoded, and an address that left them bare would fail.
  std::string hmacSha256(std::string_view key, std::string_view data) override {
    signedWith = std::string(key);
    signedData = std::string(data);
    return std::string(32, '\xfb');
  }
  std::string nonceText() override { return "0123456789ABCDEF0123456789ABCDEF"; }
  std::string softwareKey() override { return key; }
  // Nothing leaves the process. The road is told that the request went out, and the test then
  // plays the agency by calling processTddResponse with an answer.
  bool send(int method, bool stage, const std::string& request) override {
    sent.push_back({method, stage, request});
    return true;
  }
  // Only the step number is noted. The test answers the query itself with timeArrived and the same
  // number: 1 leads to the stage request, 2 to the sign-in address and 3 to the get request.
  void askTime(int step) override { steps.push_back("time " + std::to_string(step)); }
  void pollLater() override { steps.push_back("poll"); }
  void stopPolling() override { steps.push_back("stop polling"); }
  void showWait(const std::string& text) override { steps.push_back("wait " + text); }
  void hideWait() override { steps.push_back("hide wait"); }
  void showConnectWindow() override { steps.push_back("connect window"); }
  void resetConnectWindow() override { steps.push_back("reset"); }
  void closeConnectWindow() override { steps.push_back("close"); }
  void showConnectMessage(const std::string& text) override { steps.push_back("message " + text); }
  // The two texts are joined with a bar, so a page shown without texts reads "page
  // enoa/noData.html |".
  void showHelpPage(const std::string& page, const std::string& en, const std::string& fr) override {
    steps.push_back("page " + page + " " + en + "|" + fr);
  }

  struct Sent {
    int method;
    bool stage;
    std::string request;
  };
  // The key is an ordinary field, read when the road asks for it, so a test can clear it and see
  // the road stop.
  std::string key = "K0123456789abcdefghijklmnopqrstu";
  std::vector<std::string> hashed;
  std::string signedWith, signedData;
  std::vector<Sent> sent;
  // The window, time and polling calls go into one list, which keeps their order relative to one
  // another. Requests are kept apart in the list of sent ones and do not show here, nor do alerts
  // and status texts, which the platform records.
  std::vector<std::string> steps;
};

// The opening tag is left open so that a test can put its own header, bodies or stray text after
// it. Whoever uses it must add the closing tag, as the helper below does.
constexpr const char* kEnvelope = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                  "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:t=\"urn:t\">";

// The default header is an empty element. The inner text is inserted as markup and not escaped,
// which lets the cases place child elements or an entity where plain text belongs.
std::string answer(const std::string& element, const std::string& inner, const std::string& header = "<s:Header/>") {
  return std::string(kEnvelope) + header + "<s:Body><t:" + element + ">" + inner + "</t:" + element +
         "></s:Body></s:Envelope>";
}
std::string coded(const std::string& element, const std::string& code, const std::string& rest) {
  return answer(element, "<t:ReturnCode>" + code + "</t:ReturnCode>" + rest);
}
std::string token(const std::string& t) { return "<t:TokenIdentifier>" + t + "</t:TokenIdentifier>"; }
// A notice's result: its head ends in the result code, its last part holds
// the message element.
std::string notice(const std::string& code, int messageParts) {
  std::string message;
  // The parts are numbered from zero, so three parts hold "text 0", "text 1" and "text 2". The
  // result page is expected to show the last two.
  for (int k = 0; k < messageParts; ++k) message += "<t:M" + std::to_string(k) + ">text " + std::to_string(k) + "</t:M" + std::to_string(k) + ">";
  return coded("GetNOAResponse", "20",
               "<t:Result><t:Head><t:Id>1</t:Id><t:Status><t:Kind>x</t:Kind><t:Code>" + code +
                   "</t:Code></t:Status></t:Head><t:Body><t:Message>" + message + "</t:Message></t:Body></t:Result>");
}

class TaxDataRoadTest : public EngineTest {
 protected:
  // The base fixture goes first because the platform and the engine used below come from it. The
  // road and the desk are reached through functions and outlive a single test, so both are put
  // into a known state here.
  void SetUp() override {
    EngineTest::SetUp();
    resetWorkBook();
    thisWorkBook().Workbook_Open();
    // mkdtemp writes the name it makes into this array, so it has to be a writable copy and not a
    // pointer to a literal.
    char templ[] = "/tmp/ledger-taxdata-XXXXXX";
    dir_ = ::mkdtemp(templ);
    // The number is entered with hyphens on purpose: the stage request is expected to carry the
    // digits alone, "046454286".
    enter("ID", "SIN", "046-454-286");
    platform.setSetting(kTDDSoftwareIDSetting, "TD01");
    platform.setSetting(kNOASoftwareIDSetting, "NO02");
    platform.setSetting(kSignInHostSetting, "signin.example");
    // This drops what opening the workbook recorded, so the tests see only their own alerts and
    // statuses. The settings made just above stay, as the requests later carry "TD01" and "NO02".
    platform.clear();
    road() = Road{};
    setTaxDataDesk(&desk);
  }
  void TearDown() override {
    // The desk is a member of this fixture and is registered by address. It has to be taken away
    // before the fixture is destroyed, or the road would be left with a pointer to a desk that is
    // gone.
    setTaxDataDesk(nullptr);
    road() = Road{};
    EngineTest::TearDown();
    fs::remove_all(dir_);
  }
  // The road up to the connect window, as the agency answers the stage.
  void staged(int method) {
    startDownload(method);
    timeArrived(1, 1577836800);
    // The answer's element must belong to the method that was started. The stage answer of the
    // other service would be refused and would end the road.
    processTddResponse(coded(method == 1 ? "StageTDDNetfileResponse" : "StageNOAResponse", "0", token("first+/=")));
    // The steps up to here are dropped so that a test compares only what follows. The sent
    // requests stay, which is why the get request is later found at index 1.
    desk.steps.clear();
  }
  // On from there: the browser brought the token back and the get request
  // went out.
  void signedIn(int method) {
    // The token handed over next must be the very one this stage answer brought, or the road would
    // not go on to its get step.
    staged(method);
    EXPECT_TRUE(tokenArrived("first+/="));
    timeArrived(3, 1577836805);
    desk.steps.clear();
  }
  // Nothing the road showed or logged carries a secret.
  void expectNoLeak() {
    // Logs and status texts are searched for short pieces of the number, token, nonce, digest and
    // key, in plain, Base64 and percent-encoded form. A piece is enough to fail, so showing a
    // value in part or in another encoding is noticed. Opened addresses are not searched, since
    // they carry the token by design.
    for (const std::vector<std::string>* lines : {&platform.logLines, &platform.statuses}) {
      for (const std::string& line : *lines)
        for (const char* secret : {"046", "454", "first+", "0123456789ABCDEF", "MDEy", "AQEB", "K0123", "%2B"})
          EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
  }

  RecordingDesk desk;
  std::string dir_;
};

TEST_F(TaxDataRoadTest, TheStageRequestCarriesTheTokenValuesYearAndSinByPosition) {
  startDownload(1);
  // The road asks for the network time before it builds anything, because the creation time is
  // part of both the digest and the request.
  EXPECT_EQ(desk.steps, std::vector<std::string>{"time 1"});
  timeArrived(1, 1577836800);
  EXPECT_EQ(thisWorkBook().UTCString, "2020-01-01T00:00:00.0000000Z");
  EXPECT_EQ(thisWorkBook().SecondsSince1970, 1577836800);
  ASSERT_EQ(desk.sent.size(), 1u);
  EXPECT_EQ(desk.sent[0].method, 1);
  EXPECT_TRUE(desk.sent[0].stage);
  // The digest hashes nonce, created and key joined; the request carries the
  // nonce text's Base64 (44) and the digest's (28).
  EXPECT_EQ(desk.hashed, std::vector<std::string>{"0123456789ABCDEF0123456789ABCDEF2020-01-01T00:00:00.0000000Z"
                                                  "K0123456789abcdefghijklmnopqrstu"});
  // The whole list is compared, so an added, missing or moved element fails the test. Values are
  // filled in by position, and a template whose elements changed places would put them under the
  // wrong names.
  EXPECT_EQ(leaves(desk.sent[0].request),
            (std::vector<std::string>{"Username=TD01", "Password=AQEBAQEBAQEBAQEBAQEBAQEBAQE=",
                                      "Nonce=MDEyMzQ1Njc4OUFCQ0RFRjAxMjM0NTY3ODlBQkNERUY=",
                                      "Created=2020-01-01T00:00:00.0000000Z", "TaxYear=2019", "SIN=046454286"}));
  EXPECT_EQ(platform.statuses, std::vector<std::string>{"Sending StageTDD request to CRA..."});
  EXPECT_NE(std::find(desk.steps.begin(), desk.steps.end(), "wait Sending StageTDD request to CRA..."), desk.steps.end());
  // Nothing is written beside the templates.
  EXPECT_FALSE(fs::exists(netfile::helpDir() + "cratdd/stageTDDMsg.xml"));
  expectNoLeak();
}

TEST_F(TaxDataRoadTest, TheGetRequestCarriesTheTokenThenTheYearUnderTheNoticeIdentifier) {
  staged(2);
  EXPECT_EQ(thisWorkBook().tokenFromCRA, "first+/=");
  ASSERT_TRUE(tokenArrived("first+/="));
  EXPECT_EQ(desk.steps, (std::vector<std::string>{"message Getting tax data from CRA...", "time 3"}));
  // The resend mark is set when the token is accepted, before the get request goes out. It is what
  // later lets an answer with code "10" poll again.
  EXPECT_TRUE(thisWorkBook().TDDResend);
  timeArrived(3, 1577836805);
  ASSERT_EQ(desk.sent.size(), 2u);
  EXPECT_FALSE(desk.sent[1].stage);
  EXPECT_EQ(desk.sent[1].method, 2);
  const std::vector<std::string> got = leaves(desk.sent[1].request);
  // The size is asserted first because the lines below index into the list. The nonce and digest
  // are left to the stage test.
  ASSERT_EQ(got.size(), 6u);
  EXPECT_EQ(got[0], "Username=NO02");
  EXPECT_EQ(got[3], "Created=2020-01-01T00:00:05.0000000Z");
  EXPECT_EQ(got[4], "TokenIdentifier=first+/=");
  EXPECT_EQ(got[5], "TaxYear=2019");
  expectNoLeak();
}

TEST_F(TaxDataRoadTest, TheSignInAddressIsSignedWithTheKey) {
  staged(1);
  // The time of step 2 is the one that gets signed and sent as the timestamp, so the address
  // cannot be built before the answer to that query.
  timeArrived(2, 1577836800);
  EXPECT_EQ(desk.signedWith, desk.key);
  EXPECT_EQ(desk.signedData,
            "TD01signin.example%2Fgol-ged%2Fawsc%2Ftdd%2Fauth%2Fstart1577836800%2Fgol-ged%2Fawsc%2Ftdd%2Fws"
            "enfirst%2B%2F%3D2019");
  const std::string signature = base64(std::string(32, '\xfb'));
  EXPECT_EQ(signature.size(), 44u);
  ASSERT_EQ(platform.openedURLs.size(), 1u);
  // The signature is Base64 and then percent-encoded, while the signed text above was passed on as
  // it stands. The same time, path and token must appear in both.
  EXPECT_EQ(platform.openedURLs[0], "https://signin.example/gol-ged/awsc/tdd/auth/start?spID=TD01&timestamp=1577836800"
                                    "&auth=%2Fgol-ged%2Fawsc%2Ftdd%2Fws&key=" +
                                        urlEncode(signature) + "&t=first%2B%2F%3D&lang=en&swtaxyear=2019");
  // The workbook keeps the start address without its query, so neither the token nor the signature
  // is stored there with it.
  EXPECT_EQ(thisWorkBook().CRAWebAppURL, "https://signin.example/gol-ged/awsc/tdd/auth/start");
  expectNoLeak();
}

TEST_F(TaxDataRoadTest, WhatIsMissingStopsTheStepBeforeAnythingIsPosted) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::string message;
  };
  const Case cases[] = {
      {"no SIN", [this] { enter("ID", "SIN", ""); }, "Please first enter SIN on form ID."},
      {"no key", [this] { desk.key.clear(); },
       "The program has no software identifier or key for the agency's download services, so nothing was sent."},
      {"no identifier", [this] { platform.setSetting(kTDDSoftwareIDSetting, ""); },
       "The program has no software identifier or key for the agency's download services, so nothing was sent."},
      {"no template", [this] { engine().configDir = dir_; }, "Failed to parse " + dir_ + "/HelpFiles/cratdd/stageTDD.xml\n"},
  };
  // Two things outside the table change during the loop: the engine's configuration folder, which
  // is kept here, and the settings. The folder must come back before the rest of the test runs.
  const std::string configDir = engine().configDir;
  // Each pass first restores a setup that works and then breaks one thing, so the alert can have
  // only that cause and the order of the cases does not matter.
  for (const Case& c : cases) {
    enter("ID", "SIN", "046454286");
    platform.setSetting(kTDDSoftwareIDSetting, "TD01");
    desk.key = "K0123456789abcdefghijklmnopqrstu";
    engine().configDir = configDir;
    platform.clear();
    desk.sent.clear();
    c.arrange();
    startDownload(1);
    // The time answer is given even where the road has already stopped at the start. It must post
    // nothing and add no second alert, as exactly one message is expected.
    timeArrived(1, 1577836800);
    EXPECT_TRUE(desk.sent.empty()) << c.what;
    EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{c.message}) << c.what;
    EXPECT_FALSE(road().active) << c.what;
  }
  engine().configDir = configDir;
  // A template that lacks a place the request fills.
  std::ofstream(dir_ + "/short.xml") << "<a><b><c><d/></c></b><e><f/></e></a>";
  std::string why;
  // A template that parses but has too few elements is turned down with a reason and not filled in
  // part.
  EXPECT_FALSE(fillRequest(dir_ + "/short.xml", UserToken{}, "x", "y", why));
  EXPECT_EQ(why, "The request template " + dir_ + "/short.xml lacks a place the request fills.");
  // The sign-in address needs its host.
  platform.setSetting(kSignInHostSetting, "");
  staged(1);
  timeArrived(2, 1);
  EXPECT_TRUE(platform.openedURLs.empty());
}

// A request is answered once: the same stage answer sent again, once the
// connect window is open, is no answer to anything and ends the road; the
// token of the first stays.
TEST_F(TaxDataRoadTest, AStageAnswerSentTwiceIsTakenOnce) {
  startDownload(1);
  timeArrived(1, 1577836800);
  platform.clear();
  desk.steps.clear();
  // The test plays the client here, which hides the wait sheet when an answer comes. The "hide
  // wait" at the front of the expected steps is this call and not one by the road.
  desk.hideWait();
  processTddResponse(coded("StageTDDNetfileResponse", "0", token("T1")));
  EXPECT_EQ(desk.steps, (std::vector<std::string>{"hide wait", "connect window"}));
  ASSERT_TRUE(road().active);
  desk.steps.clear();
  // The second answer carries another token, so the value left in the workbook tells which of the
  // two was taken.
  processTddResponse(coded("StageTDDNetfileResponse", "0", token("T2")));
  EXPECT_EQ(platform.alertTexts(),
            std::vector<std::string>{"The agency sent StageTDDNetfileResponse while the tax data download awaited no "
                                     "answer. Nothing was taken from it and the download was stopped."});
  EXPECT_EQ(thisWorkBook().tokenFromCRA, "T1");
  EXPECT_FALSE(road().active);
}

// Where the expected steps show "hide wait" twice, the first is the test's own call and the second
// comes from the road as it ends. A refused answer must also leave the old token in place, so each
// case names the token it expects afterwards.
TEST_F(TaxDataRoadTest, TheStageAnswerOpensTheConnectWindowOrEndsTheRoad) {
  struct Case {
    const char* what;
    std::string answer;
    std::vector<std::string> steps;
    std::vector<std::string> alerts;
    std::string token;
  };
  // The road ended: the wait sheet and the connect window closed.
  const std::vector<std::string> ended = {"hide wait", "hide wait", "reset", "close"};
  const std::string noToken =
      "The agency's answer held no sign-in token, so the sign-in cannot start. The download was stopped; please try "
      "again later.";
  const Case cases[] = {
      {"code 0", coded("StageTDDNetfileResponse", "0", token("T1")), {"hide wait", "connect window"}, {}, "T1"},
      {"the notice's stage answer to the tax data's", coded("StageNOAResponse", "0", token("T2")), ended,
       {"The agency answered the stage request of the tax data download with StageNOAResponse, which is no answer "
        "to what was sent. Nothing was taken from it and the download was stopped."},
       "old"},
      {"a get answer to the stage request", coded("GetTDDNetfileResponse", "20", token("T5") + "<t:Data>x</t:Data>"), ended,
       {"The agency answered the stage request of the tax data download with GetTDDNetfileResponse, which is no "
        "answer to what was sent. Nothing was taken from it and the download was stopped."},
       "old"},
      {"a token of no-break spaces", coded("StageTDDNetfileResponse", "0", token("\xC2\xA0\xC2\xA0")), ended, {noToken}, "old"},
      {"a token of zero-width spaces and a byte-order mark",
       coded("StageTDDNetfileResponse", "0", token("\xE2\x80\x8B\xEF\xBB\xBF")), ended, {noToken}, "old"},
      {"two bodies", std::string(kEnvelope) + "<s:Body><t:StageTDDNetfileResponse><t:ReturnCode>0</t:ReturnCode>" +
           token("T6") + "</t:StageTDDNetfileResponse></s:Body><s:Body><t:Fault/></s:Body></s:Envelope>",
       ended, {"The agency's answer could not be read: it holds more than one answer."}, "old"},
      {"code 5", coded("StageTDDNetfileResponse", "5", token("T3")),
       {"hide wait", "hide wait", "reset", "close"}, {"Server failure with return code: 5"}, "old"},
      {"no token", coded("StageTDDNetfileResponse", "0", "<t:Other>x</t:Other>"), {"hide wait"},
       {"Undefined soap response element: Other"}, "old"},
      {"an empty token", coded("StageTDDNetfileResponse", "0", token("")), ended, {noToken}, "old"},
      {"a token of blanks", coded("StageTDDNetfileResponse", "0", token(" \t ")), ended, {noToken}, "old"},
      // A token and a code are the text of an element that holds no element.
      {"a token holding an element", coded("StageTDDNetfileResponse", "0", token("T7<t:X>8</t:X>")), ended, {noToken},
       "old"},
      {"a return code holding an element",
       std::string(kEnvelope) + "<s:Body><t:StageTDDNetfileResponse><t:ReturnCode>0<t:X/></t:ReturnCode>" + token("T8") +
           "</t:StageTDDNetfileResponse></s:Body></s:Envelope>",
       ended, {"The agency's answer could not be read: its return code holds other elements."}, "old"},
      {"a token made of an entity",
       [] {
         // The document type has to stand before the root element, so it goes in right after the
         // XML declaration; the 2 skips the "?>" that was searched for.
         std::string a = coded("StageTDDNetfileResponse", "0", token("&t;"));
         return a.insert(a.find("?>") + 2, "<!DOCTYPE s:Envelope [<!ENTITY t \"\">]>");
       }(),
       {"hide wait", "hide wait", "reset", "close"},
       {"The agency's answer could not be read: it declares entities, which no answer of the agency does."}, "old"},
      {"a system error",
       answer("StageTDDNetfileResponse", "<t:SystemError><t:Text>Closed tonight.</t:Text><t:Text>Fermé.</t:Text></t:SystemError>"),
       {"hide wait", "hide wait", "reset", "close"}, {"The agency could not serve the request: Closed tonight."}, "old"},
      {"another element first", answer("StageTDDNetfileResponse", "<t:Status>1</t:Status>"),
       {"hide wait", "hide wait", "reset", "close"}, {"Undefined soap response type: Status"}, "old"},
      {"a fault", answer("Fault", "<faultcode>s:Server</faultcode><faultstring>Down</faultstring>"),
       {"hide wait", "hide wait", "reset", "close"}, {"Soap fault: Down"}, "old"},
      {"a header named in capitals", std::string(kEnvelope) + "<s:HEADER/><s:Body><t:StageTDDNetfileResponse><t:ReturnCode>0</t:ReturnCode>" +
           token("T4") + "</t:StageTDDNetfileResponse></s:Body></s:Envelope>",
       {"hide wait", "connect window"}, {}, "T4"},
      {"a header and nothing after", std::string(kEnvelope) + "<s:header/></s:Envelope>",
       {"hide wait", "hide wait", "reset", "close"}, {"Unexpected soap response root element type: header"}, "old"},
      {"another answer", answer("FileReturnResponse", "<t:Confirmation/>"),
       {"hide wait", "hide wait", "reset", "close"}, {"Unrecognized response type."}, "old"},
      {"not XML", "<s:Envelope>", {"hide wait", "hide wait", "reset", "close"},
       {"The agency's answer could not be read: it is not well-formed XML."}, "old"},
  };
  for (const Case& c : cases) {
    startDownload(1);
    timeArrived(1, 1577836800);
    // The mark is set after the stage request and just before the answer, so a token that differs
    // from it afterwards can only have come from that answer.
    thisWorkBook().tokenFromCRA = "old";
    platform.clear();
    desk.steps.clear();
    desk.hideWait();  // the client closes the wait sheet as the answer comes
    processTddResponse(c.answer);
    EXPECT_EQ(desk.steps, c.steps) << c.what;
    EXPECT_EQ(platform.alertTexts(), c.alerts) << c.what;
    EXPECT_EQ(thisWorkBook().tokenFromCRA, c.token) << c.what;
    // The road stays active only where the connect window was opened last. Each case has at least
    // the test's own "hide wait" among its steps, so back() always has an element to return.
    EXPECT_EQ(road().active, c.steps.back() == "connect window") << c.what;
  }
}

// `what` put between the envelope's header and body.
std::string betweenParts(std::string answer, const std::string& what) { return answer.insert(answer.find("<s:Body>"), what); }
// A comment and a processing instruction between the header and the body,
// before the answer element and before its return code.
std::string commented(std::string answer) {
  const std::string note = "<!-- served by node 4 --><?agency trace=\"7\"?>";
  // The answer must hold a return code element, because insert throws when the search finds
  // nothing. Each place is searched for afresh, so text put in earlier does not shift it.
  answer.insert(answer.find("<t:ReturnCode>"), note);
  // The 8 is the length of "<s:Body>", which puts the note just inside the body, before the answer
  // element.
  answer.insert(answer.find("<s:Body>") + 8, note);
  return betweenParts(answer, note);
}

TEST_F(TaxDataRoadTest, ACommentOrInstructionInTheEnvelopeIsReadPast) {
  // The stage answer opens the connect window with its token.
  startDownload(1);
  timeArrived(1, 1577836800);
  platform.clear();
  desk.steps.clear();
  desk.hideWait();
  processTddResponse(commented(coded("StageTDDNetfileResponse", "0", token("T1"))));
  EXPECT_EQ(desk.steps, (std::vector<std::string>{"hide wait", "connect window"}));
  EXPECT_TRUE(platform.alertTexts().empty());
  EXPECT_EQ(thisWorkBook().tokenFromCRA, "T1");

  // The get answer polls with its token, then saves the tax data as it came.
  signedIn(1);
  processTddResponse(commented(coded("GetTDDNetfileResponse", "0", token("second"))));
  EXPECT_EQ(thisWorkBook().tokenFromCRA, "second");
  EXPECT_EQ(desk.steps, std::vector<std::string>{"poll"});
  const std::string document = commented(coded("GetTDDNetfileResponse", "20", token("third") + "<t:Data>slips</t:Data>"));
  // The file name waits in a queue for the save panel. Clearing the platform's records on the next
  // line leaves that queue alone.
  platform.saveAnswers.push_back(dir_ + "/Lee.TD9");
  platform.clear();
  desk.steps.clear();
  processTddResponse(document);
  EXPECT_EQ(desk.steps, (std::vector<std::string>{"reset", "close"}));
  EXPECT_TRUE(platform.alertTexts().empty());
  std::ifstream in(dir_ + "/Lee.TD9", std::ios::binary);
  std::stringstream saved;
  saved << in.rdbuf();
  // The saved file equals the answer byte for byte, comments and instructions included: they are
  // skipped when the answer is read but not taken out of what is saved.
  EXPECT_EQ(saved.str(), document);

  // The notice's answer shows its texts.
  signedIn(2);
  platform.clear();
  processTddResponse(commented(notice("FOUND", 3)));
  EXPECT_EQ(desk.steps, (std::vector<std::string>{"reset", "close", "page enoa/enoaResult.html text 1|text 2"}));
  EXPECT_TRUE(platform.alertTexts().empty());
}

// Comments and instructions between the parts are skipped, but text there ends the road, even when
// a comment stands beside it. In each case the token in the body is valid and still must not be
// taken.
TEST_F(TaxDataRoadTest, TextBetweenTheEnvelopesPartsIsRefused) {
  const std::string stage = coded("StageTDDNetfileResponse", "0", token("T1"));
  const std::pair<const char*, std::string> cases[] = {
      {"between header and body", betweenParts(stage, "stray words")},
      {"beside a comment", betweenParts(stage, "<!-- note -->stray words")},
      {"before the header", std::string(kEnvelope) + "stray words" + stage.substr(std::string(kEnvelope).size())},
      {"after the body", stage.substr(0, stage.rfind("</s:Envelope>")) + "stray words</s:Envelope>"},
  };
  for (const auto& [what, text] : cases) {
    startDownload(1);
    timeArrived(1, 1577836800);
    thisWorkBook().tokenFromCRA = "old";
    platform.clear();
    desk.steps.clear();
    desk.hideWait();
    processTddResponse(text);
    EXPECT_EQ(desk.steps, (std::vector<std::string>{"hide wait", "hide wait", "reset", "close"})) << what;
    // The word "text" at the end is the name libxml2 gives to text nodes; the stray words
    // themselves are not repeated in the alert.
    EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{"Unexpected soap response root element type: text"}) << what;
    EXPECT_EQ(thisWorkBook().tokenFromCRA, "old") << what;
    EXPECT_FALSE(road().active) << what;
  }
}

TEST_F(TaxDataRoadTest, GetAnswersPollSaveOrStop) {
  signedIn(1);
  // "0" polls with the new token; "10" polls while signed in; the token
  // missing keeps the last one and polls all the same.
  processTddResponse(coded("GetTDDNetfileResponse", "0", token("second")));
  EXPECT_EQ(thisWorkBook().tokenFromCRA, "second");
  processTddResponse(coded("GetTDDNetfileResponse", "10", token("third")));
  EXPECT_EQ(thisWorkBook().tokenFromCRA, "third");
  // An answer without a token is still an answer: the alert ends in an empty element name, the
  // last token is kept and the polling goes on.
  processTddResponse(coded("GetTDDNetfileResponse", "0", ""));
  EXPECT_EQ(thisWorkBook().tokenFromCRA, "third");
  // A token of invisible characters is no token: the last one is kept.
  processTddResponse(coded("GetTDDNetfileResponse", "0", token("\xE2\x80\x8B\xE2\x80\xA8")));
  EXPECT_EQ(thisWorkBook().tokenFromCRA, "third");
  EXPECT_EQ(desk.steps, (std::vector<std::string>{"poll", "poll", "poll", "poll"}));
  // Four answers give four polls but a single alert, the one for the missing token element. The
  // token of invisible characters is passed over silently.
  EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{"Undefined soap response element: "});
  // With the resend mark off, code "10" still stores its token but asks for no further poll. The
  // road stays open, so the finished document below is accepted.
  thisWorkBook().TDDResend = false;
  desk.steps.clear();
  processTddResponse(coded("GetTDDNetfileResponse", "10", token("fourth")));
  EXPECT_TRUE(desk.steps.empty());
  EXPECT_EQ(thisWorkBook().tokenFromCRA, "fourth");

  // "20" saves the answer as it came into the ".TD9" chosen.
  const std::string document = coded("GetTDDNetfileResponse", "20", token("fifth") + "<t:Data>slips é</t:Data>");
  platform.saveAnswers.push_back(dir_ + "/Lee.TD9");
  platform.clear();
  processTddResponse(document);
  EXPECT_EQ(desk.steps, (std::vector<std::string>{"reset", "close"}));
  ASSERT_EQ(platform.savePanels.size(), 1u);
  EXPECT_EQ(platform.savePanels[0].fileType, "TD9");
  std::ifstream in(dir_ + "/Lee.TD9", std::ios::binary);
  std::stringstream saved;
  saved << in.rdbuf();
  // The comparison covers the raw bytes, with the two bytes of é among them, so parsing and
  // writing the answer anew instead of keeping what came would show.
  EXPECT_EQ(saved.str(), document);
  EXPECT_EQ(platform.statuses, (std::vector<std::string>{"Enter file name to save the tax data downloaded from CRA.", ""}));
  EXPECT_FALSE(road().active);

  // Any other code closes the connect window, then says so.
  signedIn(1);
  platform.clear();
  processTddResponse(coded("GetTDDNetfileResponse", "7", ""));
  EXPECT_EQ(desk.steps, (std::vector<std::string>{"hide wait", "reset", "close"}));
  EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{"Server failure with return code: 7"});
  expectNoLeak();
}

// Polling is stopped before the window is reset and closed. Clearing the resend mark alone would
// not do, since code "0" polls whether or not the user is signed in; the ended road is what keeps
// a late answer from starting it again.
TEST_F(TaxDataRoadTest, CancelStopsThePollingWhateverTheCode) {
  staged(1);
  ASSERT_TRUE(tokenArrived("first+/="));
  desk.steps.clear();
  cancelDownload();
  EXPECT_FALSE(thisWorkBook().TDDResend);
  EXPECT_EQ(desk.steps, (std::vector<std::string>{"stop polling", "reset", "close"}));
  desk.steps.clear();
  // The get request was on its way: its "0" polls no more, and a time query
  // that answers late posts nothing.
  processTddResponse(coded("GetTDDNetfileResponse", "0", token("second")));
  timeArrived(3, 1577836805);
  EXPECT_TRUE(desk.steps.empty());
  EXPECT_EQ(desk.sent.size(), 1u);
  // An answer that comes after a cancel is dropped without a word, unlike an unexpected answer
  // during a download, which raises an alert.
  EXPECT_TRUE(platform.alertTexts().empty());
}

TEST_F(TaxDataRoadTest, OnlyTheTokenOfTheDownloadUnderWayStartsTheGetStepOnce) {
  EXPECT_FALSE(tokenArrived("first+/=")) << "no download under way";
  staged(1);
  // A wrong or empty token is refused without any step and without ending the road, so the right
  // one is still accepted further down.
  EXPECT_FALSE(tokenArrived("another"));
  EXPECT_FALSE(tokenArrived(""));
  EXPECT_TRUE(desk.steps.empty());
  // The listener's token is checked too: invisible characters are no
  // token, even where the road holds the same.
  thisWorkBook().tokenFromCRA = "\xC2\xA0\xE3\x80\x80";
  // The two texts are equal here, so comparing them is not enough: the token must also hold a
  // visible character.
  EXPECT_FALSE(tokenArrived("\xC2\xA0\xE3\x80\x80"));
  thisWorkBook().tokenFromCRA = "first+/=";
  EXPECT_FALSE(thisWorkBook().TDDResend);
  EXPECT_TRUE(tokenArrived("first+/="));
  // The same token is refused the second time, which keeps a browser that repeats its request from
  // starting a second get step.
  EXPECT_FALSE(tokenArrived("first+/=")) << "a second request";
  EXPECT_EQ(desk.steps, (std::vector<std::string>{"message Getting tax data from CRA...", "time 3"}));
}

// The result code and the number of message parts decide together. "FOUND" with exactly three
// parts shows the page, while two or four parts save the answer to a file, so a notice of another
// shape still reaches the user.
TEST_F(TaxDataRoadTest, ANoticeShowsItsPageOrIsSaved) {
  struct Case {
    const char* what;
    std::string answer;
    std::vector<std::string> steps;
    std::vector<std::string> alerts;
    bool saved;
  };
  const Case cases[] = {
      {"no data", notice("NO_DATA", 3), {"reset", "close", "page enoa/noData.html |"}, {}, false},
      {"found with three parts", notice("FOUND", 3), {"reset", "close", "page enoa/enoaResult.html text 1|text 2"}, {}, false},
      {"found with two parts", notice("FOUND", 2), {"reset", "close"}, {}, true},
      {"found with four parts", notice("FOUND", 4), {"reset", "close"}, {}, true},
      {"another result", notice("MAYBE", 3), {"reset", "close"}, {"Unrecognized result code."}, false},
      {"no result", coded("GetNOAResponse", "20", ""), {"reset", "close", "hide wait", "reset", "close"},
       {"The agency's answer could not be read: it lacks the notice's result code."}, false},
  };
  for (const Case& c : cases) {
    signedIn(2);
    platform.clear();
    // A file left by an earlier case would make the check on saving pass wrongly, so it is removed
    // before the answer is processed.
    fs::remove(dir_ + "/notice.NA9");
    platform.saveAnswers.push_back(dir_ + "/notice.NA9");
    processTddResponse(c.answer);
    EXPECT_EQ(desk.steps, c.steps) << c.what;
    EXPECT_EQ(platform.alertTexts(), c.alerts) << c.what;
    EXPECT_EQ(fs::exists(dir_ + "/notice.NA9"), c.saved) << c.what;
    if (c.saved) {
      EXPECT_EQ(platform.savePanels.at(0).fileType, "NA9") << c.what;
    }
    EXPECT_FALSE(road().active) << c.what;
    // A case that shows a page or an alert does not use the queued file name. Without this line
    // the names would pile up over the cases.
    platform.saveAnswers.clear();
  }
}

}  // namespace
}  // namespace ledger::testing
