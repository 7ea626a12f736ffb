#include "tests/support/EngineFixture.h"

#include <clocale>

#include "app/core/CoreStartup.h"
#include "engine/cascade/Entry.h"
#include "engine/field/SrcFields.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "storage/TaxFileFormat.h"

namespace ledger::testing {

namespace {
// The desktop program takes its number locale from the environment (Qt sets
// it); the engine tests do the same, so that a run under a comma-decimal
// locale proves the engine does not depend on it.
const bool kLocaleFromEnvironment = std::setlocale(LC_ALL, "") != nullptr;

// Suites that set calculated lines of the forms their forms read, as those
// lines' own sources would, or values the entry check refuses, to reach a
// case without entering everything behind it: their returns are not saved
// and reopened. A suite goes from the
// list once its tests enter the inputs instead; no suite joins it.
const char* const kSetsCalculatedLines[] = {
    "Access",
    "Appendix",
    "Callbacks",
    "ContributionLines",
    "CopySums",
    "CreditReturns",
    "DisabilitySupports",
    "Donation",
    "FedFormTest",
    "FederalChart",
    "FederalTax",
    "FiscalPeriodTest",
    "Format",
    "HeldEntries",
    "IdCheckTest",
    "IdReactionTest",
    "IdTest",
    "MedicalExpenses",
    "MedicalSupplement",
    "MultiJurisdictionTest",
    "NetfileTest",
    "PoliticalColumns",
    "PoliticalCreditOnTheReturn",
    "Propagation",
    "RC381Parts",
    "ReFileTest",
    "Refund",
    "RepaymentChart",
    "Residency",
    "RppDeduction",
    "S10SelfEmployed",
    "S11",
    "S11Claim",
    "S11Months",
    "S13Premium",
    "S2",
    "S2Couple",
    "S3",
    "S5",
    "S5A",
    "S6",
    "S6Benefit",
    "S6Couple",
    "S6Eligibility",
    "S8",
    "S8Election",
    "S8Pension",
    "S9",
    "S9Credit",
    "SfieldProvincial",
    "SfieldSituation",
    "SfieldValues",
    "SourceRowsTest",
    "SumBenefits",
    "SumChart",
    "T1032",
    "T1206",
    "T1A",
    "T1Credits",
    "T1LinesTest",
    "T2125Carried",
    "T5004",
    "T5013",
    "T691",
    "T778",
    "T778Limits",
    "TotalIncome",
    "Walk",
    "WorksheetCharts",
};

}  // namespace

bool EngineTest::setsCalculatedLines() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  if (!info) return false;
  std::string suite = info->test_suite_name();
  if (const std::size_t slash = suite.find('/'); slash != std::string::npos) suite.erase(0, slash + 1);
  for (const char* listed : kSetsCalculatedLines)
    if (suite == listed) return true;
  return false;
}

void freshEngine(ScriptedPlatform& platform, FormRegistry registry, std::optional<std::string> catalogue) {
  installLedgerCore();
  resetEngine();
  Engine& e = engine();
  e.ui = &platform;
  if (registry) e.registry = std::move(registry);
  if (catalogue) e.catalogueText = std::move(catalogue);
}

std::string EngineTest::disp(const std::string& field, const std::string& form, int copy, int ret) {
  FieldData* f = findField(field, form, std::to_string(copy), std::to_string(ret));
  return f ? dispValueOf(f) : std::string();
}

double EngineTest::num(const std::string& field, const std::string& form, int copy, int ret) {
  FieldData* f = findField(field, form, std::to_string(copy), std::to_string(ret));
  return f ? numValueOf(f) : 0;
}

void EngineTest::set(const std::string& form, const std::string& field, const std::string& value,
                     int copy, int ret) {
  // A value put straight into a calculated field, or one the entry check
  // refuses, makes a return no user could have entered: the test must say
  // why it is not one to save and reopen (TearDown).
  FieldData* found = findField(field, form, std::to_string(copy), std::to_string(ret));
  if (!found) ADD_FAILURE() << "set(): no field " << form << "+" << field << " (copy " << copy << ", return " << ret << ")";
  if (FieldData* f = found; f && noEntry_.empty()) {
    const std::string where = form + "+" + field + " (copy " + std::to_string(copy) + ", return " +
                              std::to_string(ret) + ")";
    if (calculatedField(*f))
      noEntry_ = "writes into the calculated field " + where;
    else if (pageNumOf(f) != 0 && !valueRefusal(value, fieldTypeOf(f), fieldSubTypeOf(f),
                                              sourcesOf(f).srcField.size(), isSpouseField(f),
                                              engine().taxpayerNumber)
                                     .empty())
      noEntry_ = "stores \"" + value + "\", which the entry check refuses, into " + where;
  }
  setFieldValue(value, field, form, std::to_string(copy), std::to_string(ret));
}

bool EngineTest::enter(const std::string& form, const std::string& field, const std::string& value,
                       int copy, int ret) {
  use(form, ret);
  FieldData* f = findField(field, form, std::to_string(copy), std::to_string(ret));
  if (!f) {
    ADD_FAILURE() << "no field " << form << "+" << field;
    return false;
  }
  return enterValue(*f, value).accepted;
}

void EngineTest::TearDown() {
  if (reopenCheck && !HasFailure()) {
    if (noEntry_.empty())
      expectReopensAsSaved();
    else if (!setsCalculatedLines())
      ADD_FAILURE() << "The test " << noEntry_
                    << ": no user can make that return, so it is not saved and reopened. Enter the amounts "
                       "the field is worked out from, or turn the check off with the reason (noReopenCheck).";
  }
  engine().ui = nullptr;
}

void EngineTest::noReopenCheck(const char* why) {
  EXPECT_TRUE(why && *why) << "a test that is not saved and reopened says why";
  reopenCheck = false;
}

void EngineTest::use(const std::string& form, int ret) {
  Taxpayer& t = engine().taxpayer(ret);
  if (FormBase* type = t.form(form); type && type->internalField) t.addForm(form);
}

void EngineTest::copies(const std::string& form, std::size_t count, int ret) {
  use(form, ret);
  Taxpayer& t = engine().taxpayer(ret);
  FormBase* type = t.form(form);
  ASSERT_NE(type, nullptr) << form;
  // One addition a copy; the guard stops a form that refuses to add one.
  for (std::size_t guard = 0; type->formDatas.size() < count && guard <= count; ++guard) t.addForm(form);
  ASSERT_EQ(type->formDatas.size(), count) << form;
}

}  // namespace ledger::testing
