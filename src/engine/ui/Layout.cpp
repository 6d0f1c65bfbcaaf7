/*
 * Places child rectangles in lines or grids and fits rectangles to their content, one axis at a
 * time. Activation and changes of children only mark a rectangle in `LayoutQueue`; the measuring
 * and placing happen in `Arrange` and `Fit`. Both kinds of layout take their children from `Items`
 * and position them with `AlignedStart`. Their preferred lengths, padding included, are what a
 * fitter can take as its size.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Properties.h"
#include "engine/ui/LayoutQueue.h"

#include <numeric>

namespace Orbek {
namespace {

float Sum(const std::vector<float>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0f);
}

bool IsFitted(const UIRect& rect, Axis axis) {
    const auto* fitter = rect.GetNode().GetComponent<ContentFitter>();
    return fitter && fitter->Fits(axis);
}

} // namespace

void Layout::Configure(const Properties& properties) {
    padding = Insets::Read(properties, "padding");
    align = ReadPlace(properties, "align", align);
}

void Layout::OnActivate() {
    LayoutQueue::Get().MarkDirty(GetRect());
}

// While inactive nothing is queued, since `OnActivate` marks the rectangle anyway.
void Layout::OnChildrenChanged() {
    if (IsActive())
        LayoutQueue::Get().MarkDirty(GetRect());
}

// Skips children that are switched off, have no `UIRect` or carry `LayoutIgnore`; the rest keep
// the order of the children.
std::vector<UIRect*> Layout::Items() const {
    std::vector<UIRect*> items;
    for (const auto& child : GetNode().Children()) {
        auto* rect = child->ActiveSelf() ? child->GetComponent<UIRect>() : nullptr;
        if (rect && !child->GetComponent<LayoutIgnore>())
            items.push_back(rect);
    }
    return items;
}

float Layout::AlignedStart(Axis axis, float length) const {
    const Rect inner = Inner();
    // An align of 0 starts at the low edge and 1 ends at the high one. With 300 of room, a length
    // of 100 and 0.5, the start is 100 in. Content that is too long gives a negative remainder and
    // sticks out by the same proportions.
    return inner.min[axis] + (inner.Size()[axis] - length) * align[axis];
}

void LineLayout::Configure(const Properties& properties) {
    Layout::Configure(properties);
    properties.Read("spacing", spacing);
    properties.Read("stretch", stretch);
    properties.Read("share", share);
}

std::vector<UIRect*> LineLayout::LineItems() const {
    std::vector<UIRect*> items = Items();
    // An item without length would still cost a gap. When the room is shared, its own size does
    // not matter, so it stays.
    if (!share)
        std::erase_if(items, [this](const UIRect* item) { return item->Size()[direction] <= 0.0f; });
    return items;
}

std::optional<float> LineLayout::PreferredLength(Axis axis) const {
    const std::vector<UIRect*> items = axis == direction ? LineItems() : Items();
    float length = axis == direction ? Gaps(items.size()) : 0.0f;
    for (const UIRect* item : items) {
        if (axis == direction)
            length += item->Size()[axis];
        else if (!item->Stretches(axis))
            length = std::max(length, item->Size()[axis]);
    }
    return length + padding.Total()[axis];
}

void LineLayout::Arrange(Axis axis) {
    if (axis == direction)
        ArrangeAlong();
    else
        ArrangeAcross(axis);
}

std::vector<float> LineLayout::Lengths(const std::vector<UIRect*>& items) const {
    const float room = Inner().Size()[direction] - Gaps(items.size());
    std::vector<float> lengths;
    float yielding = 0.0f;
    for (const UIRect* item : items) {
        lengths.push_back(share ? room / static_cast<float>(items.size()) : item->Size()[direction]);
        yielding += IsFitted(*item, direction) ? lengths.back() : 0.0f;
    }
    // In a full row the texts give way, and shrink their letters. Rows cannot give way in a column.
    const float excess = Sum(lengths) - room;
    // With 300 of room, a fixed 100 and fitted 150 and 100, the excess is 50 of 250 yielding, so
    // the fitted ones shrink by a fifth to 120 and 80. If the excess reached the yielding length,
    // the factor would be zero or less, so the lengths then stay as they are and overflow.
    if (direction == AxisX && excess > 0.01f && excess < yielding) {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (IsFitted(*items[i], direction))
                lengths[i] *= 1.0f - excess / yielding;
    }
    return lengths;
}

void LineLayout::ArrangeAlong() {
    std::vector<UIRect*> items = LineItems();
    // Placing runs from the low edge upwards, so the order is reversed to put the first child on
    // top.
    if (direction == AxisY)
        std::ranges::reverse(items);
    const std::vector<float> lengths = Lengths(items);
    float start = AlignedStart(direction, Sum(lengths) + Gaps(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->Place(direction, start, lengths[i]);
        start += lengths[i] + spacing;
    }
}

void LineLayout::ArrangeAcross(Axis axis) {
    // Uses all items, including those without length that `LineItems` leaves out along the line.
    for (UIRect* item : Items()) {
        if (item->Stretches(axis))
            continue;
        const float length = stretch ? Inner().Size()[axis] : item->Size()[axis];
        item->Place(axis, AlignedStart(axis, length), length);
    }
}

void GridLayout::Configure(const Properties& properties) {
    Layout::Configure(properties);
    properties.Read("cellSize", cellSize);
    properties.Read("spacing", spacing);
    properties.Read("columns", fixedColumns);
}

int GridLayout::Columns() const {
    if (fixedColumns > 0)
        return fixedColumns;
    // The last column needs no gap, so one spacing is added to the width: 320 with cells of 100
    // and spacing 10 gives 330 / 110, or 3. The 0.01 keeps a rounding error from losing a column,
    // and a narrow rectangle still gets one.
    return std::max(static_cast<int>((Inner().Width() + spacing.x + 0.01f) / (cellSize.x + spacing.x)), 1);
}

float GridLayout::BlockLength(Axis axis) const {
    const int columns = Columns();
    // Rounds the rows up: 7 items in 3 columns need 3. The height thus depends on the width unless
    // the columns are fixed.
    const int cells = axis == AxisX ? columns : (static_cast<int>(Items().size()) + columns - 1) / columns;
    // Without items there are no rows, and the spacing taken off would make the length negative.
    return std::max(static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis], 0.0f);
}

std::optional<float> GridLayout::PreferredLength(Axis axis) const {
    return BlockLength(axis) + padding.Total()[axis];
}

void GridLayout::Arrange(Axis axis) {
    const int columns = Columns();
    const float block = BlockLength(axis);
    const float start = AlignedStart(axis, block);
    int index = 0;
    for (UIRect* item : Items()) {
        const int cell = axis == AxisX ? index % columns : index / columns;
        const float distance = static_cast<float>(cell) * (cellSize[axis] + spacing[axis]);
        // Rows are counted from the top. Two rows of 100 with spacing 10 make a block of 210, so
        // row 0 starts at 110 and row 1 at 0.
        item->Place(axis, start + (axis == AxisX ? distance : block - distance - cellSize.y), cellSize[axis]);
        ++index;
    }
}

void ContentFitter::Configure(const Properties& properties) {
    properties.Read("width", width);
    properties.Read("height", height);
}

void ContentFitter::OnActivate() {
    LayoutQueue::Get().MarkDirty(GetRect());
}

void ContentFitter::Fit(Axis axis) {
    if (!Fits(axis))
        return;
    // An element without a preferred length leaves the size alone; if several have one, the last
    // visited decides.
    ForEachActive<UIElement>(GetNode(), [&](const UIElement& element) {
        if (const auto length = element.PreferredLength(axis))
            GetRect().SetSize(axis, *length);
    });
}

} // namespace Orbek
