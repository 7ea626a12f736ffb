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

TEST(OutsideXml, TheDoorRefusesEntitiesOutsideTypesAndManyAttributesBeforeTheParser) {
  struct Case {
    const char* what;
    std::string text;
    Refusal refusal;
    std::string reason;  // "" for any
  };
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const OutsideXml read = readOutsideXml(c.text, "UTF-8", false);
    EXPECT_EQ(read.refusal, c.refusal) << read.reason;
    EXPECT_EQ(read.doc != nullptr, c.refusal == Refusal::None);
    EXPECT_EQ(read.reason.empty(), c.refusal == Refusal::None) << read.reason;
    if (!c.reason.empty()) EXPECT_EQ(read.reason, c.reason);
  }
  // What is read keeps its text, blanks dropped when asked.
  const OutsideXml read = readOutsideXml("<a> <b>x&#124;y</b> </a>", nullptr, true);
  ASSERT_TRUE(read.doc);
  const xmlNode* root = xmlDocGetRootElement(read.doc.get());
  ASSERT_TRUE(root->children);
  EXPECT_EQ(root->children, root->last) << "the blanks are dropped";
  EXPECT_EQ(textOf(root->children), "x|y");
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
