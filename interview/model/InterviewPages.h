#pragma once
// Interview page tree of one return (placeholder until the interview model lands).
namespace ledger {

class InterviewPages {
 public:
  void init_pages() {}
};

}  // namespace ledger
