#include "engine/ui/LayoutQueue.h"

#include "engine/ui/Layout.h"

#include <utility>

namespace Orbek {
namespace {

bool IsPlacedByParent(const UIRect& rect) {
    const Node& node = rect.GetNode();
    return node.Parent() && node.Parent()->GetComponent<Layout>() && !node.GetComponent<LayoutIgnore>();
}

bool Overlap(const Node& a, const Node& b) {
    return a.IsWithin(b) || b.IsWithin(a);
}

/// Inner rectangles first, since the outer ones are fitted to them.
void Fit(const Node& node, Axis axis) {
    ForEachActive<Layout>(node, [axis](const Layout& layout) {
        for (const UIRect* item : layout.Items())
            Fit(item->GetNode(), axis);
    });
    ForEachActive<ContentFitter>(node, [axis](ContentFitter& fitter) { fitter.Fit(axis); });
}

/// Outer rectangles first, since they may resize the inner ones.
void Arrange(const Node& node, Axis axis) {
    ForEachActive<Layout>(node, [axis](Layout& layout) {
        layout.Arrange(axis);
        for (const UIRect* item : layout.Items())
            Arrange(item->GetNode(), axis);
    });
}

} // namespace

void LayoutQueue::MarkDirty(UIRect& rect) {
    UIRect* outermost = &rect;
    while (IsPlacedByParent(*outermost))
        outermost = outermost->ParentRect();
    const Node& node = outermost->GetNode();
    if (outermost == rebuilding || !(node.GetComponent<Layout>() || node.GetComponent<ContentFitter>()))
        return;
    if (std::ranges::find(dirty, outermost, &Handle<UIRect>::Get) == dirty.end())
        dirty.emplace_back(outermost);
}

void LayoutQueue::Flush(const Node* subtree) {
    if (rebuilding)
        return;
    // A rebuild may resize layouts further down, which then join the end of the list.
    for (std::size_t i = 0; i < dirty.size(); ++i) {
        if (!dirty[i] || (subtree && !Overlap(dirty[i]->GetNode(), *subtree)))
            continue;
        rebuilding = std::exchange(dirty[i], {}).Get();
        for (const Axis axis : {AxisX, AxisY}) {
            Fit(rebuilding->GetNode(), axis);
            Arrange(rebuilding->GetNode(), axis);
        }
    }
    rebuilding = nullptr;
    std::erase_if(dirty, [](const Handle<UIRect>& rect) { return !rect; });
}

} // namespace Orbek
