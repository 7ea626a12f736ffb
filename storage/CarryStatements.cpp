// Last year's business, professional, rental, farming and fishing statements
// become this year's, one copy each, and so do the employment expenses and
// the investment tax credit. What each statement takes over is read
// from its carry template ("HelpFiles/<form>.car"):
//   - lines end with CR LF; a line empty after trimming is skipped, one whose
//     first character is "#" is a comment;
//   - a record is parts separated by "|", used exactly as written; the second
//     part is the kind:
//       "0" field|0        the same field, last year's text
//       "1" field|1        the same field, last year's whole number plus one
//                          (nothing written when it is 0)
//       "2" old|2|new      last year's field "old" into this year's "new"
//       "3" field|3|text   the constant text
//       "4" new|4|a+b      the sum of last year's amounts "a" and "b" into
//                          this year's "new" (a balance that grows by what
//                          the year claimed); empty when none of them holds one
//     A record of another kind, or with fewer parts than its kind uses, is
//     passed over.

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/field/FieldTypes.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "storage/CarryCopies.h"
#include "storage/CarryForward.h"
#include "storage/CarryTemplate.h"
#include "storage/LastYearFile.h"
#include "storage/NotTaken.h"
#include "storage/StatementPeriods.h"

namespace ledger {

namespace {

std::vector<std::string> split(const std::string& line, char separator = '|') {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at; (at = line.find(separator, from)) != std::string::npos; from = at + 1)
    parts.push_back(line.substr(from, at - from));
  parts.push_back(line.substr(from));
  return parts;
}

bool emptyAfterTrim(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

// The largest whole number a year or count field could hold; beyond it a
// value is no year and nothing is written.
constexpr double kWholeLimit = 1e15;

// A template's constant is the program's own, named as this year's field.
CarryForward::From fromOf(const CarryWrite& w, const std::string& where) {
  if (w.from.empty()) return {};
  return {w.from, where};
}

}  // namespace

std::vector<CarryRecord> parseCarryTemplate(const std::string& text) {
  std::vector<CarryRecord> out;
  std::size_t from = 0;
  while (from <= text.size()) {
    std::size_t end = text.find("\r\n", from);
    const std::string line = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
    from = end == std::string::npos ? text.size() + 1 : end + 2;
    if (emptyAfterTrim(line) || line[0] == '#') continue;
    const std::vector<std::string> parts = split(line);
    if (parts.size() < 2) continue;
    const std::string& kind = parts[1];
    const bool needsThird = kind == "2" || kind == "3" || kind == "4";
    if (kind != "0" && kind != "1" && !needsThird) continue;
    if (needsThird && parts.size() < 3) continue;
    out.push_back({kind[0] - '0', parts[0], needsThird ? parts[2] : std::string()});
  }
  return out;
}

std::vector<CarryRecord> readCarryTemplate(const std::string& form) {
  std::ifstream in(engine().configDir + "/HelpFiles/" + form + ".car", std::ios::binary);
  if (!in) return {};
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return parseCarryTemplate(text);
}

namespace {

// The child copies a statement's template does not reach: each has a
// template of its own under the child form's name, applied to the child
// copy of this year's statement when last year's statement held one in the
// same place (the statement's own template ticks the box that attaches it).
struct ChildPlace {
  int slot;  // from 1
  const char* form;
};
constexpr ChildPlace kChildPlaces[] = {{2, "T1175"}, {3, "MOTOR"}};

// Whether this year's statement form reconciles a fiscal period that does
// not end on December 31 (T1139, the child its box "reconciliation" attaches
// in place 1).
bool reconciles(Taxpayer& t, const std::string& form) {
  const FormBase* type = t.form(form);
  const FormBase::ChildSlot* slot = type ? type->childSlot(1) : nullptr;
  return slot && slot->trigger && std::string(slot->trigger) == "reconciliation";
}

// A text of last year's statement as `carried` gives it (none for a field
// that cannot be carried), and whether the copy holds the field at all.
struct StatementText {
  std::optional<std::string> text;
  bool held = false;
};

// What a template's records write, last year's texts given by `read`
// (last year's field, this year's field whose kind converts it, as a
// `StatementText`; a field that cannot be carried is then not written) and
// their numbers by `number` (the text, last year's field, the kind of
// number; none when the text is none, which is then not carried). A field
// of a copied or renamed value that last year's copy does not hold is
// written as not held: this year's field stays as the copy starts.
template <class Read, class Number>
std::vector<CarryWrite> carriedWrites(const std::vector<CarryRecord>& records, const Read& read,
                                      const Number& number) {
  std::vector<CarryWrite> writes;
  for (const CarryRecord& r : records) {
    switch (r.kind) {
      case 0:
      case 2: {
        const std::string& field = r.kind == 0 ? r.first : r.third;
        StatementText t = read(r.first, field);
        if (t.text) writes.push_back({field, std::move(*t.text), r.first, t.held});
        break;
      }
      case 1: {
        const std::optional<std::string> text = read(r.first, r.first).text;
        if (!text) break;
        const std::optional<double> read1 = number(*text, r.first, kNumber);
        const double whole = std::trunc(read1.value_or(0));
        if (whole != 0 && std::fabs(whole) < kWholeLimit)
          writes.push_back({r.first, std::to_string(static_cast<long long>(whole) + 1), r.first});
        break;
      }
      case 3:
        writes.push_back({r.first, r.third, {}});
        break;
      case 4: {
        bool any = false, readable = true;
        double sum = 0;
        for (const std::string& part : split(r.third, '+')) {
          const std::optional<std::string> text = read(part, r.first).text;
          any = any || (text && !text->empty());
          const std::optional<double> amount = text ? number(*text, part, kMoney) : std::nullopt;
          readable = readable && amount.has_value();
          sum += amount.value_or(0);
        }
        if (readable) writes.push_back({r.first, any ? format("%.2f", sum) : std::string(), r.third});
        break;
      }
    }
  }
  return writes;
}

}  // namespace

void CarryForward::setSelfEmployValues() {
  CopiesTaken taken;
  std::map<std::string, FormData*> placed;  // by last year's copy, as the notes name it
  std::vector<std::vector<CarryRecord>> childRecords;
  for (const ChildPlace& c : kChildPlaces) childRecords.push_back(readCarryTemplate(c.form));
  for (const CarriedStatement& s : carriedStatements()) {
    const int count = file_.xmlFormDataCount(s.lastYear, n_);
    if (count == 0) continue;
    const std::vector<CarryRecord> records = readCarryTemplate(s.lastYear);
    // This year's form in use before last year's values are read: the kind
    // of each (whether its separators are the file's to convert) is that of
    // this year's field.
    if (!formInUse(s.thisYear)) t_.addForm(s.thisYear);
    for (int j = 1; j <= count; ++j) {
      // What this statement brings, before a copy is chosen for it.
      const std::string where = copyCaption(s.lastYear, static_cast<std::size_t>(j));
      const auto number = [&](const std::string& text, const std::string& field, int kind) {
        return this->number(text, field, where, kind, true);
      };
      const std::vector<CarryWrite> writes = carriedWrites(
          records,
          [&](const std::string& field, const std::string& thisField) {
            const LastYearText read = file_.xmlField(field, s.lastYear, j, n_, s.thisYear, thisField);
            return StatementText{carried(read, {field, where}), read.held};
          },
          number);
      Placement how = Placement::Appended;
      FormData* target = placeCopy(t_, s.thisYear, writes, taken, where, &how);
      if (!target) {
        const FormBase* type = t_.form(s.thisYear);
        if (j > 1 && type && !type->formMultiFormData)
          notes_.push_back(oneCopyNote(s.lastYear, j));
        else
          notes_.push_back(std::string("Form ") + s.thisYear + " already holds a statement of its own: " +
                           "last year's " + s.lastYear + " statement " + std::to_string(j) +
                           " was not carried forward.");
        continue;
      }
      // A copy an earlier carry gave from this statement (of a file carried
      // before) takes this one's values: what that carry wrote and this one
      // does not goes back to how the copy starts. Only a field that still
      // shows what that carry wrote there: one the person typed stays.
      const CarriedCopy* earlier = carriedInto(*target);
      const std::vector<CarriedField> wrote = earlier ? earlier->fields : std::vector<CarriedField>();
      const auto carriedThere = [&](int slot, const std::string& field, const FieldData& f) {
        return std::any_of(wrote.begin(), wrote.end(), [&](const CarriedField& r) {
          return r.written && r.slot == slot && r.field == field && r.shown == dispValueOf(f);
        });
      };
      CarriedCopy record{s.thisYear, where, {}};
      const auto enter = [&](FormData& c, int slot, const std::vector<CarryWrite>& ws, const std::string& at) {
        for (const CarryWrite& w : ws) {
          // A child copy of a statement the return already held may show
          // what the person entered since: that stays, and is named.
          if (FieldData* f = c.field(w.field); w.held && slot > 0 && f && !showsAsItStarts(*f) &&
                                              shownAs(*f, w.text) != dispValueOf(*f) &&
                                              !carriedThere(slot, w.field, *f)) {
            const std::string now = dispValueOf(*f);
            notes_.push_back(fieldNote(w.from.empty() ? w.field : w.from, "last year's form " + at,
                                       shownAs(*f, w.text) + " was not carried forward, as form " + c.formName() +
                                           " of " + thisYearsCaption(*target) + " shows " + now +
                                           ", entered since. To take it, enter it there."));
            record.fields.push_back({slot, w.field, now, false});
            continue;
          }
          if (w.held)
            put(c, w.field, w.text, fromOf(w, at));
          else if (FieldData* f = c.field(w.field); f && !showsAsItStarts(*f) && carriedThere(slot, w.field, *f))
            put(c, w.field, startText(*f));
          const FieldData* f = c.field(w.field);
          const bool written = w.held && f && shownAs(*f, w.text) == dispValueOf(*f);
          record.fields.push_back({slot, w.field, f ? dispValueOf(*f).str() : std::string(), written});
        }
      };
      placed[where] = target;
      enter(*target, 0, writes, where);
      for (std::size_t c = 0; c < std::size(kChildPlaces); ++c) {
        const ChildPlace& place = kChildPlaces[c];
        if (!file_.xmlHasChild(s.lastYear, j, place.slot, n_)) continue;
        FormData* child = target->childForms[static_cast<std::size_t>(place.slot - 1)];
        const std::string childWhere = where + " " + place.form;
        if (!child) {
          // Attached by a box of the statement that this year's form did
          // not take: its values have nowhere to go.
          notes_.push_back("Last year's form " + childWhere + " was not carried forward: this year's " + s.thisYear +
                           " statement has no form " + place.form + " attached.");
          continue;
        }
        const auto read = [&](const std::string& field, const std::string& thisField) {
          const LastYearText text = file_.xmlChildField(field, s.lastYear, j, place.slot, n_, place.form, thisField);
          return StatementText{carried(text, {field, childWhere}), text.held};
        };
        const auto childNumber = [&](const std::string& text, const std::string& field, int kind) {
          return this->number(text, field, childWhere, kind, true);
        };
        enter(*child, place.slot, carriedWrites(childRecords[c], read, childNumber), childWhere);
      }
      // The reconciliation of a fiscal period that does not end on December
      // 31 is worked out anew each year, from last year's additional income.
      if (reconciles(t_, s.thisYear) && file_.xmlHasChild(s.lastYear, j, 1, n_))
        noteReconciliation(s.lastYear, j, where, *target);
      if (how == Placement::Blank || how == Placement::Appended)
        noteSameStatement(s.thisYear, writes, taken, *target, where);
      recordCarried(*target, std::move(record));
    }
  }
  std::set<std::string> forms;
  for (const CarriedStatement& s : carriedStatements()) forms.insert(s.thisYear);
  for (const std::string& form : forms) noteEarlierCopies(form, taken, placed);
}

void CarryForward::noteReconciliation(const std::string& form, int copy, const std::string& where,
                                      const FormData& placed) {
  // Read as an amount of the statement, whose form is in use.
  const LastYearText read = file_.xmlChildField("business_lineD", form, copy, 1, n_, placed.formName(), "line9946");
  const std::optional<std::string> t = read.held ? carried(read, {"business_lineD", where + " T1139"}) : std::nullopt;
  const std::optional<double> a = t ? number(*t, "business_lineD", where + " T1139", kMoney, true) : std::nullopt;
  const std::string income = a && *a != 0 ? " of " + shownMoney(*a) : std::string();
  notes_.push_back("Last year's form " + where + " T1139 was not carried forward: its additional business income" +
                   income + " is this year's line F. To take it, tick reconciliation on form " +
                   thisYearsCaption(placed) + " and enter it in field business_lineF of its form T1139.");
}

void CarryForward::noteSameStatement(const std::string& form, const std::vector<CarryWrite>& writes,
                                     const CopiesTaken& taken, const FormData& placed, const std::string& where) {
  const FormData* twin = sameStatement(t_, form, writes, taken, placed);
  if (!twin) return;
  notes_.push_back("Form " + thisYearsCaption(placed) + ", given last year's " + where + ", stands beside form " +
                   thisYearsCaption(*twin) + ", which names the same " + (form == "S5A" ? "dependant" : "statement") +
                   " with other values. If one of them is not this year's, show it and choose Delete Form in the "
                   "Form menu.");
}

void CarryForward::noteEarlierCopies(const std::string& form, const CopiesTaken& taken,
                                     const std::map<std::string, FormData*>& placed) {
  const FormBase* type = t_.form(form);
  if (!type) return;
  for (const FormData* c : type->formDatas) {
    const CarriedCopy* record = carriedInto(*c);
    if (!record || taken.copies.count(c)) continue;
    const std::string copy = "Form " + thisYearsCaption(*c);
    const std::string deleting = "If it is not this year's, show it and choose Delete Form in the Form menu.";
    const auto now = placed.find(record->source);
    if (now != placed.end())
      notes_.push_back(copy + " holds last year's " + record->source + " as a file carried forward before gave it, "
                       "changed since, so it was left as it is; last year's " + record->source + " of this file "
                       "went into form " + thisYearsCaption(*now->second) + ". " + deleting);
    else
      notes_.push_back(copy + " holds last year's " + record->source + " of a file carried forward before, which "
                       "this file does not hold; it was left as it is. " + deleting);
  }
}

}  // namespace ledger
