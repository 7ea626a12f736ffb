#include "efile/core/TaxDataTable.h"

#include <algorithm>
#include <iterator>

#include "engine/cascade/Entry.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"
#include "forms/federal/ImportEntryFields.h"

namespace ledger::taxdata {
namespace {

struct SlipKind {
  std::string_view kind;
  std::string_view form;
};

// Every slip kind the agency sends and the slip form it fills: the forms
// that keep a downloaded slip's text.
constexpr SlipKind kSlipKinds[] = {
    {"T3Slip", "T3"},         {"T4Slip", "T4"},
    {"T4ASlip", "T4A"},       {"T4AOASSlip", "T4A(OAS)"},
    {"T4APSlip", "T4A(P)"},   {"T4ESlip", "T4E"},
    {"T4RIFSlip", "T4RIF"},   {"T4RSPSlip", "T4RSP"},
    {"T5Slip", "T5"},         {"T5007Slip", "T5007"},
    {"T5008Slip", "T5008"},   {"T1204Slip", "T1204"},
    {"T2202Slip", "T2202"},   {"RC62Slip", "RC62"},
    {"RC210Slip", "RC210"},   {"RRSPContributionReceiptSlip", "RRSP(R)"},
    {"PRPPSlip", "PRPP(R)"},  {"ManitobaRentAssistSlip", "RENTASST"},
};

// The capital gains deduction of earlier years, as the agency holds it.
constexpr std::string_view kT657Lines[] = {"line15", "line16", "line17", "line18",
                                           "line19", "line20", "line21", "line22_1"};

// The import's own fields of a copy: the slip's text and the import notes.
bool importsOwn(std::string_view field) { return field == "CRATDDHTML" || field == "AFRMsg"; }

bool summaryItem(std::string_view form, std::string_view field) {
  if (importsOwn(field)) return false;
  if (form == "CARRY" || form == "LOSS") return importMayWrite(form, field);
  if (form == "T657") return std::find(std::begin(kT657Lines), std::end(kT657Lines), field) != std::end(kT657Lines);
  return false;
}

// The declared field of copy 0 of `form` in the current return.
const FieldData* declared(std::string_view form, std::string_view field) {
  Taxpayer& t = engine().current();
  const std::string name(form);
  FormBase* type = t.form(name);
  if (!type || !t.formList || t.formList->indexOf(name) < 0) return nullptr;
  t.formList->completeDeferred(name);
  const FormData* copy = type->copy(0);
  if (!copy) return nullptr;
  for (const FieldData* f : copy->fields())
    if (nameOf(f) == field) return f;
  return nullptr;
}

}  // namespace

std::string slipFormOfKind(std::string_view kind) {
  for (const SlipKind& k : kSlipKinds)
    if (k.kind == kind) return std::string(k.form);
  return {};
}

bool isSlipForm(std::string_view form) {
  return std::any_of(std::begin(kSlipKinds), std::end(kSlipKinds), [form](const SlipKind& k) { return k.form == form; });
}

std::optional<Destination> slipBoxDestination(std::string_view slipForm, std::string_view box) {
  if (!isSlipForm(slipForm) || importsOwn(box)) return std::nullopt;
  // A box is what the slip's pages let the user enter: a field on no page
  // is the program's, a calculated one is worked out.
  const FieldData* f = declared(slipForm, box);
  if (!f || pageNumOf(f) < 1 || calculatedField(*f)) return std::nullopt;
  return Destination{std::string(slipForm), std::string(box)};
}

std::optional<Destination> keyDestination(std::string_view key) {
  const std::size_t dot = key.find('.');
  if (dot == std::string_view::npos || key.find('.', dot + 1) != std::string_view::npos) return std::nullopt;
  const std::string_view form = key.substr(0, dot), field = key.substr(dot + 1);
  if (summaryItem(form, field)) {
    if (!declared(form, field)) return std::nullopt;
    return Destination{std::string(form), std::string(field)};
  }
  return slipBoxDestination(form, field);
}

std::string destinationLine(const Destination& to, int copy) {
  std::string line = to.form;
  if (copy >= 0) line += " (" + std::to_string(copy + 1) + ")";
  line += " " + to.field;
  if (const FieldData* f = declared(to.form, to.field); f && !labelOf(f).empty())
    line += " (" + std::string(labelOf(f).str()) + ")";
  return line;
}

}  // namespace ledger::taxdata
