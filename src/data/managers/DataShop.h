/*
 * Gives access to the shop's rows by number or by enumerator, both through one set of records.
 */
#pragma once

#include "data/managers/DataBase.h"
#include "data/managers/Records.h"
#include "data/tables/GameRows.h"

namespace Orbek::Data {

using ShopData = DRShop;

/// The shop's offers and the advert placements.
class DataShop final : public DataBase {
public:
    const ShopData* GetShopData(int id) const { return rows.Find(id); }
    // The enumerator's value is the row id, so renumbering EnumShop changes which row is found.
    const ShopData* GetShopData(EnumShop row) const { return GetShopData(static_cast<int>(row)); }

private:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

    Records<ShopData> rows;
};

} // namespace Orbek::Data
