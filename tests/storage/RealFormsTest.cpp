// The program's own forms: a couple with every built form in use and every
// entry field filled comes back whole.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/cascade/Clearing.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/field/Limits.h"
#include "engine/field/SrcFields.h"
#include "engine/model/BatchLimits.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/Flags.h"
#include "engine/model/FormBase.h"
#include "forms/provincial/mj/ProvincialSheets.h"
#include "interview/model/InterviewFlags.h"
#include "interview/model/SpouseReturn.h"
#include "storage/TaxFileFormat.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "storage/WorkBook.h"
#include "tests/storage/FillFields.h"
#include "tests/storage/StorageForms.h"

namespace ledger::testing {
namespace {

class RealForms : public StorageTest {
 protected:
  void restart() {
    boot();
    engine().initDone = true;
    resetWorkBook();
    taxFileSeparators() = {};
    thisWorkBook().Workbook_Open();
    platform.clear();
  }
  void SetUp() override {
    StorageTest::SetUp();
    restart();
  }
  // A resident of British Columbia born in 1985 with employment income and
  // 1,000 of farmers' food donations entered on BC428 (a 25 % credit).
  void britishColumbian(const char* employment) {
    ASSERT_TRUE(enter("ID", "dec31_province", "BC"));
    ASSERT_TRUE(enter("ID", "DOB_year", "1985"));
    ASSERT_TRUE(enter("T4", "box14", employment));
    ASSERT_TRUE(enter("BC428", "line58980_1", "1000"));
  }
};

// What the first copy of British Columbia's forms shows, by "FORM+field"
// (a form still waiting for its first use has fewer fields, all empty).
std::map<std::string, std::string> britishColumbiasForms() {
  std::map<std::string, std::string> out;
  for (const char* form : {"BC428", "BC428WS", "BC(S2)", "BC(S11)", "BC479"}) {
    FormBase* type = engine().taxpayer(0).form(form);
    if (!type || type->formDatas.empty()) continue;
    for (const FieldData* f : type->formDatas.front()->fields())
      if (!dispValueOf(f).empty()) out[std::string(form) + "+" + nameOf(f)] = dispValueOf(f);
  }
  return out;
}

// From the test area's data folder, which the build names by its whole path:
// the test finds the seeds from whatever folder it runs in.
std::filesystem::path seedFolder() {
  return std::filesystem::path(LEDGER_TEST_DATA_DIR).parent_path().parent_path().parent_path() / "fuzz/storage/corpus";
}

// The entered values of the identification form and the return.
std::map<std::string, std::string> entries(int ret) {
  std::map<std::string, std::string> out;
  for (const char* form : {"ID", "T1"}) {
    FormBase* type = engine().taxpayer(ret).form(form);
    if (!type) continue;
    for (const FieldData* f : type->formDatas.at(0)->fields())
      if (pageNumOf(f) != 0 && sourcesOf(f).srcField.empty())
        out[std::string(form) + "+" + nameOf(f)] = dispValueOf(f);
  }
  return out;
}

TEST_F(RealForms, ACoupleWithTheIdentificationFormAndTheReturnFilledComesBack) {
  engine().taxpayerNumber = 2;
  int filled = 0;
  for (int ret = 0; ret < 2; ++ret)
    for (const char* form : {"ID", "T1"})
      if (FormBase* type = engine().taxpayer(ret).form(form))
        filled += fillEntryFields(*type->formDatas.at(0), 7 * ret + 1);
  ASSERT_GT(filled, 100);
  // A province the couple lives in, chosen as on form ID: its forms come into
  // use and take what they read of other forms.
  for (int ret = 0; ret < 2; ++ret) {
    engine().currTaxpayer = ret;
    setFieldValue("NS", "dec31_province", "ID", "0", std::to_string(ret));
    adjustSheets("NS");
  }
  engine().currTaxpayer = 0;
  // What adding the spouse's return does.
  for (int ret = 0; ret < 2; ++ret) {
    setFlagChild(ret, "spouse_together", true);
    engine().taxpayer(ret).interviewFlags("spouse_together")->disabled = true;
  }
  recal_spouse();
  // The filled amounts as the program keeps them outside batch work: an
  // entry above its limit (the Quebec tax transfer) is held down, as opening
  // the file would do.
  applyLimitsAfterBatch();
  const auto before0 = entries(0), before1 = entries(1);
  const std::string written = taxFileText();
  ASSERT_TRUE(writeXML(path("couple.X19"))) << platform.alertsSaid();

  restart();
  ASSERT_TRUE(loadXML(path("couple.X19"))) << platform.alertsSaid();
  EXPECT_TRUE(platform.alerts.empty()) << platform.alertsSaid();
  EXPECT_EQ(engine().taxpayerNumber, 2);
  EXPECT_EQ(entries(0), before0);
  EXPECT_EQ(entries(1), before1);
  const std::string again = taxFileText();
  EXPECT_TRUE(again == written) << "the reopened returns write another file";

}

// The first return is the final return of a spouse who died on 2019-07-15;
// the survivor, on the second, is widowed on December 31. The file keeps the
// couple's status (married), not the survivor's own, so that once reopened
// the final return is still held to married and the survivor may still
// choose between widowed and married.
TEST_F(RealForms, ASurvivorWidowedBesideTheFinalReturnReopensWithTheCouplesStatus) {
  ASSERT_TRUE(enter("ID", "married", "X", 0, 0));
  ASSERT_TRUE(enter("ID", "married", "X", 0, 1));
  engine().taxpayerNumber = 2;
  platform.maritalStatus = 10;
  for (int ret = 0; ret < 2; ++ret) {
    engine().currTaxpayer = ret;
    setFieldValue("BC", "dec31_province", "ID", "0", std::to_string(ret));
    adjustSheets("BC");
  }
  for (const auto& [field, value] : {std::pair{"deceased_year", "2019"}, {"deceased_month", "7"}, {"deceased_day", "15"}})
    ASSERT_TRUE(enter("ID", field, value, 0, 0));
  engine().currTaxpayer = 1;
  ASSERT_TRUE(enter("ID", "widowed", "X", 0, 1));
  ASSERT_EQ(disp("widowed", "ID", 0, 1), "X");
  engine().currTaxpayer = 0;
  ASSERT_TRUE(writeXML(path("final.X19"))) << platform.alertsSaid();

  restart();
  ASSERT_TRUE(loadXML(path("final.X19"))) << platform.alertsSaid();
  EXPECT_EQ(engine().maritalStatus, 10);
  EXPECT_EQ(disp("married", "ID", 0, 0), "X");
  EXPECT_EQ(disp("widowed", "ID", 0, 1), "X");
  EXPECT_DOUBLE_EQ(num("decease_year", "APPENDIX", 0, 1), 2019);
}

// An entry the page shows rounded is saved as entered: a move 100 - 60.4 =
// 39.6 km closer is short of the 40 km rule (shown as 40), and must not
// become 40 km and a claim of min(3,000, 2,000) = 2,000 once reopened.
// Wage-loss contributions and their repayment that cancel out change no
// income; reopening the file passes through an income of 100 on the way.
// The Ontario Trillium rate of an income of 0 (75 %) is the form's from the
// start, so the two agree.
TEST_F(RealForms, ARateNotZeroAtNoIncomeIsWorkedOutAsSoonAsTheProvinceIsChosen) {
  ASSERT_TRUE(enter("ID", "dec31_province", "ON"));
  EXPECT_EQ(disp("line7", "ON479-A"), "75%");
  ASSERT_TRUE(enter("ID", "DOB_year", "1980"));
  ASSERT_TRUE(enter("APPENDIX", "line10130_1", "100"));
  ASSERT_TRUE(enter("APPENDIX", "line10130_2", "100"));
  EXPECT_EQ(num("line10100", "T1"), 0);
}

TEST_F(RealForms, AnEntryShownRoundedReopensAsEntered) {
  ASSERT_TRUE(enter("T1-M", "distance_line1", "100"));
  ASSERT_TRUE(enter("T1-M", "distance_line2", "60.4"));
  ASSERT_TRUE(enter("T1-M", "line4", "3000"));
  ASSERT_TRUE(enter("T1-M", "line22", "2000"));
  EXPECT_EQ(disp("distance_line2", "T1-M"), "60");
  EXPECT_EQ(num("line23", "T1-M"), 0);
  ASSERT_TRUE(writeXML(path("move.X19"))) << platform.alertsSaid();
  restart();
  ASSERT_TRUE(loadXML(path("move.X19"))) << platform.alertsSaid();
  EXPECT_EQ(disp("distance_line2", "T1-M"), "60");
  EXPECT_EQ(num("line23", "T1-M"), 0);
  EXPECT_EQ(num("carryForward", "T1-M"), 0);
  EXPECT_EQ(num("line21900", "T1"), 0);
}

// The largest percentage an entry takes shows rounded up to the amount limit
// ("10,000,000,000,000%"); the file keeps what was entered, which the
// reader's rule takes as the entry's did.
TEST_F(RealForms, TheLargestPercentageAcceptedIsSavedAndReopens) {
  ASSERT_TRUE(enter("T4E", "box7", "9999999999999.99"));
  const std::string shown = disp("box7", "T4E");
  const double held = num("box7", "T4E");
  ASSERT_TRUE(writeXML(path("rate.X19"))) << platform.alertsSaid();
  restart();
  ASSERT_TRUE(loadXML(path("rate.X19"))) << platform.alertsSaid();
  EXPECT_EQ(disp("box7", "T4E"), shown);
  EXPECT_DOUBLE_EQ(num("box7", "T4E"), held);
}

// A return at the copy limit opens, so it must save: a slip's empty boxes are
// not written, only what it holds.
TEST_F(RealForms, AReturnOfSlipsAtTheCopyLimitIsSavedAndReopens) {
  copies("T4", static_cast<int>(kMaxCopiesPerForm));
  {
    BatchMode batch;
    for (int k = 0; k < static_cast<int>(kMaxCopiesPerForm); ++k) {
      EXPECT_TRUE(enter("T4", "box14", std::to_string(30000 + k), k));
      EXPECT_TRUE(enter("T4", "box22", "4500", k));
    }
  }
  const double income = num("line10100", "T1");
  ASSERT_TRUE(writeXML(path("slips.X19"))) << platform.alertsSaid();
  EXPECT_LT(std::filesystem::file_size(path("slips.X19")), kMaxTaxFileBytes / 2);
  restart();
  ASSERT_TRUE(loadXML(path("slips.X19"))) << platform.alertsSaid();
  EXPECT_EQ(engine().current().form("T4")->formDatas.size(), kMaxCopiesPerForm);
  EXPECT_EQ(disp("box14", "T4", static_cast<int>(kMaxCopiesPerForm) - 1), "34,999.00");
  EXPECT_DOUBLE_EQ(num("line10100", "T1"), income);
  reopenCheck = false;  // the same file was just reopened; a second round adds only time
}

// The interview adds the spouse's return before any province is given; the
// spouse then gives the couple's province first. Each return is worked out
// for its own province when the file is opened again.
TEST_F(RealForms, ACoupleWhoseSpouseGaveTheProvinceFirstReopensAsSaved) {
  ASSERT_TRUE(enter("ID", "married", "X"));
  interview::startSpouseReturn(10);
  engine().currTaxpayer = 1;
  ASSERT_TRUE(enter("ID", "dec31_province", "ON", 0, 1));
  ASSERT_TRUE(enter("ID", "DOB_year", "1980", 0, 1));
  ASSERT_TRUE(enter("T4", "box14", "20000", 0, 1));
  ASSERT_TRUE(enter("T4", "box22", "2000", 0, 1));
  const std::string province = disp("dec31_province", "ID", 0, 1);
  EXPECT_EQ(disp("dec31_province", "ID", 0, 0), "ON") << "given on either return, it is the couple's";
  const double refund = num("line48400", "T1", 0, 1);
  const double ontarioTax = num("line42800", "T1", 0, 1);
  ASSERT_EQ(province, "ON");
  ASSERT_GT(refund, 0);
  ASSERT_TRUE(writeXML(path("couple.X19"))) << platform.alertsSaid();
  restart();
  ASSERT_TRUE(loadXML(path("couple.X19"))) << platform.alertsSaid();
  EXPECT_EQ(disp("dec31_province", "ID", 0, 1), province);
  EXPECT_DOUBLE_EQ(num("line48400", "T1", 0, 1), refund);
  EXPECT_DOUBLE_EQ(num("line42800", "T1", 0, 1), ontarioTax);
  EXPECT_EQ(disp("dec31_province", "ID", 0, 0), "ON") << "one province for the couple";
}

// Only one spouse claims the climate action incentive: adding the spouse's
// return empties the spouse's basic amount, which the form starts at 1. The
// file keeps it empty, so reopening never gives both spouses the 243. The
// principal claims the spouse with the T1 spouse amount: 243 + 121 = 364,
// Manitoba's 2019 basic and spouse amounts.
TEST_F(RealForms, TheSpousesEmptiedClimateClaimStaysEmptyOnReopening) {
  ASSERT_TRUE(enter("ID", "dec31_province", "MB"));
  ASSERT_TRUE(enter("ID", "married", "X"));
  interview::startSpouseReturn(10);
  ASSERT_DOUBLE_EQ(num("line7", "S14", 0, 0), 364);
  ASSERT_EQ(disp("line60100", "S14", 0, 1), "");
  ASSERT_DOUBLE_EQ(num("line7", "S14", 0, 1), 0);
  ASSERT_TRUE(writeXML(path("climate.X19"))) << platform.alertsSaid();
  restart();
  ASSERT_TRUE(loadXML(path("climate.X19"))) << platform.alertsSaid();
  EXPECT_DOUBLE_EQ(num("line7", "S14", 0, 0), 364);
  EXPECT_EQ(disp("line60100", "S14", 0, 1), "");
  EXPECT_DOUBLE_EQ(num("line7", "S14", 0, 1), 0);
  EXPECT_DOUBLE_EQ(num("line45110", "T1", 0, 1), 0);
}

// Nova Scotia's form, not the residence's, holds only what it starts with (its
// basic reduction of 300): the file leaves it out, so reopening does not
// work out its spouse reduction from the marriage entered for Alberta.
TEST_F(RealForms, AFormOutOfUseHoldingOnlyItsStartingValuesReopensUntouched) {
  ASSERT_TRUE(enter("ID", "dec31_province", "AB"));
  ASSERT_TRUE(enter("ID", "spouse_net_income", "20000"));
  ASSERT_TRUE(enter("ID", "married", "X"));
  ASSERT_EQ(disp("claim30300", "T1"), "X");
  ASSERT_EQ(disp("line61970", "NS428"), "");
  ASSERT_EQ(disp("line62", "NS428"), "300.00");
  EXPECT_EQ(taxFileText().find("name=\"NS428\""), std::string::npos);
  ASSERT_TRUE(writeXML(path("married.X19"))) << platform.alertsSaid();
  restart();
  ASSERT_TRUE(loadXML(path("married.X19"))) << platform.alertsSaid();
  EXPECT_EQ(disp("married", "ID"), "X");
  EXPECT_EQ(disp("line61970", "NS428"), "");
  EXPECT_EQ(disp("line62", "NS428"), "300.00");
}

// After a move to Alberta the income changes: British Columbia's forms take
// no part in the return and keep what they worked out, and a new run opens
// them exactly so (opening works nothing of them out). Chosen again, they are
// worked out from the return as it stands, the entry kept: they are then
// what a return entered for British Columbia from the start has.
TEST_F(RealForms, TheFormerProvincesFormsReopenAsSavedAndComeBackWorkedOut) {
  britishColumbian("30000");
  ASSERT_EQ(num("line26000", "T1"), 30000);
  EXPECT_EQ(num("line49", "BC428"), 1518);  // 30,000 x 5.06 %
  EXPECT_EQ(num("line58980", "BC428"), 250);
  ASSERT_TRUE(enter("ID", "dec31_province", "AB"));
  ASSERT_TRUE(enter("T4", "box14", "35000"));
  ASSERT_EQ(num("line26000", "T1"), 35000);
  EXPECT_EQ(num("col1_line1", "BC428"), 30000);
  const auto saved = britishColumbiasForms();
  const double albertaTax = num("line42800", "T1");
  ASSERT_TRUE(writeXML(path("moved.X19"))) << platform.alertsSaid();

  restart();
  ASSERT_TRUE(loadXML(path("moved.X19"))) << platform.alertsSaid();
  EXPECT_EQ(britishColumbiasForms(), saved);
  EXPECT_EQ(num("line42800", "T1"), albertaTax);

  ASSERT_TRUE(enter("ID", "dec31_province", "BC"));
  EXPECT_EQ(num("col1_line1", "BC428"), 35000);
  EXPECT_EQ(num("line49", "BC428"), 1771);  // 35,000 x 5.06 %
  EXPECT_EQ(disp("line58980_1", "BC428"), "1,000.00");
  EXPECT_EQ(num("line58980", "BC428"), 250);
  const auto cameBack = britishColumbiasForms();
  const double britishColumbiaTax = num("line42800", "T1");
  restart();
  britishColumbian("35000");
  EXPECT_EQ(britishColumbiasForms(), cameBack);
  EXPECT_EQ(num("line42800", "T1"), britishColumbiaTax);
}

// A form taking no part is put back as the file holds it, its calculated
// lines too (as an earlier run worked them out), and nothing of it is worked
// out again; a calculated value of a field this program does not know does
// not stop the file from opening.
TEST_F(RealForms, AFormTakingNoPartIsPutBackAsTheFileHoldsIt) {
  britishColumbian("30000");
  ASSERT_TRUE(enter("ID", "dec31_province", "AB"));
  std::string text = taxFileText();
  const std::string credit = "<field name=\"line58980\" type=\"1\">250.00</field>";
  const auto at = text.find(credit);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, credit.size(),
               "<field name=\"line58980\" type=\"1\">260.00</field>"
               "<field name=\"line58980_gone\" type=\"1\">5.00</field>");
  writeFile(path("earlier.X19"), text);
  restart();
  ASSERT_TRUE(loadXML(path("earlier.X19"))) << platform.alertsSaid();
  EXPECT_EQ(disp("line58980", "BC428"), "260.00");
  EXPECT_EQ(disp("line58980_1", "BC428"), "1,000.00");
  EXPECT_EQ(num("line49", "BC428"), 1518);
}

// Every schedule and slip of the catalogue, in both returns: the file the
// program writes reopens, and (after the test) every field comes back.
// LEDGER_UPDATE_FUZZ_SEEDS=1 puts the file among the fuzzer's seeds.
TEST_F(RealForms, ACoupleWithEveryFormInUseIsSavedAndReopens) {
  ASSERT_GT(fillEveryForm(), 1000);
  ASSERT_TRUE(writeXML(path("every.X19"))) << platform.alertsSaid();
  TaxFile f;
  std::string message;
  EXPECT_TRUE(readTaxFile(path("every.X19"), f, message)) << message;
  if (std::getenv("LEDGER_UPDATE_FUZZ_SEEDS"))
    std::filesystem::copy_file(path("every.X19"), seedFolder() / "couple-every-form.X19",
                               std::filesystem::copy_options::overwrite_existing);
}

// The same couple with the copies after the first holding one entry each,
// entered before the first copy is filled: a line that reads every copy of
// its form is worked out again in each copy when the first copy changes
// what it reads, so the file reopens as shown. (With every copy filled
// alike, each copy's own entries already gave its lines, and the gap stayed
// hidden.)
TEST_F(RealForms, ACoupleWhoseFirstCopiesAreFilledLastReopensAsShown) {
  ASSERT_GT(fillEveryForm(CopyFill::EarlierCopyLast), 1000);
}

// The fuzzer starts from these files; they must reach the reading of values.
TEST_F(RealForms, TheFuzzSeedsOpen) {
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(seedFolder())) {
    TaxFile f;
    std::string message;
    EXPECT_TRUE(readTaxFile(entry.path().string(), f, message)) << message;
    ++seeds;
  }
  EXPECT_GE(seeds, 3);
}

