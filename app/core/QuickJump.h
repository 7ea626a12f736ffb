#pragma once
// The jump of the quick-jump drawer, without the drawer: which return and
// page a click on a visited interview page goes to.

#include <string>

namespace ledger {

struct QuickJumpTarget {
  bool jump = false;  // false: nothing changes (no page, the root, a page not jumped to)
  int ret = 0;        // the return the page was visited in (the principal's first)
  std::string page;
};

// Works out the jump to `pageName`, makes its return current and the page
// that return's current interview page, and reruns its condition when the
// page asks for it. The caller loads the page.
QuickJumpTarget quickJump(const std::string& pageName);

// The outline's display text of an entry ("Interview Pages (visited)" for
// the root or an entry without a title).
std::string quickJumpText(const std::string& title);

}  // namespace ledger
