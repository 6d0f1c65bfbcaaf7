#pragma once

#include <string_view>

namespace Orbek {

class Image;
class Label;
class UIBehavior;
namespace Data {
struct CardData;
}

/// A card as every cell shows it: its picture on the frame of its quality, over a plate with its level.
struct CardFace {
    void Bind(const UIBehavior& widgets, std::string_view frameName, std::string_view iconName);
    void Show(const Data::CardData& card) const;
    void ShowLevel(int cardId) const;

    Image* frame = nullptr;
    Image* icon = nullptr;
    Image* textBg = nullptr;
    Label* levelText = nullptr;
};

} // namespace Orbek
