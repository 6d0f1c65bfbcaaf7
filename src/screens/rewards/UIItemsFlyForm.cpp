/*
 * Flies copies of one icon to the end point of their item type along one of three tracks, then
 * closes itself. OnOpen stores the parameter, prepares the icons and starts the track; the tweens
 * are tied to `WhileOpen()` and end in the call that closes the form. Icon nodes stay under
 * `itemRoot` for the next opening, so OnClose puts them back to rest, while `flyItems` is rebuilt
 * each time.
 */
#include "screens/rewards/UIItemsFlyForm.h"

#include "core/sound/SoundExtension.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "screens/rewards/CurrencyIcons.h"

namespace Orbek {
namespace {

constexpr Vec2 IconSize{90.0f};

constexpr int SpreadReach = 170;
constexpr float SpreadStagger = 0.05f;
constexpr float BurstSeconds = 0.7f;
constexpr float BurstScale = 1.2f;
constexpr float HomingSeconds = 0.5f;
constexpr float HomingScale = 0.6f;

constexpr float ShortestFlight = 0.9f;
constexpr float LongestFlight = 1.1f;
constexpr float ShortestDrop = 0.5f;
constexpr float LongestDrop = 0.6f;

std::string_view EndPointName(ItemType itemType) {
    switch (itemType) {
    case ItemType::COIN:
    case ItemType::REDBOTTLE:
    case ItemType::Food:
        return "coinEndPoint";
    case ItemType::GEM:
        return "gemEndPoint";
    case ItemType::DUNGEONKEY:
        return "greenKeyEndPoint";
    case ItemType::BATTLECOIN:
        return "battleCoinEndPoint";
    case ItemType::ADTICKET:
        return "adTicketEndPoint";
    case ItemType::BattleGem:
        return "battlingform_gemEndPoint";
    }
    Log::Info("xxxx");
    return "shopPoint";
}

} // namespace

// The picture is expected on the node's first child, not on the node itself.
UIItemsFlyForm::FlyItem::FlyItem(Node& node) : item(&node), icon(node.Child(0).GetComponent<Image>()) {}

void UIItemsFlyForm::OnInit(const std::any& userData) {
    UGuiFormEx::OnInit(userData);
    Widgets().Bind(item, "Item");
    Widgets().Bind(itemRoot, "ItemRoot");
    item->SetActive(false);
}

void UIItemsFlyForm::OnOpen(const std::any& userData) {
    UGuiFormEx::OnOpen(userData);
    const auto* param = std::any_cast<UIItemsFlyParam>(&userData);
    // A count of zero must stop here: PlaySpread closes the form on its last arrival, which would
    // never come.
    if (!param || param->ItemCount <= 0)
        return Close();
    // A copy is kept because the tweens and the arrival callback need it after this call has
    // returned.
    uIItemsFlyParam = *param;
    PrepareIcons();

    using enum UIItemsFlyParam::FlyTrackType;
    switch (param->FlyType) {
    case PointExplosion_PointBack:
        return PlaySpread(EndPosition());
    case PointToPoint:
        return PlayPointToPoint(EndPosition());
    case SceneDropCoin:
        return PlaySingleDrop(EndPosition());
    }
}

void UIItemsFlyForm::OnClose(bool isShutdown) {
    for (const FlyItem& flyItem : flyItems) {
        // The next flight reuses these nodes, so neither the homing scale of 0.6 nor the end
        // position may stay on them.
        flyItem.item->SetLocalPosition(Vec2(0.0f));
        flyItem.item->SetLocalScale(1.0f);
        flyItem.item->SetActive(false);
    }
    flyItems.clear();
    UGuiFormEx::OnClose(isShutdown);
}

void UIItemsFlyForm::PrepareIcons() {
    const ItemType itemType = uIItemsFlyParam.FlyItemType;
    // A missing icon is logged and mutes the sound, but the flight goes on, so arrivals are still
    // reported.
    if (CurrencyIconName(itemType).empty())
        Log::Error("No icon can fly for type = {0}", static_cast<int>(itemType));
    else
        SoundExtension::PlaySound(EnumSound::GetCoin);

    // The pool only grows: with 4 nodes and 6 wanted, two are copied; a later request for 3 keeps
    // all six and launches the first three.
    while (itemRoot->ChildCount() < uIItemsFlyParam.ItemCount)
        item->CopyTo(itemRoot).SetActive(false);
    // Fixes the order of the icons for this flight, so indices stay valid when PlaySpread
    // rearranges the siblings.
    for (const auto& child : itemRoot->Children()) {
        Image& icon = *flyItems.emplace_back(*child).icon;
        icon.SetSprite(CurrencyIcon(itemType));
        icon.GetRect().SetSize(IconSize);
        icon.SetCatchesTaps(false);
    }
}

Vec2 UIItemsFlyForm::EndPosition() const {
    // In world space, which `Tween::Move` uses below; the burst is a local move around the start.
    return Widgets().Get<Node>(EndPointName(uIItemsFlyParam.FlyItemType)).WorldPosition();
}

Node& UIItemsFlyForm::Launch(int index) {
    const auto& path = uIItemsFlyParam.PassPointsInPath;
    Node& icon = *flyItems[static_cast<std::size_t>(index)].item;
    // An empty path starts at the origin of `itemRoot`; otherwise the first point is scaled from
    // units to pixels.
    icon.SetLocalPosition(path.empty() ? Vec2(0.0f) : Vec2(path.front()) * PixelsPerUnit);
    icon.SetActive(true);
    return icon;
}

void UIItemsFlyForm::PlaySpread(Vec2 end) {
    arrivals = 0;
    const int count = uIItemsFlyParam.ItemCount;
    for (int i = 0; i < count; ++i) {
        Node& icon = Launch(i);
        // Reverses the order of the siblings: of 6 icons, the first goes to index 5 and the last
        // to 0.
        icon.SetSiblingIndex(count - 1 - i);
        icon.SetLocalScale(0.0f);
        const int dx = Random::Range(-SpreadReach, SpreadReach);
        const int dy = Random::Range(-SpreadReach, SpreadReach);
        // Each icon waits, bursts for 0.7 seconds and homes for 0.5. Of six, the first lands after
        // 1.2 seconds and the last, which waits 0.25, after 1.45.
        Tween::Wait(SpreadStagger * static_cast<float>(i))
            .Then(Tween::Scale(icon, BurstScale, BurstSeconds, Ease::OutBack))
            .With(Tween::LocalMove(icon, icon.LocalPosition() + Vec2(dx, dy), BurstSeconds, Ease::OutBack))
            .Then(Tween::Scale(icon, HomingScale, HomingSeconds, Ease::InBack))
            .With(Tween::Move(icon, end, HomingSeconds, Ease::InBack))
            .Then([this, count] {
                // Reported before the count is checked, so the last callback has run when the form
                // closes.
                ReportArrival();
                if (++arrivals == count)
                    Close();
            })
            .Play(WhileOpen());
    }
}

void UIItemsFlyForm::PlayPointToPoint(Vec2 end) {
    for (int i = 0; i < uIItemsFlyParam.ItemCount; ++i)
        Tween::Move(Launch(i), end, Random::Range(ShortestFlight, LongestFlight), Ease::OutQuad).Play(WhileOpen());
    // One timer, set to the longest possible flight of 1.1 seconds, closes the form for all icons;
    // this track reports no arrivals.
    Tween::Wait(LongestFlight).Then([this] { Close(); }).Play(WhileOpen());
}

void UIItemsFlyForm::PlaySingleDrop(Vec2 end) {
    // Only the first icon flies, whatever the item count, so there is a single report.
    Tween::Move(Launch(0), end, Random::Range(ShortestDrop, LongestDrop), Ease::OutQuad)
        .Then([this] {
            ReportArrival();
            Close();
        })
        .Play(WhileOpen());
}

void UIItemsFlyForm::ReportArrival() const {
    // The callback is optional, and calling an empty `std::function` would throw.
    if (uIItemsFlyParam.competedCallback)
        uIItemsFlyParam.competedCallback();
}

} // namespace Orbek
