// The schema check of a filing document and the document's text: valid,
// not valid (with its message), and each way the check cannot be made.
#include "efile/core/SchemaCheck.h"

#include "efile/core/NetfileXml.h"
#include "tests/efile/NetfileFixture.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

using Strings = std::vector<std::string>;

// The limit of five characters on Name decides the outcomes below: "Ann" has three and passes,
// "Annabel" has seven and fails while still being well-formed XML.
constexpr const char* kSchema =
    "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema'>"
    "<xs:element name='Return'><xs:complexType><xs:sequence>"
    "<xs:element name='Name'><xs:simpleType><xs:restriction base='xs:string'>"
    "<xs:maxLength value='5'/></xs:restriction></xs:simpleType></xs:element>"
    "</xs:sequence></xs:complexType></xs:element></xs:schema>";

class SchemaCheckTest : public EngineTest {
 protected:
  OwnHelpFolder help;
};

// The schemas differ in where they fail. broken.xsd is well-formed XML but holds an element with
// neither name nor reference, notxml.xsd is cut off inside its first tag, and missing.xsd is never
// written.
TEST_F(SchemaCheckTest, EachOutcomeOfTheCheck) {
  help.write("xsd/ok.xsd", kSchema);
  help.write("xsd/broken.xsd", "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema'><xs:element/></xs:schema>");
  help.write("xsd/notxml.xsd", "<xs:schema");
  // an import that would need the network is never fetched
  help.write("xsd/remote.xsd",
             "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema' xmlns:r='urn:r'>"
             "<xs:import namespace='urn:r' schemaLocation='http://127.0.0.1:9/r.xsd'/>"
             "<xs:element name='Return' type='r:T'/></xs:schema>");
  // A result of 1 means valid and 0 not valid. A schema file that is absent or not XML gives -1,
  // one that reads as XML but makes no usable schema gives -3, and a document that does not parse
  // gives -5.
  struct Case {
    const char* document;
    const char* schema;
    int result;
  };
  // The row with "Annabel" and broken.xsd expects -3 and not 0: without a usable schema the
  // document is not judged at all.
  const Case cases[] = {
      {"<Return><Name>Ann</Name></Return>", "xsd/ok.xsd", 1},
      {"<Return><Name>Annabel</Name></Return>", "xsd/ok.xsd", 0},
      {"<Return><Name>Ann</Name></Return>", "xsd/missing.xsd", -1},
      {"<Return><Name>Ann</Name></Return>", "xsd/notxml.xsd", -1},
      {"<Return><Name>Annabel</Name></Return>", "xsd/broken.xsd", -3},
      {"<Return><Name>Ann</Name></Return>", "xsd/remote.xsd", -3},
      {"<Return><Name>Ann</Name>", "xsd/ok.xsd", -5},
  };
  for (const Case& c : cases) {
    // A new platform for each row keeps the alerts of earlier rows out of this row's comparison.
    platform = ScriptedPlatform();
    EXPECT_EQ(netfile::isValidText(c.document, "netfile.xml", help.path(c.schema)), c.result) << c.document << " " << c.schema;
    const Strings shown = platform.alertTexts();
    // Only the document's own failures raise an alert. The schema failures, -1 and -3, are silent,
    // so a caller learns of them from the result alone.
    if (c.result == 0) {
      EXPECT_EQ(shown, Strings{"Netfile failed XSD validation." + netfile::supportSentence()});
    }
    else if (c.result == -5) EXPECT_EQ(shown, Strings{"Failed to parse netfile.xml\n"});
    else EXPECT_TRUE(shown.empty()) << c.schema;
  }
  // a file is read the same way
  help.write("doc.xml", "<Return>\n  <Name>Ann</Name>\n</Return>\n");
  // Here both arguments are paths. The line breaks and indents around Name do not count against
  // the schema, because Return holds elements only.
  EXPECT_EQ(netfile::is_valid(help.path("doc.xml"), help.path("xsd/ok.xsd")), 1);
  // the validation errors quote the return's values: never logged
  EXPECT_TRUE(platform.logLines.empty());
}

TEST_F(SchemaCheckTest, TheSupportSentenceNamesTheAddressOfTheSettings) {
  platform.setSetting("SupportAddress", "help@example.org");
  // The sentence brings its own two leading line feeds, so it can be appended directly to a
  // message, as the validation alert does.
  EXPECT_EQ(netfile::supportSentence(), "\n\nPlease contact help@example.org for help.");
}

TEST_F(SchemaCheckTest, TheDocumentTextIsUtf8WithItsDeclaration) {
  const std::string text = "<Return><Name>Ren\xC3\xA9 &amp; fils</Name></Return>";
  netfile::Doc doc(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, 0));
  // The source text has no declaration, so the expected one comes from the writer. The two bytes
  // C3 A9 must come back unchanged rather than as a character reference, and the ampersand stays
  // escaped once.
  EXPECT_EQ(netfile::xmlDocToString(doc.get()),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Return><Name>Ren\xC3\xA9 &amp; fils</Name></Return>\n");
  // A null document is accepted and gives this fixed text instead of an empty string.
  EXPECT_EQ(netfile::xmlDocToString(nullptr), "(null)");
}

}  // namespace
}  // namespace ledger::testing
