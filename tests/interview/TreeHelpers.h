#pragma once
// Small views over built interview trees for the tests.

#include <string>
#include <vector>

#include "interview/model/InterviewFlags.h"
#include "interview/model/InterviewPages.h"

namespace ledger::testing {

inline const char* const kProvinceCodes[] = {"AB", "BC", "MB", "NB", "NL", "NS", "NT",
                                             "NU", "ON", "PE", "QC", "SK", "YT"};

// The names of a node's children, in storing order.
inline std::vector<std::string> childNames(const InterviewPages& page) {
  std::vector<std::string> names;
  for (const auto& c : page.children.values()) names.push_back(c->pageName);
  return names;
}

// Every page of a built root: the tree below it, then each province list
// (topic page first, then the pages below it).
inline std::vector<const InterviewPages*> everyPage(const InterviewPages& root) {
  std::vector<const InterviewPages*> pages;
  root.forEachPage([&](const InterviewPages& p, int) { pages.push_back(&p); });
  for (const char* code : kProvinceCodes) {
    for (const auto& topic : root.provincePages(code)->values()) {
      pages.push_back(topic.get());
      topic->forEachPage([&](const InterviewPages& p, int) { pages.push_back(&p); });
    }
  }
  return pages;
}

// The page a name denotes in a built tree, province lists included.
inline const InterviewPages* pageNamed(const InterviewPages& root, const std::string& name) {
  for (const InterviewPages* p : everyPage(root))
    if (p->pageName == name) return p;
  return nullptr;
}

// Levels below the root of a flag node.
inline int flagLevel(const InterviewFlags& f) {
  int level = 0;
  for (const InterviewFlags* p = f.parent; p; p = p->parent) ++level;
  return level;
}

}  // namespace ledger::testing
