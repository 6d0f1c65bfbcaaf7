#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Orbek {

class Image;
namespace Data {
struct UnitData;
}

/// One sector of the lucky wheel.
class UILuckyUnitCell final : public Component {
public:
    /// Shows the kind, unlit.
    void ConfigureCell(const Data::UnitData& unit);
    const Data::UnitData& Unit() const { return *unitData; }

    /// Lights the sector up and lets it die down again, even while time stands still.
    void selON(float ontime, float offtime);
    void selOff(float time);
    /// The flashes of a sector that the wheel has stopped on.
    Tween WinningBlink() const;

protected:
    void OnCreate() override;

private:
    Image* selectBg = nullptr;
    Image* unitIcon = nullptr;
    const Data::UnitData* unitData = nullptr;
};

} // namespace Orbek
