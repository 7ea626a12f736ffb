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
// Compared with a strict less-than, so a move that is exactly 40 km closer still counts.
constexpr double kMinimumDistance = 40;     // km closer to the new work or school
// Checked in form_validate against the typed text; an entry of exactly 5,000 passes.
constexpr double kVacantHomeLimit = 5000;   // line 12
}  // namespace

class FormT1_M : public FormData {
 public:
  void add_fields() override;
  void add_internal_fields() override;
  bool form_validate(FieldData& field) override;
  int printNum() override;
  // The pair of boxes is passed by name together with the changed field, whichever field that is;
  // nothing is filtered here.
  void Form_Change(FieldData& field) override { optionBox("employed", "study", field); }
  const MethodTable& methods() const override;

  // The three identity fields are copied from the ID form as text. For the SIN this matters:
  // passing it through a number would drop a leading zero.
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
    // The field names are built from the line number, "line4" to "line18", so all fifteen must
    // exist under exactly these names in kFields. The same fifteen are listed as sources of line19
    // in kCalcs; a cost line added to the sum has to be added there as well, or a change to it
    // would not recalculate the total.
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
    // A field that isn't found counts as 0 km. For distance_line3 that is below the minimum, so
    // both the claim and the carry-forward become 0.
    const FieldData* f = field(name);
    return f ? leadingNumber(valueOf(f)) : 0;
  }
};

