#pragma once
// The application's side of the desktop: opening a tax file handed over on
// the command line or by the desktop, whether the program may quit, and the
// update check from its menu command to the installation page opened at exit.

#include <QObject>

#include <functional>
#include <string>

class QNetworkAccessManager;

namespace ledger {

class MainWindow;

class AppDelegate : public QObject {
  Q_OBJECT

 public:
  explicit AppDelegate(MainWindow& window, QObject* parent = nullptr);

  // Opens a tax file (".X19") given by the desktop: unsaved changes are
  // settled first; false when the user cancelled or the file was not opened.
  bool openFile(const std::string& path);
  // Opens the installation page after an update was accepted (at exit).
  void applicationWillTerminate();

  // ---- the update check
  // The menu command: asks first, then checks the address in the settings.
  void mnuUpdates_Click();
  // Fetches the version page at `address` and tells the user what it says;
  // `done` runs once the answer has been given (tests wait on it).
  void checkForUpdates(const std::string& address, std::function<void()> done = {});
  bool closeByUpdate() const { return closeByUpdate_; }
  // How long the version page may take, in milliseconds.
  int timeoutMs = 15000;

 private:
  MainWindow& window_;
  QNetworkAccessManager* network_;
  bool closeByUpdate_ = false;
};

}  // namespace ledger
