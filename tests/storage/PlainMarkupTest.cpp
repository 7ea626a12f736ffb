// The tax file's quick read (plain markup, no parser nodes) takes only what
// libxml2's validating read takes and gives the reader the same: each
// document here is read both ways and the two compared, and the files the
// writer makes are read the quick way.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/model/Engine.h"
#include "storage/TaxFileFormat.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "tests/storage/FillFields.h"
#include "tests/storage/MarkupRecord.h"
#include "tests/storage/StorageForms.h"

namespace ledger::testing {
namespace {

struct Reads {
  bool full = false;   // libxml2 took it
  bool plain = false;  // the quick read took it
  std::string fullRecord, plainRecord, message;
};

Reads readBothWays(const std::string& bytes) {
  Reads out;
  MarkupRecord full;
  auto fresh = [&]() -> MarkupVisitor& {
    full = MarkupRecord();
    return full;
  };
  out.full = streamTaxFile(bytes, "doc.X19", fresh, out.message, false);
  full.endText();
  out.fullRecord = full.record;
  Markup markup;
  bool parseFailure = false;
  if (precheckMarkup(bytes, markup, parseFailure).empty() && markup.rootName == "file") {
    MarkupRecord plain;
    out.plain = readPlainMarkup(bytes, markup, plain);
    plain.endText();
    out.plainRecord = plain.record;
  }
  // Read in one pass, looked over as it is read, the document is taken
  // exactly when the look passes it and the quick read then takes it.
  MarkupRecord once;
  const bool onePass = readPlainMarkup(bytes, once);
  once.endText();
  EXPECT_EQ(onePass, out.plain) << bytes;
  if (onePass && out.plain) { EXPECT_EQ(once.record, out.plainRecord) << bytes; }
  return out;
}

const std::string kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

std::string doc(const std::string& returns) { return kHead + "<file decimalSep=\".\" groupSep=\",\">" + returns + "</file>"; }
std::string field(const std::string& inner) {
  return doc("<return><form name=\"T1\"><formData index=\"1\">" + inner + "</formData></form></return>");
}

struct Case {
  const char* what;
  std::string bytes;
  bool quick = true;  // read the quick way
};

// Documents the writer never makes but a file may hold, all taken by
// libxml2: the quick read takes them the same or leaves them to libxml2.
std::vector<Case> takenCases() {
  return {
      {"references", field("<field name=\"a&amp;b\" type=\"0\">&lt;1&gt; &quot;x&apos; &#65;&#x42;&#xE9;&#x1F600;</field>")},
      {"a section", field("<field name=\"a\" type=\"0\">x<![CDATA[<&amp;]]>y</field>")},
      {"a comment inside", field("<field name=\"a\" type=\"0\">1<!-- c -->2</field><!-- between -->")},
      {"line ends", field("<field name=\"a\" type=\"0\">1\r\n2\r3\n</field>\r\n")},
      {"blanks in a value", field("<field name=\"a\tb\r\nc\nd&#10;e&#9;\" type=\"0\">1</field>")},
      {"single quotes and spaces", field("<field  name = 'a\"b'\ttype='0' >1</field >")},
      {"an end tag for an empty one", field("<field name=\"a\" type=\"0\"></field>")},
      {"blank text", field("<field name=\"a\" type=\"0\"> \n </field>")},
      {"an accented name", field("<field name=\"\xC3\xA9\" type=\"0\">1</field>")},
      {"accented text", field("<field name=\"a\" type=\"0\">\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80</field>")},
      {"fields as the writer writes them, empty and not",
       field("<field name=\"a\" type=\"0\">1</field><field name=\"b\" type=\"2\"/><field name=\"c\" type=\"1\"></field>"
             "<field name=\"d&amp;e\" type=\"0\">&lt;\r\n]x</field><field name=\"f>g\" type=\"\">\xC3\xA9</field>")},
      {"a byte order mark", "\xEF\xBB\xBF" + field("<field name=\"a\" type=\"0\">1</field>")},
      // A value of one byte is given as it stands only where it stands.
      {"values of one blank, rewritten", field("<field name=\"\t\" type=\"\n\">1</field><field name=\"\r\" type=\" \"/>")},
      {"no declaration", "<file><return/></file>"},
      {"a version only", "<?xml version='1.0'?><file><return/></file>"},
      {"lower-case encoding, standalone", "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\" ?><file><return/></file>"},
      {"the file's own declaration", kHead + "<!DOCTYPE file [<!ELEMENT file ANY>]>\n<!-- c --><file><return/></file><!-- end -->\n"},
      {"every part of a return",
       doc("<return><netfileResults><NetfileXML>&lt;a/&gt;</NetfileXML><ReFileXML>r</ReFileXML>"
           "<NetfileReceiptUnknown>2020-04-30\nCut.</NetfileReceiptUnknown><ReFileReceiptUnknown>x</ReFileReceiptUnknown>"
           "<T1135ReceiptUnknown>y</T1135ReceiptUnknown></netfileResults>"
           "<interviewFlag><flag name=\"f\" set=\"1\" disabled=\"0\"/><flag name=\"g\"></flag></interviewFlag>"
           "<interviewPage><page name=\"p\" showed=\"-1\"/></interviewPage>"
           "<form name=\"T1\" inUse=\"N\" delFormData4ReFile=\"1\" spouse_delFormData4ReFile=\"\">"
           "<formData index=\"1\" spouseForm=\"1\" add4ReFile=\"\" spouse_add4ReFile=\"\" fields4ReFile=\"a\" "
           "spouse_fields4ReFile=\"b\"><field name=\"x\"/><form name=\"child\"><formData index=\"3\">"
           "<field name=\"y\" type=\"1\">2</field></formData></form></formData></form></return><return/>")},
      // Left to libxml2, which takes them.
      {"a processing instruction", field("<?keep this?><field name=\"a\" type=\"0\">1</field>"), false},
      {"version 1.1", "<?xml version=\"1.1\"?><file><return/></file>", false},
  };
}

// Documents libxml2 refuses: the quick read never takes them.
std::vector<Case> refusedCases() {
  return {
      {"a prefixed name", field("<field name=\"a\" type=\"0\" xml:lang=\"en\">1</field>")},
      {"an element of other letters", field("<f\xC3\xA9 name=\"a\"/>")},
      {"out of order", doc("<return><interviewPage/><interviewFlag/></return>")},
      {"twice", doc("<return><interviewFlag/><interviewFlag/></return>")},
      {"a field after a child form", field("<form name=\"child\"/><field name=\"a\"/>")},
      {"a field as the writer writes it after a child form",
       field("<form name=\"child\"/><field name=\"a\" type=\"0\">1</field>")},
      {"a section end in a written field's text", field("<field name=\"a\" type=\"0\">a]]>b</field>")},
      {"a control character in a written field's name", field("<field name=\"a\x01\" type=\"0\">1</field>")},
      {"a written field's type of one control character", field("<field name=\"a\" type=\"\x01\">1</field>")},
      {"a written field's type of one bare ampersand", field("<field name=\"a\" type=\"&\">1</field>")},
      {"a written field's name of one byte of a sequence", field("<field name=\"\xC3\" type=\"0\">1</field>")},
      {"an end tag not closed after a written field's text", field("<field name=\"a\" type=\"0\">1</field")},
      {"an undeclared attribute", field("<field name=\"a\" kind=\"0\">1</field>")},
      {"an attribute of the return", doc("<return name=\"x\"/>")},
      {"a required attribute missing", field("<field type=\"0\">1</field>")},
      {"a flag without its name", doc("<return><interviewFlag><flag/></interviewFlag></return>")},
      {"text between elements", doc("<return>x<form name=\"T1\"/></return>")},
      {"a section between elements", doc("<return><![CDATA[ ]]></return>")},
      {"content in an empty element", doc("<return><interviewFlag><flag name=\"f\"> </flag></interviewFlag></return>")},
      {"an element in a field", field("<field name=\"a\"><field name=\"b\"/></field>")},
      {"no return", doc("")},
      {"an empty root", "<file/>"},
      {"an unknown element", doc("<return><forms/></return>")},
      {"an unknown entity", field("<field name=\"a\">&nbsp;</field>")},
      {"a bare ampersand", field("<field name=\"a\">a & b</field>")},
      {"a reference to no character", field("<field name=\"a\">&#0;</field>")},
      {"a section end in text", field("<field name=\"a\">a]]>b</field>")},
      {"a control character", field("<field name=\"a\">a\x01</field>")},
      {"a broken sequence", field("<field name=\"a\">\xC3(</field>")},
      {"an overlong sequence", field("<field name=\"a\">\xC0\xAF</field>")},
      {"a surrogate", field("<field name=\"a\">\xED\xA0\x80</field>")},
      {"a less-than in a value", field("<field name=\"a<b\">1</field>")},
      {"the same attribute twice", field("<field name=\"a\" name=\"b\">1</field>")},
      {"attributes run together", field("<field name=\"a\"type=\"0\">1</field>")},
      {"a mismatched end", field("<field name=\"a\">1</fields>")},
      {"an end shorter than its start", field("<field name=\"a\">1</fiel>")},
      {"an end with more blanks than a name's length", field("<field name=\"a\">1</field" + std::string(300, ' ') + ">")},
      {"entities declared", kHead + "<!DOCTYPE file [<!ENTITY e \"x\">]><file><return/></file>"},
      {"an outside document type", kHead + "<!DOCTYPE file SYSTEM \"file.dtd\"><file><return/></file>"},
      {"a nul in the document type", kHead + "<!DOCTYPE file [<!-- " + std::string(1, '\0') + " -->]><file><return/></file>"},
      {"a document type not closed", kHead + "<!DOCTYPE file [<!ELEMENT file ANY>"},
      {"an end run into a prefix", field("<field name=\"a\">1</field:x>")},
      {"an attribute name longer than a declared one", field("<field name=\"a\" types=\"0\">1</field>")},
      {"an attribute name shorter than a declared one", field("<field name=\"a\" typ=\"0\">1</field>")},
      {"a declared attribute name run into a prefix", field("<field name:x=\"a\" name=\"a\">1</field>")},
      {"a double dash in a comment", field("<!-- a -- b --><field name=\"a\"/>")},
      {"a comment ending in a dash", field("<!-- a ---><field name=\"a\"/>")},
      {"content after the root", doc("<return/>") + "<file/>"},
      {"text after the root", doc("<return/>") + "x"},
      {"a space before the declaration", " " + doc("<return/>")},
      // The look reads UTF-8 alone, as the program writes it: in another
      // encoding the parser would see other bytes than the look.
      {"another encoding", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><file><return><form name=\"T1\"><formData>"
                           "<field name=\"a\" type=\"0\">\xE9</field></formData></form></return></file>"},
  };
}

TEST(PlainMarkup, ReadsWhatLibxmlReadsAndLeavesTheRestToIt) {
  for (const Case& c : takenCases()) {
    const Reads r = readBothWays(c.bytes);
    ASSERT_TRUE(r.full) << c.what << ": " << r.message;
    EXPECT_EQ(r.plain, c.quick) << c.what;
    if (r.plain) { EXPECT_EQ(r.plainRecord, r.fullRecord) << c.what; }
    // Read as the program reads it, the document gives what libxml2 gives.
    MarkupRecord read;
    std::string message;
    ASSERT_TRUE(streamTaxFile(c.bytes, "doc.X19", [&]() -> MarkupVisitor& { return read = MarkupRecord(); }, message))
        << c.what;
    read.endText();
    EXPECT_EQ(read.record, r.fullRecord) << c.what;
  }
}

TEST(PlainMarkup, TakesNothingLibxmlRefuses) {
  for (const Case& c : refusedCases()) {
    const Reads r = readBothWays(c.bytes);
    EXPECT_FALSE(r.full) << c.what;
    EXPECT_FALSE(r.plain) << c.what;
    // The reason given is libxml2's, as the program gave it before.
    MarkupRecord read;
    std::string message;
    EXPECT_FALSE(streamTaxFile(c.bytes, "doc.X19", [&]() -> MarkupVisitor& { return read = MarkupRecord(); }, message));
    EXPECT_EQ(message, r.message) << c.what;
  }
}

// A visitor's refusal met on the quick read gives libxml2's reason for the
// document, which may be another found earlier.
TEST(PlainMarkup, AVisitorsRefusalIsLibxmlsReason) {
  struct RefusesText : MarkupRecord {
    std::string text(int, std::string_view) override { return "no text"; }
  };
  RefusesText refusing;
  std::string message;
  auto fresh = [&]() -> MarkupVisitor& { return refusing = RefusesText(); };
  EXPECT_FALSE(streamTaxFile(field("<field name=\"a\">1</field>"), "doc.X19", fresh, message));
  EXPECT_EQ(message, "Failed to validate doc.X19\nno text");
}

// Small files changed a byte at a time, in every place, to each of the
// bytes that mean something to markup: whatever the quick read takes,
// libxml2 takes too, with the same content.
TEST(PlainMarkup, TakesNoChangedFileLibxmlRefuses) {
  const std::string bases[] = {
      field("<field name=\"a&amp;b\" type=\"0\">1<![CDATA[x]]>&#233;</field><!-- c --><field name='e' type=\"2\"/>"),
      kHead + "<!DOCTYPE file [<!ELEMENT file ANY>]>\n<file decimalSep=\",\"><return><netfileResults><NetfileXML>a"
              "</NetfileXML><ReFileXML/></netfileResults><interviewFlag><flag name=\"f\" set=\"1\"/></interviewFlag>"
              "<interviewPage><page name=\"p\"></page></interviewPage><form name=\"T1\" inUse=\"N\"><formData>"
              "<form name=\"child\"><formData index=\"3\"/></form></formData></form></return></file>\n",
      // Values and text long enough to be looked over a word at a time:
      // each byte of every word is changed.
      field("<field name=\"abcdefghijklmnopqrstuvwx\" type=\"0\">0123456789,0123456789 0123456]</field>"),
      // Fields as the writer writes them, read at once, before a child form.
      field("<field name=\"ab\" type=\"0\">1.5</field><field name=\"c\" type=\"2\"/><form name=\"child\">"
            "<formData index=\"3\"><field name=\"d\" type=\"1\">x</field></formData></form>"),
  };
  const char kBytes[] = {'<', '>', '&', '"', '\'', ' ', '\r', '\n', '/', '=', '!', '-', ']', '[', '?', ';', '#',
                         'x', ':', '\0', '\x01', '\x80', '\xC3', '\xFF'};
  const int kChanges = static_cast<int>(sizeof kBytes);
  int quick = 0, tried = 0;
  for (const std::string& base : bases)
    for (std::size_t at = 0; at < base.size(); ++at)
      // Each byte put in place of the one there, put before it, or the byte
      // taken out.
      for (int change = 0; change <= 2 * kChanges; ++change) {
        std::string bytes = base;
        if (change == 2 * kChanges)
          bytes.erase(at, 1);
        else if (change >= kChanges)
          bytes.insert(at, 1, kBytes[change - kChanges]);
        else
          bytes[at] = kBytes[change];
        const Reads r = readBothWays(bytes);
        ++tried;
        if (!r.plain) continue;
        ++quick;
        ASSERT_TRUE(r.full) << "at " << at << " change " << change << ": " << r.message << "\n" << bytes;
        ASSERT_EQ(r.plainRecord, r.fullRecord) << "at " << at << " change " << change << "\n" << bytes;
      }
  EXPECT_GT(quick, 1000);
  EXPECT_GT(tried, quick);
}

class PlainMarkupFiles : public ProgramFormsTest {
 protected:
  // The bytes the writer gives for every form filled.
  std::string everyFormsFile() {
    EXPECT_GT(fillEveryForm(), 1000);
    EXPECT_TRUE(writeXML(path("every.X19")));
    std::ifstream in(path("every.X19"), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
};

// All a read file holds, as one text.
std::string described(const TaxFile& file) {
  std::ostringstream out;
  const auto fields = [&](const std::vector<TaxFileField>& list, const std::vector<std::string>& workedOut) {
    for (const TaxFileField& f : list) out << "  " << f.name << " " << f.type << " [" << f.text << "]\n";
    for (const std::string& name : workedOut) out << "  worked out " << name << "\n";
  };
  out << file.decimalSep.value_or("-") << file.groupSep.value_or("-") << "\n";
  for (const TaxFileReturn& r : file.returns) {
    out << "return [" << r.NetfileXML << "] [" << r.ReFileXML << "]\n";
    for (const TaxFileFlag& f : r.flags) out << "flag " << f.name << f.set << f.disabled << "\n";
    for (const std::string& p : r.pages) out << "page " << p << "\n";
    for (const TaxFileForm& form : r.forms) {
      out << "form " << form.name << " " << form.inUse << " [" << form.delFormData4ReFile << "] ["
          << form.spouse_delFormData4ReFile << "]\n";
      for (const TaxFileCopy& c : form.copies) {
        out << " copy " << c.spouseForm << c.add4ReFile << c.spouse_add4ReFile << " [" << c.fields4ReFile << "] ["
            << c.spouse_fields4ReFile << "]\n";
        fields(c.fields, c.workedOut);
        for (const TaxFileChild& child : c.children) {
          out << " child " << child.slot << "\n";
          fields(child.fields, child.workedOut);
        }
      }
    }
  }
  return out.str();
}

// The fields read whole hold what the same fields read the general way hold
// (a blank more before each name sends every field the general way).
TEST_F(PlainMarkupFiles, FieldsReadWholeHoldWhatTheGeneralWayReads) {
  const std::string whole = everyFormsFile();
  std::string general = whole;
  const std::string start = "<field name=";
  int sent = 0;
  for (std::size_t at = general.find(start); at != std::string::npos; at = general.find(start, at + start.size() + 1)) {
    general.insert(at + 6, " ");
    ++sent;
  }
  ASSERT_GT(sent, 1000);
  TaxFile fromWhole, fromGeneral;
  std::string message;
  ASSERT_TRUE(readTaxFileFromMemory(whole, "whole.X19", fromWhole, message)) << message;
  ASSERT_TRUE(readTaxFileFromMemory(general, "general.X19", fromGeneral, message)) << message;
  const std::string a = described(fromWhole), b = described(fromGeneral);
  EXPECT_GT(a.size(), whole.size() / 4);
  // Megabytes each: where they part is shown, not their whole difference.
  const std::size_t parts = std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin();
  const std::size_t from = parts < 200 ? 0 : parts - 200;
  EXPECT_TRUE(a == b) << "read whole:\n" << a.substr(from, 400) << "\nread the general way:\n" << b.substr(from, 400);
}

// The files the writer makes, and the sample files kept with the reader's
// fuzzing, are read the same both ways; the writer's the quick way.
TEST_F(PlainMarkupFiles, TheWritersFilesAreReadTheQuickWay) {
  const std::string bytes = everyFormsFile();
  const Reads every = readBothWays(bytes);
  ASSERT_TRUE(every.full) << every.message;
  EXPECT_TRUE(every.plain);
  EXPECT_EQ(every.plainRecord, every.fullRecord);
  EXPECT_GT(every.fullRecord.size(), bytes.size() / 2);

  const std::filesystem::path samples =
      std::filesystem::path(LEDGER_TEST_DATA_DIR).parent_path().parent_path().parent_path() / "fuzz" / "storage";
  int read = 0;
  for (const char* folder : {"corpus", "hostile"})
    for (const auto& entry : std::filesystem::directory_iterator(samples / folder)) {
      std::ifstream sample(entry.path(), std::ios::binary);
      std::stringstream text;
      text << sample.rdbuf();
      const Reads r = readBothWays(text.str());
      if (r.plain) {
        EXPECT_TRUE(r.full) << entry.path();
        EXPECT_EQ(r.plainRecord, r.fullRecord) << entry.path();
      }
      if (std::string(folder) == "corpus") { EXPECT_TRUE(r.plain) << entry.path(); }
      ++read;
    }
  EXPECT_GE(read, 15);
}

}  // namespace
}  // namespace ledger::testing
