// Every date of every form in use, as the file holds it: a date entry would
// refuse (a box that holds no part of a date, a text that can't be read as
// one, a day its month does not have) is named in the words of that refusal.
// The forms' own date checks come first in the chain; a date one of them has
// named already is not named twice.
#include <algorithm>
#include <string>

#include "engine/cascade/Entry.h"
#include "engine/model/DateFields.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Taxpayer.h"
#include "review/core/ReviewChecks.h"
#include "review/core/ReviewList.h"
#include "review/core/ReviewReads.h"

namespace ledger::review {

namespace {

// Whether an item of the list already names the date's fault: one that
// points at its first box and says what is wrong with it. Another item at
// the same box (a question about the date, say) does not.
bool named(const std::string& form, int copy, const std::string& field, const std::string& wrong) {
  const int ret = engine().currTaxpayer;
  const ReviewList& list = reviewList();
  for (std::size_t n = 0; n < list.jumps.size(); ++n) {
    const FieldKey& k = list.jumps[n];
    if (k.ret != ret || k.form != form || k.copy != copy || k.field != field) continue;
    if (std::any_of(list.rows.begin(), list.rows.end(), [&](const ReviewRow& row) {
          return row.item == static_cast<int>(n) + 1 && row.text.find(wrong) != std::string::npos;
        }))
      return true;
  }
  return false;
}

// The date's own wording, as its page shows it, with the line or box
// number that leads it after it: "30 Date: year" reads "Date (line 30)".
std::string wordingOf(const FieldData& first, bool severalBoxes) {
  std::string_view label = labelOf(first);
  if (label.empty()) label = nameOf(first);
  const std::size_t blank = label.find(' ');
  const std::string_view head = label.substr(0, blank);
  const bool numbered = blank != std::string_view::npos && (head.size() == 5 || head.size() <= 3) &&
                        std::all_of(head.begin(), head.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!numbered) return dateWording(label, severalBoxes);
  return dateWording(label.substr(blank + 1), severalBoxes) + " (line " + std::string(head) + ")";
}

bool EPSDates() {
  Taxpayer& t = engine().current();
  for (std::size_t i = 0; i < t.allForms.count(); ++i) {
    const FormBase* type = t.allForms.objectAtIndex(i);
    const std::string& form = type->formName;
    if (!inUse(form)) continue;
    for (std::size_t c = 0; c < type->formDatas.size(); ++c) {
      const FormData* copy = type->formDatas[c];
      const std::string where = " on form " + form + " (" + std::to_string(c + 1) + "): ";
      for (const FieldData* f : copy->fields()) {
        // A form's own copy of another's date (a farm statement's of the
        // date of death) is named where the filer entered it.
        if (!enteredField(*f)) continue;
        std::string wrong, what;
        if (isDateText(*f)) {
          wrong = dateTextRefusal(std::string_view(valueOf(*f)));
          if (!wrong.empty()) what = wordingOf(*f, false);
        } else {
          const DateBoxes boxes = dateBoxesOf(*f);
          // Each date once, at its first box.
          if (!boxes.count() || boxes.first() != f) continue;
          wrong = dateBoxesRefusal(boxes);
          if (!wrong.empty()) what = wordingOf(*f, boxes.count() > 1);
        }
        if (wrong.empty() || named(form, static_cast<int>(c), nameOf(*f), wrong)) continue;
        add_review_list(what + where + wrong, kError, nameOf(*f), form, static_cast<int>(c) + 1);
      }
    }
  }
  return true;
}

constexpr ReviewCheck kChecks[] = {{"EPSDates", &EPSDates}};

}  // namespace

std::span<const ReviewCheck> dateChecks() { return kChecks; }

}  // namespace ledger::review
