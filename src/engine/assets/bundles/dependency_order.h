// Walks what something depends on, without recursion, since files decide how deep that goes.
#pragma once

#include <cstddef>
#include <unordered_set>
#include <utility>
#include <vector>

namespace kv {

// Calls `enter` once for each node that the root leads to, for the list of its dependencies, and
// `leave` after those have been left; so the root is left last. A cycle is cut where it closes.
template <class Node, class Enter, class Leave>
void WalkDependenciesFirst(const Node& root, const Enter& enter, const Leave& leave) {
  struct Visit {
    Node node;
    std::vector<Node> dependencies;
    std::size_t next = 0;
  };
  std::unordered_set<Node> seen{root};
  std::vector<Visit> trail{{root, enter(root)}};
  while (!trail.empty()) {
    Visit& visit = trail.back();
    if (visit.next == visit.dependencies.size()) {
      leave(visit.node);
      trail.pop_back();
    } else if (const Node node = visit.dependencies[visit.next++]; seen.insert(node).second) {
      trail.push_back({node, enter(node)});
    }
  }
}

}  // namespace kv
