// Starting this year's return from last year's file: choosing the file and
// the return, the identity checks, the identification form, the dependants,
// and what the window shows afterwards.

#include "storage/CarryForward.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>

#include "engine/cascade/Access.h"
#include "engine/cascade/BatchCascade.h"
#include "engine/cascade/Clearing.h"
#include "engine/cascade/Entry.h"
#include "engine/cascade/Validators.h"
#include "engine/model/DateFields.h"
#include "engine/model/Dates.h"
#include "engine/model/EditorHooks.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldData.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormList.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "forms/federal/FormS5A.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/RelayPlatform.h"
#include "storage/CarryCopies.h"
#include "storage/LastYearFile.h"
#include "storage/NotTaken.h"
#include "storage/TaxFileFormat.h"
#include "storage/TaxFileName.h"
#include "storage/WorkBook.h"

namespace ledger {

namespace {

constexpr const char* kStartingDirectory = "StartingDirectory";
constexpr const char* kThisYearsFile = "It is a tax file of 2019, this year's return, not last year's (2018).";
// The file of the user's data folder that holds every note of the last run
// whose notes are more than the message shows.
constexpr const char* kNotesFile = "carryForwardNotes.txt";

std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

std::string withoutDashes(std::string s) {
  std::erase(s, '-');
  return s;
}

// Identification taken over in every case, then marital status and spouse
// (only while this year's file holds one return).
const char* const kIdentification[] = {
    "first_name", "last_name", "street",   "PO_box",           "city",            "prov",
    "postal_code", "SIN",      "DOB_year", "DOB_month",        "DOB_day",         "language_english",
    "language_french", "email_address"};
const char* const kMarital[] = {"married",         "common_law",        "widowed",
                                "divorced",        "separated",         "single",
                                "spouse_SIN",      "spouse_first_name", "spouse_DOB_year",
                                "spouse_DOB_month", "spouse_DOB_day"};
const char* const kDependant[] = {"chart2_last_name",    "chart2_first_name",   "chart2_address1",
                                  "chart2_address2",     "chart2_relationship", "chart2_infirmity_yes",
                                  "chart2_year",         "chart2_month",        "chart2_day"};

// While the run enters last year's values, what a form says (a reminder
// beside an entry it takes, a message of its reaction) is kept for the
// closing note rather than breaking into the run; a question still goes to
// the person.
class HeldMessages : public RelayPlatform {
 public:
  HeldMessages(Platform& to, std::function<void(const std::string&)> keep)
      : RelayPlatform(to), keep_(std::move(keep)) {}
  AlertAnswer alert(const std::string& title, const std::string& text, AlertButtons buttons) override {
    if (buttons != AlertButtons::Ok) return to_.alert(title, text, buttons);
    keep_(text);
    return AlertAnswer::Ok;
  }
  // The focus goes back to the field of a message shown: none is.
  void editorSetFocus() override {}

 private:
  std::function<void(const std::string&)> keep_;
};

// The engine's platform for as long as it lives.
class PlatformIn {
 public:
  explicit PlatformIn(Platform& p) : saved_(engine().ui) { engine().ui = &p; }
  ~PlatformIn() { engine().ui = saved_; }
  PlatformIn(const PlatformIn&) = delete;
  PlatformIn& operator=(const PlatformIn&) = delete;

