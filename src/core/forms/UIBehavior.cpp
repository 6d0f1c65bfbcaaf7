/*
 * Builds a name index of the node's tree once, at creation, and answers every lookup from it. The
 * typed finders go through Find, which looks up the node and then asks it for the component.
 */
#include "core/forms/UIBehavior.h"

#include "engine/animation/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Orbek {

void UIBehavior::OnCreate() {
    // try_emplace keeps the entry already there, which is why the first of two equal names wins.
    // Names are stored as they are now, so a node renamed later is still found by its old one.
    GetNode().ForEachInTree([this](Node& node) { dicObject.try_emplace(node.Name(), node); });
}

Node* UIBehavior::FindTransForm(std::string_view name) const {
    const auto entry = dicObject.find(name);
    return entry == dicObject.end() ? nullptr : entry->second.Get();
}

UIRect* UIBehavior::FindRectTransForm(std::string_view name) const {
    return Find<UIRect>(name);
}

Label* UIBehavior::FindTextLabel(std::string_view name) const {
    return Find<Label>(name);
}

Button* UIBehavior::FindButton(std::string_view name) const {
    return Find<Button>(name);
}

Image* UIBehavior::FindImage(std::string_view name) const {
    return Find<Image>(name);
}

Toggle* UIBehavior::FindToggle(std::string_view name) const {
    return Find<Toggle>(name);
}

Slider* UIBehavior::FindSlider(std::string_view name) const {
    return Find<Slider>(name);
}

SkeletonGraphic* UIBehavior::FindSkeletonUI(std::string_view name) const {
    return Find<SkeletonGraphic>(name);
}

void UIBehavior::ThrowMissing(std::string_view name) const {
    // Get ends here both when the name is unknown and when the node lacks the component, so the
    // message covers both.
    throw std::runtime_error(fmt::format("{0} has no widget '{1}' of the kind asked for.", GetNode().Path(), name));
}

} // namespace Orbek
