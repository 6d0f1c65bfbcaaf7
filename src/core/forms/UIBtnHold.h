#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerListeners.h"

#include <functional>

namespace Orbek {

class Button;

/// Repeats an action while its button is held down. The button's own click still comes when it is let go.
class UIBtnHold : public Component, public PressListener {
public:
    /// The pace at which a held button buys upgrades.
    static constexpr float RepeatSeconds = 0.1f;

    /// `duration` is the time between two repeats.
    void SetHoldBtn(std::function<void()> action, float duration);

    void OnPointerDown(Vec2) override;
    void OnPointerUp() override { isHolding = false; }

protected:
    void Configure(const Properties& properties) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDeactivate() override;

private:
    Button* btn = nullptr;
    std::function<void()> holdAction;
    float setHoldDuration = RepeatSeconds;
    float preHoldTime = 0.5f;
    float currentPreHoldTime = 0.5f;
    float currentDuration = 0.0f;
    bool isHolding = false;
};

} // namespace Orbek
