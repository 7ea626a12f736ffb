#include "app/AppDelegate.h"

#include <memory>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include "app/MainWindow.h"
#include "app/core/UpdateCheck.h"
#include "engine/model/Engine.h"
#include "engine/model/Messages.h"
#include "storage/WorkBook.h"

namespace ledger {

AppDelegate::AppDelegate(MainWindow& window, QObject* parent)
    : QObject(parent), window_(window), network_(new QNetworkAccessManager(this)) {}

bool AppDelegate::openFile(const std::string& path) {
  if (window_.isMinimized()) window_.showNormal();
  // The file is read and checked whole before the open returns are cleared;
  // one that cannot be opened says why, as File > Open does.
  return thisWorkBook().openHandedOverFile(path);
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
  const bool allowHttp = ui().setting(update::kAllowLoopbackHttpKey, "") == "1";
  if (!url.isValid() ||
      !update::fetchableAddress(url.scheme().toStdString(), url.host().toStdString(), allowHttp)) {
    MsgBox(update::kNoAddressText);
    if (done) done();
    return;
  }
  info("Checking for updates...");
  QNetworkRequest request(url);
  request.setTransferTimeout(timeoutMs);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  QNetworkReply* reply = network_->get(request);
  // The answer is taken as it arrives, never buffered whole: past the size of
  // a version page it is no version page, and the transfer stops.
  auto body = std::make_shared<QByteArray>();
  auto tooLarge = std::make_shared<bool>(false);
  connect(reply, &QNetworkReply::readyRead, this, [reply, body, tooLarge] {
    if (*tooLarge) return;
    body->append(reply->read(static_cast<qint64>(update::kMaxVersionPageBytes + 1) - body->size()));
    if (static_cast<std::size_t>(body->size()) > update::kMaxVersionPageBytes) {
      *tooLarge = true;
      reply->abort();
    }
  });
  connect(reply, &QNetworkReply::finished, this, [this, reply, body, tooLarge, done = std::move(done)] {
    reply->deleteLater();
    info("");
    if (!*tooLarge) body->append(reply->read(static_cast<qint64>(update::kMaxVersionPageBytes + 1) - body->size()));
    const bool fetched = reply->error() == QNetworkReply::NoError && !*tooLarge &&
                         static_cast<std::size_t>(body->size()) <= update::kMaxVersionPageBytes;
    const update::Outcome o = update::outcome(fetched, fetched ? body->toStdString() : std::string());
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
