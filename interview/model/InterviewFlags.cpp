#include "interview/model/InterviewFlags.h"

#include <vector>

#include "interview/model/InterviewTables.h"

namespace ledger {
namespace {

template <class Node, class Fn>
void walkFlags(Node& node, int depth, const Fn& fn) {
  if (depth == 0) return;
  for (const auto& child : node.children.values()) {
    fn(*child);
    walkFlags(*child, depth - 1, fn);
  }
}

InterviewFlags* findBelow(const InterviewFlags& node, int depth, const std::string& name) {
  if (depth == 0) return nullptr;
  for (const auto& child : node.children.values()) {
    if (child->flagName == name) return child.get();
    if (InterviewFlags* f = findBelow(*child, depth - 1, name)) return f;
  }
  return nullptr;
}

}  // namespace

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
  return findBelow(*this, kDepth, name);
}

void InterviewFlags::setFlagTree(bool value) {
  flag = value;
  if (value) return;
  for (const auto& child : children.values()) child->setFlagTree(false);
}

void InterviewFlags::forEachFlag(const std::function<void(InterviewFlags&)>& fn) {
  walkFlags(*this, kDepth, fn);
}

void InterviewFlags::forEachFlag(const std::function<void(const InterviewFlags&)>& fn) const {
  walkFlags(*this, kDepth, fn);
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
  f->disabled = value;
  return true;
}

}  // namespace ledger
