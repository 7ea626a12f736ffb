// Form "T1-M": moving expenses, one copy per move. A move counts when the new
// home is at least 40 km closer to the new work or school; what the eligible
// income of the year cannot absorb is carried forward.
#include <algorithm>

#include "engine/cascade/CalcReads.h"
#include "engine/cascade/OptionBoxes.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormFrame.h"
#include "engine/model/Helpers.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"

namespace ledger {

namespace {
constexpr double kMinimumDistance = 40;     // km closer to the new work or school
constexpr double kVacantHomeLimit = 5000;   // line 12
}  // namespace

class FormT1_M : public FormData {
 public:
  void add_fields() override;
  void add_internal_fields() override;
  bool form_validate(FieldData& field) override;
  int printNum() override;
  void Form_Change(FieldData& field) override { optionBox("employed", "study", field); }
  const MethodTable& methods() const override;

  void first_name_cal() { storeText(fieldValue("first_name", "ID").text()); }
  void last_name_cal() { storeText(fieldValue("last_name", "ID").text()); }
  void SIN_cal() { storeText(fieldValue("SIN", "ID").text()); }

  // Line 3: how much closer the new home is, from the distances as entered
  // (whole kilometres on the page, but 39.6 km is not 40).
  void distance_line3_cal() {
    store(std::max(0.0, distance("distance_line1") - distance("distance_line2")));
  }
  // Line 19: lines 4 to 18.
  void line19_cal() {
    double total = 0;
    for (int line = 4; line <= 18; ++line) total += fieldValue(format("line%d", line)).num();
    store(total);
  }
  // Line 21: line 19 minus the reimbursement of line 20.
  void line21_cal() { store(std::max(0.0, fieldNumber("line19") - fieldNumber("line20"))); }
  // Line 23: the claim, at most the eligible income of line 22.
  void line23_cal() {
    if (distance("distance_line3") < kMinimumDistance)
      storeText("0");
    else
      store(std::min(fieldNumber("line21"), fieldNumber("line22")));
  }
  // What line 22 could not absorb, for next year.
  void carryForward_cal() {
    if (distance("distance_line3") < kMinimumDistance)
      storeText("0");
    else
      store(std::max(0.0, fieldNumber("line21") - fieldNumber("line22")));
  }

