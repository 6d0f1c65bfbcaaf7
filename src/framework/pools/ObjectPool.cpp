#include "framework/pools/ObjectPool.h"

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
    if (now - lastRelease >= params.autoReleaseInterval) {
        lastRelease = now;
        ReleaseUnneeded();
    }
}

std::vector<ObjectPool::Idle>* ObjectPool::FindOldest() {
    std::vector<Idle>* oldest = nullptr;
    for (auto& [assetName, idle] : idleByAsset) {
        if (!idle.empty() && (!oldest || idle.front().since < oldest->front().since)) {
            oldest = &idle;
        }
    }
    return oldest;
}

void ObjectPool::ReleaseUnneeded() {
    while (std::vector<Idle>* idle = FindOldest()) {
        const Idle oldest = idle->front();
        if (IdleCount() <= params.capacity && now - oldest.since < params.expireTime) {
            return;
        }
        idle->erase(idle->begin());
        if (oldest.instance) {
            oldest.instance->Destroy();
        }
    }
}

} // namespace Orbek
