/*
 * Builds the tree of interview flags from a table of rows and changes its nodes by name.
 * init_flags hangs the rows below this node, and the named setters find a node and edit it in
 * place, returning false for an unknown name.
 */
#include "interview/model/InterviewFlags.h"

#include <vector>

#include "interview/model/InterviewTables.h"
#include "interview/model/TreeWalk.h"

namespace ledger {

std::shared_ptr<InterviewFlags> InterviewFlags::newFlag(const std::string& name,
                                                        InterviewFlags* parent, bool flag,
                                                        const std::string& pageName) {
  auto node = std::make_shared<InterviewFlags>();
  node->flagName = name;
  node->parent = parent;
  node->flag = flag;
  node->pageName = pageName;
  return node;
}

void InterviewFlags::init_flags() {
  // The nearest node above each level, as the rows come in tree order.
  std::vector<InterviewFlags*> levels{this};
  for (const interview::FlagRow& row : interview::flagRows()) {
    // Cutting the path to row.level entries leaves the parent last: this node for level 1, the
    // latest level 1 node for level 2. Levels must therefore start at 1 and deepen by no more than
    // one per row.
    levels.resize(static_cast<std::size_t>(row.level));
    InterviewFlags* parentNode = levels.back();
    auto node = newFlag(std::string(row.name), parentNode, false, std::string(row.page));
    parentNode->children.setObject(node, node->flagName);
    levels.push_back(node.get());
  }
}

void InterviewFlags::clearAll() {
  forEachFlag([](InterviewFlags& f) {
    f.flag = false;
    f.disabled = false;
  });
}

InterviewFlags* InterviewFlags::find(const std::string& name) const {
  // Names are unique, so the first match is the only one.
  return interview::findBelow(*this, kDepth,
                               [&](const InterviewFlags& f) { return f.flagName == name; });
}

void InterviewFlags::setFlagTree(bool value) {
  flag = value;
  // Switching on touches this node alone, while switching off also clears everything below it.
  if (value) return;
  for (const auto& child : children.values()) child->setFlagTree(false);
}

void InterviewFlags::forEachFlag(const std::function<void(InterviewFlags&)>& fn) {
  interview::walkBelow(*this, kDepth, [&](auto& f, int) { fn(f); });
}

void InterviewFlags::forEachFlag(const std::function<void(const InterviewFlags&)>& fn) const {
  interview::walkBelow(*this, kDepth, [&](auto& f, int) { fn(f); });
}

bool InterviewFlags::setFlagNamed(const std::string& name, bool value) {
  InterviewFlags* f = find(name);
  if (!f) return false;
  f->setFlagTree(value);
  return true;
}

bool InterviewFlags::setDisabledNamed(const std::string& name, bool value) {
  InterviewFlags* f = find(name);
  if (!f) return false;
  // Unlike the flag value, this does not spread to the children.
  f->disabled = value;
  return true;
}

}  // namespace ledger
