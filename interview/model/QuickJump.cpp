/*
 * Builds and extends the outline of visited interview pages. jumplist1 throws the old outline away
 * and rebuilds it from the whole page tree, while add_point adds a single page to the existing
 * one, next to its nearest visited sibling. Both read the showed marks of this tree and, on a
 * couple's file, of the page at the same positions in return 2's tree, so the two trees need
 * matching positions. The outline is one shared object; pointers into it die when it is cleared.
 */
#include "interview/model/QuickJump.h"

#include "engine/model/Engine.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "interview/model/InterviewPages.h"

namespace ledger {
namespace {

std::unique_ptr<QuickJumpPages>& root() {
  static std::unique_ptr<QuickJumpPages> r = std::make_unique<QuickJumpPages>();
  return r;
}

// Searches depth first, so an entry's own descendants come before its next sibling. The depth
// counts down from 4 and stops the search at 0.
QuickJumpPages* findBelow(QuickJumpPages& entry, std::string_view name, int depth) {
  if (depth == 0) return nullptr;
  for (auto& child : entry.children) {
    if (child->pageName == name) return child.get();
    if (QuickJumpPages* found = findBelow(*child, name, depth - 1)) return found;
  }
  return nullptr;
}

std::unique_ptr<QuickJumpPages> entryOf(const InterviewPages& page) {
  return QuickJumpPages::new_page(page.pageName, page.title, page.noJump);
}

// The positions of a page from the root of its tree down to it.
std::vector<int> positionsOf(const InterviewPages& page) {
  std::vector<int> path;
  // The walk runs upwards, so each index goes in at the front. The second child of the page at
  // index 4 gives {4, 1}; the root's own index is left out.
  for (const InterviewPages* p = &page; p->parent; p = p->parent) path.insert(path.begin(), p->currIndex);
  return path;
}

// The page at the same positions in return 2's tree, on a couple's file.
const InterviewPages* spouseCounterpart(const InterviewPages& page) {
  Engine& e = engine();
  if (e.taxpayerNumber != 2) return nullptr;
  const InterviewPages* node = e.taxpayer(1).interviewPages.get();
  for (int i : positionsOf(page)) {
    if (!node || i < 0 || i >= static_cast<int>(node->children.count())) return nullptr;
    node = node->children.objectAtIndex(static_cast<std::size_t>(i)).get();
  }
  return node;
}

bool visited(const InterviewPages& page) {
  if (page.showed) return true;
  const InterviewPages* other = spouseCounterpart(page);
  return other && other->showed;
}

bool startsWith(const std::string& s, std::string_view head) {
  return s.size() >= head.size() && s.compare(0, head.size(), head) == 0;
}

// A provincial page is listed only for the province of residence.
bool provinceFits(const std::string& name) {
  // Names starting with "I4mn4" count as provincial only at eight characters, the length with a
  // two-letter code, as in "I4mn41AB".
  const bool provincial = (name.size() == 8 && startsWith(name, "I4mn4")) || startsWith(name, "I4mn5");
  return !provincial || (name.size() >= 2 && name.substr(name.size() - 2) == engine().currProvince);
}

bool listed(const InterviewPages& page) { return visited(page) && provinceFits(page.pageName); }

// The entry `levels` steps down the last children of `entry`, or the deepest
// one there is.
QuickJumpPages* lastBelow(QuickJumpPages& entry, int levels) {
  QuickJumpPages* e = &entry;
  for (int i = 0; i < levels && !e->children.empty(); ++i) e = e->children.back().get();
  return e;
}

}  // namespace

std::unique_ptr<QuickJumpPages> QuickJumpPages::new_page(const std::string& pageName,
                                                         const std::string& title, bool noJump) {
  auto entry = std::make_unique<QuickJumpPages>();
  entry->pageName = pageName;
  entry->title = title;
  entry->noJump = noJump;
  return entry;
}

QuickJumpPages* QuickJumpPages::findPage(std::string_view name) { return findBelow(*this, name, 4); }

QuickJumpPages& quickJumpPages() { return *root(); }

void clearQuickJumpPages() { root() = std::make_unique<QuickJumpPages>(); }

void InterviewPages::jumplist1() {
  info("Generating Interview page list...");
  clearQuickJumpPages();
  QuickJumpPages& top = quickJumpPages();
  const auto& pages = children.values();
  for (std::size_t pos = 1; pos < pages.size(); ++pos) {
    const InterviewPages& p = *pages[pos];
    // The introduction and identification pages are always listed.
    if (pos > 2 && (p.pageName.empty() || !listed(p))) continue;
    top.children.push_back(entryOf(p));
    // Stays valid while the list grows, since the vector holds pointers and the entries themselves
    // do not move.
    QuickJumpPages& pEntry = *top.children.back();
    for (const auto& q : p.children.values()) {
      if (listed(*q)) pEntry.children.push_back(entryOf(*q));
      for (const auto& s : q->children.values()) {
        // If q was not listed, its listed children go under the last entry listed before it, or
        // directly under pEntry when there is none.
        if (listed(*s)) lastBelow(pEntry, 1)->children.push_back(entryOf(*s));
        for (const auto& u : s->children.values())
          if (listed(*u)) lastBelow(pEntry, 2)->children.push_back(entryOf(*u));
      }
    }
  }
  info("");
}

void InterviewPages::add_point(const std::string& name) {
  if (quickJumpPages().findPage(name)) return;
  if (InterviewPages* page = findPage2(name)) addNode(page);
}

void InterviewPages::addNode(InterviewPages* page) {
  if (!page || !page->parent) return;
  QuickJumpPages& top = quickJumpPages();
  InterviewPages& up = *page->parent;
  const auto& siblings = up.children.values();
  const bool topLevel = up.parent == nullptr;
  // A parent missing from the outline gives nullptr, and the page then goes into the top-level
  // list.
  QuickJumpPages* parentEntry = topLevel ? &top : top.findPage(up.pageName);
  auto& list = parentEntry ? parentEntry->children : top.children;

  auto insertNextTo = [&](const InterviewPages& anchor, bool after) {
    auto it = list.begin();
    while (it != list.end() && (*it)->pageName != anchor.pageName) ++it;
    if (it == list.end()) {
      // The anchor was left out of the outline: the entry goes last.
      list.push_back(entryOf(*page));
      return;
    }
    list.insert(after ? it + 1 : it, entryOf(*page));
  };

  const int at = page->currIndex;
  // The nearest visited sibling before the page wins over any after it. With the page at 5 and
  // visited siblings at 2 and 7, the entry goes right after that of 2; the later sibling counts
  // only when no earlier one was visited.
  for (int p = at - 1; p >= 0; --p) {
    if (visited(*siblings[static_cast<std::size_t>(p)])) {
      insertNextTo(*siblings[static_cast<std::size_t>(p)], true);
      return;
    }
  }
  for (std::size_t p = static_cast<std::size_t>(at) + 1; p < siblings.size(); ++p) {
    if (visited(*siblings[p])) {
      insertNextTo(*siblings[p], false);
      return;
    }
  }
  list.push_back(entryOf(*page));
}

}  // namespace ledger
