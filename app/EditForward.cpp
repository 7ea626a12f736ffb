#include "app/EditForward.h"

#include <QTimer>

#include "app/ViewEdit.h"
#include "app/core/ReFile.h"
#include "engine/cascade/Access.h"
#include "engine/cascade/Entry.h"
#include "engine/model/Dates.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"

namespace ledger {

namespace {

// Counts the nesting of the entry road: events that a modal alert shown
// within it lets through (the page's blur when the alert takes the focus)
// must not start a second entry.
class Nested {
 public:
  explicit Nested(int& depth) : depth_(depth) { ++depth_; }
  ~Nested() { --depth_; }
  Nested(const Nested&) = delete;
  Nested& operator=(const Nested&) = delete;

 private:
  int& depth_;
};

}  // namespace

EditForward::EditForward(ViewEdit& editor, QObject* parent)
    : QObject(parent), editor_(editor), focusTimer_(new QTimer(this)) {
  focusTimer_->setSingleShot(true);
  focusTimer_->setInterval(100);
  connect(focusTimer_, &QTimer::timeout, this, [this] { triggerTimer(); });
}

// ------------------------------------------------------------ page events

void EditForward::eventFocus(const QString& name, const QString& value) {
  if (!ready_) return;
  const std::string n = name.toStdString();
  focusedName = n;
  // Tick boxes and lists report their focus too, but what they take is a
  // choice, not an entry being typed.
  if (!namedNode(n, kInput)) return;
  // With a refusal pending only the refused input counts.
  // The page reports in order: a blur that forceBlur caused came before this.
  committed_.active = false;
  if (!validation && !sameAsRefused(n)) return;
  pending_ = {true, n, value.toStdString()};
}

void EditForward::eventInput(const QString& name, const QString& value) {
  if (!ready_) return;
  const std::string n = name.toStdString();
  if (!validation && !sameAsRefused(n)) return;
  pending_ = {true, n, value.toStdString()};
}

void EditForward::eventBlur(const QString& name, const QString& value) {
  if (!ready_) return;
  const std::string n = name.toStdString();
  // The field left is no longer the one the filer is in (a focus reported
  // since, for the next field, stays).
  if (focusedName == n) focusedName.clear();
  if (processing_ > 0 || !namedNode(n, kInput)) return;
  if (pending_.active && pending_.name == n) pending_.active = false;
  if (committed_.active && committed_.name == n && committed_.value == value.toStdString()) {
    // Already applied by forceBlur: this is the page catching up.
    committed_.active = false;
    return;
  }
  if (stopResponse2Blur) return;
  processEvent(n, value.toStdString(), kInput);
}

void EditForward::eventDblclick(const QString& name) {
  if (!ready_) return;
  processEvent1(name.toStdString());
}

void EditForward::eventSelect(const QString& name, const QString& value) {
  if (!ready_ || processing_ > 0) return;
  processEvent(name.toStdString(), value.toStdString(), kSelect);
}

// ------------------------------------------------------------ page life

void EditForward::pageLoading() {
  ready_ = false;
  focusedName.clear();
  elements_.clear();
  pending_.active = false;
  committed_.active = false;
}

void EditForward::pageReady(std::vector<std::pair<std::string, Kind>> elements) {
  elements_ = std::move(elements);
  pending_.active = false;
  committed_.active = false;
  ready_ = true;
}

bool EditForward::namedNode(const std::string& name, Kind kind) const {
  for (const auto& [n, k] : elements_)
    if (n == name) return k == kind;
  return false;
}

FormData* EditForward::shownCopy() const {
  Engine& e = engine();
  if (e.taxpayers.empty()) return nullptr;
  FormBase* type = e.current().form(e.currForm);
  return type ? type->copy(static_cast<std::size_t>(e.currCopy)) : nullptr;
}

FieldData* EditForward::shownField(const std::string& name) const {
  FormData* copy = shownCopy();
  return copy ? copy->field(name) : nullptr;
}

bool EditForward::sameAsRefused(const std::string& name) const {
  const Engine& e = engine();
  return e.currForm == savedForm && e.currCopy == savedFormIndex && name == savedFieldName;
}

// ------------------------------------------------------------ the entry road

void EditForward::processEvent(const std::string& name, const std::string& entered, Kind kind) {
  Engine& e = engine();
  // 1. With a refusal pending, only the refused field is heard.
  if (!validation && !sameAsRefused(name)) return;
  // 2. The element must be on the page shown.
  if (!namedNode(name, kind)) return;
  Nested nested(processing_);
  e.validValue = entered;
  // 3. The field of the copy shown.
  FieldData* f = shownField(name);
  if (!f) return;
  // 4 to 6. The entry: emptying a field is never refused; any other entry
  // passes the field type's check and the form's own, then the form reacts.
  // A refusal puts its own state back below.
  e.validationError = false;
  currValidField.clear();
  const EntryResult entry = enterValue(*f, entered);
  if (!entry.accepted) {
    currValidField = name;
    validation = false;
    savedForm = e.currForm;
    savedFormIndex = e.currCopy;
    savedFieldName = name;
    refusedEntry_ = entered;
    if (kind == kInput) {
      e.validationError = true;
      focusTimer_->start();
    } else {
      editor_.restoreValue();  // puts the list back to the stored choice
      e.validationError = false;
      validation = true;
    }
    return;
  }
  const std::string& before = entry.before;

  // 7. Common to both roads.
  if (entered != before) editor_.restoreValue();
  editor_.chartSetValues();
  validation = true;

  if (!refile::recordEntry(*f, entry)) return;
  editor_.markUnsaved();
  stampAmended();
}

void EditForward::stampAmended() {
  const Engine& e = engine();
  const std::string ret = std::to_string(e.currTaxpayer);
  const std::string today = todayEST().text();
  if (e.currForm == "T1135" || e.currForm == "T1135A") {
    if (!getFieldValue("T1135Netfiled", "ID", "0", ret).text().empty())
      setFieldValue(today, "T1135Amended", "ID", "0", ret);
    return;
  }
  if (!getFieldValue("returnNetfiled", "ID", "0", ret).text().empty())
    setFieldValue(today, "returnAmended", "ID", "0", ret);
}

void EditForward::addField4ReFile(FieldData& field, const std::string& oldDisplay) {
  refile::addField4ReFile(field, oldDisplay);
}

void EditForward::processEvent1(const std::string& name) {
  FieldData* f = shownField(name);
  if (!f) return;
  editor_.showFieldInfo(*f);
}

// ------------------------------------------------------------ focus

void EditForward::setInputElementFocus(const std::string& name) {
  editor_.bringToFront();
  editor_.callPage("setInputElementFocus", {QString::fromStdString(name)});
}

void EditForward::forceBlur() {
  if (ready_ && processing_ == 0) {
    if (pending_.active) {
      const Entry entry = pending_;
      pending_.active = false;
      // The page's own blur for this input comes later; it must not apply again.
      committed_ = entry;
      if (!stopResponse2Blur) processEvent(entry.name, entry.value, kInput);
    } else if (!validation && !stopResponse2Blur) {
      // The refused input has not reported its focus back yet: it is still
      // the one being edited, with the text that was refused.
      committed_ = {true, savedFieldName, refusedEntry_};
      processEvent(savedFieldName, refusedEntry_, kInput);
    }
  }
  editor_.callPage("forceBlur", {});
}

void EditForward::triggerTimer() { setInputElementFocus(savedFieldName); }

}  // namespace ledger
