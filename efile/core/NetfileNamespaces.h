#pragma once
// The agency namespaces of the filing documents' prefixes, below the
// namespace host the documents, envelopes and schemas share.
#include <string>

namespace ledger::netfile {

// "/xmlns/<prefix>/2019/1-0-0" ("/xmlns/sdt/2-0-0" for "sdt") for the six
// agency prefixes; "" for any other, which has no namespace.
inline std::string namespacePath(const std::string& prefix) {
  if (prefix == "sdt") return "/xmlns/sdt/2-0-0";
  for (const char* p : {"comm", "netfile", "sfd", "t1", "tp"})
    if (prefix == p) return "/xmlns/" + prefix + "/2019/1-0-0";
  return {};
}

// The host the program's own documents are generated with.
inline constexpr const char* kDefaultNamespaceHost = "http://www.cra-arc.gc.ca";

}  // namespace ledger::netfile
