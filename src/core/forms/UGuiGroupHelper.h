#pragma once

#include "framework/forms/UIFormLogic.h"
#include "framework/forms/UIGroupHelper.h"

namespace Orbek {

class Canvas;

/// Gives a group of forms a canvas that covers the screen and is sorted by the group's depth.
class UGuiGroupHelper final : public UIGroupHelper {
public:
    static constexpr int DepthFactor = 100;

    void SetDepth(int depth) override;

protected:
    void OnCreate() override;

private:
    Canvas* m_CachedCanvas = nullptr;
};

} // namespace Orbek