// An older file keeps Saskatchewan's count of children as an entry of
// line58209, which this year's SK428 works out from its chart of children:
// the count opens as the number entered beside the line, and the amount
// stays 2 × 6,094.
TEST_F(RealForms, AnEnteredCountOfSaskatchewanChildrenOpensWhereTheFormNowTakesIt) {
  ASSERT_TRUE(enter("ID", "dec31_province", "SK"));
  ASSERT_TRUE(enter("SK428", "line58209_1", "2"));
  ASSERT_EQ(num("line58210", "SK428"), 12188);
  ASSERT_TRUE(writeXML(path("new.X19"))) << platform.alertsSaid();
  std::string old = readFile(path("new.X19"));
  // As the older program wrote it: the count entered under the line's own
  // name, and no count worked out.
  const std::string now = "<field name=\"line58209_1\" type=\"0\">2</field><field name=\"line58209\" type=\"1\">2</field>";
  const std::size_t at = old.find(now);
  ASSERT_NE(at, std::string::npos);
  old.replace(at, now.size(), "<field name=\"line58209\" type=\"0\">2</field>");
  writeFile(path("old.X19"), old);
  restart();
  ASSERT_TRUE(loadXML(path("old.X19"))) << platform.alertsSaid();
  EXPECT_EQ(num("line58209_1", "SK428"), 2);
  EXPECT_EQ(num("line58209", "SK428"), 2);
  EXPECT_EQ(num("line58210", "SK428"), 12188);
}

