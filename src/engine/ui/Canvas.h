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

} // namespace Orbek
