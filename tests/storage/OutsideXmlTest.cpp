// The one door of XML read from outside the program (`readOutsideXml`): what
// it refuses before the parser sees a byte, and a scan of the program's
// sources that fails on a raw parse of the XML library anywhere else,
// unless it reads a text the program itself ships or built.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "storage/TaxFileFormat.h"

namespace ledger::testing {
namespace {

namespace fs = std::filesystem;
using Refusal = OutsideXml::Refusal;

std::string attributes(int n) {
  std::string out;
  for (int k = 0; k < n; ++k) out += " a" + std::to_string(k) + "=\"1\"";
  return out;
}

// A document at the door and what the door does with it.
struct Case {
  const char* what;
  std::string text;
  Refusal refusal;
  std::string reason;  // "" for any
};

// The door's answer to a case, the document read as UTF-8 as the caller
// asks (nullptr: as the document says).
void expectDoor(const Case& c, const char* encoding) {
  SCOPED_TRACE(c.what);
  const OutsideXml read = readOutsideXml(c.text, encoding, false);
  EXPECT_EQ(read.refusal, c.refusal) << read.reason;
  EXPECT_EQ(read.doc != nullptr, c.refusal == Refusal::None);
  EXPECT_EQ(read.reason.empty(), c.refusal == Refusal::None) << read.reason;
  if (!c.reason.empty()) { EXPECT_EQ(read.reason, c.reason); }
}

TEST(OutsideXml, TheDoorRefusesEntitiesOutsideTypesAndManyAttributesBeforeTheParser) {
  const Case cases[] = {
      {"a plain document", "<?xml version=\"1.0\"?><a x=\"1\"><b>t&amp;t&#124;</b></a>", Refusal::None, ""},
      {"a document type declaring nothing", "<!DOCTYPE a><a/>", Refusal::None, ""},
      {"sixteen attributes", "<a" + attributes(16) + "/>", Refusal::None, ""},
      {"an entity declared", "<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>", Refusal::DocumentType,
       "The file declares entities."},
      {"nested entities", "<!DOCTYPE a [<!ENTITY b \"bbbb\"><!ENTITY c \"&b;&b;&b;&b;\">]><a>&c;</a>",
       Refusal::DocumentType, "The file declares entities."},
      {"an outside document type", "<!DOCTYPE a SYSTEM \"file:///etc/hostname\"><a/>", Refusal::DocumentType,
       "The file refers to an outside document type."},
      {"an outside entity", "<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/hostname\">]><a>&e;</a>",
       Refusal::DocumentType, "The file declares entities."},
      {"an undeclared entity under a document type", "<!DOCTYPE a []><a b=\"&e;\">&e;</a>", Refusal::NotXml, ""},
      {"seventeen attributes", "<a><b" + attributes(17) + "/></a>", Refusal::Layout,
       "An element of the file has more than 16 attributes."},
      {"80,000 attributes", "<a" + attributes(80000) + "/>", Refusal::Layout,
       "An element of the file has more than 16 attributes."},
      {"a name longer than names are", "<" + std::string(300, 'n') + "/>", Refusal::Layout, ""},
      {"not XML", "<a><b></a>", Refusal::NotXml, ""},
      {"nothing", "", Refusal::NotXml, ""},
      // What libxml2 finds is said in the program's words, never its own.
      {"nested deeper than the parser goes", "<a>" + [] {
         std::string deep;
         for (int i = 0; i < 300; ++i) deep += "<b>";
         return deep;
       }(),
       Refusal::NotXml,
       "The file is too deeply nested: it holds elements more than 256 levels one inside another, where a tax "
       "file's go a few levels deep."},
      {"a value longer than the parser takes", "<a b=\"" + std::string(11u << 20, 'x') + "\"/>", Refusal::NotXml,
       "The file holds a value longer than any a tax file holds, or one whose quotes do not close at line 1."},
      {"a character reference to NUL", "<a>\n&#0;</a>", Refusal::NotXml,
       "The file holds a character a tax file cannot hold, a control character or a reference to one at line 2."},
      {"bytes that are no UTF-8", "<a>\xC3\x28</a>", Refusal::NotXml,
       "The file is not UTF-8 text, as a tax file is: it holds bytes that are no character at line 1."},
      {"markup broken", "<a>\n<b></a>", Refusal::NotXml,
       "The file is not an XML document as a tax file is: its markup is broken at line 2."},
  };
  for (const Case& c : cases) expectDoor(c, "UTF-8");
  // What is read keeps its text, blanks dropped when asked.
  const OutsideXml read = readOutsideXml("<a> <b>x&#124;y</b> </a>", nullptr, true);
  ASSERT_TRUE(read.doc);
  const xmlNode* root = xmlDocGetRootElement(read.doc.get());
  ASSERT_TRUE(root->children);
  EXPECT_EQ(root->children, root->last) << "the blanks are dropped";
  EXPECT_EQ(textOf(root->children), "x|y");
}

// The same document in UTF-16 (little end first) or UTF-32 (big end
// first), its characters ASCII.
std::string utf16le(const std::string& ascii) {
  std::string out;
  for (const char c : ascii) out += std::string{c, '\0'};
  return out;
}
std::string utf32be(const std::string& ascii) {
  std::string out;
  for (const char c : ascii) out += std::string{'\0', '\0', '\0', c};
  return out;
}

// `count` attribute definitions of an attribute-list declaration, named
// <stem><n> from `first`, each with `rest` (its type and default).
std::string declared(int first, int count, const std::string& rest, const std::string& stem = "a") {
  std::string out;
  for (int n = first; n < first + count; ++n) out += " " + stem + std::to_string(n) + " " + rest;
  return out;
}

TEST(OutsideXml, TheLookReadsEncodingsAndTheDocumentTypeAsTheParserDoes) {
  // Each trick stands before an element of 17 attributes: the look either
  // refuses the trick or counts the attributes, never lets them through.
  const std::string many = "<x" + attributes(17) + "/>";
  const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  const std::string tooMany = "An element of the file has more than 16 attributes.";
  const Case cases[] = {
      // Encodings: only UTF-8 is read, whatever names another.
      {"UTF-7, its '<' encoded", "<?xml version=\"1.0\" encoding=\"UTF-7\"?><r>+ADw-x" + attributes(17) + "/></r>",
       Refusal::Layout, "The file is written in UTF-7; the program reads only files written in UTF-8."},
      {"UTF-7 in single quotes and odd case", "<?xml version='1.0' encoding='uTf-7'?><r/>", Refusal::Layout, ""},
      {"ISO-8859-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r/>", Refusal::Layout, ""},
      {"UTF-16 with its mark", "\xFF\xFE" + utf16le("<?xml version=\"1.0\"?>" + many), Refusal::Layout,
       "The file is written in UTF-16; the program reads only files written in UTF-8."},
      {"UTF-16 without a mark", utf16le("<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + many), Refusal::Layout, ""},
      {"UTF-32", utf32be("<?xml version=\"1.0\"?>" + many), Refusal::Layout,
       "The file is written in UTF-32; the program reads only files written in UTF-8."},
      {"EBCDIC", "\x4C\x6F\xA7\x94", Refusal::Layout,
       "The file is written in EBCDIC; the program reads only files written in UTF-8."},
      {"a UTF-8 mark the declaration contradicts", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + many,
       Refusal::Layout, ""},
      {"a declaration without its version", "<?xml encoding=\"UTF-7\"?>" + many, Refusal::NotXml, ""},
      {"a declaration after a blank", " <?xml version=\"1.0\" encoding=\"UTF-7\"?>" + many, Refusal::NotXml, ""},
      {"UTF-8 in lower case and single quotes", "<?xml version='1.0' encoding='utf-8'?><x a=\"1\"/>", Refusal::None, ""},
      {"UTF-8 after its mark", "\xEF\xBB\xBF" + head + "<x/>", Refusal::None, ""},
      // The internal subset, read as XML reads it.
      {"a comment holding a quote", head + "<!DOCTYPE x [<!-- \" -->]>" + many, Refusal::Layout, tooMany},
      {"a comment holding '>' and ']'", "<!DOCTYPE x [<!-- ]> > ] -->]>" + many, Refusal::Layout, tooMany},
      {"a processing instruction holding quotes and '>'", "<!DOCTYPE x [<?pi ' > \" ]> ?>]>" + many, Refusal::Layout,
       tooMany},
      {"an attribute list whose default holds ']>'", "<!DOCTYPE x [<!ATTLIST x a CDATA \"]>\">]>" + many,
       Refusal::Layout, tooMany},
      {"an attribute list whose default holds '<'", "<!DOCTYPE x [<!ATTLIST x a CDATA \"<y\">]>" + many, Refusal::NotXml,
       ""},
      {"a parameter entity declared with quotes", "<!DOCTYPE x [<!ENTITY % p \"]>\">]>" + many, Refusal::DocumentType,
       "The file declares entities."},
      {"a parameter entity used", "<!DOCTYPE x [%p;]>" + many, Refusal::DocumentType, "The file uses entities."},
      {"an entity named only in a comment", "<!DOCTYPE x [<!-- <!ENTITY e 'x'> -->]><x/>", Refusal::None, ""},
      {"an unterminated comment", "<!DOCTYPE x [<!-- ]>" + many, Refusal::NotXml, ""},
      {"an unterminated string", "<!DOCTYPE x [<!ATTLIST x a CDATA \"]>" + many, Refusal::NotXml, ""},
      {"a conditional section", "<!DOCTYPE x [<![INCLUDE[ ]]>]>" + many, Refusal::NotXml, ""},
      // Default values, which the parser adds to each start tag of their
      // element, count as that element's attributes, over every list.
      {"seventeen defaulted attributes", "<!DOCTYPE x [<!ATTLIST x" + declared(0, 17, "CDATA \"v\"") + ">]><x/>",
       Refusal::Layout, "The file's document type gives default values to more than 16 attributes."},
      {"seventeen defaults over two lists, fixed and not",
       "<!DOCTYPE x [<!ATTLIST x" + declared(0, 9, "CDATA #FIXED 'v'") + "><!ATTLIST y" +
           declared(9, 8, "CDATA \"v\"") + ">]><x/>",
       Refusal::Layout, "The file's document type gives default values to more than 16 attributes."},
      {"seventeen namespaces declared by default", "<!DOCTYPE x [<!ATTLIST x" + declared(0, 17, "CDATA 'urn:n'", "xmlns:p") +
                                                     ">]><x/>",
       Refusal::Layout, "The file's document type gives default values to more than 16 attributes."},
      {"sixteen defaults and attributes without defaults, read",
       "<!DOCTYPE x [<!ATTLIST x" + declared(0, 16, "CDATA \"v\"") + declared(16, 40, "CDATA #IMPLIED") +
           declared(56, 40, "CDATA #REQUIRED") + ">]><x/>",
       Refusal::None, ""},
      {"a quote in an element declaration", "<!DOCTYPE x [<!ELEMENT x \"]>\">]>" + many, Refusal::NotXml, ""},
      {"a document type of every kind of declaration, read",
       "<!DOCTYPE x [\n<!-- \" ' ]> -->\n<?pi \" ?>\n<!ELEMENT x EMPTY>\n<!ATTLIST x a CDATA \"]>'\" b CDATA '\"'>\n"
       "<!NOTATION n SYSTEM \"n\">\n]>\n<x" + attributes(16) + "/>",
       Refusal::None, ""},
      // The content, read as XML reads it.
      {"a section holding quotes and '>'", "<r><![CDATA[ \" > ' ]]>" + many + "</r>", Refusal::Layout, tooMany},
      {"a processing instruction holding a quote", "<r><?pi \" > ?>" + many + "</r>", Refusal::Layout, tooMany},
      {"a comment holding a quote", "<r><!-- \" > -->" + many + "</r>", Refusal::Layout, tooMany},
      {"a '<' in an attribute's value", "<r a=\"" + many + "\"/>", Refusal::NotXml, ""},
      {"an end tag running on", "<r></r " + many + ">", Refusal::NotXml, ""},
      {"a name running into a tag", "<r" + many + "</r>", Refusal::NotXml, ""},
      {"a second declaration", "<r><?xml version=\"1.0\" encoding=\"UTF-7\"?></r>", Refusal::NotXml, ""},
      {"a double dash in a comment", "<r><!-- -- -->" + many + "</r>", Refusal::NotXml, ""},
  };
  for (const Case& c : cases)
    for (const char* encoding : {static_cast<const char*>(nullptr), "UTF-8"}) expectDoor(c, encoding);
}

// The program's sources, below the repository's root.
fs::path sourceRoot() { return fs::path(LEDGER_TEST_DATA_DIR).parent_path().parent_path().parent_path(); }

// Every raw parse of the XML library in the program: the call's name by the
// source it stands in. Tests and build-time tools read what the program
// wrote or ships and are not scanned.
std::map<std::string, std::map<std::string, int>> rawParses() {
  static const std::regex call(
      R"(\b((?:xml|html)(?:Ctxt)?Read(?:Memory|File|Doc|Fd|IO)|(?:xml|html)Parse(?:Memory|File|Doc|Chunk|InNodeContext|BalancedChunkMemory)|xmlReaderFor(?:Memory|File|Doc|Fd|IO)|xmlNewTextReader(?:Filename)?|xmlCreate(?:Push|Memory|Doc|URL)ParserCtxt|xmlSAXUser(?:Parse(?:Memory|File))|xsltParseStylesheetFile)\s*\()");
  std::map<std::string, std::map<std::string, int>> found;
  for (const char* top : {"base", "platform", "engine", "forms", "storage", "interview", "print", "review", "efile",
                          "planner", "app"}) {
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(sourceRoot() / top)) {
      const std::string rel = fs::relative(e.path(), sourceRoot()).generic_string();
      if (!e.is_regular_file() || rel.find("/tests/") != std::string::npos) continue;
      if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
      std::ifstream in(e.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string s = text.str();
      for (auto it = std::sregex_iterator(s.begin(), s.end(), call); it != std::sregex_iterator(); ++it)
        ++found[rel][(*it)[1].str()];
    }
  }
  return found;
}

TEST(OutsideXml, EveryParseOfXmlFromOutsideGoesThroughTheDoor) {
  // The door itself, beside the tax file's reader, whose look it shares.
  const std::string door = "storage/TaxFileFormat.cpp";
  // Reads of what the program ships or built itself, each with what it
  // reads. Anything a file or an answer brings is not among them.
  const std::map<std::string, std::map<std::string, int>> own = {
      // The tax file's skeleton "return.xml", built into the program.
      {"storage/TaxFileWriter.cpp", {{"xmlReadMemory", 1}}},
      // The filing templates and style sheets of the resource folder, and a
      // document the program built in memory.
      {"efile/core/NetfileXml.cpp", {{"xmlCtxtReadFile", 1}, {"xmlReadMemory", 1}}},
      // The schemas of the resource folder and the document the program
      // wrote before checking it.
      {"efile/core/SchemaCheck.cpp", {{"xmlReadFile", 2}}},
      // The program's own ReFILE prompts page.
      {"efile/core/FilingRoadPages.cpp", {{"htmlReadMemory", 1}}},
      // The maker's version page is HTML: the HTML parser declares no
      // entities and loads nothing (network off); it reads one input's value.
      {"app/core/UpdateCheck.cpp", {{"htmlReadMemory", 1}}},
  };
  std::map<std::string, std::map<std::string, int>> found = rawParses();
  ASSERT_FALSE(found[door].empty()) << "the door was not found: the scan no longer sees the sources";
  found.erase(door);
  for (const auto& [source, calls] : found) {
    const auto listed = own.find(source);
    for (const auto& [name, count] : calls) {
      const int allowed = listed == own.end() || !listed->second.count(name) ? 0 : listed->second.at(name);
      EXPECT_LE(count, allowed) << source << " parses XML with " << name
                                << " outside the door: read what a file or an answer brings with "
                                   "readOutsideXml (storage/TaxFileFormat.h)";
    }
  }
  // The list only names what is there.
  for (const auto& [source, calls] : own)
    for (const auto& [name, count] : calls)
      EXPECT_EQ(found[source][name], count) << source << " " << name << ": the list names a read that is gone";
}

}  // namespace
}  // namespace ledger::testing
