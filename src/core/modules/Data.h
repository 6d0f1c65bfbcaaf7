#pragma once

#include "framework/TypeInfo.h"

namespace Orbek::Data {

/// Base of the data managers. The data module takes each through Init, Preload and Load, and at the end Shutdown.
class Data {
public:
    virtual ~Data() = default;

    /// The full name of the manager's class: "Orbek.Data.DataPlayer".
    virtual std::string Name() const { return FullTypeName(typeid(*this)); }

    virtual void Init() = 0;
    /// Requests the assets that must be ready before the first screen.
    virtual void Preload() = 0;
    /// Builds the records from what was preloaded.
    virtual void Load() = 0;
    /// Once every manager has loaded, for one that reads what the others hold.
    virtual void AllLoaded() {}
    virtual void Unload() = 0;
    virtual void Shutdown() = 0;
};

} // namespace Orbek::Data
