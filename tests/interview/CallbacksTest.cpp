// The interview's callbacks by family, as tables of cases: flags and fields
// in, shown or not (and the text shown) out.

#include <gtest/gtest.h>

#include "engine/cascade/Access.h"
#include "engine/cascade/Clearing.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "engine/model/Helpers.h"
#include "tests/interview/InterviewFixture.h"

namespace ledger {
namespace {

using interview::CallArg;

class Callbacks : public testing::InterviewTest {
 protected:
  bool ask(const char* name, bool mayWrite = false) {
    return interview::test(name, CallArg{currentTree().currPage, nullptr, mayWrite}).value();
  }
  bool askCopy(const char* name, FormData* copy) {
    return interview::test(name, CallArg{nullptr, copy, false}).value();
  }
  std::string valueOf(const char* name, FormData* copy = nullptr) {
    return interview::value(name, CallArg{nullptr, copy, false}).value_or("(none)");
  }
  FormData* copyOf(const std::string& form, int copy = 0, int ret = 0) {
    FormBase* type = engine().taxpayer(ret).form(form);
    return type ? type->copy(static_cast<std::size_t>(copy)) : nullptr;
  }
  // Stores straight into a field, calculated or not.
  void put(const std::string& form, const std::string& field, const std::string& text, int ret = 0) {
    FieldData* f = findField(field, form, std::string("0"), std::to_string(ret));
    ASSERT_NE(f, nullptr) << form << " " << field;
    setValueOf(f, text);
  }
  std::string stored(const std::string& form, const std::string& field, int ret = 0) {
    FieldData* f = findField(field, form, std::string("0"), std::to_string(ret));
    return f ? ledger::valueOf(f) : "(absent)";
  }
};

TEST_F(Callbacks, EveryNameHasItsBody) {
  for (const interview::CallbackName& c : interview::callbackNames()) {
    switch (c.kind) {
      case interview::CallbackKind::Test:
        EXPECT_TRUE(c.family != interview::Family::Custom || c.test) << c.name;
        EXPECT_TRUE(c.family != interview::Family::CreditAmount) << c.name;
        if (c.family == interview::Family::Alias || c.family == interview::Family::CurrentForm) {
          const std::string_view other = c.family == interview::Family::Alias ? c.a : c.b;
          if (!other.empty()) {
            ASSERT_NE(interview::findCallback(other), nullptr) << c.name;
            EXPECT_EQ(interview::findCallback(other)->kind, interview::CallbackKind::Test) << c.name;
          }
        }
        if (c.family == interview::Family::Flag || c.family == interview::Family::CoupleFlag ||
            c.family == interview::Family::FirstReturnFlag || c.family == interview::Family::SecondReturnFlag ||
            c.family == interview::Family::RouteSetting || c.family == interview::Family::OpenQuestion) {
          EXPECT_NE(flagNode(0, std::string(c.a)), nullptr) << c.name << " names no flag " << c.a;
        }
        if (c.family == interview::Family::OpenQuestion) {
          const std::string yes(c.c);
          ASSERT_TRUE(yes.ends_with("_yes")) << c.name;
          for (const std::string& box : {yes, yes.substr(0, yes.size() - 3) + "no"})
            EXPECT_NE(findField(box, std::string(c.b), "0", "0"), nullptr) << c.name << ": " << c.b << " " << box;
        }
        break;
      case interview::CallbackKind::Value:
        EXPECT_TRUE(c.value || c.family == interview::Family::CreditAmount) << c.name;
        break;
      case interview::CallbackKind::Action:
        EXPECT_EQ(c.family, interview::Family::Command) << c.name;
        EXPECT_FALSE(c.a.empty()) << c.name;
        break;
    }
  }
  // The empty province slot names no callback: nothing to show.
  EXPECT_EQ(interview::test("", CallArg{}), std::nullopt);
  EXPECT_EQ(interview::test("amountL", CallArg{}), std::nullopt);
}

TEST_F(Callbacks, FlagFamilies) {
  struct Case {
    const char* callback;
    std::vector<std::pair<int, const char*>> flags;  // return, flag set
    int returns;
    int current;
    bool shown;
  };
  const Case cases[] = {
      {"I3mn21", {{0, "Rental"}}, 1, 0, true},
      {"I3mn21", {{1, "Rental"}}, 2, 0, false},
      {"I3mn21", {{1, "Rental"}}, 2, 1, true},
      // Couple flag: the principal's answer shows the topic for both.
      {"I3mn01", {{0, "Employement"}}, 2, 1, true},
      {"I3mn01", {{1, "Employement"}}, 2, 0, true},
      {"I3mn01", {{1, "Employement"}}, 1, 0, false},
      // Per-return pair: the second answers no on a single return.
      {"employment2", {{1, "Employement"}}, 1, 0, false},
      {"employment2", {{1, "Employement"}}, 2, 0, true},
      {"employment1", {{1, "Employement"}}, 2, 1, false},
      {"CAIS1", {{0, "Farming"}}, 1, 0, true},
      {"I3mn043", {{0, "Farming"}}, 1, 0, true},
      {"I3mn043", {{0, "Farming"}, {0, "CAIS"}}, 1, 0, false},
      // Aliases and the never-shown page.
      {"I4mn04", {{0, "AMT"}}, 1, 0, true},
      {"I3mn42", {{0, "moving"}}, 1, 0, true},
      {"I4mn31", {{0, "medical"}}, 1, 0, false},
      {"I4mn211", {{0, "donation"}}, 1, 0, true},
      {"I3mn312", {{0, "LLPRepay"}}, 1, 0, true},
      {"I3mn312", {{0, "HBPWD"}}, 1, 0, false},
      {"I3mn301", {{0, "foreign"}}, 1, 0, true},
      {"I3mn302", {{0, "multiCountry"}}, 1, 0, false},
      {"I3mn119", {{0, "CNIL"}}, 1, 0, true},
      {"I3mn119", {{0, "CNIL"}, {0, "Qualified"}}, 1, 0, false},
      // Child care between the spouses.
      {"I3mn032", {{0, "childCare"}}, 1, 0, true},
      {"I3mn032", {{0, "childCare"}}, 2, 0, false},
      {"I3mn0321", {{0, "childCare"}, {1, "childCare"}}, 2, 1, false},
      {"I3mn322", {{0, "childCare"}, {1, "partC_yes"}}, 2, 0, true},
      {"I3mn322", {{0, "childCare"}}, 2, 0, false},
      {"I3mn322", {{0, "childCare"}}, 1, 0, true},
      // Child care is the couple's one answer: either return's tick stands for both.
      {"I3mn32", {{0, "childCare"}}, 2, 1, true},
      {"I3mn0321", {{1, "childCare"}}, 2, 0, true},
      {"I3mn0321", {{0, "childCare"}}, 2, 1, false},
      {"I3mn32", {{1, "childCare"}}, 1, 0, false},
      {"I4mn41MB", {{0, "MBPolitical"}}, 1, 0, true},
      {"I4mn42MB", {{0, "MBPolitical"}}, 1, 0, false},
      {"I4mn42QC", {{0, "QCLogging"}}, 1, 0, true},
  };
  for (const Case& c : cases) {
    tree(0).clearAll();
    engine().taxpayer(0).interviewFlagsTree->clearAll();
    engine().taxpayer(1).interviewFlagsTree->clearAll();
    for (const auto& [ret, f] : c.flags) setFlag(ret, f);
    engine().taxpayerNumber = c.returns;
    engine().currTaxpayer = c.current;
    EXPECT_EQ(ask(c.callback), c.shown) << c.callback << " returns " << c.returns << " current " << c.current;
  }
}

TEST_F(Callbacks, ProvinceConditions) {
  struct Case {
    const char* callback;
    const char* province;
    bool shown;
  };
  const Case cases[] = {
      {"I5mn2", "AB", true}, {"I5mn2", "MB", true}, {"I5mn2", "ON", true}, {"I5mn2", "SK", true},
      {"I5mn2", "BC", false}, {"I5mn2", "QC", false}, {"I5mn2", "", false},
      {"provS2", "ON", true}, {"provS2", "QC", false}, {"provS2", "", false},
      {"provS11", "NB", true}, {"provS11", "QC", false},
      {"NUS2", "NU", true}, {"NUS2", "nu", false}, {"SKS2", "SK", true},
      {"line47900", "", true}, {"line47900", "QC", false}, {"pensionAmount", "ON", false},
  };
  for (const Case& c : cases) {
    engine().currProvince = c.province;
    EXPECT_EQ(ask(c.callback), c.shown) << c.callback << " " << c.province;
  }
}

// The farm program statements: T1163 for AB, ON, SK and PE, T1273 for BC,
// MB, NB, NL, NS and YT; asking on a forward step puts the form into use.
TEST_F(Callbacks, AgriStabilityFormsByProvince) {
  struct Case {
    const char* province;
    bool t1163;
    bool t1273;
  };
  const Case cases[] = {{"AB", true, false}, {"ON", true, false}, {"SK", true, false},
                        {"PE", true, false}, {"BC", false, true}, {"MB", false, true},
                        {"NB", false, true}, {"NL", false, true}, {"NS", false, true},
                        {"YT", false, true}, {"NT", false, false}, {"QC", false, false}};
  for (const Case& c : cases) {
    SetUp();
    identify(0, "married", c.province);
    setFlag(0, "Farming");
    setFlag(0, "CAIS");
    formlist& list = *engine().taxpayer(0).formList;
    EXPECT_EQ(ask("I3mn042", true), c.t1163) << c.province;
    EXPECT_EQ(ask("I3mn044", true), c.t1273) << c.province;
    EXPECT_EQ(list.getFormUsed(list.indexOf("T1163")), c.t1163) << c.province;
    EXPECT_EQ(list.getFormUsed(list.indexOf("T1273")), c.t1273) << c.province;
  }
  // Without the program the statements do not apply.
  SetUp();
  identify(0, "married", "AB");
  setFlag(0, "Farming");
  EXPECT_FALSE(ask("I3mn042", true));
}

// The RRSP over-contribution warning: shown when line 5 is over the
// deduction room d (lines 13, 24600, 24620 and 24640) plus 2,000.
TEST_F(Callbacks, RRSPOverContribution) {
  struct Case {
    const char* line5;
    const char* line13;
    const char* line24600;
    bool over;
    const char* amount;
  };
  const Case cases[] = {
      {"9000", "0", "0", false, ""},           // no room known: no warning
      {"3000", "1000", "0", false, ""},        // exactly d + 2,000
      {"3000.01", "1000", "0", true, "0.01"},  // one cent over
      {"4500.50", "500", "500", true, "1,500.50"},
      {"14500", "-500", "0", false, ""},       // a negative room counts as none
  };
  FormData* s7 = copyOf("S7");
  ASSERT_NE(s7, nullptr);
  for (const Case& c : cases) {
    put("S7", "line13", c.line13);
    put("S7", "line24600", c.line24600);
    put("S7", "line24620", "0");
    put("S7", "line24640", "0");
    put("S7", "line5", c.line5);
    EXPECT_EQ(askCopy("RRSPOver", s7), c.over) << c.line5;
    EXPECT_EQ(valueOf("overContribution", s7), c.amount) << c.line5;
  }
}

TEST_F(Callbacks, HomeBuyersAndLifelongLearningAmounts) {
  FormData* s7 = copyOf("S7");
  put("S7", "line24600_1", "1200");
  put("S7", "line24600", "1200");
  EXPECT_FALSE(askCopy("HBPIncome", s7));
  EXPECT_EQ(valueOf("HBPAmount", s7), "");
  put("S7", "line24600", "200");
  EXPECT_TRUE(askCopy("HBPIncome", s7));
  EXPECT_EQ(valueOf("HBPAmount", s7), "1,000.00");
  put("S7", "line24620_1", "2500");
  put("S7", "line24620", "0");
  EXPECT_TRUE(askCopy("LLPIncome", s7));
  EXPECT_EQ(valueOf("LLPAmount", s7), "2,500.00");
  put("RPP", "line24", "-35");
  EXPECT_TRUE(askCopy("RPPIncome", nullptr));
  EXPECT_EQ(valueOf("RPPAmount"), "-35.00");
}

TEST_F(Callbacks, ProvincialCreditSummaries) {
  EXPECT_FALSE(askCopy("BCSales", nullptr));
  EXPECT_EQ(valueOf("BCSalesAmount"), "");
  EXPECT_EQ(valueOf("BCCreditAmount"), "");
  put("BC479", "line28", "1234.5");
  EXPECT_EQ(valueOf("BCCreditAmount"), "1,234.50");
  put("ON479", "line9", "-20");
  EXPECT_EQ(valueOf("ONCredit"), "-20.00");
  // Read in the return being edited.
  engine().taxpayerNumber = 2;
  engine().currTaxpayer = 1;
  EXPECT_EQ(valueOf("BCCreditAmount"), "");
}

TEST_F(Callbacks, DependantAndQuebecCopyTests) {
  copies("S5A", 2);
  FormData* second = copyOf("S5A", 1);
  EXPECT_FALSE(askCopy("dependantCredit", second));
  EXPECT_TRUE(askCopy("noDependantCredit", second));
  setFieldValue("300", "chart2_amount30500", "S5A", std::string("1"), std::string("0"));
  EXPECT_TRUE(askCopy("dependantCredit", second));
  EXPECT_TRUE(askCopy("claim30500", second));
  EXPECT_FALSE(askCopy("claim31300", second));
  // Page conditions read the dependant the interview is working on.
  interview::session().interviewFormIndex = 1;
  setFieldValue("X", "chart2_claim58600", "S5A", std::string("1"), std::string("0"));
  EXPECT_TRUE(ask("I4mn10"));
  interview::session().interviewFormIndex = 0;
  EXPECT_FALSE(ask("I4mn10"));

  FormData* t1 = copyOf("T1");
  put("T1", "line31205", "500");
  engine().currProvince = "ON";
  EXPECT_FALSE(askCopy("line31205", t1));
  engine().currProvince = "QC";
  EXPECT_TRUE(askCopy("line31205", t1));
}

TEST_F(Callbacks, SummaryPagesPutThe479IntoUseOnce) {
  formlist& list = *engine().taxpayer(0).formList;
  const int on479 = list.indexOf("ON479");
  ASSERT_GE(on479, 0);
  ASSERT_FALSE(list.getFormUsed(on479));
  EXPECT_TRUE(ask("I4mn50ON"));  // browsing puts nothing into use
  EXPECT_FALSE(list.getFormUsed(on479));
  EXPECT_TRUE(ask("I4mn50ON", true));
  EXPECT_TRUE(list.getFormUsed(on479));
  EXPECT_TRUE(ask("I4mn50ON", true));
  EXPECT_TRUE(ask("I4mn50NS", true));
}

TEST_F(Callbacks, RouteSettingRepointsTheGoLinkForS3) {
  EXPECT_EQ(tree(0).goPageFor("S3"), "I3mn112");
  EXPECT_FALSE(ask("I3mn115"));
  EXPECT_EQ(tree(0).goPageFor("S3"), "I3mn112");
  setFlag(0, "Stock");
  EXPECT_TRUE(ask("I3mn115"));
  EXPECT_EQ(tree(0).goPageFor("S3"), "I3mn116");
  EXPECT_EQ(tree(1).goPageFor("S3"), "I3mn112");
  setFlag(0, "Qualified");
  EXPECT_TRUE(ask("I3mn110"));
  EXPECT_EQ(tree(0).goPageFor("S3"), "I3mn112");
  ask("I3mn115");
  EXPECT_EQ(tree(0).goPageFor("S3"), "I3mn116");
  // New and Open start from the table as built.
  clearForms();
  EXPECT_EQ(tree(0).goPageFor("S3"), "I3mn112");
}

TEST_F(Callbacks, ActionsStartTheirEditorCommand) {
  EXPECT_TRUE(interview::runAction("review"));
  EXPECT_TRUE(interview::runAction("splitPension"));
  EXPECT_FALSE(interview::runAction("I3mn21"));
  EXPECT_FALSE(interview::runAction("format"));
  EXPECT_EQ(platform.editorCommands,
            (std::vector<std::string>{"mnuTaxReturnReviewTaxReturn_Click", "mnuPension_Click"}));
}

TEST_F(Callbacks, ProvinceCodes) {
  const std::pair<const char*, const char*> cases[] = {
      {"Alberta", "AB"}, {"AB", "AB"}, {"Yukon Territory", "YT"},
      {"Multiple Jurisdiction", "MJ"}, {"", ""}, {"alberta", "alberta"}};
  for (const auto& [entered, code] : cases) {
    set("ID", "dec31_province", entered);  // as held: the entry check takes codes only
    EXPECT_EQ(interview::getProvince(), code) << entered;
    EXPECT_EQ(ask("I4mn35"), std::string(code).empty()) << entered;
  }
}

TEST_F(Callbacks, SpliceKeepsEachListsMarks) {
  const int slot = tree(0).children.objectForKey("I4mn36")->currIndex + 1;
  interview::linkProvPages("AB", slot, 0);
  interview::linkProvPages("AB", slot, 0);
  EXPECT_EQ(tree(0).children.count(), 32u);
  EXPECT_EQ(tree(0).children.objectAtIndex(static_cast<std::size_t>(slot))->pageName, "I4mn40AB");
  tree(0).setShowed("I4mn42AB");
  interview::linkProvPages("BC", slot, 0);
  EXPECT_EQ(tree(0).children.objectForKey("I4mn40")->pageName, "I4mn40BC");
  EXPECT_EQ(tree(0).findPage2("I4mn42AB"), nullptr);
  interview::linkProvPages("AB", slot, 0);
  EXPECT_TRUE(tree(0).getShowed("I4mn42AB"));
  interview::linkProvPages("QC", slot, 0);
  EXPECT_EQ(tree(0).children.objectForKey("I4mn40")->pageName, "I4mn40QC");
  EXPECT_EQ(tree(0).children.objectForKey("I4mn40")->currIndex, slot);
  // The page name "I4mn40" is still the federal educator page.
  EXPECT_EQ(tree(0).findPage2("I4mn40")->title, "Eligible educator school supply tax credit");
  interview::linkProvPages("", slot, 0);
  EXPECT_EQ(tree(0).children.objectForKey("I4mn40")->pageName, "I4mn40QC");

  // "Init Province" splices both returns, also on a single return, and is never shown.
  set("ID", "dec31_province", "Nova Scotia");
  standOn("I4mn36");
  EXPECT_FALSE(ask("I4mn36"));
  EXPECT_EQ(tree(0).children.objectForKey("I4mn40")->pageName, "I4mn40NS");
  EXPECT_EQ(tree(1).children.objectForKey("I4mn40")->pageName, "I4mn40NS");
}

// Conditions over a statement copy's answers. Browsing only reads; a
// forward step records; an answer the user gave is never cleared here.
TEST_F(Callbacks, StatementMarkersAreRecordedNotCleared) {
  copies("T2125", 1);
  InterviewPages& convert = *tree(0).findPage2("I3mn026");
  convert.formName = "T2125";
  standOn("I3mn026");
  interview::session().interviewFormIndex = 0;

  // Shown (no December 31 answer, no change of fiscal period).
  EXPECT_TRUE(ask("I3mn026"));
  EXPECT_EQ(stored("T2125", "reconciliation"), "");  // browsing writes nothing
  engine().validValue = "before";
  EXPECT_TRUE(ask("I3mn026", true));
  EXPECT_EQ(stored("T2125", "reconciliation"), "X");
  // the mark is an entry: the form's checks and reaction read it as typed
  EXPECT_EQ(engine().validValue, "X");
  EXPECT_TRUE(ask("I3mn026", true));
  EXPECT_EQ(stored("T2125", "reconciliation"), "X");

  // The answer changes: the page is passed over but the marker, and the
  // child copy it attached, stay until the user clears them on the form.
  setFlag(0, "fiscalYearChange");
  EXPECT_FALSE(ask("I3mn026", true));
  EXPECT_EQ(stored("T2125", "reconciliation"), "X");
  setFlag(0, "Dec31");
  EXPECT_FALSE(ask("I3mn026", true));
  EXPECT_EQ(stored("T2125", "reconciliation"), "X");
}

// The farm program's capital cost and vehicle pages follow the boxes of the
// statement as they stand, whatever was recorded before: a box ticked or
// taken off after its flag was recorded decides, and the page never writes it.
TEST_F(Callbacks, ChildFormPagesFollowTheStatementsBoxes) {
  copies("T1163", 1);
  InterviewPages& additional = *tree(0).findPage2("I3mn0451");
  for (const auto& sibling : additional.parent->children.values()) sibling->formName = "T1163";
  standOn("I3mn0451");
  interview::session().interviewFormIndex = 0;
  struct Case {
    const char* page;
    const char* flag;
    const char* box;
  } cases[] = {{"I3mn0452", "CCA", "cca"}, {"I3mn0454", "Motor", "motor"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    setFlag(0, c.flag, false);
    EXPECT_TRUE(enter("T1163", c.box, "X"));
    EXPECT_TRUE(ask(c.page));  // browsing reads the box, records nothing
    EXPECT_FALSE(flagSet(0, c.flag));
    EXPECT_TRUE(ask(c.page, true));
    EXPECT_TRUE(flagSet(0, c.flag));
    EXPECT_TRUE(enter("T1163", c.box, ""));
    platform.clear();
    EXPECT_FALSE(ask(c.page, true));
    EXPECT_EQ(stored("T1163", c.box), "");
    EXPECT_FALSE(flagSet(0, c.flag));
    EXPECT_TRUE(platform.alertTexts().empty());
  }
}

TEST_F(Callbacks, BrowsingNeverWritesFlags) {
  engine().taxpayerNumber = 2;
  setFlag(0, "childCare");
  standOn("I3mn0322");
  EXPECT_FALSE(ask("I3mn0322"));
  EXPECT_FALSE(flagSet(1, "higher_income"));
  ask("I3mn0322", true);
  EXPECT_TRUE(flagSet(1, "higher_income"));
  setFlag(0, "higher_income");
  ask("I3mn0322");
  EXPECT_TRUE(flagSet(1, "higher_income"));
  ask("I3mn0322", true);
  EXPECT_FALSE(flagSet(1, "higher_income"));
}

TEST_F(Callbacks, MarriageAndSpouseConditions) {
  use("APPENDIX");
  EXPECT_FALSE(ask("I2mn2"));
  EXPECT_TRUE(enter("APPENDIX", "marriedThisYear", "X"));
  EXPECT_FALSE(ask("I2mn2"));  // no change of status ticked
  EXPECT_TRUE(enter("APPENDIX", "marriageChange", "X"));
  EXPECT_TRUE(ask("I2mn2"));
  EXPECT_TRUE(ask("I2mn5"));
  engine().taxpayerNumber = 2;
  EXPECT_FALSE(ask("I2mn5"));
  EXPECT_TRUE(enter("ID", "taxExempt_income_yes", "X"));
  EXPECT_TRUE(ask("I3mn14"));
}

}  // namespace
}  // namespace ledger
