#pragma once
// The quick-jump list: an outline of the interview pages already visited, at
// most four levels deep like the page tree, built from return 1's tree with
// the visited marks of return 2's tree added on a couple's file.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ledger {

struct QuickJumpPages {
  std::string pageName;  // empty on the root entry
  std::string title;
  bool noJump = false;   // listed, but not jumped to
  std::vector<std::unique_ptr<QuickJumpPages>> children;

  static std::unique_ptr<QuickJumpPages> new_page(const std::string& pageName,
                                                  const std::string& title, bool noJump);
  // The entry of that name on the four levels below this one, in list
  // order, or nullptr.
  QuickJumpPages* findPage(std::string_view name);
};

// The outline's root entry, which has no page name.
QuickJumpPages& quickJumpPages();
// Releases the whole outline and starts an empty one.
void clearQuickJumpPages();

}  // namespace ledger
