/*
 * Holds the one interview link the program shares, built on first call.
 */
#include "engine/model/InterviewLink.h"

namespace ledger {

InterviewLink& interviewLink() {
  static InterviewLink link;
  return link;
}

}  // namespace ledger