namespace {

// Declared in every case: the two lines other forms add up over the moves.
const FieldSpec kSummedFields[] = {
    {"line23", kMoney, 0, "2", 2, nullptr, "23 Allowable moving expenses"},
    {"carryForward", kMoney, 0, "2", 2, nullptr, "Moving expenses to carry forward"},
};

// Entered and calculated fields stand side by side here; those named in kCalcs are calculated, the
// others have no method in this form. Names are used as plain strings by the methods, by kCalcs
// and by form_validate, so renaming a field means changing it in all those places.
const FieldSpec kFields[] = {
    rows::taxYear("tax_year", 1),
    {"last_name", kText, 0, nullptr, 1, nullptr, "Last name"},
    {"first_name", kText, 0, nullptr, 1, nullptr, "First name"},
    {"SIN", kText, 0, nullptr, 1, nullptr, "Social insurance number"},
    {"old_address", kText, 0, nullptr, 1, nullptr, "Old residence: address"},
    {"old_city", kText, 0, nullptr, 1, nullptr, "Old residence: city"},
    {"old_province", kText, 0, nullptr, 1, nullptr, "Old residence: province or territory"},
    {"old_postal_code", kText, 0, nullptr, 1, nullptr, "Old residence: postal code"},
    {"old_country", kText, 0, nullptr, 1, nullptr, "Old residence: country"},
    {"new_address", kText, 0, nullptr, 1, nullptr, "New residence: address"},
    {"new_city", kText, 0, nullptr, 1, nullptr, "New residence: city"},
    {"new_province", kText, 0, nullptr, 1, nullptr, "New residence: province or territory"},
    {"new_postal_code", kText, 0, nullptr, 1, nullptr, "New residence: postal code"},
    {"new_country", kText, 0, nullptr, 1, nullptr, "New residence: country"},
    {"move_year", kText, 0, nullptr, 1, nullptr, "Date of move: year"},
    {"move_month", kText, 0, nullptr, 1, nullptr, "Date of move: month"},
    {"move_day", kText, 0, nullptr, 1, nullptr, "Date of move: day"},
    {"start_year", kText, 0, nullptr, 1, nullptr, "Start of work or studies: year"},
    {"start_month", kText, 0, nullptr, 1, nullptr, "Start of work or studies: month"},
    {"start_day", kText, 0, nullptr, 1, nullptr, "Start of work or studies: day"},
    {"employed", kText, 0, nullptr, 1, nullptr, "Moved to work or run a business"},
    {"study", kText, 0, nullptr, 1, nullptr, "Moved to study full time"},
    {"employer_name", kText, 0, nullptr, 1, nullptr, "Employer, business or school: name"},
    {"employer_address", kText, 0, nullptr, 1, nullptr, "Employer, business or school: address"},
    {"employer_city", kText, 0, nullptr, 1, nullptr, "Employer, business or school: city"},
    {"employer_province", kText, 0, nullptr, 1, nullptr, "Employer, business or school: province or territory"},
    {"employer_postal_code", kText, 0, nullptr, 1, nullptr, "Employer, business or school: postal code"},
    {"employer_country", kText, 0, nullptr, 1, nullptr, "Employer, business or school: country"},
    {"distance_line1", kNumber, 0, nullptr, 1, nullptr, "1 Distance from old residence to new work or school (km)"},
    {"distance_line2", kNumber, 0, nullptr, 1, nullptr, "2 Distance from new residence to new work or school (km)"},
    {"distance_line3", kNumber, 0, nullptr, 1, nullptr, "3 Line 1 minus line 2 (km)"},

    {"line4", kMoney, 0, nullptr, 2, nullptr, "4 Transportation and storage costs"},
    {"line5", kMoney, 0, nullptr, 2, nullptr, "5 Travel expenses: vehicle"},
    {"line6", kMoney, 0, nullptr, 2, nullptr, "6 Travel expenses: accommodation"},
    {"line7", kMoney, 0, nullptr, 2, nullptr, "7 Travel expenses: meals"},
    {"line8", kMoney, 0, nullptr, 2, nullptr, "8 Temporary living expenses: accommodation (maximum 15 days)"},
    {"line9", kMoney, 0, nullptr, 2, nullptr, "9 Temporary living expenses: meals (maximum 15 days)"},
    {"line10", kMoney, 0, nullptr, 2, nullptr, "10 Cost of cancelling the lease of the old residence"},
    {"line11", kMoney, 0, nullptr, 2, nullptr, "11 Incidental costs of the move"},
    {"line12", kMoney, 0, nullptr, 2, nullptr, "12 Cost of maintaining the old residence while vacant (maximum $5,000)"},
    {"line13", kMoney, 0, nullptr, 2, nullptr, "13 Selling the old residence: advertising, notary or legal fees, commission"},
    {"line14", kMoney, 0, nullptr, 2, nullptr, "14 Selling the old residence: mortgage penalty"},
    {"line15", kMoney, 0, nullptr, 2, nullptr, "15 Selling the old residence: other selling costs"},
    {"line16", kMoney, 0, nullptr, 2, nullptr, "16 Purchase of the new residence: legal or notary fees and taxes"},
    {"line17", kMoney, 0, nullptr, 2, nullptr, "17 Replacing documents and utility connections"},
    {"line18", kMoney, 0, nullptr, 2, nullptr, "18 Other moving costs"},
    {"line19", kMoney, 0, nullptr, 2, nullptr, "19 Total moving expenses: lines 4 to 18"},
    {"line20", kMoney, 0, nullptr, 2, nullptr, "20 Reimbursements or allowances received"},
    {"line21", kMoney, 0, nullptr, 2, nullptr, "21 Line 19 minus line 20"},
    {"line22", kMoney, 0, nullptr, 2, nullptr, "22 Net eligible income earned at the new work location"},
    {"name_of_mover", kText, 0, nullptr, 2, nullptr, "Name of the moving company"},
    {"number_of_household_members", kNumber, 0, nullptr, 2, nullptr, "Number of household members"},
    {"method_of_travel", kText, 0, nullptr, 2, nullptr, "Method of travel"},
    {"number_of_kilometres", kNumber, 0, nullptr, 2, nullptr, "Number of kilometres driven"},
    {"number_of_nights_travelling", kNumber, 0, nullptr, 2, nullptr, "Nights travelling"},
    {"number_of_days_travelling", kNumber, 0, nullptr, 2, nullptr, "Days travelling"},
    {"number_of_nights_living", kNumber, 0, nullptr, 2, nullptr, "Nights of temporary living"},
    {"number_of_days_living", kNumber, 0, nullptr, 2, nullptr, "Days of temporary living"},
    {"incidental_cost", kText, 0, nullptr, 2, nullptr, "Incidental costs: description"},
    {"selling_price", kMoney, 0, nullptr, 2, nullptr, "Selling price of the old residence"},
    {"other_selling_cost", kText, 0, nullptr, 2, nullptr, "Other selling costs: description"},
    {"purchase_price", kMoney, 0, nullptr, 2, nullptr, "Purchase price of the new residence"},
};

// Each entry gives the field, its method and the sources whose change recalculates it; "ID+SIN"
// means field SIN of form ID. The sources must cover what the method reads, which is why line23
// and carryForward list distance_line3 beside the two amounts.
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

// The base class declares its own fields first, then the two summed ones follow. The rest of the
// page is declared separately in add_internal_fields.
void FormT1_M::add_fields() {
  FormData::add_fields();
  declare(kSummedFields);
}

void FormT1_M::add_internal_fields() { declare(kFields); }

bool FormT1_M::form_validate(FieldData& f) {
  if (nameOf(f) == "line12") {
    // A local copy is stripped of group separators and dollar signs so that the whole number can
    // be read. With a comma as separator, "$5,200" becomes "5200", which is over the limit; left
    // in place, the signs could cut the number short.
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
  // Built once, on the first call, and shared by all copies of the form. Returning a reference is
  // sound because the static table lives until the program ends.
  static const MethodTable t = methodsOf<FormT1_M>(kCalcs);
  return t;
}

class FormT1_Ms : public FormTypeOf<FormT1_M> {
 public:
  FormT1_Ms() : FormTypeOf("T1-M", "", true) {}
  void init() override {
    // The base class is initialised first, so the alias set afterwards stands whatever the base
    // puts there.
    FormBase::init();
    formAlias = "Move";
  }
  // Uses the same kCalcs table as methods(), so the declared sources and the methods they trigger
  // can't drift apart.
  void add_internal_srcs() override { declareSources<FormT1_M>(*this, kCalcs); }
};

LEDGER_FORM_FACTORY(FormT1_Ms)

}  // namespace ledger
