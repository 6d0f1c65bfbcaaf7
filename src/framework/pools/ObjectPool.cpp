/*
 * Parks unused nodes by asset name, while a clock of summed real seconds decides when a sweep
 * looks for those to release. Spawning and unspawning move a node out of and into the idle lists;
 * its lock, priority and release callback are kept apart in `cares`, and so survive these moves.
 * Nodes are held by handle because the scene may destroy one while it is idle; emptied handles are
 * dropped when met.
 */
#include "framework/pools/ObjectPool.h"

#include <tuple>

namespace Orbek {

Node* ObjectPool::Spawn(const std::string& assetName) {
    std::vector<Idle>& idle = idleByAsset[assetName];
    Node* instance = nullptr;
    while (!instance && !idle.empty()) {
        instance = idle.back().instance.Get();
        idle.pop_back();
    }
    return instance;
}

void ObjectPool::Unspawn(const std::string& assetName, Node& instance) {
    idleByAsset[assetName].push_back({instance, now});
}

int ObjectPool::IdleCount() const {
    std::size_t count = 0;
    for (const auto& [assetName, idle] : idleByAsset) {
        count += idle.size();
    }
    return static_cast<int>(count);
}

void ObjectPool::Update(float realElapseSeconds) {
    now += realElapseSeconds;
    // With the default infinite interval this is never true, so no sweep runs.
    if (now - lastRelease >= params.autoReleaseInterval) {
        lastRelease = now;
        ReleaseUnneeded();
    }
}

ObjectPool::Care& ObjectPool::CareFor(Node& instance) {

    const auto found = std::ranges::find(cares, &instance, [](const Care& care) { return care.instance.Get(); });
    return found != cares.end() ? *found : cares.emplace_back(Care{instance});
}

ObjectPool::Care ObjectPool::CareOf(const Node& instance) const {
    const auto found = std::ranges::find(cares, &instance, [](const Care& care) { return care.instance.Get(); });
    return found != cares.end() ? *found : Care{};
}

void ObjectPool::ReleaseUnneeded() {
    std::erase_if(cares, [](const Care& care) { return !care.instance; });
    struct Candidate {
        bool fresh;
        int priority;
        double since;
        std::string assetName;
        Node* instance;
    };
    std::vector<Candidate> candidates;
    for (auto& [assetName, idle] : idleByAsset) {
        std::erase_if(idle, [](const Idle& one) { return !one.instance; });
        for (const auto& [instance, since] : idle) {
            if (const Care care = CareOf(*instance); !care.locked) {
                candidates.push_back({now - since < params.expireTime, care.priority.value_or(params.priority), since,
                                      assetName, instance.Get()});
            }
        }
    }
    // False sorts before true, so expired instances lead whatever their priority.
    std::ranges::stable_sort(candidates, {},
                             [](const Candidate& c) { return std::tuple(c.fresh, c.priority, c.since); });

    for (const Candidate& candidate : candidates) {
        // Expired instances go regardless of capacity; the first fresh one within it ends the
        // sweep, as all after it are fresh too. With capacity 3 and 5 idle, 1 of them expired,
        // that one and one fresh instance go. Locked instances are no candidates but still count
        // as idle.
        if (candidate.fresh && IdleCount() <= params.capacity) {
            return;
        }
        std::erase_if(idleByAsset[candidate.assetName],
                      [&](const Idle& one) { return one.instance.Get() == candidate.instance; });
        if (const Care care = CareOf(*candidate.instance); care.release) {
            care.release();
        } else {
            candidate.instance->Destroy();
        }
    }
}

} // namespace Orbek
