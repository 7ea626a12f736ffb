#pragma once
// A tax-data file of every slip kind the import knows, made from the slip
// forms' own field lists: each slip carries a value in each amount box the
// user enters on its pages (its money fields that no calculation owns), so a
// file of the project's format tests the style sheet and the walk against the
// forms as they are declared, not against a list kept beside them.

#include <string>
#include <vector>

#include "engine/cascade/Entry.h"
#include "engine/field/FieldTypes.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "tests/efile/TaxDataPage.h"

namespace ledger::testing {

// The slip kinds of the page and their forms.
struct SlipKind {
  const char* kind;
  const char* form;
};
inline constexpr SlipKind kSlipKinds[] = {
    {"T3Slip", "T3"},       {"T4Slip", "T4"},       {"T4ASlip", "T4A"},       {"T4AOASSlip", "T4A(OAS)"},
    {"T4APSlip", "T4A(P)"}, {"T4ESlip", "T4E"},     {"T4RIFSlip", "T4RIF"},   {"T4RSPSlip", "T4RSP"},
    {"T5Slip", "T5"},       {"T5007Slip", "T5007"}, {"T5008Slip", "T5008"},   {"T1204Slip", "T1204"},
    {"T2202Slip", "T2202"}, {"RC62Slip", "RC62"},   {"RC210Slip", "RC210"},   {"RRSPContributionReceiptSlip", "RRSP(R)"},
    {"PRPPSlip", "PRPP(R)"}, {"ManitobaRentAssistSlip", "RENTASST"}};

// One slip of each kind whose form the return has, its amount boxes filled
// with values that differ from box to box (1.25, 2.25, ...), in declaration
// order. The forms are left as they were.
inline std::vector<TdSlip> sampleSlips() {
  std::vector<TdSlip> slips;
  Taxpayer& t = engine().current();
  int n = 0;
  for (const SlipKind& k : kSlipKinds) {
    FormBase* type = t.form(k.form);
    if (!type || !t.formList || t.formList->indexOf(k.form) < 0) continue;
    t.formList->completeDeferred(k.form);
    const FormData* copy = type->copy(0);
    if (!copy) continue;
    TdSlip slip{k.kind, {}, std::string("Issuer of ") + k.form};
    for (const FieldData* f : copy->fields())
      if (fieldTypeOf(f) == kMoney && pageNumOf(f) >= 1 && !calculatedField(*f))
        slip.fields.emplace_back(nameOf(f), format("%d.25", ++n));
    if (!slip.fields.empty()) slips.push_back(std::move(slip));
  }
  return slips;
}

}  // namespace ledger::testing
