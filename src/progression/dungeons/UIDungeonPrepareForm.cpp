/*
 * Runs the popup from choosing a tier to starting the battle. OnInit finds the widgets once; each
 * OnOpen takes the event from its parameter, draws it and connects the clicks for as long as the
 * form is open. The tier lives in the TierPicker, which calls ShowTier on each change and is asked
 * again when the rewards or the battle open. Entering pays first, then starts the run, then
 * closes; the advert instead adds keys and redraws the enter button.
 */
#include "progression/dungeons/UIDungeonPrepareForm.h"

#include "core/assets/LoadCaches.h"
#include "core/events/BattleEvents.h"
#include "core/forms/UIExtension.h"
#include "core/forms/UIFormParams.h"
#include "core/startup/GameEntry.h"
#include "core/text/LocalizationText.h"
#include "data/UnitKinds.h"
#include "data/profile/Player.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/dungeons/DailyEvents.h"
#include "progression/dungeons/UIDungeonParam.h"
#include "screens/common/Click.h"
#include "screens/rewards/AdvertPrice.h"
#include "services/adverts/AdvertReward.h"

namespace Orbek {
namespace {

constexpr std::string_view DungeonAtlasName = "DungeonForm";
constexpr std::string_view DungeonEventIcon = "dxc_tubiao_1";
constexpr std::string_view BossEventIcon = "dxc_tubiao_2";
constexpr std::string_view GreenProcessIcon = "dxc_dian_lv";
constexpr std::string_view WhiteProcessIcon = "dxc_dian_bai";
constexpr TextId DungeonEvent = TextId::UIDungonPrepareForm_title_text_title;
constexpr TextId BossEvent = TextId::UIDungonRewardForm_popup_bg_title;

constexpr int KeysPerAdvert = 2;

} // namespace

void UIDungeonPrepareForm::OnInit(const std::any& userData) {
    UGuiFormEx::OnInit(userData);
    dataPlayer = &Player();
    const UIBehavior& widgets = Widgets();
    widgets.Bind(closeBtn, "close_btn");
    widgets.Bind(rewardBtn, "reward_btn");
    widgets.Bind(normalEnterBtn, "normal_enter_battle_btn");
    widgets.Bind(adEnterBtn, "ad_enter_battle_btn");
    widgets.Bind(normalFreeEnterText, "free_text");
    widgets.Bind(normalEnterKey, "key_info");
    widgets.Bind(tierText, "tier_text");
    widgets.Bind(highestLevelText, "highest_level_text");
    widgets.Bind(titleText, "title");
    widgets.Bind(dungeonIcon, "dungeon_icon");
    levelProcessImages = widgets.Get<Node>("level_process").GetComponentsInChildren<Image>();
    tierPicker.Bind(widgets);
}

void UIDungeonPrepareForm::OnOpen(const std::any& userData) {
    UGuiFormEx::OnOpen(userData);
    // The pointer form of any_cast gives null for another type instead of throwing, so both
    // members then keep their previous values.
    if (const auto* param = std::any_cast<UIDungeonParam>(&userData)) {
        currentDungeonType = param->DungeonType;
        isFreeEnter = param->IsFreeEnter;
    }
    // Must precede ShowEnterButton, which reads the advert count that this may set back to 0.
    DailyEvents::ResetKeyAdvert(*dataPlayer);
    ShowEvent();
    ShowEnterButton();
    // Start calls ShowTier at once, so the event type has to be settled by now.
    tierPicker.Start(Progress().highestTier, WhileOpen(), [this](int tier) { ShowTier(tier); });

    ConnectClick(*rewardBtn, WhileOpen(), [this] { OnRewardClick(); });
    ConnectClick(*normalEnterBtn, WhileOpen(), [this] { OnEnterClick(); });
    ConnectClick(*adEnterBtn, WhileOpen(), [this] { OnAdvertClick(); });
    ConnectClick(*closeBtn, WhileOpen(), [this] { Close(); });
}

// Looked up on each call, so it follows the event type currently shown.
Data::Progress UIDungeonPrepareForm::Progress() const {
    return Data::Progress::Of(dataPlayer->userData, currentDungeonType);
}

void UIDungeonPrepareForm::ShowEvent() {
    const bool isBoss = currentDungeonType == LevelType::Boss;
    SetLocalText(titleText, isBoss ? BossEvent : DungeonEvent);
    dungeonIcon->SetSprite(SpriteLoadManage::Sprite(DungeonAtlasName, isBoss ? BossEventIcon : DungeonEventIcon));
}

// There are four cases. A free entry shows the normal button with the free text, and a key shows
// it with the key. With neither, the advert button takes its place while the advert is left; after
// that the normal button returns, but disabled.
void UIDungeonPrepareForm::ShowEnterButton() {
    const bool canEnter = isFreeEnter || dataPlayer->userData.dungeonKey > 0;
    const bool offersAdvert = !canEnter && DailyEvents::IsKeyAdvertLeft(dataPlayer->userData);
    if (!canEnter && !offersAdvert)
        Log::Info("No ad to watch");

    normalEnterBtn->GetNode().SetActive(!offersAdvert);
    normalEnterBtn->SetInteractable(canEnter);
    normalFreeEnterText->SetActive(isFreeEnter);
    normalEnterKey->SetActive(!isFreeEnter);

    adEnterBtn->GetNode().SetActive(offersAdvert);
    ShowAdvertPrice(Widgets());
}

void UIDungeonPrepareForm::ShowTier(int tier) {
    const Data::Progress progress = Progress();
    const int levels = Data::LevelsPerTier(currentDungeonType);
    // A tier below the highest has been completed, so it counts all its levels. With five levels
    // per tier, highest tier 3 and highest level 2, tier 2 shows five green dots and tier 3 shows
    // two green and three white.
    const int highestLevel = tier < progress.highestTier ? levels : progress.highestLevel;
    SetLocalText(tierText, TextId::UIDungonPrepareForm_tier_text, tier);
    SetLocalText(highestLevelText, TextId::UIDungonPrepareForm_highest_level_text, highestLevel);
    for (int level = 1; Image * dot : levelProcessImages) {
        // The same dots serve both events, and those beyond the event's number of levels are
        // hidden. Levels count from 1, in the order in which the images were collected.
        dot->GetNode().SetActive(level <= levels);
        dot->SetSprite(
            SpriteLoadManage::Sprite(DungeonAtlasName, level <= highestLevel ? GreenProcessIcon : WhiteProcessIcon));
        ++level;
    }
}

void UIDungeonPrepareForm::OnRewardClick() {
    // Passes the tier on display, which need not be the highest one. It is read before the form
    // closes.
    UIExtension::OpenUIForm(EnumUIForm::UIDungonRewardForm,
                            UIDungeonRewardParam::Create(currentDungeonType, tierPicker.Tier()));
    Close();
}

// The keys are added in the grant callback, not on the click itself. The offer is tied to the time
// this form is open, as the callback uses its members.
void UIDungeonPrepareForm::OnAdvertClick() {
    OfferAdvertReward(
        {.shopRow = EnumShop::DungeonTicket, .offeredWhile = WhileOpen(), .grant = [this] { GrantKeys(); }});
}

// Both the keys and the advert count change before the redraw. From 0 keys the player now has 2,
// so ShowEnterButton brings back the normal button and hides the advert.
void UIDungeonPrepareForm::GrantKeys() {
    dataPlayer->AddDungeonKey(KeysPerAdvert, "AdTicketReward");
    dataPlayer->userData.watchAdAwardKeyCount = DailyEvents::MaxAdsPerDay;
    ShowEnterButton();
}

void UIDungeonPrepareForm::OnEnterClick() {
    PayForEntry();
    EnterBattle();
    Close();
}

// Uses up what the popup promised when it opened: isFreeEnter is the answer passed in then, not a
// fresh look at the counter. A free entry leaves the keys alone.
void UIDungeonPrepareForm::PayForEntry() {
    if (isFreeEnter) {
        int& freeEntries = DailyEvents::FreeEntries(dataPlayer->userData, currentDungeonType);
        // The reference writes straight into the profile. The lower bound keeps a counter that is
        // already 0 from going negative.
        freeEntries = std::max(freeEntries - 1, 0);
    } else {
        dataPlayer->AddDungeonKey(-1,
                                  currentDungeonType == LevelType::Boss ? "EnterBossConsume" : "EnterDungeonConsume");
    }
}

// A run begins at level 1 of the chosen tier, however far the player got in it before. The level
// is announced first, then its title, then the battle form opens, and the troop event comes last;
// keep this order when adding steps.
void UIDungeonPrepareForm::EnterBattle() {
    constexpr int FirstLevel = 1;
    const int tier = tierPicker.Tier();
    Log::Info("EnterBattle");
    Progress().level = FirstLevel;
    // Cleared for both events, even for a Boss run. The kind of run travels as currentDungeonType
    // in the events and the form's parameter.
    dataPlayer->userData.isBossLevel = false;
    GameEntry::Event().Fire<LoadLevelEventArgs>(this, currentDungeonType, tier, FirstLevel, FirstLevel);
    GameEntry::Event().Fire<DungeonBattleLevelTitleChangeEventArgs>(this, currentDungeonType, FirstLevel, tier);
    UIExtension::OpenUIForm(EnumUIForm::UIBattlingForm,
                            UIBattlingParam::Create(false, currentDungeonType, tier, FirstLevel, FirstLevel));
    GameEntry::Event().Fire<SendTroopEventArgs>(this, static_cast<int>(FirstUnitKind), false);
}

} // namespace Orbek
