/*
 * Runs the life of a manager's tables. Preload starts listening and lets OnPreload ask for tables,
 * the success events then tick them off in loadedFlag, and IsPreloadReady tells when none is open.
 * Load checks the result before OnLoad builds records, and Unload takes it all down so that
 * Preload can run again.
 */
#include "data/managers/DataBase.h"

#include "core/assets/AssetUtility.h"
#include "data/managers/DataTableExtension.h"
#include "engine/platform/Log.h"
#include "framework/events/EventPool.h"

#include <algorithm>

namespace Orbek::Data {

// Listens before asking, so that no answer can come without a listener.
void DataBase::Preload() {
    GameEntry::Event().Subscribe(EventHandler::Bind(this, &DataBase::OnLoadDataTableSuccess));
    GameEntry::Event().Subscribe(EventHandler::Bind(this, &DataBase::OnLoadDataTableFailure));
    OnPreload();
}

void DataBase::Load() {
    StopListening();
    // Said here, so that a missing table is noticed even when no row refers to it.
    for (const auto& [name, loaded] : loadedFlag)
        if (!loaded)
            throw std::runtime_error("Can not get data table " + name);
    for (const auto& [name, loaded] : loadedFlag)
        DataTableExtension::RequireReferences(GameEntry::DataTable(), name);
    OnLoad();
}

// Stops listening here too, as a manager may be unloaded between Preload and Load. The records go
// before the tables they were built from, and clearing the flags lets the same names be asked for
// again.
void DataBase::Unload() {
    StopListening();
    OnUnload();
    for (const auto& [name, loaded] : loadedFlag)
        DataTableExtension::DestroyDataTable(GameEntry::DataTable(), name);
    loadedFlag.Clear();
}

// True at once for a manager that asked for no table.
bool DataBase::IsPreloadReady() const {
    return std::ranges::all_of(loadedFlag, [](const auto& table) { return table.second; });
}

void DataBase::LoadDataTable(std::string_view dataTableName) {
    if (!loadedFlag.Add(std::string(dataTableName), false))
        throw std::logic_error(fmt::format("Data table '{}' has been asked for already.", dataTableName));
    // The flag is in place before the request, and `this` travels along as the user data by which
    // the handlers know their own tables.
    DataTableExtension::LoadDataTable(GameEntry::DataTable(), dataTableName, this);
}

void DataBase::StopListening() {
    GameEntry::Event().Unsubscribe(EventHandler::Bind(this, &DataBase::OnLoadDataTableSuccess));
    GameEntry::Event().Unsubscribe(EventHandler::Bind(this, &DataBase::OnLoadDataTableFailure));
}

void DataBase::OnLoadDataTableSuccess(const LoadDataTableSuccessEventArgs& args) {
    if (args.UserData != this)
        return;
    // The event carries an asset name, so each table's name is turned into one to compare. A flag
    // once set stays set.
    for (auto& [name, loaded] : loadedFlag)
        loaded = loaded || AssetUtility::GetDataTableAsset(name, true) == args.DataTableAssetName;
    Log::Info("Load data table '{}' OK.", args.DataTableAssetName);
}

// Only logs: the flag stays false, and Load throws if it is called all the same.
void DataBase::OnLoadDataTableFailure(const LoadDataTableFailureEventArgs& args) {
    if (args.UserData == this && !args.FromUpdate)
        Log::Error("Can not load data table '{0}' from '{0}' with error message '{1}'.", args.DataTableAssetName,
                   args.ErrorMessage);
}

} // namespace Orbek::Data
