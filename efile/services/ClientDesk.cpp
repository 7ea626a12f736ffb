/*
 * Ties the filing road to HTTPHandler: construction points the client's two continuations at the
 * XML output steps, and each send stores its text in the client before starting the request, which
 * reads it from there.
 */
#include "efile/services/ClientDesk.h"

namespace ledger::netfile {

ClientDesk::ClientDesk(HTTPHandler& client) : client_(client) {
  client_.continueWithDocument = [](FilingMethod method) { output_netfileXML1(method); };
  client_.continueWithResult = [](FilingMethod method) { output_netfileXML2(method); };
}

ClientDesk::~ClientDesk() {
  // Clears whatever continuations the client holds, so one client serves one desk at a time.
  client_.continueWithDocument = nullptr;
  client_.continueWithResult = nullptr;
}

bool ClientDesk::sendTerms(FilingMethod method, const std::string& request) {
  client_.soapTermMessage = request;
  return client_.sendSoapTermRequest(method);
}

bool ClientDesk::sendFiling(FilingMethod method, const std::string& request) {
  client_.soapMessage = request;
  return client_.sendSoapRequest(method);
}

}  // namespace ledger::netfile
