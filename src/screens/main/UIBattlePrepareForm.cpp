/*
 * Lets the player browse episodes and starts a main-line run at level 1 of the one on display. The
 * shared state is `episodeDisplayNum`: opening sets it to the profile's highest episode, the
 * arrows move it by one, and the island, enemy icons, texts and button states are redrawn from it.
 * The battle button writes the start of the run into the profile, has the level loaded, opens the
 * battling form, sends the first troop and then closes this page.
 */
#include "screens/main/UIBattlePrepareForm.h"

#include "core/assets/LoadCaches.h"
#include "core/events/BattleEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/forms/UIExtension.h"
#include "core/forms/UIFormParams.h"
#include "core/sound/SoundExtension.h"
#include "core/startup/GameEntry.h"
#include "core/text/LocalizationText.h"
#include "core/util/IntStringUtility.h"
#include "data/UnitKinds.h"
#include "data/balance/NumericalValueUtility.h"
#include "data/managers/Managers.h"
#include "data/profile/Player.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/common/Click.h"
#include "screens/common/Guide.h"
#include "screens/rewards/CurrencyIcons.h"
#include "services/analytics/TDTracking.h"

namespace Orbek {
namespace {

constexpr int FirstLevel = 1;

/// How many kinds of enemy the preview shows, by row of the episode table.
constexpr std::array<std::size_t, 10> PreviewCounts{1, 2, 2, 2, 2, 2, 3, 3, 3, 5};

/// Fills the images below `group` in order and hides those left over.
void ShowEnemies(Node& group, std::span<const int> enemyIds) {
    const auto& dataUnit = Data::Units();
    std::size_t index = 0;
    for (Image* image : group.GetComponentsInChildren<Image>()) {
        // `index` advances only while ids are left, so images past the end get null and are
        // hidden. An id without enemy data hides its image too, but still uses up that image.
        const Data::EnemyData* enemy = index < enemyIds.size() ? dataUnit.GetEnemyData(enemyIds[index++]) : nullptr;
        image->GetNode().SetActive(enemy != nullptr);
        if (enemy)
            image->SetSprite(SpriteLoadManage::Sprite("UnitIcon", enemy->Icon));
    }
}

} // namespace

void UIBattlePrepareForm::OnInit(const std::any& userData) {
    TabPageForm::OnInit(userData);
    dataPlayer = &Player();
    Widgets().Bind(battleButton, "battle_btn");
    Widgets().Bind(lastButton, "LastEpisodeChooseButton");
    Widgets().Bind(nextButton, "NextEpisodeChooseButton");
}

void UIBattlePrepareForm::OnOpen(const std::any& userData) {
    TabPageForm::OnOpen(userData);
    // Handlers are connected at each opening and tied to `WhileOpen()`, unlike the widget
    // pointers, which OnInit binds.
    battleButton->clicked.Connect(WhileOpen(), [this] { OnBattleBtnClick(); });
    ConnectClick(*lastButton, WhileOpen(), [this] { OnLastBtnClick(); });
    ConnectClick(*nextButton, WhileOpen(), [this] { OnNextBtnClick(); });
    ConnectClick(Widgets().Get<Button>("setting_btn"), WhileOpen(), [this] { OnSettingsBtnClick(); });
    // Browsing isn't remembered: each opening goes back to the highest episode.
    episodeDisplayNum = dataPlayer->userData.currentHighestEpisode;
    UpdateCurrentEpisodeMap();

    // UIMainForm answers this by turning its battle tab on, which keeps the tab row in step when
    // code opens the page, as it does after a run.
    GameEntry::Event().Fire<BattlePrepareFormToggleChangeEventArgs>(this);
    GameEntry::Event().Fire<MainFormAwardIconChangeEventArgs>(this, MainFormToggleType::Battle, "",
                                                              std::string(CurrencyIconName(ItemType::COIN)), "");
    Guide::Point(this, battleButton->GetNode(), GuideStep::Battle);
}

// The fixed texts follow the language through their template.
void UIBattlePrepareForm::SetLanguage() {
    SetLocalText(Widgets().Get<Label>("EpisodeDisplayText"),
                 TextId::UIBattlePrepareForm_episode_info_EpisodeDisplayText, episodeDisplayNum);
    SetLocalText(Widgets().Get<Label>("HightestLevelText"), TextId::UIBattlePrepareForm_episode_info_HightestLevelText,
                 HighestLevel());
}

void UIBattlePrepareForm::Browse(int step) {
    // Nothing is clamped here. The number stays between 1 and the highest episode because the
    // update below hides the arrow that would leave that range.
    episodeDisplayNum += step;
    UpdateCurrentEpisodeMap();
}

void UIBattlePrepareForm::UpdateCurrentEpisodeMap() {
    RefreshIsland();
    SetLanguage();
    const float crown = NumericalValueUtility::EpisodeCrown(episodeDisplayNum);
    Widgets().Get<Label>("CrownMultipleNumText").SetText("x" + IntStringUtility::FloatToString(crown, 1));

    const int highestEpisode = dataPlayer->userData.currentHighestEpisode;
    // With a highest episode of 3, episode 1 shows only the next arrow, episode 2 shows both and
    // episode 3 only the last arrow.
    lastButton->GetNode().SetActive(episodeDisplayNum > 1);
    nextButton->GetNode().SetActive(episodeDisplayNum < highestEpisode);
    battleButton->SetInteractable(episodeDisplayNum <= highestEpisode);
    GameEntry::Event().Fire<ChangeLevelEventArgs>(this);
}

void UIBattlePrepareForm::RefreshIsland() {
    // Without a row in the table the former island and icons stay, while the caller still updates
    // the texts and buttons.
    const auto* episode = Data::Levels().GetEpisodeData(episodeDisplayNum);
    if (!episode)
        return;
    // Ids count from 1, places and PreviewCounts from 0: Id 1 is row 0 and previews one enemy, Id
    // 10 is row 9 and previews five. `at` throws outside the ten rows, so a new episode needs an
    // entry there too.
    const int row = episode->Id - 1;
    for (const auto& place : Widgets().Get<Node>("places").Children())
        place->SetActive(place->SiblingIndex() == row);

    Node& oneRank = Widgets().Get<Node>("EpisodeIconGroup");
    Node& twoRanks = Widgets().Get<Node>("EpisodeIconGroup2");
    const std::size_t count = PreviewCounts.at(static_cast<std::size_t>(row));
    // The first group is used while it has a child for each previewed enemy. If it had three, the
    // five of row 9 would go to the second group.
    const bool fitsOneRank = count <= oneRank.Children().size();
    oneRank.SetActive(fitsOneRank);
    twoRanks.SetActive(!fitsOneRank);
    const std::span<const int> enemyIds = episode->EnermyIds;
    // `first` must not be asked for more than the span holds, so a short id list limits the
    // preview.
    ShowEnemies(fitsOneRank ? oneRank : twoRanks, enemyIds.first(std::min(count, enemyIds.size())));
}

// If the profile stands at episode 3, level 12, then episode 2 gives `LevelsPerEpisode`, episode 3
// gives 12 and a later one gives 1.
int UIBattlePrepareForm::HighestLevel() const {
    const Data::UserData& profile = dataPlayer->userData;
    if (episodeDisplayNum == profile.currentHighestEpisode)
        return profile.currentEpisodeHighestLevel;
    return episodeDisplayNum < profile.currentHighestEpisode ? Data::LevelsPerEpisode : FirstLevel;
}

void UIBattlePrepareForm::OnSettingsBtnClick() {
    UIExtension::OpenUIForm(EnumUIForm::UISettingForm);
}

void UIBattlePrepareForm::OnBattleBtnClick() {
    SoundExtension::PlaySound(EnumSound::WarDrum);
    Data::UserData& profile = dataPlayer->userData;
    // The profile is written before the load event is fired, so that what follows can already read
    // the new run from it.
    profile.currentEpisodeLevel = FirstLevel;
    profile.isBossLevel = false;
    profile.lastMainLineBattleTime = Clock::Now();
    // UIMainForm::EndRun reads this to choose which page to open after the battle.
    dataPlayer->LastBattleType = LevelType::MainLine;
    TDTracking::Instance().SetPlayerSuperProperties();

    // The episode is the one on display, not the highest, so an earlier one can be played again.
    GameEntry::Event().Fire<LoadLevelEventArgs>(this, LevelType::MainLine, episodeDisplayNum, FirstLevel, FirstLevel);
    Guide::Complete(this, GuideStep::Battle);
    UIExtension::OpenUIForm(
        EnumUIForm::UIBattlingForm,
        UIBattlingParam::Create(false, LevelType::MainLine, episodeDisplayNum, FirstLevel, FirstLevel));
    GameEntry::Event().Fire<SendTroopEventArgs>(this, static_cast<int>(FirstUnitKind), false);
    // Comes last, once the level, the battling form and the first troop have been asked for. The
    // main form opens the page again when a main-line run stops.
    Close();
}

} // namespace Orbek
