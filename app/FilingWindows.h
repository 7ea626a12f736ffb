#pragma once
// The windows of the filing road on the program's client: the terms window,
// the wait panel while a request is out, the full-name sheet of a first-time
// filer, the sheet that tells where a request file went, and the result page
// in the help window. Made with the main menu; installs itself as the road's
// desk for as long as it lives.

#include <QObject>

#include <memory>
#include <string>

#include "efile/services/ClientDesk.h"

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ledger {

class MainWindow;
class ViewUpload;

// The setting that names the maker's page on uploading a request file.
inline constexpr const char* kUploadHelpAddressSetting = "NetfileUploadHelpAddress";

// The full-name sheet: given, second and family names.
class ViewFullName;

class FilingWindows : public QObject, public netfile::ClientDesk {
  Q_OBJECT

 public:
  explicit FilingWindows(MainWindow& window);
  ~FilingWindows() override;

  void showUploadPage(const std::string& page, bool reFilePrompts, FilingMethod method, const std::string& info) override;
  void showResultPage() override;
  void showWait(const std::string& text) override;
  void hideWait() override;
  void showResultSheet(bool labels, const std::string& who, const std::string& file) override;
  void showFullNameSheet() override;

  ViewUpload& viewUpload();
  QDialog* waitPanel() const { return wait_; }
  QDialog* fullNameSheet() const;
  QDialog* resultSheet() const { return netfileMsg_; }

 signals:
  // The result page was filled and handed to the help window.
  void resultPageShown(const QString& path);

 private:
  MainWindow& window_;
  ViewUpload* upload_ = nullptr;
  QDialog* wait_ = nullptr;
  QLabel* waitText_ = nullptr;
  ViewFullName* fullName_ = nullptr;
  QDialog* netfileMsg_ = nullptr;
  QLabel* netfileLabel1_ = nullptr;
  QLabel* netfileLabel2_ = nullptr;
  QLabel* netfileWho_ = nullptr;
  QLineEdit* netfilePath_ = nullptr;
  QPushButton* netfileLink_ = nullptr;
};

}  // namespace ledger
