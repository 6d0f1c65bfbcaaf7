#pragma once

namespace Orbek {

class Button;
class Image;
class Label;
class Node;
class UIBehavior;
class UIParticles;

namespace Data {
class DataLevel;
struct ResearchData;
struct UserData;
} // namespace Data

/// One area of the research page: an entry's cell, and the arrow to the next.
class ResearchRow {
public:
    explicit ResearchRow(Node& areaNode);

    void Show(const Data::ResearchData& shown, const Data::UserData& userData, const Data::DataLevel& dataLevel,
              bool isLast);
    void Hide();
    void Sparkle();

    /// The entry last shown.
    const Data::ResearchData& Entry() const { return *entry; }
    Button& UpgradeButton() const { return upgradeBtn; }

private:
    ResearchRow(Node& areaNode, const UIBehavior& widgets);

    void ShowPrice(int level, int redBottles);
    void ShowCover(bool isCovered);

    const Data::ResearchData* entry = nullptr;

    Node& area;
    Node& arrow;
    Label& title;
    Image& icon;
    Label& levelText;
    UIParticles& sparkles;
    Label& description;
    Node& lock;
    Button& upgradeBtn;
    Label& btnName;
    Node& priceInfo;
    Label& price;
    Node& maxLevelInfo;
    Node& cover;
    Label& coverTitle;
    Image& coverIcon;
};

} // namespace Orbek
