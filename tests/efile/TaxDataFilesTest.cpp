// A downloaded notice of assessment shown as a page: the SIN check by its
// hash, the names of form "ID" and the masked SIN written into the notice
// wherever it stands, and a style sheet that reaches no file.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "efile/core/TaxDataFiles.h"
#include "storage/WorkBook.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ManyAttributes.h"

namespace ledger::testing {
namespace {

namespace fs = std::filesystem;
using namespace taxdata;

// SHA-256 of "046454286", worked out apart from the program (Python's hashlib).
constexpr const char* kHash = "1A4E63FBC8540EE9262BF417B94652D50FCA5B6233177B3773DAEDCAF0C3EDE2";

// A notice element of eleven items whose name and SIN are the agency's.
std::string notice(const std::string& name) {
  return "<" + name +
         "><Year>2019</Year><Date>2020-05-01</Date><Balance>0.00</Balance><Refund>1234.56</Refund>"
         "<Assessed>yes</Assessed><First>AGENCY FIRST</First><Last>AGENCY LAST</Last><Street>1 Main</Street>"
         "<City>Ottawa</City><Prov>ON</Prov><Sin>999 999 999</Sin></" +
         name + ">";
}

// The agency's get answer of a notice, the hash at its place (the result's
// head, third item) and the notice element's items as given.
std::string na9(const std::string& hash, const std::string& items, bool header = true) {
  return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                     "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">") +
         (header ? "<s:Header/>" : "") +
         "<s:Body><GetNOAResponse><ReturnCode>20</ReturnCode><Result><Head><Year>2019</Year><Id>1</Id>"
         "<Taxpayer><SinHash>" +
         hash +
         "</SinHash></Taxpayer><Status><Kind>T1</Kind><Code>FOUND</Code></Status></Head><Notice><Message>" + items +
         "</Message></Notice></Result></GetNOAResponse></s:Body></s:Envelope>";
}

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class NoticeDisplay : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    resetWorkBook();
    char templ[] = "/tmp/ledger-notice-XXXXXX";
    dir_ = ::mkdtemp(templ);
    enter("ID", "first_name", "Zoë");
    enter("ID", "last_name", "Lee");
    enter("ID", "SIN", "046454286");
    platform.clear();
  }
  void TearDown() override {
    EngineTest::TearDown();
    fs::remove_all(dir_);
  }
  std::string file(const std::string& text) {
    const std::string path = dir_ + "/notice.NA9";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return path;
  }
  std::string dir_;
};

TEST_F(NoticeDisplay, ThePageShowsTheNamesOfFormIdAndTheMaskedSin) {
  struct Case {
    const char* what;
    std::string document;
  };
  const Case cases[] = {
      {"the notice second", na9(kHash, notice("Intro") + notice("T1Notice") + "<a/><b/>")},
      {"the notice fourth", na9(kHash, notice("Intro") + "<a/><b/>" + notice("T1Notice"))},
      {"no notice named: the fourth item", na9(kHash, notice("Intro") + "<a/><b/>" + notice("Other"))},
      {"no header", na9(kHash, notice("Intro") + notice("T1Notice") + "<a/><b/>", false)},
  };
  thisWorkBook().saved = true;
  for (const Case& c : cases) {
    const std::optional<std::string> page = noticePage(file(c.document), kHash);
    ASSERT_TRUE(page) << c.what << ::testing::PrintToString(platform.alertTexts());
    EXPECT_NE(page->find("Zoë"), std::string::npos) << c.what << *page;
    EXPECT_NE(page->find("Lee"), std::string::npos) << c.what;
    EXPECT_NE(page->find("XXX XXX 286"), std::string::npos) << c.what;
    EXPECT_NE(page->find("1234.56"), std::string::npos) << c.what;
    // The notice the agency wrote its name into is the one shown, and the
    // first item (with the same fields) is never the one written.
    EXPECT_EQ(page->find("AGENCY FIRST"), std::string::npos) << c.what;
    EXPECT_EQ(page->find("999 999 999"), std::string::npos) << c.what;
    EXPECT_TRUE(platform.alerts.empty()) << c.what;
  }
  // The file and the return are as they were.
  EXPECT_NE(fileText(dir_ + "/notice.NA9").find("AGENCY FIRST"), std::string::npos);
  EXPECT_TRUE(thisWorkBook().saved);
}

TEST_F(NoticeDisplay, AnotherTaxpayersNoticeIsRefusedBeforeAnythingIsMade) {
  const std::string lower = "1a4e63fbc8540ee9262bf417b94652d50fca5b6233177b3773daedcaf0c3ede2";
  for (const std::string& hash : {std::string(64, 'A'), lower, std::string()}) {
    platform.clear();
    EXPECT_FALSE(noticePage(file(na9(hash, notice("Intro") + notice("T1Notice") + "<a/><b/>")), kHash)) << hash;
    EXPECT_EQ(platform.alertTexts(),
              std::vector<std::string>{"Different SIN found in file. You cannot show NOA for the return.\n"});
  }
  // A notice without the place of the hash, and a file that is not XML.
  platform.clear();
  EXPECT_FALSE(noticePage(file("<a><b/></a>"), kHash));
  EXPECT_FALSE(noticePage(file("not xml"), kHash));
  EXPECT_EQ(platform.alertTexts(),
            (std::vector<std::string>{"Different SIN found in file. You cannot show NOA for the return.\n",
                                      "Failed to parse " + dir_ + "/notice.NA9\nThe file is not an XML document."}));
  // A notice too short to carry the names.
  platform.clear();
  EXPECT_FALSE(noticePage(file(na9(kHash, "<i/><T1Notice><x/></T1Notice>")), kHash));
  EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{"The notice of assessment in " + dir_ +
                                                            "/notice.NA9 lacks the taxpayer's name or SIN."});
}

