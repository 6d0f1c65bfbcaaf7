#pragma once

#include "core/modules/Data.h"
#include "engine/base/OrderedMap.h"

#include <string>
#include <string_view>

namespace Orbek {
struct LoadDataTableSuccessEventArgs;
struct LoadDataTableFailureEventArgs;
} // namespace Orbek

namespace Orbek::Data {

/// Base of the game's data managers: asks for their tables, knows when all have arrived, and destroys them again.
/// The managers' lookups give null for an id that does not exist.
class DataBase : public Data {
public:
    void Init() final { OnInit(); }
    void Preload() final;
    /// Refuses a table of the manager's that names a row of another table that is not there. Every table has been read
    /// by then, whichever manager asked for it, so the managers may load in any order.
    void Load() final;
    void AllLoaded() final { OnAllLoaded(); }
    void Unload() final;
    void Shutdown() final { OnShutdown(); }

    /// Every table asked for has been read. A table that failed keeps this false.
    bool IsPreloadReady() const;

protected:
    /// For `OnPreload`. Throws when the table has been asked for already.
    void LoadDataTable(std::string_view dataTableName);

private:
    virtual void OnInit() {}
    virtual void OnPreload() {}
    /// Builds the records from the manager's own tables.
    virtual void OnLoad() {}
    virtual void OnAllLoaded() {}
    virtual void OnUnload() {}
    virtual void OnShutdown() {}

    void StopListening();
    void OnLoadDataTableSuccess(const LoadDataTableSuccessEventArgs& args);
    void OnLoadDataTableFailure(const LoadDataTableFailureEventArgs& args);

    /// Table name -> read.
    OrderedMap<std::string, bool> loadedFlag;
};

} // namespace Orbek::Data
