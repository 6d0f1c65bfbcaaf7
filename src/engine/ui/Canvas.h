#pragma once

#include "engine/ui/UIElement.h"

namespace Orbek {

/// Widgets are drawn and hit only below a canvas. Each has the sorting order of the nearest one: higher orders are in
/// front, and within one order later nodes are.
class Canvas : public UIElement {
public:
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }
    bool IsRoot() const;

    void Influence(UIContext& context) const override { context.sortingOrder = sortingOrder; }

protected:
    void Configure(const Properties& properties) override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    int sortingOrder = 0;
};

/// Keeps a root canvas over the whole screen, scaled so that it is always as wide as the design.
class CanvasScaler : public UIElement {
public:
    static constexpr Vec2 ReferenceResolution{750.0f, 1334.0f};

    /// Screen pixels in one design pixel.
    static float ScaleFactor();

protected:
    void OnCreate() override;

private:
    void FitScreen();
};

/// Fades a subtree and switches its input off.
class CanvasGroup : public UIElement {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    /// Controls that are not interactable still stop taps.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    void SetBlocksTaps(bool value) { blocksTaps = value; }

    void Influence(UIContext& context) const override;

protected:
    void Configure(const Properties& properties) override;

private:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksTaps = true;
};

/// Confines drawing and taps on its node and below to its rectangle.
class RectClip : public UIElement {
public:
    void Influence(UIContext& context) const override;
};

} // namespace Orbek