 private:
  // A distance of this copy as entered or stored, before the page's rounding
  // to whole kilometres.
  double distance(const char* name) const {
    const FieldData* f = field(name);
    return f ? leadingNumber(valueOf(f)) : 0;
  }
};

namespace {

using rows::money;
using rows::number;
using rows::text;

// Declared in every case: the two lines other forms add up over the moves.
const FieldSpec kSummedFields[] = {
    {"line23", kMoney, 0, "2", 2, nullptr, "23 Allowable moving expenses"},
    {"carryForward", kMoney, 0, "2", 2, nullptr, "Moving expenses to carry forward"},
};

const FieldSpec kFields[] = {
    text("tax_year", 1, "Tax year"),
    text("last_name", 1, "Last name"),
    text("first_name", 1, "First name"),
    text("SIN", 1, "Social insurance number"),
    text("old_address", 1, "Old residence: address"),
    text("old_city", 1, "Old residence: city"),
    text("old_province", 1, "Old residence: province or territory"),
    text("old_postal_code", 1, "Old residence: postal code"),
    text("old_country", 1, "Old residence: country"),
    text("new_address", 1, "New residence: address"),
    text("new_city", 1, "New residence: city"),
    text("new_province", 1, "New residence: province or territory"),
    text("new_postal_code", 1, "New residence: postal code"),
    text("new_country", 1, "New residence: country"),
    text("move_year", 1, "Date of move: year"),
    text("move_month", 1, "Date of move: month"),
    text("move_day", 1, "Date of move: day"),
    text("start_year", 1, "Start of work or studies: year"),
    text("start_month", 1, "Start of work or studies: month"),
    text("start_day", 1, "Start of work or studies: day"),
    text("employed", 1, "Moved to work or run a business"),
    text("study", 1, "Moved to study full time"),
    text("employer_name", 1, "Employer, business or school: name"),
    text("employer_address", 1, "Employer, business or school: address"),
    text("employer_city", 1, "Employer, business or school: city"),
    text("employer_province", 1, "Employer, business or school: province or territory"),
    text("employer_postal_code", 1, "Employer, business or school: postal code"),
    text("employer_country", 1, "Employer, business or school: country"),
    number("distance_line1", 1, "1 Distance from old residence to new work or school (km)"),
    number("distance_line2", 1, "2 Distance from new residence to new work or school (km)"),
    number("distance_line3", 1, "3 Line 1 minus line 2 (km)"),

    money("line4", 2, "4 Transportation and storage costs"),
    money("line5", 2, "5 Travel expenses: vehicle"),
    money("line6", 2, "6 Travel expenses: accommodation"),
    money("line7", 2, "7 Travel expenses: meals"),
    money("line8", 2, "8 Temporary living expenses: accommodation (maximum 15 days)"),
    money("line9", 2, "9 Temporary living expenses: meals (maximum 15 days)"),
    money("line10", 2, "10 Cost of cancelling the lease of the old residence"),
    money("line11", 2, "11 Incidental costs of the move"),
    money("line12", 2, "12 Cost of maintaining the old residence while vacant (maximum $5,000)"),
    money("line13", 2, "13 Selling the old residence: advertising, notary or legal fees, commission"),
    money("line14", 2, "14 Selling the old residence: mortgage penalty"),
    money("line15", 2, "15 Selling the old residence: other selling costs"),
    money("line16", 2, "16 Purchase of the new residence: legal or notary fees and taxes"),
    money("line17", 2, "17 Replacing documents and utility connections"),
    money("line18", 2, "18 Other moving costs"),
    money("line19", 2, "19 Total moving expenses: lines 4 to 18"),
    money("line20", 2, "20 Reimbursements or allowances received"),
    money("line21", 2, "21 Line 19 minus line 20"),
    money("line22", 2, "22 Net eligible income earned at the new work location"),
    text("name_of_mover", 2, "Name of the moving company"),
    number("number_of_household_members", 2, "Number of household members"),
    text("method_of_travel", 2, "Method of travel"),
    number("number_of_kilometres", 2, "Number of kilometres driven"),
    number("number_of_nights_travelling", 2, "Nights travelling"),
    number("number_of_days_travelling", 2, "Days travelling"),
    number("number_of_nights_living", 2, "Nights of temporary living"),
    number("number_of_days_living", 2, "Days of temporary living"),
    text("incidental_cost", 2, "Incidental costs: description"),
    money("selling_price", 2, "Selling price of the old residence"),
    text("other_selling_cost", 2, "Other selling costs: description"),
    money("purchase_price", 2, "Purchase price of the new residence"),
};

const Calc<FormT1_M> kCalcs[] = {
    {"first_name", &FormT1_M::first_name_cal, {"ID+first_name"}},
    {"last_name", &FormT1_M::last_name_cal, {"ID+last_name"}},
    {"SIN", &FormT1_M::SIN_cal, {"ID+SIN"}},
    {"distance_line3", &FormT1_M::distance_line3_cal, {"distance_line1", "distance_line2"}},
    {"line19", &FormT1_M::line19_cal,
     {"line4", "line5", "line6", "line7", "line8", "line9", "line10", "line11", "line12", "line13",
      "line14", "line15", "line16", "line17", "line18"}},
    {"line21", &FormT1_M::line21_cal, {"line19", "line20"}},
    {"line23", &FormT1_M::line23_cal, {"distance_line3", "line21", "line22"}},
    {"carryForward", &FormT1_M::carryForward_cal, {"line21", "line22", "distance_line3"}},
};

}  // namespace

void FormT1_M::add_fields() {
  FormData::add_fields();
  declare(kSummedFields);
}

void FormT1_M::add_internal_fields() { declare(kFields); }

bool FormT1_M::form_validate(FieldData& f) {
  if (nameOf(f) == "line12") {
    std::string entry = checkedEntry();
    std::erase(entry, groupSeparator());
    std::erase(entry, '$');
    if (leadingNumber(entry) > kVacantHomeLimit) {
      setMsgBox("Line 12 can't be more than $5,000.");
      return false;
    }
  }
  return true;
}

int FormT1_M::printNum() {
  const FieldData* claim = field("line23");
  return claim && numValueOf(claim) != 0 ? 0 : -1;
}

const MethodTable& FormT1_M::methods() const {
  static const MethodTable t = methodsOf<FormT1_M>(kCalcs);
  return t;
}

class FormT1_Ms : public FormTypeOf<FormT1_M> {
 public:
  FormT1_Ms() : FormTypeOf("T1-M", "", true) {}
  void init() override {
    FormBase::init();
    formAlias = "Move";
  }
  void add_internal_srcs() override { declareSources<FormT1_M>(*this, kCalcs); }
};

LEDGER_FORM_FACTORY(FormT1_Ms)

}  // namespace ledger
