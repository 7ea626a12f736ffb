/*
 * Turns the findings of review checks into numbered rows and carries out what the user does with
 * them. An adder builds a FieldKey, drops duplicates, stores the key in jumps and places a row
 * that carries the matching item number. Ticks are kept in the reviewed return under the first
 * paragraph of the row's text, so a later run can restore them. done() turns the ticks into the
 * return's marks, and gotoSource() follows an item number back through jumps to a live field. The
 * list, the check scope and the editor hooks are single shared objects, while item counters live
 * in the workbook.
 */
#include "review/core/ReviewList.h"

#include <set>

#include "engine/cascade/Access.h"
#include "engine/field/SrcFields.h"
#include "engine/model/Couple.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "interview/model/InterviewPages.h"
#include "review/core/ReviewChecks.h"
#include "review/core/ReviewEditor.h"
#include "review/core/ReviewRun.h"
#include "storage/WorkBook.h"

namespace ledger::review {

namespace {

// resetReview() replaces the object in this slot, so a reference taken from reviewList() before a
// reset must not be used after it.
std::unique_ptr<ReviewList>& listSlot() {
  static auto list = std::make_unique<ReviewList>();
  return list;
}

// Gives nullptr before the first run (reviewedReturn is -1) and when the index lies beyond the
// returns now held, so callers must test the result.
Taxpayer* reviewedTaxpayer(const ReviewList& list) {
  Engine& e = engine();
  if (list.reviewedReturn < 0 || list.reviewedReturn >= static_cast<int>(e.taxpayers.size()))
    return nullptr;
  return &e.taxpayer(list.reviewedReturn);
}

bool validRow(const ReviewList& list, int row) {
  return row >= 0 && row < static_cast<int>(list.rows.size());
}

// What the check running now has listed: one check never lists the same
// text on the same field twice.
struct CheckScope {
  bool open = false;
  std::set<std::string> listed;
};

CheckScope& scope() {
  static CheckScope s;
  return s;
}

// Asking also records: the first call for an item answers false and stores it, the second answers
// true. The kind is part of the id, so the same text on the same field can stand once as an Error
// and once as a Review. Outside beginCheck() and endCheck() nothing is held back.
bool listedByThisCheck(const std::string& message, int isError, const FieldKey& key) {
  CheckScope& s = scope();
  if (!s.open) return false;
  std::string id = (isError == kError ? "E|" : isError == kMailNotice ? "M|" : "R|") + key.form + "|" + key.field + "|" + std::to_string(key.copy) + "|" + message;
  return !s.listed.insert(std::move(id)).second;
}

// The adder's common part: the jump key, the item number and the row.
void addItem(const std::string& message, int isError, FieldKey key) {
  // The duplicate test comes before any counter moves, so a dropped item leaves no gap in the
  // numbers.
  if (listedByThisCheck(message, isError, key)) return;
  WorkBook& wb = thisWorkBook();
  ReviewList& list = reviewList();
  // The key and the item number must grow together: item 1 has its key at jumps[0], item 7 at
  // jumps[6]. gotoSource() relies on this.
  list.jumps.push_back(std::move(key));
  const int item = ++wb.reviewIndex;
  if (isError == kError) {
    list.addReviewList(message, "Error", item);
    ++wb.errorNum;
    return;
  }
  const int row = list.addReviewList(message + kReviewSuffix, "Review", item);
  ReviewRow& added = list.rows[static_cast<std::size_t>(row)];
  added.mailNotice = isError == kMailNotice;
  // The tick is looked up by the message without its suffix. The suffix starts with a blank line,
  // so tick() gets the same key from the full row text.
  if (Taxpayer* t = reviewedTaxpayer(list)) added.ticked = t->reviewedList.count(firstParagraph(message)) > 0;
  ++wb.reviewNum;
}

FieldKey keyOf(const std::string& field, const std::string& form, int copyNumber) {
  // Copy numbers 0 and 1 both give index 0, and 3 gives index 2.
  FieldKey key{engine().currTaxpayer, form, copyNumber > 0 ? copyNumber - 1 : 0, field};
  if (FormBase* type = findForm(form, key.ret)) key.copyMade = type->copy(static_cast<std::size_t>(key.copy));
  return key;
}

// The filing-field pass lists each form, field and copy once per run.
bool firstTime(const FieldKey& key) {
  // For the first copy of a field the guard reads like "ID+entry_month+0". The message is not part
  // of it, so a second, different message on that field is dropped as well.
  std::string guard = key.form + "+" + key.field + "+" + std::to_string(key.copy);
  auto& added = thisWorkBook().added_review_fields;
  if (added.count(guard)) return false;
  added.emplace(std::move(guard), key.field);
  return true;
}

}  // namespace

ReviewList& reviewList() { return *listSlot(); }

// The range test guards the two-element array; any other return number answers false.
bool mailedOnly(int ret) { return (ret == 0 || ret == 1) && reviewList().mailOnly[ret]; }

void beginCheck() {
  scope().open = true;
  scope().listed.clear();
}

void endCheck() {
  scope().open = false;
  scope().listed.clear();
}

// The editor hooks go back to empty too, so they must be installed again after a reset.
void resetReview() {
  listSlot() = std::make_unique<ReviewList>();
  reviewEditor() = ReviewEditor{};
}

ReviewEditor& reviewEditor() {
  static ReviewEditor editor;
  return editor;
}

FieldData* resolve(const FieldKey& key) {
  FormBase* type = findForm(key.form, key.ret);
  if (!type || key.copy < 0) return nullptr;
  FormData* copy = nullptr;
  // The stored pointer takes precedence over the index. If the copy found at index 2 now stands at
  // 1 because an earlier one was deleted, the search still reaches it, where the index would reach
  // its neighbour.
  if (key.copyMade) {
    for (FormData* c : type->formDatas)
      if (c == key.copyMade) copy = c;
  } else {
    copy = type->copy(static_cast<std::size_t>(key.copy));
  }
  return copy ? copy->field(key.field) : nullptr;
}

std::string firstParagraph(const std::string& text) {
  const std::size_t end = text.find("\n\n");
  return end == std::string::npos ? text : text.substr(0, end);
}

// ------------------------------------------------------------------- adders

void add_review_list(const std::string& message, int isError, const std::string& field,
                     const std::string& form, int copyNumber) {
  addItem(message, isError, keyOf(field, form, copyNumber));
}

void add_review_list1(const std::string& message, int isError, const std::string& field,
                      const std::string& form, int copyNumber) {
  FieldKey key = keyOf(field, form, copyNumber);
  if (firstTime(key)) addItem(message, isError, std::move(key));
}

void add_review_list2(const std::string& message, int isError, const std::string& field,
                      FormData& copy) {
  // The return comes from the copy's own owner, not from the editor, and a copy that belongs to no
  // form adds nothing.
  FormBase* type = copy.parent;
  if (!type) return;
  const int index = getFormIndex(type->formDatas, &copy);
  Taxpayer* owner = type->parent;
  FieldKey key{owner ? owner->index : engine().currTaxpayer, type->formName, index < 0 ? 0 : index,
               field};
  if (firstTime(key)) addItem(message, isError, std::move(key));
}

// --------------------------------------------------------------------- rows

int ReviewList::addReviewList(const std::string& display, const std::string& kind, int item) {
  ReviewRow row{kind, display, item, false};
  int at;
  // reviewStart is both the number of Errors and the index of the first Review. With rows Error,
  // Error, Review it is 2: a new Error goes in at 2, the Review moves to 3 and reviewStart becomes
  // 3. Row indexes therefore shift during a run, while item numbers stay.
  if (kind == "Review") {
    rows.push_back(std::move(row));
    at = static_cast<int>(rows.size()) - 1;
  } else {
    rows.insert(rows.begin() + reviewStart, std::move(row));
    at = reviewStart++;
  }
  redraw();
  return at;
}

void ReviewList::clearReviewList() {
  rows.clear();
  // Must fall to 0 with the rows, or the next Error would be inserted past the end of an empty
  // vector.
  reviewStart = 0;
  redraw();
}

void ReviewList::forget() {
  clearReviewList();
  jumps.clear();
  reviewedReturn = -1;
  mailOnly[0] = mailOnly[1] = false;
  text.clear();
  textBlue = false;
  refreshEnabled = false;
  justShowed = true;
  if (view) {
    view->close();
    view->changed();
  }
}

// ------------------------------------------------------------------ actions

void ReviewList::tick(int row, bool state) {
  if (!validRow(*this, row)) return;
  ReviewRow& r = rows[static_cast<std::size_t>(row)];
  if (r.kind == "Error") {
    // Unticking an Error does nothing. A refused tick redraws before the message, so the window
    // can drop the mark it has just shown.
    if (state) {
      r.ticked = false;
      redraw();
      MsgBox(kErrorTickRefused);
    }
    return;
  }
  r.ticked = state;
  // The tick belongs to the return the rows were made for, whichever return
  // the editor shows now.
  if (Taxpayer* t = reviewedTaxpayer(*this)) {
    const std::string key = firstParagraph(r.text);
    if (state)
      t->reviewedList.emplace(key, key);
    else
      t->reviewedList.erase(key);
  }
  redraw();
}

void ReviewList::select(int row) {
  if (engine().validationError || !validRow(*this, row)) return;
  text = rows[static_cast<std::size_t>(row)].text;
  textBlue = false;
  redraw();
}

void ReviewList::done() {
  if (engine().validationError) return;
  // The marks go to the return that was reviewed: the user may have switched
  // the editor to the other return of the couple since.
  if (Taxpayer* t = reviewedTaxpayer(*this)) {
    // Both marks start true and unticked rows take them away, so an empty list counts as reviewed.
    // Error rows cannot be ticked, so one Error is enough to clear reviewDone.
    t->reviewDone = t->barcodeReviewDone = true;
    bool mailed = false;
    for (const ReviewRow& r : rows) {
      // Collected before ticked rows are skipped, because a notice the user has ticked still means
      // the return is mailed.
      mailed = mailed || r.mailNotice;
      if (r.ticked) continue;
      t->reviewDone = false;
      // Neither the GST question nor a notice that the return is mailed
      // concerns the paper: a mailed return needs its barcode most.
      if (r.text != kGstMissing && !r.mailNotice) t->barcodeReviewDone = false;
    }
    if (t->index == 0 || t->index == 1) mailOnly[t->index] = mailed;
  }
  text.clear();
  justShowed = true;
  redraw();
  if (view) view->close();
}

void ReviewList::refresh() {
  if (engine().validationError) return;
  byRefresh = true;
  review_return();
  byRefresh = false;
}

void ReviewList::becameKey() {
  // The entry in progress is validated first; if it is refused, no notice replaces the text area.
  if (!validateField1()) return;
  if (justShowed) return;
  Taxpayer* t = reviewedTaxpayer(*this);
  if (!t || t->returnReviewed) return;
  refreshEnabled = true;
  text = kChangedNotice;
  textBlue = true;
  redraw();
}

bool ReviewList::gotoSource(int row) {
  if (!validRow(*this, row)) return false;
  const int item = rows[static_cast<std::size_t>(row)].item;
  if (item < 1 || item > static_cast<int>(jumps.size())) return false;
  // Taken as a copy, so the key stays valid whatever the calls below do to jumps.
  const FieldKey key = jumps[static_cast<std::size_t>(item - 1)];
  FieldData* f = resolve(key);
  if (!f || !parentOf(f) || !parentOf(f)->parent) {
    logLine("Review item " + std::to_string(item) + ": " + key.form + " " + key.field +
            " no longer exists");
    // The row's copy was deleted: the list says so and offers a new run.
    if (key.copyMade && findForm(key.form, key.ret)) {
      text = format(kCopyGone, key.form.c_str());
      textBlue = true;
      refreshEnabled = true;
      redraw();
    }
    return false;
  }
  FormData* copy = parentOf(f);
  FormBase* type = copy->parent;
  const std::string form = type->formName;
  const std::string field = nameOf(f);
  // The copy's position now, which can differ from key.copy once copies have been deleted.
  const int copyIndex = getFormIndex(type->formDatas, copy);
  const int page = pageNumOf(f);
  Engine& e = engine();
  ReviewEditor& ed = reviewEditor();

  // An item of the other return: the editor moves to that return first.
  bool switched = false;
  if (key.ret != e.currTaxpayer) {
    BatchMode batch;
    // The current return changes first, so that the province and the interview pages below are
    // those of the item's return.
    e.currTaxpayer = key.ret;
    e.currProvince = getFieldValue("dec31_province", "ID").text();
    if (ed.clearLoadFlags) ed.clearLoadFlags();
    if (InterviewPages* pages = e.current().interviewPages.get()) {
      pages->currPage = pages->findPage2("I2mn1");
      pages->setShowed("I2mn1");
    }
    ui().interviewLoadPage("I2mn1");
    ui().navigatorGenerateFormList();
    switched = true;
  }

  const bool entered = sourcesOf(f).srcField.empty() || (isSpouseField(f) && e.taxpayerNumber == 1);
  const int kind = entered && !type->internalField ? 1 : 2;

  const int shownPage = ed.currPageIndex ? ed.currPageIndex() : -1;
  // After a switch the page on screen belongs to the other return, so it is loaded again even when
  // form, copy and page number agree.
  if (!switched && e.currForm == form && e.currCopy == copyIndex && shownPage == page) {
    if (ed.showField) ed.showField(form, field, kind);
    if (ed.bringToFront) ed.bringToFront();
    return true;
  }
  // Set before loadForm below, since this highlight waits for the next page load. The branch above
  // loads nothing and therefore highlights directly.
  if (ed.showFieldDelay) ed.showFieldDelay(form, field, kind);

  Taxpayer& t = e.current();
  if (formlist* list = t.formList.get()) {
    const int index = list->indexOf(form);
    // A form not yet in use is switched on and calculated before the navigator list is rebuilt, so
    // that its entry can be selected next.
    if (index >= 0 && !list->getFormUsed(index)) {
      list->setFormUsed(index, true);
      if (FormData* first = type->copy(0)) {
        if (t.isFiled()) first->add4ReFile = true;
        if (e.taxpayerNumber == 2 && e.taxpayer(getSpouse()).isFiled()) first->spouse_add4ReFile = true;
      }
      calExternal(form, 0);
      ui().navigatorGenerateFormList();
    }
  }
  if (ed.idForm) ed.idForm(form + " (" + std::to_string(copyIndex + 1) + ")");
  if (ed.bringToFront) ed.bringToFront();
  if (ed.loadForm) ed.loadForm(form, copyIndex, page);
  return true;
}

}  // namespace ledger::review
