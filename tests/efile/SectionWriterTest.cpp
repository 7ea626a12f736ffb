// The section writer: a statement copy written from its section template,
// its coded lines and commodity entries by the section's own rules, and the
// statement writer's choice of template and its limits.
#include "efile/core/SectionWriter.h"

#include "efile/core/StatementWriter.h"
#include "review/core/ReviewList.h"
#include "storage/WorkBook.h"
#include "tests/efile/FilingFixture.h"
#include "tests/efile/NetfileFixture.h"

namespace ledger::testing {
namespace {

using Strings = std::vector<std::string>;

// Dropping blank nodes keeps white space between template elements from turning up as extra text
// children. The text must be well-formed, since malformed input gives a null document and the
// callers do not test for it.
netfile::Doc parse(const std::string& text) {
  return netfile::Doc(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, XML_PARSE_NOBLANKS));
}

// A test hands section() a template and a copy, then checks the returned outline for structure and
// `written` for exact markup. `written` is replaced by each call, so it always belongs to the
// latest section.
class SectionWriterTest : public FilingTest {
 protected:
  // The section `templateText` writes for `copy`, as the children of the
  // element it goes under.
  Strings section(const std::string& templateText, FormData& copy) {
    // The writer gets only a pointer to the template's root, so `t` has to stay alive until the
    // call returns.
    netfile::Doc t = parse(templateText);
    freshReview();
    Sheet sheet;
    // This value lives outside the fixture and is reached by reference. Without the reset, a
    // section could start from the state an earlier one left and not list its sales first.
    netfile::commodityType() = 0;
    netfile::createXMLSFD2(xmlDocGetRootElement(t.get()), sheet.root(), sheet.root(), copy);
    written = sheet.text();
    Strings out;
    // The outline goes two levels deep: elements directly under the root, then their children
    // indented by two spaces. Anything deeper, such as a commodity's code and amount, can only be
    // checked in `written`.
    for (const xmlNode* k = sheet.root()->children; k; k = k->next) {
      if (k->type != XML_ELEMENT_NODE) continue;
      out.push_back(netfile::prefixOf(k) + ":" + netfile::localName(k));
      for (const std::string& c : childrenOf(k)) out.push_back("  " + c);
    }
    return out;
  }
  std::vector<std::string> reviewTexts() {
    Strings out;
    for (const auto& r : review::reviewList().rows) out.push_back(r.text);
    return out;
  }
  std::string written;
};

// The three elements are identical on purpose: what each one lists depends on how many came before
// it, not on its attributes.
constexpr const char* kCommodities =
    "<t group='sfd' name='SelectedFinancialData'>"
    "<e group='sfd' name='Commodity' required='M'/>"
    "<e group='sfd' name='Commodity' required='M'/>"
    "<e group='sfd' name='Commodity' required='M'/></t>";

TEST_F(SectionWriterTest, CommoditiesListSalesThenPurchasesWithThreeDigitCodes) {
  GivenLines farm;
  // The arguments are code, format and amount. Codes are padded to three digits, so "7" is filed
  // as 007 and "45" as 045.
  farm.add_commodity_sale_field("7", "$", "1500");
  farm.add_commodity_sale_field("12", "$", "0");    // no amount: left out
  farm.add_commodity_sale_field("", "$", "300");    // no code: left out
  // A leading "$" in the code or amount names an entry of `texts`, so this line files code 131
  // with 99.5, which becomes 100 under "N".
  farm.add_commodity_sale_field("$code", "N", "$amount");
  // The format "$/C" files cents: 20.5 becomes 2050.
  farm.add_commodity_purchase_field("45", "$/C", "20.5");
  farm.texts = {{"code", "131"}, {"amount", "99.5"}};
  EXPECT_EQ(section(kCommodities, farm),
            (Strings{"sfd:SelectedFinancialData", "  sfd:Commodity", "  sfd:Commodity", "  sfd:Commodity",
                     "  sfd:Commodity"}));
  // sales (007, 131), then purchases, and a third element lists the purchases again
  EXPECT_NE(written.find("<sfd:Commodity><sfd:CommodityCode>007</sfd:CommodityCode><sfd:CommodityAmount>1500"
                         "</sfd:CommodityAmount></sfd:Commodity><sfd:Commodity><sfd:CommodityCode>131"
                         "</sfd:CommodityCode><sfd:CommodityAmount>100</sfd:CommodityAmount></sfd:Commodity>"
                         "<sfd:Commodity><sfd:CommodityCode>045</sfd:CommodityCode><sfd:CommodityAmount>2050"
                         "</sfd:CommodityAmount></sfd:Commodity><sfd:Commodity><sfd:CommodityCode>045"),
            std::string::npos)
      << written;
}

TEST_F(SectionWriterTest, CodedLinesKeepTheSectionsOwnZeroRule) {
  GivenLines s;
  // Each row is code, format and value. The single ReturnLine element of the template is repeated
  // for the rows, and five rows give four lines because the zero one drops out.
  s.rows({{"8299", "$", "$gross"}, {"9369", "$/C", "$net"}, {"9659", "N", "$zero"}, {"9946", "$", "$minus"},
          {"9999", "Q", "5"}});
  s.texts = {{"gross", "1200.5"}, {"net", "12.34"}, {"zero", "0.00"}, {"minus", "-0"}};
  EXPECT_EQ(section("<t group='sfd' name='SelectedFinancialData'><e group='comm' name='ReturnLine' required='M'/></t>", s),
            (Strings{"sfd:SelectedFinancialData", "  comm:ReturnLine", "  comm:ReturnLine", "  comm:ReturnLine",
                     "  comm:ReturnLine"}));
  // Under "$" the amount is filed in whole units, and 1200.5 gives 1200, not 1201.
  EXPECT_NE(written.find("<comm:FieldCode>8299</comm:FieldCode><comm:FieldValue>1200</comm:FieldValue>"), std::string::npos);
  EXPECT_NE(written.find("<comm:FieldCode>9369</comm:FieldCode><comm:FieldValue>1234</comm:FieldValue>"), std::string::npos);
  // "-0" is not among the section's zeros: it is written
  EXPECT_NE(written.find("<comm:FieldCode>9946</comm:FieldCode><comm:FieldValue>-0</comm:FieldValue>"), std::string::npos);
  EXPECT_EQ(written.find("9659"), std::string::npos);
  // An unknown format does not stop the section or drop the line. The code is filed with an empty
  // value, and the alert names the field.
  EXPECT_NE(written.find("<comm:FieldCode>9999</comm:FieldCode><comm:FieldValue/>"), std::string::npos);
  EXPECT_EQ(platform.alertTexts(), Strings{"Wrong format Q found in field: 9999"});
}

TEST_F(SectionWriterTest, LeavesAreWrittenOnceEscapedAndCheckedByTheirLength) {
  GivenLines s;
  // The owner's name holds typographic quotes. Single and double ones alike are filed as the plain
  // apostrophe, giving O'Neil 'Jr'.
  s.texts = {{"business_name", "Smith & Sons"}, {"owner", "O\u2019Neil \u201cJr\u201d"}};
  // These answer the "C:" requirements in the template. A false condition leaves the element out
  // without a message, while a true one makes it mandatory.
  s.conditions = {{"IsPartner", false}, {"IsOwner", true}};
  // Name and Short carry the same twelve characters against limits of 12 and 11, so only Short is
  // reported. Nothing supplies a text for "$nothing", which lets Partner, Id and Empty show what a
  // missing value does under each kind of requirement.
  const std::string t =
      "<t group='sfd' name='SelectedFinancialData'>"
      "<e group='sfd' name='Name' required='M' minLen='1' maxLen='12' errMsg='Business name' fldLoc='first_name,ID'>$business_name</e>"
      "<e group='sfd' name='Short' required='M' minLen='1' maxLen='11' errMsg='Short name' fldLoc='last_name,ID'>$business_name</e>"
      "<e group='sfd' name='Owner' required='O' minLen='1' maxLen='30' errMsg='Owner' fldLoc='first_name,ID'>$owner</e>"
      "<e group='sfd' name='Partner' required='C:IsPartner' minLen='1' maxLen='30' errMsg='Partner' fldLoc='SIN,ID'>$nothing</e>"
      "<e group='sfd' name='Id' required='C:IsOwner' minLen='1' maxLen='30' errMsg='Owner number' fldLoc='SIN,ID'>$nothing</e>"
      "<e group='sfd' name='Empty' required='O' errMsg='x' fldLoc='SIN,ID'>$nothing</e>"
      "</t>";
  // A review message does not hold anything back: the overlong Short is written in full and the
  // missing mandatory Id as an empty element. The optional Empty is left out.
  EXPECT_EQ(section(t, s), (Strings{"sfd:SelectedFinancialData", "  sfd:Name=Smith & Sons", "  sfd:Short=Smith & Sons",
                                    "  sfd:Owner=O'Neil 'Jr'", "  sfd:Id="}));
  EXPECT_NE(written.find("Smith &amp; Sons"), std::string::npos);
  EXPECT_EQ(written.find("&amp;amp;"), std::string::npos);
  // 12 characters as filed: the "&" is one
  EXPECT_EQ(reviewTexts(), (Strings{"Invalid field length Short name:12.\nThe valid length is between 1 and 11.",
                                    "Mandatory field is missing: Owner number"}));
}

TEST_F(SectionWriterTest, ASectionOfAnotherRootIsWrittenStraightUnderItsParent) {
  GivenLines s;
  s.texts = {{"country", "USA"}};
  // The template's root, Record, does not appear in the result; its children go directly under the
  // sheet's root. The value "(nothing)" produces an empty element instead of that text. The
  // outline shows a missing prefix as a bare leading colon.
  EXPECT_EQ(section("<t group='t1135' name='Record'><e group='t1135' name='Country' required='M'>$country</e>"
                    "<e group='t1135' name='Kind' required='M'>(nothing)</e></t>", s),
            (Strings{":Country", ":Kind"}));
  // a prefix of no namespace gives elements of no namespace
  EXPECT_NE(written.find("<Country>USA</Country><Kind/></root>"), std::string::npos) << written;
}

// The slip works out its own mark and business code.
class PartnershipSlipTest : public FilingTest {
 protected:
  // The slip's form has to be among the calculating ones, because the test enters only an amount
  // and expects the mark and the template to follow from it.
  void SetUp() override { boot(registryCalculating({"Field", "Sfield", "Condense", "ID", "T5013"})); }
};

TEST_F(PartnershipSlipTest, APartnershipSlipTakesTheTemplateOfItsBusinessCode) {
  use("T5013");
  struct Case {
    const char* box;
    const char* name;
  };
  const Case cases[] = {{"box107", "T5013R"}, {"box116", "T5013B"}, {"box120", "T5013P"},
                        {"box126", "T5013FI"}, {"box101", "T5013FA"}};
  int copy = 0;
  for (const Case& c : cases) {
    ASSERT_TRUE(enter("T5013", c.box, "1000", copy)) << c.box;
    // The slip is looked up again in each pass, after the amount has been entered, so the template
    // is chosen from calculated fields.
    FormData& slip = *engine().current().form("T5013")->copy(static_cast<std::size_t>(copy));
    const netfile::StatementTemplate t = netfile::statementTemplate(slip);
    EXPECT_EQ(t.name, c.name) << c.box;
    EXPECT_TRUE(t.marked) << c.box;
    EXPECT_TRUE(t.firstPass) << c.box;
    // This raises `copy` to the next index and asks for one copy more than that index. After the
    // first case `copy` is 1 and there are two copies; after the fifth there are six, which leaves
    // copy 5 empty for the last check.
    copies("T5013", static_cast<std::size_t>(++copy) + 1);
  }
  // the last copy holds no amount: not marked
  EXPECT_FALSE(netfile::statementTemplate(*engine().current().form("T5013")->copy(5)).marked);
}

class StatementLimitsTest : public FilingTest {
 protected:
  // The statement writer over the return, with an empty section template
  // for every statement.
  int run() {
    // The folder must outlive the writer's call, since the templates are read from it.
    OwnHelpFolder help;
    help.point();
    for (const char* name : {"T1273", "T1274", "CAIS", "T777", "TL2", "T2121", "T776"})
      help.write(std::string(name) + ".xml", "<t group='sfd' name='SelectedFinancialData'/>");
    Sheet sheet;
    // The error number is kept in the work book between runs. Clearing it makes the returned value
    // belong to this run, which matters where a test calls run() twice.
    thisWorkBook().errorno = 0;
    netfile::createXMLSFD1(sheet.root(), sheet.root());
    sections = 0;
    // The empty templates still give one element per statement, so counting the root's children
    // counts the statements, plus any "CAIS" records.
    for (const xmlNode* k = sheet.root()->children; k; k = k->next) sections += k->type == XML_ELEMENT_NODE;
    return thisWorkBook().errorno;
  }
  // `count` is the total number of copies, not an addition: marking 6 and then 7 leaves seven.
  // Forms marked earlier in the same test stay marked.
  void marked(const char* form, int count, const char* mark, bool cais = false) {
    use(form);
    copies(form, static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      set(form, "netfile", mark, i);
      if (cais) set(form, "CAIS", "3", i);
    }
  }
  int sections = 0;
};

TEST_F(StatementLimitsTest, SixStatementsFileAndTheSeventhStopsTheWriter) {
  marked("T1274", 6, "1");
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(sections, 6);
  EXPECT_TRUE(platform.alertTexts().empty());
  marked("T1274", 7, "1");
  EXPECT_EQ(run(), -1);
  // The seventh statement is already in the tree when the writer stops, so the error number, not
  // the tree, tells a caller that the filing failed.
  EXPECT_EQ(sections, 7);
  EXPECT_EQ(platform.alertTexts(), Strings{netfile::kTooManyStatements});
}

TEST_F(StatementLimitsTest, AFourthFarmSupplementStopsTheWriterWithItsOwnMessage) {
  marked("T1273", 1, "1", true);
  // One supplement of T1273 and three of T1274 make four, so the limit of three is shared by both
  // forms. Four statements are still under the limit of six, which leaves the supplement message
  // as the only one.
  marked("T1274", 3, "1", true);
  EXPECT_EQ(run(), -1);
  EXPECT_EQ(sections, 8);  // each statement and its "CAIS" record
  EXPECT_EQ(platform.alertTexts(), Strings{netfile::kTooManySupplements});
}

TEST_F(StatementLimitsTest, TheSecondPassCountsTowardTheSameLimit) {
  marked("T1274", 5, "1");
  // Five statements marked "1" and this one marked "2" make six, just within the limit. The TL2
  // added below is the seventh.
  marked("T777", 1, "2");
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(sections, 6);
  marked("TL2", 1, "2");
  EXPECT_EQ(run(), -1);
  EXPECT_EQ(platform.alertTexts(), Strings{netfile::kTooManyStatements});
}

// A mark of the wrong pass is no error: the statement is skipped, nothing is written and the error
// number stays 0.
TEST_F(StatementLimitsTest, AStatementMarkedForTheOtherPassIsNotWritten) {
  marked("T1274", 2, "2");  // the farm statements file with "1"
  marked("T777", 1, "1");   // employment expenses with "2"
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(sections, 0);
}

}  // namespace
}  // namespace ledger::testing
