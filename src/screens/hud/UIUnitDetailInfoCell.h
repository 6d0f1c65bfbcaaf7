#pragma once

#include "engine/scene/Component.h"

namespace Orbek {

namespace Data {
struct UnitData;
}

/// One card of the unit pick. A tap on it chooses its kind.
class UIUnitDetailInfoCell final : public Component {
public:
    void ConfigureCell(const Data::UnitData& unit);

protected:
    void OnCreate() override;

private:
    void OnBgClick() const;

    const Data::UnitData* unitData = nullptr;
};

} // namespace Orbek
