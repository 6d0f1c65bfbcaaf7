#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Node.h"

#include <deque>
#include <functional>
#include <limits>
#include <optional>

namespace Orbek {

/// By default a pool keeps everything for good.
struct PoolParams {
    /// Real seconds between two looks for instances to destroy.
    float autoReleaseInterval = std::numeric_limits<float>::infinity();
    /// How many idle instances survive such a look.
    int capacity = std::numeric_limits<int>::max();
    /// Real seconds after which an idle instance does not.
    float expireTime = std::numeric_limits<float>::infinity();
    /// That of every instance which was given none of its own.
    int priority = 0;
};

/// Keeps hidden copies of templates for their next use. The scene still owns them.
class ObjectPool {
public:
    ObjectPool(PoolParams poolParams, std::string poolName) : params(poolParams), name(std::move(poolName)) {}

    const std::string& Name() const { return name; }
    PoolParams& Params() { return params; }

    /// The idle instance of that asset that was used last; null when there is none.
    Node* Spawn(const std::string& assetName);
    void Unspawn(const std::string& assetName, Node& instance);

    int IdleCount() const;

    /// A locked instance is never released. These three outlast the instance's present use.
    void SetLocked(Node& instance, bool locked) { CareFor(instance).locked = locked; }
    /// Over capacity, the instances of the lowest priority go first, and among them the one idle longest.
    void SetPriority(Node& instance, int priority) { CareFor(instance).priority = priority; }
    /// Called in place of destroying the instance, when it is no longer needed.
    void SetRelease(Node& instance, std::function<void()> release) { CareFor(instance).release = std::move(release); }

    void Update(float realElapseSeconds);

private:
    struct Idle {
        Handle<Node> instance;
        double since;
    };

    struct Care {
        Handle<Node> instance;
        bool locked = false;
        std::optional<int> priority{};
        std::function<void()> release{};
    };

    Care& CareFor(Node& instance);
    Care CareOf(const Node& instance) const;
    void ReleaseUnneeded();

    PoolParams params;
    std::string name;
    std::vector<Care> cares;
    OrderedMap<std::string, std::vector<Idle>> idleByAsset;
    double now = 0;
    double lastRelease = 0;
};

/// Owns the object pools and ages them.
class ObjectPoolManager {
public:
    ObjectPool& CreatePool(PoolParams params = {}, std::string name = {}) {
        return pools.emplace_back(params, std::move(name));
    }

    void Update(float realElapseSeconds) {
        for (ObjectPool& pool : pools) {
            pool.Update(realElapseSeconds);
        }
    }

private:
    std::deque<ObjectPool> pools;
};

} // namespace Orbek