 private:
  Platform* saved_;
};

}  // namespace

std::string carryRefusal(FieldData& f, const std::string& value, bool lastYears, std::string& entry) {
  // A number of last year's file is read whole, its sign only where it
  // belongs ("5%0" is no 50%), as every carried amount is.
  entry = value;
  if (lastYears && (f.fieldType == kMoney || f.fieldType == kNumber || f.fieldType == kPercent)) {
    FileNumber read = readNumber(value, f.fieldType, true);
    if (!read.refusal.empty()) return read.refusal;
    entry = std::move(read.entry);
  }
  const std::string t = trimmed(entry);
  std::string why = valueRefusal(t, f.fieldType, f.fieldSubType, f.calculationLocal.srcField.size(),
                                 f.spouse_field, engine().taxpayerNumber);
  if (!why.empty() || t.empty() || !f.parent) return why;
  // A date is checked as its entry checks it, with the other boxes of the
  // copy as they stand ("February 31" is refused at its day), and so is
  // what the form itself refuses, but quietly: the closing note names it,
  // no alert breaks into the run.
  if (isDateText(f)) {
    if (std::string wrong = dateTextRefusal(t); !wrong.empty()) return wrong;
  } else if (const DateBoxes boxes = dateBoxesOf(f); boxes.count()) {
    if (std::string wrong = dateBoxesRefusal(boxes, &f, t); !wrong.empty()) return wrong;
  }
  return entryRefusal(f, t);
}

std::string copyCaption(const std::string& form, std::size_t copy) {
  return form + " (" + std::to_string(copy) + ")";
}

std::string CarryForward::thisYearsCaption(const FormData& c) const {
  const std::string form = c.formName();
  if (const FormBase* type = t_.form(form); type && type->formMultiFormData) {
    const auto& copies = type->formDatas;
    const auto at = std::find(copies.begin(), copies.end(), &c);
    if (at != copies.end()) return copyCaption(form, static_cast<std::size_t>(at - copies.begin()) + 1);
  }
  return form;
}

std::string shownAs(const FieldData& like, const std::string& text) {
  FieldData probe;
  probe.fieldType = like.fieldType;
  probe.fieldSubType = like.fieldSubType;
  probe.fieldDec = like.fieldDec;
  BatchMode batch;
  const std::string t = trimmed(text);
  probe.setFieldValue(t.empty() && like.noAutoClear ? text : t);
  return probe.dispValue();
}

std::string shownMoney(double amount) {
  FieldData like;
  like.fieldType = kMoney;
  like.fieldDec = 2;
  return shownAs(like, format("%.2f", amount));
}

// ------------------------------------------------------------ the workbook

void WorkBook::openCarryForward() {
  const char* home = std::getenv("HOME");
  const std::string folder = ui().setting(kStartingDirectory, home && *home ? home : "/");
  openPanelDidEnd1(ui().openPanel(folder, kLastYearsTaxFileType));
}

void WorkBook::openPanelDidEnd1(const std::optional<std::string>& chosen) {
  if (!chosen || chosen->empty()) return;
  const std::string path = *chosen;
  ui().setSetting(kStartingDirectory, folderOf(path));
  getTaxpayer(path);
}

void WorkBook::getTaxpayer(const std::string& path) {
  if (leadsToThisYearsTaxFile(path)) {
    MsgBox("Can't load carry forward information from " + nameShown(lastPartOf(path)) + ".\n" + kThisYearsFile);
    return;
  }
  LastYearFile file;
  std::string message;
  if (!file.createXpathFromFile(path, message)) {
    MsgBox(message);
    return;
  }
  int n = 1;
  if (file.returnCount() == 2) {
    std::string buttons[2];
    for (int k = 1; k <= 2; ++k) {
      std::string name = file.xmlFieldValue("first_name", "ID", 1, k) + " " +
                         file.xmlFieldValue("last_name", "ID", 1, k);
      if (trimmed(name).empty()) name = "Taxpayer " + std::to_string(k);
      // Texts of the file, cut to what a button can show.
      buttons[k - 1] = readableName(name) + "(" + readableName(file.xmlFieldValue("SIN", "ID", 1, k)) + ")";
    }
    const std::string text = "Two taxpayers found in file \n    " + nameShown(path) +
                             ".\nPlease select the taxpayer that you want to load into current tax return.";
    n = ui().alertChoice(" ", text, buttons[0], buttons[1]) == AlertAnswer::No ? 2 : 1;
  }
  CarryForward run(file, n);
  if (std::string why = run.refusal(); !why.empty()) {
    MsgBox("Can't load carry forward information from " + nameShown(lastPartOf(path)) + ".\n" + why);
    return;
  }
  run.openCarryForward1();
}

// ------------------------------------------------------------ the run

CarryForward::CarryForward(LastYearFile& file, int n) : file_(file), n_(n), t_(engine().current()) {}

std::string CarryForward::text(const std::string& field, const std::string& form, int copy) {
  return file_.xmlFieldValue(field, form, copy, n_);
}

std::optional<std::string> CarryForward::carried(const LastYearText& read, const From& from) {
  if (!read.twice && !read.refusal.empty()) {
    notes_.push_back(fieldNote(from.field, "last year's form " + from.form, read.refusal));
    return std::nullopt;
  }
  if (!read.twice) return read.text;
  // A social insurance number is not repeated in a note, which may be kept
  // in a file of notes.
  const bool sin = from.field == "SIN" || from.field.ends_with("_SIN");
  if (twiceNamed_.insert(from.form + "/" + from.field).second)
    notes_.push_back("Field " + from.field + " of last year's form " + from.form + " is written twice" +
                     (sin ? std::string() : " (" + readableName(read.first) + " and " + readableName(read.second) + ")") +
                     ": neither value was carried forward.");
  return std::nullopt;
}

std::optional<std::string> CarryForward::carriedText(const std::string& field, const std::string& form) {
  return carried(file_.xmlField(field, form, 1, n_), {field, form});
}

std::optional<double> CarryForward::number(const std::string& text, const std::string& field,
                                           const std::string& where, int kind, bool mayBeNegative) {
  FileNumber read = readNumber(text, kind, mayBeNegative);
  if (read.refusal.empty()) return read.value;
  notes_.push_back(fieldNote(field, "last year's form " + where, read.refusal));
  return std::nullopt;
}

std::optional<double> CarryForward::amount(const std::string& field, const std::string& form,
                                           bool mayBeNegative) {
  const std::optional<std::string> t = carriedText(field, form);
  if (!t) return std::nullopt;
  return number(*t, field, form, kMoney, mayBeNegative);
}

void CarryForward::carryAmount(const std::string& form, const std::string& field, const From& from) {
  const std::optional<std::string> t = carriedText(from.field, from.form);
  if (!t) return;
  // Negative amounts are left to this year's field to refuse or take.
  const std::optional<double> a = number(*t, from.field, from.form, kMoney, true);
  if (!a) return;
  put(form, field, trimmed(*t).empty() ? std::string() : format("%.2f", *a), from);
}

FormData* CarryForward::copy0(const std::string& form) {
  FormBase* type = t_.form(form);
  return type ? type->copy(0) : nullptr;
}

bool CarryForward::formInUse(const std::string& form) const {
  const formlist* list = t_.formList.get();
  const int k = list ? list->indexOf(form) : -1;
  return k >= 0 && list->getFormUsed(k);
}

void CarryForward::put(FormData& copy, const std::string& name, const std::string& value, const From& from) {
  FieldData* f = copy.field(name);
  if (!f) {
    logLine("Carry-forward: form " + copy.formName() + " has no field " + name + "; passed over.");
    return;
  }
  // A calculated line makes its own value.
  if (calculatedField(*f)) return;
  std::string entry;
  const std::string why = carryRefusal(*f, value, !from.field.empty(), entry);
  if (!why.empty()) {
    notes_.push_back(from.field.empty() ? "Field " + name + " of form " + copy.formName() + ": " + why
                                        : "Field " + from.field + " of last year's form " + from.form + ": " + why);
    return;
  }
  written_.insert(f);
  // What the form says of the entry names this copy.
  const std::string before = std::exchange(speaking_, thisYearsCaption(copy));
  enterValue(*f, entry);
  speaking_ = before;
}

void CarryForward::put(const std::string& form, const std::string& field, const std::string& value,
                       const From& from) {
  if (FormData* c = copy0(form)) put(*c, field, value, from);
}

void CarryForward::putAmount(const std::string& form, const std::string& field, double value, const From& from) {
  put(form, field, format("%f", value), from);
}

std::string CarryForward::refusal() {
  // This year's lines bear five-digit numbers ("line15000"), last year's three.
  // A line written twice has no one value, but it is there all the same.
  for (const char* line : {"line15000", "line23600", "line26000", "line48400"}) {
    const LastYearText held = file_.xmlField(line, "T1", 1, n_);
    if (!held.text.empty() || !held.first.empty() || !held.second.empty()) return kThisYearsFile;
  }
  // Every copy of last year may become a copy of this year: the return must
  // have room for them all before anything is written.
  struct Target {
    const char* form;
    std::initializer_list<const char*> from;
  };
  static const Target kTargets[] = {
      {"S5A", {"S5A"}},     {"T776", {"T776"}},   {"T1163", {"T1163"}},
      {"T1164", {"T1164"}}, {"T1273", {"T1273"}}, {"T1274", {"T1274"}},
      {"T2042", {"T2042"}}, {"T2121", {"T2121"}}, {"T2125", {"T2032", "T2124", "T2125"}}};
  Engine& e = engine();
  std::size_t all = 0;
  for (int r = 0; r < e.taxpayerNumber; ++r)
    for (FormBase* type : e.taxpayer(r).allForms.values()) all += type->formDatas.size();
  for (const Target& target : kTargets) {
    std::size_t incoming = 0;
    for (const char* f : target.from) incoming += static_cast<std::size_t>(file_.xmlFormDataCount(f, n_));
    const FormBase* type = t_.form(target.form);
    const std::size_t have = type ? type->formDatas.size() : 0;
    if (have + incoming > kMaxCopiesPerForm)
      return format("Form %s would have more than %zu copies.", target.form, kMaxCopiesPerForm);
    all += incoming;
  }
  if (all > kMaxCopiesPerFile)
    return format("The file would hold more than %zu copies in all.", kMaxCopiesPerFile);
  return {};
}

bool CarryForward::sinRefused() {
  // A SIN written twice is another person's when either text is.
  const LastYearText sins = file_.xmlField("SIN", "ID", 1, n_);
  if (sins.twice) {
    for (const std::string* sin : {&sins.first, &sins.second})
      if (refusesSin(*sin)) return true;
    return false;
  }
  return refusesSin(sins.text);
}

bool CarryForward::refusesSin(const std::string& lastYearsSin) {
  Engine& e = engine();
  const std::string lastYear = readableName(withoutDashes(lastYearsSin));
  FieldData* sin = findField("SIN", "ID", "0", std::to_string(t_.index));
  const std::string thisYear = sin ? withoutDashes(sin->value()) : std::string();
  auto refuse = [](const std::string& message) {
    MsgBox(message);
    if (editorHooks().restoreValue) editorHooks().restoreValue();
    return true;
  };
  if (lastYear != thisYear && !trimmed(lastYear).empty() && !trimmed(thisYear).empty())
    return refuse("Different SIN found: " + thisYear + " - " + lastYear +
                  "\nCan't load carry forward information.\n\nFirst add joint spousal return if "
                  "you'd like to carry forward second return of joint spouse returns.\nYou can then "
                  "carry forward from the same file again.");
  if (e.taxpayerNumber == 2) {
    FieldData* other = findField("SIN", "ID", "0", std::to_string(t_.index == 0 ? 1 : 0));
    const std::string spouse = other ? withoutDashes(other->value()) : std::string();
    if (!trimmed(lastYear).empty() && lastYear == spouse)
      return refuse("SIN can't be the same as spouse's SIN: " + lastYear + " - " + spouse +
                    "\nCan't load carry forward information.");
  }
  return false;
}

void CarryForward::openCarryForward1() {
  if (sinRefused() || otherYearDeclined()) return;
  {
    HeldMessages held(ui(), [this](const std::string& text) { noteMessage(text); });
    const PlatformIn quiet(held);
    carryAll();
  }
  finish();
}

void CarryForward::noteMessage(const std::string& text) {
  // One line, as every note is.
  std::string line = text;
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  const std::string note = speaking_.empty() ? line : "Form " + speaking_ + ": " + line;
  if (said_.insert(note).second) notes_.push_back(note);
}

void CarryForward::carryAll() {
  const std::vector<Entered> entered = enteredAmounts();
  // A return of last year without its identification form leaves this
  // year's name, SIN and address alone: nothing there is last year's.
  hasID_ = file_.xmlFormDataCount("ID", n_) > 0;
  if (hasID_)
    setIdentification();
  else
    notes_.push_back(
        "Last year's file holds no identification form for this return: the name, SIN, address "
        "and marital status were left as they are.");
  setDependants();
  // Each balance is carried only from the forms of last year it is worked
  // out from: a file without them leaves this year's form as it stands (an
  // amount typed before the carry is kept), and the closing note says so.
  struct Balances {
    const char* form;                         // this year's form
    std::initializer_list<const char*> from;  // last year's forms, any of which will do
    void (CarryForward::*set)();
  };
  static const Balances kBalances[] = {
      {"CARRY", {"CARRY"}, &CarryForward::setCARRYValues},
      {"LOSS", {"LOSS", "T1A"}, &CarryForward::setLOSSValues},
      {"DONATION", {"DONATION"}, &CarryForward::setDonationValues},
      {"SUM", {"T1"}, &CarryForward::setSUMValues},
  };
  for (const Balances& b : kBalances) {
    bool held = false;
    for (const char* form : b.from) held = held || file_.xmlFormDataCount(form, n_) > 0;
    if (!held) {
      std::string names;
      for (const char* form : b.from) names += std::string(names.empty() ? "" : " or ") + form;
      notes_.push_back("Last year's file holds no form " + names + " for this return: form " + b.form +
                       " was left as it is.");
      continue;
    }
    for (const char* form : b.from) noteFurtherCopies(form);
    if (!formInUse(b.form)) t_.addForm(b.form);
    // A form's balances are one change: what the form works out of them
    // (a total, and the claim held within it) follows once they are all in,
    // never a total of some rows on the way.
    BatchCascade balances;
    (this->*b.set)();
  }
  if (file_.xmlFormDataCount("T2017", n_) > 0) {
    BatchCascade reserves;
    setReserveValues();
  }
  setSelfEmployValues();
  noteBalancesNotTaken();
  noteLowered(entered);
}

std::vector<CarryForward::Entered> CarryForward::enteredAmounts() const {
  std::vector<Entered> out;
  for (FormBase* type : t_.allForms.values())
    for (FormData* c : type->formDatas)
      for (FieldData* f : c->fields())
        if (f->isNumericType() && f->numValue > 0 && enteredField(*f))
          out.push_back({f, f->numValue, f->dispValue().str()});
  return out;
}

void CarryForward::noteLowered(const std::vector<Entered>& before) {
  for (const Entered& e : before) {
    const FieldData& f = *e.field;
    if (written_.count(&f) || f.numValue >= e.amount || !f.parent) continue;
    const std::string form = thisYearsCaption(*f.parent);
    const std::string now = f.dispValue().empty() ? std::string("0") : f.dispValue().str();
    notes_.push_back("Field " + std::string(f.fieldName) + " of form " + form + ": lowered from " + e.shown +
                     " to " + now + ", the most that what was carried forward allows.");
  }
}

void CarryForward::setIdentification() {
  Engine& e = engine();
  FormData* id = copy0("ID");
  if (!id) return;
  noteFurtherCopies("ID");
  // What last year's form does not hold (a file that kept only the SIN)
  // leaves this year's value as it is: the name and address typed this
  // year are not emptied for it.
  auto lastYears = [&](const char* name) -> std::optional<std::string> {
    const LastYearText read = file_.xmlField(name, "ID", 1, n_);
    if (!read.held) return std::nullopt;
    return carried(read, {name, "ID"});
  };
  auto take = [&](const char* name) {
    if (const std::optional<std::string> v = lastYears(name)) put(*id, name, *v, {name, "ID"});
  };
  for (const char* name : kIdentification) take(name);
  if (const std::optional<std::string> province = lastYears("dec31_province")) {
    if (FieldData* f = id->field("dec31_province"); f && f->value().empty())
      put(*id, "dec31_province", *province, {"dec31_province", "ID"});
    put("CARRY", "dec31_province_prior", *province, {"dec31_province", "ID"});
  }
  // The age-dependent lines follow the year of birth even when it did not
  // change.
  if (FieldData* f = id->field("DOB_year")) id->Form_Change(*f);
  take("curr_province");
  if (e.taxpayerNumber != 2) {
    for (const char* name : kMarital) take(name);
    leaveNoSpouse(*id);
  }
}

void CarryForward::leaveNoSpouse(FormData& id) {
  // Last year's status as the file ticks it: one with a spouse, or one of
  // those without.
  auto ticked = [&](std::initializer_list<const char*> boxes) {
    for (const char* box : boxes)
      if (!trimmed(file_.xmlFieldValue(box, "ID", 1, n_)).empty()) return box;
    return static_cast<const char*>(nullptr);
  };
  if (ticked({"married", "common_law"})) return;
  const char* status = ticked({"widowed", "divorced", "separated", "single"});
  if (!status) return;
  // What this year's form still holds of a spouse goes with it: a return of
  // a person without one claims nothing for one.
  static const char* const kSpouse[] = {"married",          "common_law",       "spouse_SIN",
                                        "spouse_first_name", "spouse_DOB_year",  "spouse_DOB_month",
                                        "spouse_DOB_day",    "spouse_net_income", "spouse_UCCB",
                                        "spouse_UCCB_repayment", "spouse_self_employed"};
  std::string emptied;
  for (const char* name : kSpouse) {
    FieldData* f = id.field(name);
    if (!f || f->dispValue().empty() || calculatedField(*f)) continue;
    put(id, name, "");
    if (f->dispValue().empty()) emptied += std::string(emptied.empty() ? "" : ", ") + name;
  }
  if (!emptied.empty())
    notes_.push_back(std::string("Last year's marital status (") + status + ") has no spouse or common-law "
                     "partner: what form ID held of one was emptied (" + emptied + ").");
}

void CarryForward::setDependants() {
  CopiesTaken taken;
  std::map<std::string, FormData*> placed;
  const int count = file_.xmlFormDataCount("S5A", n_);
  for (int i = 1; i <= count; ++i) {
    const std::string where = copyCaption("S5A", static_cast<std::size_t>(i));
    std::vector<CarryWrite> writes;
    for (const char* name : kDependant)
      if (std::optional<std::string> v = carried(file_.xmlField(name, "S5A", i, n_, "S5A"), {name, where}))
        writes.push_back({name, std::move(*v), name});
    // The relationship as this year's list holds it ("FATHER" is "parent"),
    // so that a dependant carried before is found again.
    for (CarryWrite& w : writes)
      if (w.field == "chart2_relationship")
        if (std::string known = s5a::knownRelationship(w.text); !known.empty()) w.text = std::move(known);
    Placement how = Placement::Appended;
    FormData* c = placeCopy(t_, "S5A", writes, taken, where, &how);
    if (!c) continue;
    placed[where] = c;
    CarriedCopy record{"S5A", where, {}};
    for (const CarryWrite& w : writes) {
      put(*c, w.field, w.text, {w.from, where});
      const FieldData* f = c->field(w.field);
      record.fields.push_back({0, w.field, f ? f->dispValue().str() : std::string(), true});
    }
    if (how == Placement::Blank || how == Placement::Appended) noteSameStatement("S5A", writes, taken, *c, where);
    recordCarried(*c, std::move(record));
  }
  noteEarlierCopies("S5A", taken, placed);
}

void CarryForward::finish() {
  WorkBook& book = thisWorkBook();
  const std::string r = std::to_string(t_.index);
  const std::string name =
      getFieldValue("first_name", "ID", "0", r).text() + " " + getFieldValue("last_name", "ID", "0", r).text();
  if (!trimmed(name).empty()) ui().navigatorRenameTaxpayer(t_.index, name);
  if (editorHooks().restoreValue) editorHooks().restoreValue();
  refreshChart();
  book.saved = false;
  if (!getFieldValue("returnNetfiled", "ID", "0", r).text().empty())
    put("ID", "returnAmended", todayEST().text());
  ui().navigatorGenerateFormList();
  const std::string province = getFieldValue("dec31_province", "ID", "0", r).text();
  if (!province.empty()) addProv(province);
  // More than a message can show go into a file it names.
  const std::string message = notTakenMessage(
      "Carry-forward is done, but not everything of last year's file was taken over:", notes_, kNotesFile);
  if (!message.empty()) MsgBox(message);
}

}  // namespace ledger
