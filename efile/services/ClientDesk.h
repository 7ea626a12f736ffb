#pragma once
// The filing road's desk on the program's client: requests go through
// HTTPHandler, whose answers continue the road. The windows' part is left to
// a subclass (the program's terms window and help window).

#include "efile/core/FilingRoad.h"
#include "efile/services/HTTPHandler.h"

namespace ledger::netfile {

class ClientDesk : public FilingDesk {
 public:
  explicit ClientDesk(HTTPHandler& client);
  ~ClientDesk() override;
  SoapAnswer& answer() override { return client_; }
  bool sendTerms(FilingMethod method, const std::string& request) override;
  bool sendFiling(FilingMethod method, const std::string& request) override;
  HTTPHandler& client() { return client_; }

 private:
  HTTPHandler& client_;
};

}  // namespace ledger::netfile
