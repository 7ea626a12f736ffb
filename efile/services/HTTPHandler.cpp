/*
 * Posts the stored terms or filing text through the one AgencyExchange and routes the outcome.
 * Both senders meet in send, which records the mode and method that answered and fail later go by.
 * An accepted answer continues to the document or to the result, while a failure ends in a
 * message; either way exchangeEnded follows.
 */
#include "efile/services/HTTPHandler.h"

#include "engine/model/Engine.h"
#include "engine/model/Messages.h"
#include "platform/Platform.h"

namespace ledger::netfile {

HTTPHandler::HTTPHandler(QObject* parent) : QObject(parent) {
  exchange_.answered = [this](const QByteArray& answer) { answered(answer); };
  exchange_.failed = [this](const std::string& why) { fail(why); };
  connect(&exchange_, &AgencyExchange::busyChanged, this, &HTTPHandler::busyChanged);
}

HTTPHandler::~HTTPHandler() = default;

bool HTTPHandler::sendSoapTermRequest(FilingMethod method) {
  return send(method, soapTermMessage, "TermsAndConditionsRequest", 1);
}

bool HTTPHandler::sendSoapRequest(FilingMethod method) {
  T1135Soap = forT1135(method);
  return send(method, soapMessage, "FileReturnRequest", 2);
}

bool HTTPHandler::send(FilingMethod method, const std::string& body, const char* action, int newMode) {
  // A refusal here emits no exchangeEnded, since the request already out will emit its own.
  if (busy()) {
    MsgBox("A request to the agency is already under way.");
    return false;
  }
  std::string why;
  // The form alone picks the path, so the terms request for a T1135 also goes to kFileFormPath.
  const std::optional<QUrl> url =
      agencyEndpoint(forT1135(method) ? kFileFormPath : kFileReturnPath, "filing services", why);
  if (!url) {
    SoapReceivedOK = false;
    MsgBox(why);
    emit exchangeEnded();
    return false;
  }
  mode = newMode;
  method_ = method;
  exchange_.post(*url, action, QByteArray::fromStdString(body),
                 newMode == 1 ? "terms request" : forT1135(method) ? "T1135" : "return");
  return true;
}

void HTTPHandler::answered(const QByteArray& answer) {
  processResponse(std::string_view(answer.constData(), static_cast<std::size_t>(answer.size())), method_,
                  mode == 1 ? Awaited::Terms : Awaited::Filing);
  ui().log("Answer type: " + (SoapResponseType.empty() ? std::string("none") : SoapResponseType));
  // When the answer was not accepted, neither continuation runs and only exchangeEnded is emitted.
  if (SoapReceivedOK) {
    // A terms answer (mode 1) normally leads to the document; one of type "SystemError" goes to
    // the result, as does every accepted filing answer (mode 2).
    const bool result = mode == 2 || SoapResponseType == "SystemError";
    if (result && continueWithResult) continueWithResult(method_);
    if (!result && continueWithDocument) continueWithDocument(method_);
  }
  end();
}

void HTTPHandler::fail(const std::string& description) {
  SoapReceivedOK = false;
  std::string message = "Connection Error: " + description;
  // An early answer is tested first, so it settles the wording even if the request also counts as
  // sent. A failed terms request (mode 1) skips both branches and shows the plain connection
  // error.
  if (mode == 2 && exchange_.answeredEarly()) {
    message += std::string(" The ") + (forT1135(method_) ? "T1135" : "return") + " is not marked as filed.";
  } else if (mode == 2 && exchange_.requestWentOut()) {
    // The return went out and no whole answer came back: the agency may
    // well have it, and filing it again blind could file it twice.
    receiptUnknown(method_, message);
    return end();
  }
  MsgBox(message);
  end();
}

void HTTPHandler::end() { emit exchangeEnded(); }

HTTPHandler& httpHandler() {
  // Never deleted, so the reference stays valid until the process ends.
  static HTTPHandler* handler = new HTTPHandler;
  return *handler;
}

}  // namespace ledger::netfile
