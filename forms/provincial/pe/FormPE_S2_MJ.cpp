// Form PE(S2)MJ, the Prince Edward Island amounts transferred from the spouse
// or common-law partner on a multiple-jurisdiction return: the island's
// schedule on lines 1 to 9, with its mark `spouse_not_PE`. A resident of the
// island takes the spouse's amounts from the spouse's PE428 and PE(S11) and
// is held to the island's limits; any other taxpayer takes them from the
// spouse's federal lines (the T1, the spouse's own federal credit amounts,
// and the tuition transfer of the federal schedule 11 within that of the
// schedule 11 of the province of residence) and the spouse's PE428MJ, with
// no limit on the age and disability amounts. Line 9 goes to T2203's line
// 56440.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/cascade/Access.h"
#include "engine/cascade/CalcReads.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "forms/Registry.h"
#include "forms/common/TuitionTransfer.h"
#include "forms/common/OwnCreditAmounts.h"
#include "forms/provincial/common/ProvincialForm.h"
#include "forms/provincial/common/Schedule2_428.h"
#include "forms/provincial/pe/PrinceEdwardIslandS2.h"

namespace ledger {

using namespace prov;

namespace {

constexpr char kFormNumber[] = "9402-S2";

const Schedule2MJ kMJ{
    .lines = kLinesFromOne,
    .blockCredits = {},
    .blockAge = "line30100",
    .blockForm = "T1",
    .blockDisability = "line31600",
    .tax = "line11",
    .keepsZero = "line6",
};

constexpr auto princeEdwardIslandS2MJ = &schedule2MJOf<&princeEdwardIslandS2, kFormNumber, kMJ>;

// The provinces of residence whose schedule 11 holds the spouse's provincial
// tuition transfer; any other has none to read.
constexpr std::array<const char*, 9> kWithSchedule11 = {"AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "YT"};

double amount(const std::string& field, const std::string& form = {}) { return fieldValue(field, form).num(); }

}  // namespace

class FormPE_S2_MJ : public DeferredCopy<FormPE_S2_MJ, PrinceEdwardIslandS2> {
 public:
  FormPE_S2_MJ() : DeferredCopy(princeEdwardIslandS2MJ()) {}

  static FieldList buildResults() {
    FieldList f;
    FormSchedule2_428::addResultFields(princeEdwardIslandS2MJ(), f);
    return f;
  }
  static FieldList buildFields() {
    FieldList f;
    f.text("spouse_not_PE", 1, "Your spouse or common-law partner was not a resident of Prince Edward Island");
    FormSchedule2_428::addWorkingFields(princeEdwardIslandS2MJ(), f);
    return f;
  }
  static CalcList buildCalcs() {
    const Schedule2_428& s = princeEdwardIslandS2MJ();
    CalcList c;
    FormSchedule2_428::addCalcs(s, c);
    c.add("line2", &FormPE_S2_MJ::pension_cal, {"S2+line35500", "spouse_not_PE"});
    std::vector<std::string> tuition{"ID+dec31_province_internal", "PE(S11)+line59200_1", "PE(S11)+line59200"};
    for (const char* code : kWithSchedule11)
      for (const char* line : {"line59200_1", "line59200"}) tuition.push_back(sourceKey(code + std::string("(S11)"), line));
    tuition.insert(tuition.end(), {"S11+line32700_1", "S11+line32700"});
    c.add("line4", &FormPE_S2_MJ::tuition_cal, tuition);
    std::vector<std::string> credits{"ID+dec31_province_internal"};
    for (const char* line : kMJ.residentCredits) credits.push_back(sourceKey("PE428", line));
    for (const std::string& source : ownCreditSources())
      if (std::find(credits.begin(), credits.end(), source) == credits.end()) credits.push_back(source);
    c.add("line7", &FormPE_S2_MJ::credits_cal, credits);
    return c;
  }

  // Off the island, the spouse's federal transfer (unless the spouse's
  // schedule 11 designates a parent or grandparent), within the provincial
  // transfer of the schedule 11 of the province of residence; a resident of
  // Quebec has no such schedule here and takes the federal amount, and a
  // residence with no schedule 11 to read transfers nothing.
  void tuition_cal() {
    const std::string& province = residenceProvince();
    if (residentBranch()) {
      line59090_cal();
      return;
    }
    if (province.empty()) {
      storeWhole(0);
      return;
    }
    const double federal = tuition::goesToSpouse("line32700_1", "S11") ? amount("line32700", "S11") : 0;
    if (province == "QC") {
      store(federal);
      return;
    }
    double provincial = 0;
    if (std::find_if(kWithSchedule11.begin(), kWithSchedule11.end(),
                     [&](const char* code) { return province == code; }) != kWithSchedule11.end()) {
      const std::string s11 = province + "(S11)";
      if (tuition::goesToSpouse("line59200_1", s11)) provincial = amount("line59200", s11);
    }
    store(std::min(provincial, federal));
  }

  // Off the island, the spouse's own federal credit amounts.
  void credits_cal() {
    if (residentBranch())
      FormSchedule2_428::credits_cal();
    else
      store(ownCreditAmounts());
  }
};

class FormPE_S2_MJs : public DeferredType<FormPE_S2_MJ> {
 public:
  FormPE_S2_MJs() : DeferredType("PE(S2)MJ", kFormNumber) {}
};

LEDGER_FORM_FACTORY(FormPE_S2_MJs)

}  // namespace ledger
