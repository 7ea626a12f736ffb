#pragma once
// The navigator panel beside the form editor: the return selector, the list
// of forms and copies in use, and the two lists from which a further form or
// slip is added. What it lists and does is worked out in app/core; this
// class draws it and hands the user's choices on.

#include <QWidget>

#include <string>

class QComboBox;
class QListWidget;
class QListWidgetItem;

namespace ledger {

class ViewEdit;

class ViewNavigate : public QWidget {
  Q_OBJECT

 public:
  ViewNavigate(ViewEdit& editor, QWidget* parent = nullptr);

  // Fills the lists with the always-present forms (once, at start-up).
  void initFormList();
  // Rebuilds the form list of the return being edited.
  void generateFormList();
  // Selects the entry of exactly that text (blanks around it ignored).
  void idForm(const std::string& entry);
  // The selector's two return items.
  void setTaxpayerItems(const std::string& first, const std::string& second);
  void renameTaxpayer(int ret, const std::string& title);
  // Chooses a return as the user does with the selector (index = return + 1).
  void chooseTaxpayer(int item);
  // The selector's item shown, and showing another without acting on it.
  int selectedReturnItem() const;
  void putSelectorOn(int item);
  // Makes a return of a couple current without reloading the page shown
  // (the caller loads the page it goes to).
  void switchTo(int item);

  // ---- user actions (also driven by tests)
  void lstTaxReturn_dblClick();
  void selectForm(const std::string& name);
  void cmbForm_click();
  void cmbSlip_click();
  void cmbTaxpayer_click();

  QComboBox* cmbTaxpayer = nullptr;
  QComboBox* cmbForm = nullptr;
  QComboBox* cmbSlip = nullptr;
  QListWidget* lstTaxReturn = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void chooseFrom(QComboBox* chosen, QComboBox* other);
  void putSelectorBack();
  void showAfterSwitch();

  ViewEdit& editor_;
  bool filling_ = false;
};

}  // namespace ledger
