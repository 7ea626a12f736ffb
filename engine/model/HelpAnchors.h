#pragma once
// The help anchors attached to fields at start-up (Taxpayer::add_help).

#include <initializer_list>
#include <span>

namespace ledger {

struct HelpAnchor {
  const char* form;
  const char* anchor;  // "s3rf13": the place in the help pages
  std::initializer_list<const char*> fields;
};

std::span<const HelpAnchor> helpAnchors();

}  // namespace ledger