TEST_F(NoticeDisplay, ANoticeThatHidesAnElementFromTheLookIsRefusedBeforeItIsParsed) {
  // 104,000 attributes behind a comment of the document type holding a
  // quote, or behind a "<" written in UTF-7, took 78 s and 45 s before the
  // page was made.
  const std::string items = notice("Intro") + notice("T1Notice") + "<a/><b/>";
  const std::string good = na9(kHash, items);
  const std::string body = good.substr(good.find("?>") + 2);
  const std::string many = manyAttributes(104000);
  struct Case {
    const char* what;
    std::string text;
    std::string why;
  };
  const Case cases[] = {
      {"a comment holding a quote",
       "<?xml version=\"1.0\"?><!DOCTYPE s:Envelope [<!-- \" -->]>" +
           std::string(body).insert(body.find("<Intro") + 6, many + " zz=\"]>\""),
       "an element of the file has more than 16 attributes"},
      {"UTF-7", "<?xml version=\"1.0\" encoding=\"UTF-7\"?>" +
                    std::string(body).insert(body.find("<Intro"), "+ADw-x" + many + "/>"),
       "the file is written in UTF-7; the program reads only files written in UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform.clear();
    const std::string path = file(c.text);
    EXPECT_FALSE(noticePage(path, kHash));
    EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{"The file " + path + " was not read: " + c.why +
                                                              ", which no file from the agency has."});
  }
  // The SIN's hash is the text of an element that holds no element.
  platform.clear();
  std::string nested = good;
  nested.replace(nested.find(kHash), 64, std::string(kHash).substr(0, 32) + "<x/>" + std::string(kHash).substr(32));
  EXPECT_FALSE(noticePage(file(nested), kHash));
  EXPECT_EQ(platform.alertTexts(),
            std::vector<std::string>{"Different SIN found in file. You cannot show NOA for the return.\n"});
}

TEST_F(NoticeDisplay, NoEntityNoDocumentTypeAndNoFileReachTheOutside) {
  std::ofstream(dir_ + "/secret.txt") << "SECRET-CONTENT";
  // A notice that declares an entity, here one naming a local file, is
  // refused: no page is made, so none holds the file's text.
  const std::string body =
      na9(kHash, notice("Intro") + "<T1Notice><a/><b/><c/><d/><e>&e;</e><f/><g/><h/><i/><j/><k/></T1Notice><x/><y/>");
  const std::string withEntity = "<?xml version=\"1.0\"?><!DOCTYPE s:Envelope [<!ENTITY e SYSTEM \"file://" + dir_ +
                                 "/secret.txt\">]>" + body.substr(body.find("?>") + 2);
  EXPECT_FALSE(noticePage(file(withEntity), kHash));
  ASSERT_EQ(platform.alertTexts().size(), 1u);
  EXPECT_NE(platform.alertTexts()[0].find("declares entities, which no file from the agency does"), std::string::npos)
      << platform.alertTexts()[0];
  EXPECT_EQ(platform.alertTexts()[0].find("SECRET-CONTENT"), std::string::npos);
  // Its document type alone, declaring nothing, is dropped and the notice shown.
  platform.clear();
  std::string bare = body;
  bare.replace(bare.find("&e;"), 3, "");
  const std::optional<std::string> page =
      noticePage(file("<?xml version=\"1.0\"?><!DOCTYPE s:Envelope>" + bare.substr(bare.find("?>") + 2)), kHash);
  ASSERT_TRUE(page) << ::testing::PrintToString(platform.alertTexts());
  EXPECT_NE(page->find("XXX XXX 286"), std::string::npos);
  // A style sheet that asks for a file gets nothing from it.
  std::ofstream(dir_ + "/reads.xsl")
      << "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
         "<xsl:template match=\"/\"><p><xsl:value-of select=\"document('file://" +
             dir_ + "/secret.xml')\"/></p></xsl:template></xsl:stylesheet>";
  std::ofstream(dir_ + "/secret.xml") << "<a>SECRET-CONTENT</a>";
  const netfile::Doc doc = readDownloadedFile(file("<a>x</a>"));
  ASSERT_TRUE(doc);
  const std::optional<std::string> read = transformed(doc.get(), dir_ + "/reads.xsl");
  EXPECT_TRUE(!read || read->find("SECRET-CONTENT") == std::string::npos) << *read;
  // A style sheet that writes a file writes none.
  std::ofstream(dir_ + "/writes.xsl")
      << "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" "
         "xmlns:exsl=\"http://exslt.org/common\" extension-element-prefixes=\"exsl\">"
         "<xsl:template match=\"/\"><exsl:document href=\"" +
             dir_ + "/written.html\"><p>x</p></exsl:document></xsl:template></xsl:stylesheet>";
  transformed(doc.get(), dir_ + "/writes.xsl");
  EXPECT_FALSE(fs::exists(dir_ + "/written.html"));
}

}  // namespace
}  // namespace ledger::testing
