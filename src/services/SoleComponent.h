#pragma once

#include "engine/scene/Node.h"

#include <cassert>

namespace Orbek {

/// A component of the launcher scene that the whole game reaches through `Instance()`. The first one created is that
/// instance; a later one destroys its own node.
template <class T>
class SoleComponent : public Component {
public:
    static T& Instance() {
        assert(instance && "the launcher scene is not loaded");
        return *static_cast<T*>(instance);
    }

protected:
    void OnCreate() override {
        if (instance)
            GetNode().Destroy();
        else
            instance = this;
    }

    void OnDestroy() override {
        if (instance == this)
            instance = nullptr;
    }

private:
    static inline SoleComponent* instance = nullptr;
};

} // namespace Orbek
