#pragma once
// The interview flag tree of one return: the yes/no answers to the
// interview's topic questions, each a named node on one of three levels
// below a nameless root. The tree is built once, the first time the return's
// interview, file or clearing uses it, and afterwards only cleared, never
// reshaped.

#include <functional>
#include <memory>
#include <string>

#include "base/MutableOrderedDictionary.h"

namespace ledger {

class InterviewFlags {
 public:
  InterviewFlags() = default;
  InterviewFlags(const InterviewFlags&) = delete;
  InterviewFlags& operator=(const InterviewFlags&) = delete;

  bool flag = false;      // the flag is set
  std::string flagName;   // unique in the tree, also ignoring case; empty on the root
  bool disabled = false;  // the flag's check box is shown disabled
  std::string pageName;   // the topic page, on the three flags that carry one
  InterviewFlags* parent = nullptr;  // the node one level up; none on the root
  MutableOrderedDictionary<std::shared_ptr<InterviewFlags>> children;  // by flagName

  // Flags lie at most this many levels below the root; every walk over the
  // tree goes exactly this deep.
  static constexpr int kDepth = 3;

  // A new node holding these values; the caller stores it in the parent's
  // children under its name.
  static std::shared_ptr<InterviewFlags> newFlag(const std::string& name, InterviewFlags* parent,
                                                 bool flag = false,
                                                 const std::string& pageName = {});

  // Builds the whole tree into this (new, empty) root: every flag clear and
  // enabled.
  void init_flags();
  // Clears flag and disabled on every node of the three levels below.
  void clearAll();

  // The node of that name on the three levels below this one (exact
  // comparison), each first-level node before its children and their
  // children, or nullptr.
  InterviewFlags* find(const std::string& name) const;

  // Sets this node's flag; clearing it also clears every flag below it.
  // Setting a flag sets neither its parent nor its children.
  void setFlagTree(bool value);

  // Every node of the three levels below, each node followed by its
  // children (the order in which the tax file writes them).
  void forEachFlag(const std::function<void(InterviewFlags&)>& fn);
  void forEachFlag(const std::function<void(const InterviewFlags&)>& fn) const;

  // For the tax file: set or clear a flag (as setFlagTree) or its disabled
  // mark by name; false, and nothing changed, when no flag has the name.
  bool setFlagNamed(const std::string& name, bool value);
  bool setDisabledNamed(const std::string& name, bool value);
};

}  // namespace ledger
