/*
 * Builds the navigator's widgets, fills them from the lists the core functions return, and turns
 * the user's choices into loads on the form editor. A row of the form list goes through
 * lstTaxReturn_dblClick, the two add lists share chooseFrom and selectForm, and the return
 * selector goes through cmbTaxpayer_click. Both form paths check the entry in progress before
 * another form is loaded. The selector has a blank first item, so return n sits at item n + 1
 * throughout.
 */
#include "app/ViewNavigate.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/EditForward.h"
#include "app/ViewEdit.h"
#include "app/core/Navigator.h"
#include "app/core/SpouseReturn.h"
#include "engine/cascade/Validators.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"

namespace ledger {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Strips spaces only, not tabs. For "  A1 " first is 2 and the last non-blank is at 3, so 3 - 2 +
// 1 = 2 characters are kept; an all-blank string gives an empty one.
std::string trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool sameIgnoringCase(const std::string& a, const std::string& b) {
  return QString::compare(qs(a), qs(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

ViewNavigate::ViewNavigate(ViewEdit& editor, QWidget* parent) : QWidget(parent), editor_(editor) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(6, 6, 6, 6);
  cmbTaxpayer = new QComboBox(this);
  cmbTaxpayer->setAccessibleName(tr("Return"));
  column->addWidget(new QLabel(tr("Return"), this));
  column->addWidget(cmbTaxpayer);
  column->addWidget(new QLabel(tr("Forms in use"), this));
  lstTaxReturn = new QListWidget(this);
  lstTaxReturn->setAccessibleName(tr("Forms in use"));
  column->addWidget(lstTaxReturn, 1);
  column->addWidget(new QLabel(tr("Add a form"), this));
  cmbForm = new QComboBox(this);
  cmbForm->setAccessibleName(tr("Add a form"));
  column->addWidget(cmbForm);
  column->addWidget(new QLabel(tr("Add a slip"), this));
  cmbSlip = new QComboBox(this);
  cmbSlip->setAccessibleName(tr("Add a slip"));
  column->addWidget(cmbSlip);

  for (QComboBox* list : {cmbTaxpayer, cmbForm, cmbSlip}) list->installEventFilter(this);
  connect(lstTaxReturn, &QListWidget::itemActivated, this, [this] { lstTaxReturn_dblClick(); });
  // A single click only has the pending entry checked; opening the form waits for activation.
  connect(lstTaxReturn, &QListWidget::itemClicked, this, [] { validateField1(); });
  connect(cmbForm, &QComboBox::activated, this, [this] { cmbForm_click(); });
  connect(cmbSlip, &QComboBox::activated, this, [this] { cmbSlip_click(); });
  connect(cmbTaxpayer, &QComboBox::activated, this, [this] { cmbTaxpayer_click(); });
}

// A closed list moves its choice on an arrow key, a typed letter or the
// wheel, and says it was chosen: each would add a form or switch the return.
// Those keys open the list instead; an item acts only when it is chosen in
// the open list (Enter or a click).
bool ViewNavigate::eventFilter(QObject* watched, QEvent* event) {
  // The open list takes the keys itself: only the closed list's reach here.
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::Wheel)
    return QWidget::eventFilter(watched, event);
  auto* list = qobject_cast<QComboBox*>(watched);
  if (!list) return QWidget::eventFilter(watched, event);
  // The wheel is swallowed without opening the list, so scrolling over the panel can't change a
  // choice.
  if (event->type() == QEvent::Wheel) return true;
  const auto* key = static_cast<QKeyEvent*>(event);
  switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      list->showPopup();
      return true;
    default:
      break;
  }
  const QString text = key->text();
  // Enter and Tab carry control characters and Space is ruled out here, so these go on to the
  // usual handling. A printable character opens the list but is not passed on to it.
  if (!text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace()) {
    list->showPopup();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// ------------------------------------------------------------ lists

void ViewNavigate::initFormList() {
  // The ledger:: prefix is needed: the bare name would find this method and call itself.
  const NavigatorLists lists = ledger::initFormList();
  // While this is set chooseFrom returns at once, so replacing the rows can't add a form.
  filling_ = true;
  setTaxpayerItems("Taxpayer 1", "Add spouse return");
  cmbSlip->clear();
  for (const std::string& s : lists.slips) cmbSlip->addItem(qs(s));
  cmbForm->clear();
  for (const std::string& f : lists.forms) cmbForm->addItem(qs(f));
  lstTaxReturn->clear();
  for (const std::string& entry : lists.entries) lstTaxReturn->addItem(qs(entry));
  filling_ = false;
}

void ViewNavigate::generateFormList() {
  const QSignalBlocker quiet(lstTaxReturn);
  lstTaxReturn->clear();
  for (const std::string& entry : ledger::generateFormList()) lstTaxReturn->addItem(qs(entry));
}

// Only the row's text is trimmed, so the entry must come without blanks around it. Case matters,
// the first matching row wins, and with no match the current row stays.
void ViewNavigate::idForm(const std::string& entry) {
  for (int row = 0; row < lstTaxReturn->count(); ++row) {
    if (trim(lstTaxReturn->item(row)->text().toStdString()) == entry) {
      lstTaxReturn->setCurrentRow(row);
      return;
    }
  }
}

void ViewNavigate::setTaxpayerItems(const std::string& first, const std::string& second) {
  const QSignalBlocker quiet(cmbTaxpayer);
  cmbTaxpayer->clear();
  cmbTaxpayer->addItems({QString(), qs(first), qs(second)});
  cmbTaxpayer->setCurrentIndex(1);
}

void ViewNavigate::renameTaxpayer(int ret, const std::string& title) {
  const QSignalBlocker quiet(cmbTaxpayer);
  // With three items, ret 1 renames item 2, while ret 2 would mean item 3, past the end, and
  // renames nothing.
  if (ret + 1 < cmbTaxpayer->count()) cmbTaxpayer->setItemText(ret + 1, qs(title));
  cmbTaxpayer->setCurrentIndex(ret + 1);
}

// ------------------------------------------------------------ actions

void ViewNavigate::lstTaxReturn_dblClick() {
  // The blur comes before the checks, so that they run once the field has been told to give up the
  // focus.
  editor_.editForward().forceBlur();
  if (!validateField1()) return;
  if (!checkID()) {
    lstTaxReturn->setCurrentRow(0);
    return;
  }
  // setCurrentIndex doesn't emit activated, so putting the add lists back to their first row
  // doesn't run their click handlers.
  if (cmbForm->currentIndex() != 0) cmbForm->setCurrentIndex(0);
  if (cmbSlip->currentIndex() != 0) cmbSlip->setCurrentIndex(0);
  QListWidgetItem* item = lstTaxReturn->currentItem();
  const std::string text = item ? trim(item->text().toStdString()) : std::string();
  if (text.empty()) return;
  Engine& e = engine();
  if (sameIgnoringCase(text, e.currForm)) {
    MsgBox("You are currently at " + std::string(isSlip(text) ? "slip " : "form ") + text + ".");
    return;
  }
  std::string form;
  int copy = 0;
  parseEntry(text, form, copy);
  // The page's file is looked for before loadForm, so a missing one leaves the present form on
  // screen. No separator is added, so formDir() has to end with one.
  const std::string path = editor_.formDir() + editor_.idFormName(form) + ".htm";
  if (!QFileInfo::exists(qs(path))) {
    MsgBox("Can't locate file " + path);
    return;
  }
  editor_.loadForm(form, copy, 1);
}

void ViewNavigate::selectForm(const std::string& name) {
  const SelectResult r = ledger::selectForm(name);
  if (!r.opened) return;
  editor_.loadForm(r.form, r.copy, 1);
  idForm(r.entry);
  // For copy 0 the bare form name is tried as well: if the list has such a row it becomes the
  // current one, otherwise the row found for r.entry stays.
  if (r.copy == 0) idForm(r.form);
  // A copy added shows in the page's form lists.
  editor_.refreshInterview();
}

void ViewNavigate::chooseFrom(QComboBox* chosen, QComboBox* other) {
  if (filling_) return;
  if (!validateField()) return;
  if (!checkID()) return;
  // Reached only once both checks pass, so a refused choice leaves the other list as it was.
  if (other->currentIndex() != 0) other->setCurrentIndex(0);
  selectForm(chosen->currentText().toStdString());
}

void ViewNavigate::cmbForm_click() { chooseFrom(cmbForm, cmbSlip); }
void ViewNavigate::cmbSlip_click() { chooseFrom(cmbSlip, cmbForm); }

void ViewNavigate::chooseTaxpayer(int item) {
  {
    // The handler reads the choice from the selector, so the item has to be set before it is
    // called.
    const QSignalBlocker quiet(cmbTaxpayer);
    cmbTaxpayer->setCurrentIndex(item);
  }
  cmbTaxpayer_click();
}

// The form shown stays on screen, now with the other return's values, when
// that return uses it too; otherwise the editor goes to form ID.
void ViewNavigate::showAfterSwitch() {
  // chooseReturn has already run, so current() is the return switched to. A form of type "D"
  // counts as in use whatever its used flag says. Copies count from 0: with two of them, currCopy
  // 1 keeps the form and 2 goes to form ID.
  Engine& e = engine();
  const formlist& catalogue = *e.current().formList;
  const int row = catalogue.indexOf(e.currForm);
  FormBase* type = e.current().form(e.currForm);
  const bool inUse = row >= 0 && (catalogue.getFormType(row) == "D" || catalogue.getFormUsed(row));
  if (inUse && type && static_cast<std::size_t>(e.currCopy) < type->formDatas.size())
    editor_.loadForm(e.currForm, e.currCopy, editor_.currPageIndex());
  else
    editor_.loadID();
}

void ViewNavigate::switchTo(int item) {
  // The outcome is not looked at: the selector is set from the engine afterwards, so it shows
  // whichever return is current, even if the choice was refused.
  chooseReturn(item);
  putSelectorBack();
}

int ViewNavigate::selectedReturnItem() const { return cmbTaxpayer->currentIndex(); }

void ViewNavigate::putSelectorOn(int item) {
  const QSignalBlocker quiet(cmbTaxpayer);
  cmbTaxpayer->setCurrentIndex(item);
}

void ViewNavigate::putSelectorBack() {
  const QSignalBlocker quiet(cmbTaxpayer);
  cmbTaxpayer->setCurrentIndex(engine().currTaxpayer + 1);
}

void ViewNavigate::cmbTaxpayer_click() {
  // By now the selector already shows the item picked, so any outcome that may leave another
  // return current has to put it back. The chart is brought up to date after every outcome.
  switch (chooseReturn(cmbTaxpayer->currentIndex())) {
    case ReturnChoice::Switched:
      showAfterSwitch();
      editor_.refreshInterview();
      break;
    case ReturnChoice::Added:
      if (cmbTaxpayer->count() > 2) cmbTaxpayer->setItemText(2, "Taxpayer 2");
      putSelectorBack();
      editor_.loadID();
      editor_.refreshInterview();
      break;
    case ReturnChoice::Refused:
    case ReturnChoice::Nothing:
      putSelectorBack();
      break;
  }
  editor_.chartSetValues();
}

}  // namespace ledger
