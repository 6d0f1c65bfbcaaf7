#pragma once

#include "data/managers/DataBase.h"
#include "data/managers/Records.h"
#include "data/tables/GameRows.h"

namespace Orbek::Data {

using FunctionData = DRFunction;

/// When the workshop, the cards and the dungeon open, and what they give then.
class DataFunction final : public DataBase {
public:
    const FunctionData* GetFunctionData(int id) const { return functions.Find(id); }
    const FunctionData* GetFunctionData(EnumFunction function) const {
        return GetFunctionData(static_cast<int>(function));
    }

private:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

    Records<FunctionData> functions;
};

} // namespace Orbek::Data
