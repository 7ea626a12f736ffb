#pragma once
// The form search sheet: the catalogue's forms narrowed to those whose name
// or title holds the typed text; a double click opens the form.

#include <QDialog>

#include <string>
#include <utility>
#include <vector>

class QLineEdit;
class QTableWidget;

namespace ledger {

class ViewEdit;

class ViewSearch : public QDialog {
  Q_OBJECT

 public:
  ViewSearch(ViewEdit& editor, QWidget* parent);

  // Empties the search text, lists every form and shows the sheet.
  void showSearch();
  void generateList();
  // Opens the form of the row (a row past the last does nothing).
  void ListView1_dblClick(int row);
  void cmdClose_Click();

  QLineEdit* Text1 = nullptr;
  QTableWidget* ListView1 = nullptr;
  const std::vector<std::pair<std::string, std::string>>& rows() const { return rows_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ViewEdit& editor_;
  std::vector<std::pair<std::string, std::string>> rows_;
};

}  // namespace ledger
