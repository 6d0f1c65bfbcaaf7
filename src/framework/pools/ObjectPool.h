#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Node.h"

#include <deque>
#include <limits>

namespace Orbek {

/// By default a pool keeps everything for good.
struct PoolParams {
    /// Real seconds between two looks for instances to destroy.
    float autoReleaseInterval = std::numeric_limits<float>::infinity();
    /// How many idle instances survive such a look.
    int capacity = std::numeric_limits<int>::max();
    /// Real seconds after which an idle instance does not.
    float expireTime = std::numeric_limits<float>::infinity();
};

/// Keeps hidden copies of templates for their next use. The scene still owns them.
class ObjectPool {
public:
    explicit ObjectPool(PoolParams poolParams) : params(poolParams) {}

    /// The idle instance of that asset that was used last; null when there is none.
    Node* Spawn(const std::string& assetName);
    void Unspawn(const std::string& assetName, Node& instance);

    int IdleCount() const;

    void Update(float realElapseSeconds);

private:
    struct Idle {
        Handle<Node> instance;
        double since;
    };

    /// The list whose first instance has been idle longest; null when nothing is idle.
    std::vector<Idle>* FindOldest();
    void ReleaseUnneeded();

    PoolParams params;
    OrderedMap<std::string, std::vector<Idle>> idleByAsset;
    double now = 0;
    double lastRelease = 0;
};

/// Owns the object pools and ages them.
class ObjectPoolManager {
public:
    ObjectPool& CreatePool(PoolParams params = {}) { return pools.emplace_back(params); }

    void Update(float realElapseSeconds) {
        for (ObjectPool& pool : pools) {
            pool.Update(realElapseSeconds);
        }
    }

private:
    std::deque<ObjectPool> pools;
};

} // namespace Orbek
