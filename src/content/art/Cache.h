// Meshes, textures and clips are made once in a process and then shared by every scene.
//     static Cache<int, MeshPtr> trees;
//     return trees.get(kind, [&] { return modelTree(kind); });
// What has no variants needs only a function-local static.
#pragma once

#include <map>

namespace brontar::art {

template <class Key, class Value>
class Cache {
public:
    /// The reference stays good for as long as the cache lives.
    template <class Make>
    const Value& get(const Key& key, Make make) {
        auto found = made_.find(key);
        if (found == made_.end()) found = made_.emplace(key, make()).first;
        return found->second;
    }

private:
    std::map<Key, Value> made_;
};

} // namespace brontar::art
