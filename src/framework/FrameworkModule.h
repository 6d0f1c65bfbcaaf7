#pragma once

namespace Orbek {

/// A module that the game adds to the framework. It updates after the entities and before the forms.
class FrameworkModule {
public:
    virtual ~FrameworkModule() = default;

    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    /// While the scene still stands.
    virtual void Shutdown() = 0;
};

} // namespace Orbek
