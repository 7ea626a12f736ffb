/*
 * Connects the interview's callbacks to the engine: the current return, its flags, its current
 * page and the form copy that page works on. A missing copy or field reads as an absent Value, so
 * callers can test it without checking pointers. Writes go two ways: flags are set directly on a
 * return, while field entries pass through enterOnPage and the engine's entry checks. markField,
 * boxTicked and record write only when mayWrite is set, so a page can be tested without changing
 * the return.
 */
#include "interview/model/CallbackSupport.h"

#include "engine/cascade/Access.h"
#include "engine/cascade/Entry.h"
#include "engine/model/EditorHooks.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"
#include "interview/model/InterviewFlags.h"
#include "interview/model/InterviewPages.h"
#include "interview/model/InterviewSession.h"
#include "interview/model/InterviewTables.h"

namespace ledger::interview::cb {

bool flagOf(int ret, std::string_view name) {
  Engine& e = engine();
  // Checked before taxpayer(ret) is reached: with a single return loaded, asking for return 1
  // answers false.
  if (ret < 0 || ret >= static_cast<int>(e.taxpayers.size())) return false;
  InterviewFlags* f = e.taxpayer(ret).interviewFlags(std::string(name));
  return f && f->flag;
}

bool flag(std::string_view name) {
  // A couple's one answer stands for both returns, whichever of them holds it.
  if (couple() && coupleAnswer(name)) return flagOf(0, name) || flagOf(1, name);
  return flagOf(engine().currTaxpayer, name);
}

void writeFlag(int ret, std::string_view name, bool value) {
  Engine& e = engine();
  if (ret < 0 || ret >= static_cast<int>(e.taxpayers.size())) return;
  if (InterviewFlags* f = e.taxpayer(ret).interviewFlags(std::string(name))) f->flag = value;
}

bool couple() { return engine().taxpayerNumber == 2; }
int currentReturn() { return engine().currTaxpayer; }

InterviewPages* currentPage() {
  InterviewPages* root = engine().current().interviewPages.get();
  return root ? root->currPage : nullptr;
}

FormData* pageCopy() {
  InterviewPages* page = currentPage();
  if (!page || page->formName.empty()) return nullptr;
  FormBase* type = engine().current().form(page->formName);
  return type ? type->copy(static_cast<std::size_t>(formIndexOrFirst())) : nullptr;
}

Value fieldOf(const std::string& field, const std::string& form, int copy) {
  return getFieldValue(field, form, std::to_string(copy), std::to_string(engine().currTaxpayer));
}

Value copyField(const FormData* copy, const std::string& field) {
  if (!copy) return Value();
  FieldData* f = copy->field(field);
  return f ? fieldValueOf(f) : Value();
}

// A number counts as filled whatever its amount, so a numeric 0 is filled here but fails nonZero.
bool filled(const Value& v) {
  if (v.absent()) return false;
  return v.isNumber() || !v.text().empty();
}
bool nonZero(const Value& v) { return v.num() != 0; }

// Zero gives an empty text inside the optional, which is still an answer and not the same as no
// value.
std::optional<std::string> money(double amount) {
  if (amount == 0) return std::string();
  return formatNumber(amount, 2);
}

bool enterOnPage(FieldData& field, const std::string& text) {
  // The form's checks and reaction find their copy through the editor's
  // copy index.
  Engine& e = engine();
  // The editor's own copy index is put back after the entry, accepted or refused; currPageIndex is
  // left at 1.
  const int kept = e.currCopy;
  e.currCopy = formIndexOrFirst();
  session().currPageIndex = 1;
  const bool accepted = enterValue(field, text).accepted;
  e.currCopy = kept;
  session().currPageIndex = 1;
  if (editorHooks().restoreValue) editorHooks().restoreValue();
  return accepted;
}

bool markField(const CallArg& arg, bool shown, const char* marker) {
  FormData* copy = pageCopy();
  FieldData* field = copy ? copy->field(marker) : nullptr;
  const bool ticked = field && !valueOf(field).empty();
  // Only a shown page with an existing, unticked marker gets past this line, so walking over the
  // page again does not enter the marker twice.
  if (!shown || ticked || !arg.mayWrite || !field) return shown;
  enterOnPage(*field, "X");
  return true;
}

bool boxTicked(const CallArg& arg, const char* flagName, const char* box) {
  FormData* copy = pageCopy();
  const FieldData* field = copy ? copy->field(box) : nullptr;
  if (!field) return flag(flagName);
  const bool ticked = !valueOf(field).empty();
  // An unticked box is recorded too, so clearing it clears the flag on the next forward step.
  if (arg.mayWrite) writeFlag(engine().currTaxpayer, flagName, ticked);
  return ticked;
}

bool record(const CallArg& arg, std::initializer_list<Recorded> pairs) {
  if (!arg.mayWrite) return true;
  FormData* copy = pageCopy();
  for (const Recorded& r : pairs) {
    const std::string text = copyField(copy, r.field).text();
    // A field holding "False" sets the flag when isTrue is off, since any text counts, and clears
    // it when isTrue is on.
    writeFlag(engine().currTaxpayer, r.flag, r.isTrue ? text == "True" : !text.empty());
  }
  return true;
}

bool useFirstForm(const std::string& form) {
  formlist* list = engine().current().formList.get();
  if (!list) return false;
  for (int i = 0; i < list->iFormcount; ++i) {
    // Items already in use are skipped, so each call takes one more: with two unused items of a
    // form, the third call answers false.
    if (list->getForm(i) != form || list->getFormUsed(i)) continue;
    list->setFormUsed(i, true);
    return true;
  }
  return false;
}

}  // namespace ledger::interview::cb
