#pragma once
// Depth-limited walks shared by the page tree and the flag tree: both keep
// their sub-nodes in `children` and are only ever searched a fixed number of
// levels deep.

namespace ledger::interview {

// Calls fn(node, level) on every node of the `depth` levels below `node`,
// each node before its own sub-nodes, siblings in storing order; level 1 is
// a child of `node`.
template <class Node, class Fn>
void walkBelow(Node& node, int depth, const Fn& fn, int level = 1) {
  if (level > depth) return;
  for (const auto& child : node.children.values()) {
    fn(*child, level);
    walkBelow(*child, depth, fn, level + 1);
  }
}

// The first node of the `depth` levels below `node` that `matches`, in the
// order of walkBelow, or nullptr.
template <class Node, class Pred>
Node* findBelow(const Node& node, int depth, const Pred& matches) {
  if (depth == 0) return nullptr;
  for (const auto& child : node.children.values()) {
    if (matches(*child)) return child.get();
    if (Node* found = findBelow(*child, depth - 1, matches)) return found;
  }
  return nullptr;
}

}  // namespace ledger::interview
