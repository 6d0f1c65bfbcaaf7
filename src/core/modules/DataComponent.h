#pragma once

#include "core/modules/DataManager.h"
#include "engine/scene/Component.h"

#include <string>

namespace Orbek {

/// The data module as the launcher scene holds it: when it starts it makes the managers that its `dataItems` name, in
/// that order. One name that it cannot make leaves the module empty.
class DataComponent : public Component, public DataManager {
protected:
    void Configure(const Properties& properties) override;
    void OnStart() override;
    void OnDestroy() override { Shutdown(); }

private:
    struct DataListEntry {
        /// Not consulted: a manager that is listed is made.
        bool enable = true;
        std::string dataTypeName;
    };

    std::vector<DataListEntry> dataItems;
};

} // namespace Orbek