// An older file keeps Schedule 5A's care expenses of a child under 18 as an
// entry of line31600_line2, which this year's schedule works out from the
// T778s and the care entered: each copy's amount opens as that copy's entry.
TEST_F(RealForms, EnteredCareExpensesOfADependantOpenInTheirOwnCopy) {
  ASSERT_TRUE(enter("ID", "dec31_province", "ON"));
  ASSERT_TRUE(enter("S5A", "chart2_first_name", "Ava"));
  copies("S5A", 2);
  ASSERT_TRUE(enter("S5A", "chart2_first_name", "Leo", 1));
  ASSERT_TRUE(enter("S5A", "line31600_line2_1", "3000", 1));
  ASSERT_TRUE(writeXML(path("new.X19"))) << platform.alertsSaid();
  std::string old = readFile(path("new.X19"));
  // As the older program wrote it: the care under the line's own name.
  const std::string worked = "<field name=\"line31600_line2\" type=\"1\">3,000.00</field>";
  const std::string entered = "<field name=\"line31600_line2_1\" type=\"0\">3,000.00</field>";
  const std::size_t at = old.find(worked + entered);
  ASSERT_NE(at, std::string::npos) << old.substr(old.find("line31600_line2"), 300);
  old.replace(at, worked.size() + entered.size(), "<field name=\"line31600_line2\" type=\"0\">3,000.00</field>");
  writeFile(path("old.X19"), old);
  restart();
  ASSERT_TRUE(loadXML(path("old.X19"))) << platform.alertsSaid();
  EXPECT_EQ(num("line31600_line2_1", "S5A", 1), 3000);
  EXPECT_EQ(num("line31600_line2", "S5A", 1), 3000);
  EXPECT_EQ(disp("line31600_line2_1", "S5A", 0), "");
}

// The fuzzer's seeds of hostile files: each is refused with its reason, but
// for the one an older program could have written, which opens. (A file
// whose fields take their type from its own document type gives them none:
// the program reads by its own, and such a file is refused naming a field.)
TEST_F(RealForms, TheHostileSeedsAreRefusedWithAReason) {
  const std::set<std::string> opening = {"unknown-empty-entries.X19"};
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(seedFolder().parent_path() / "hostile")) {
    TaxFile f;
    std::string message;
    const std::string name = entry.path().filename();
    EXPECT_EQ(readTaxFile(entry.path().string(), f, message), opening.count(name) == 1) << name << ": " << message;
    if (!opening.count(name)) {
      EXPECT_NE(message.find('\n'), std::string::npos) << name << ": " << message;
      EXPECT_LT(message.size(), 400u) << name;
    }
    ++seeds;
  }
  EXPECT_GE(seeds, 15);
}

}  // namespace
}  // namespace ledger::testing
