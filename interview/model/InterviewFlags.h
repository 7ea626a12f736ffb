#pragma once
// Interview flag tree of one return (placeholder until the interview model
// lands: a root with children on three levels).
#include <memory>
#include <string>

#include "engine/MutableOrderedDictionary.h"

namespace ledger {

class InterviewFlags {
 public:
  std::string flagName;
  bool flag = false;
  bool disabled = false;
  InterviewFlags* parent = nullptr;
  MutableOrderedDictionary<std::shared_ptr<InterviewFlags>> children;

  void init_flags() {}
};

}  // namespace ledger
