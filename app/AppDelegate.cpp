#include "app/AppDelegate.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include "app/MainWindow.h"
#include "app/core/UpdateCheck.h"
#include "engine/Engine.h"
#include "engine/Helpers.h"
#include "storage/WorkBook.h"

namespace ledger {

AppDelegate::AppDelegate(MainWindow& window, QObject* parent)
    : QObject(parent), window_(window), network_(new QNetworkAccessManager(this)) {}

bool AppDelegate::openFile(const std::string& path) {
  if (window_.isMinimized()) window_.showNormal();
  if (!thisWorkBook().checkSaved()) return false;
  if (path.empty() || !QFileInfo(QString::fromStdString(path)).isFile()) return false;
  // The file is read and checked whole before the open returns are cleared.
  thisWorkBook().openPanelDidEnd(path);
  return thisWorkBook().saved;
}

void AppDelegate::applicationWillTerminate() {
  if (!closeByUpdate_) return;
  const std::string address = ui().setting(update::kInstallAddressKey, "");
  if (!address.empty()) openURL(address);
}

void AppDelegate::mnuUpdates_Click() {
  if (!validateField()) return;
  if (getMsgBox(update::kAskText) != 1) return;
  const std::string address = ui().setting(update::kVersionAddressKey, "");
  if (address.empty()) {
    MsgBox(update::kNoAddressText);
    return;
  }
  checkForUpdates(address);
}

void AppDelegate::checkForUpdates(const std::string& address, std::function<void()> done) {
  const QUrl url(QString::fromStdString(address));
  if (!url.isValid() || (url.scheme() != "https" && url.scheme() != "http")) {
    MsgBox(update::kNoAddressText);
    if (done) done();
    return;
  }
  info("Checking for updates...");
  QNetworkRequest request(url);
  request.setTransferTimeout(timeoutMs);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  QNetworkReply* reply = network_->get(request);
  connect(reply, &QNetworkReply::finished, this, [this, reply, done = std::move(done)] {
    reply->deleteLater();
    info("");
    const bool fetched = reply->error() == QNetworkReply::NoError;
    // A version page is small: a larger answer is no version page.
    const QByteArray body = fetched ? reply->read(1 << 20) : QByteArray();
    const update::Outcome o = update::outcome(fetched, body.toStdString());
    if (!o.offersUpdate) {
      MsgBox(o.message);
    } else if (getMsgBox(o.message) == 1) {
      closeByUpdate_ = true;
      // Quitting goes through the saved-file question like any other.
      window_.close();
    }
    if (done) done();
  });
}

}  // namespace ledger
