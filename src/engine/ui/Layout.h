#pragma once

#include "engine/ui/UIElement.h"

#include <vector>

namespace Orbek {

/// Base of what places a node's children. It works when something has changed, at the end of the tick or on
/// `RebuildLayouts`: first all widths, then all heights.
class Layout : public UIElement {
public:
    virtual void Arrange(Axis axis) = 0;
    /// The children it places: the active ones with a rectangle and without a `LayoutIgnore`.
    std::vector<UIRect*> Items() const;

protected:
    void Configure(const Properties& properties) override;
    void OnActivate() override;
    void OnChildrenChanged() override;

    Rect Inner() const { return padding.Shrink(GetRect().LocalRect()); }
    /// Where something of that length starts when it is aligned inside the padding.
    float AlignedStart(Axis axis, float length) const;

    Insets padding;
    Vec2 align{0.5f};
};

/// Children side by side: from left to right, or from the top down.
class LineLayout : public Layout {
public:
    void Arrange(Axis axis) override;
    std::optional<float> PreferredLength(Axis axis) const override;

protected:
    explicit LineLayout(Axis lineDirection) : direction(lineDirection) {}
    void Configure(const Properties& properties) override;

private:
    /// Without those that have no length, which would leave a double gap.
    std::vector<UIRect*> LineItems() const;
    std::vector<float> Lengths(const std::vector<UIRect*>& items) const;
    float Gaps(std::size_t count) const { return count > 1 ? spacing * static_cast<float>(count - 1) : 0.0f; }
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis direction;
    float spacing = 0.0f;
    bool stretch = false;
    bool share = false;
};

class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(AxisX) {}
};

class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(AxisY) {}
};

/// Children in cells of one size, row after row from the top left.
class GridLayout : public Layout {
public:
    GridLayout() { align = {0.5f, 1.0f}; }

    void Arrange(Axis axis) override;
    std::optional<float> PreferredLength(Axis axis) const override;

protected:
    void Configure(const Properties& properties) override;

private:
    int Columns() const;
    float BlockLength(Axis axis) const;

    Vec2 cellSize{100.0f};
    Vec2 spacing{0.0f};
    /// 0 for as many as fit.
    int fixedColumns = 0;
};

/// Sizes its rectangle to the text or the layout on its node.
class ContentFitter : public UIElement {
public:
    bool Fits(Axis axis) const { return axis == AxisX ? width : height; }
    void Fit(Axis axis);

protected:
    void Configure(const Properties& properties) override;
    void OnActivate() override;

private:
    bool width = false;
    bool height = false;
};

/// The parent's layout leaves this node alone.
class LayoutIgnore : public Component {};

} // namespace Orbek
