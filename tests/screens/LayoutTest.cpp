/*
 * Visits the game's forms in six combinations of screen size and language and checks that texts
 * fit and are filled in, and that controls are large enough and within reach. The Visit methods
 * bring the game into a state and call Inspect, which walks the node tree below a named widget and
 * notes the open forms. They run in a fixed order, since each one starts from the tab or state its
 * predecessor left. At the end the noted forms are compared with the UI data, so a form added
 * there fails the test until some visit opens it.
 */
#include "data/managers/DataUI.h"
#include "data/managers/Managers.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"
#include "playtest/bots/Hand.h"
#include "screens/hud/HudTest.h"

#include <set>

namespace Orbek {
namespace {

using namespace Data;

constexpr float CanvasWidth = 750;
constexpr float SmallestControl = 64;

/// Every amount has as many digits as it can show, and all of them are wide.
constexpr const char* Veteran = R"({
    "coinNum": {"bi": "888888888", "f": 888888888}, "gem": 888888, "redBottleNum": 888888888, "ticketSkipAd": 888,
    "dungeonKey": 888, "battleCountNum": 888, "currentHighestEpisode": 100, "currentEpisodeHighestLevel": 28,
    "currentDungeonEventTier": 88, "currentDungeonEventHighestLevel": 10, "currentBossEventTier": 88})";

struct View {
    glm::ivec2 size;
    bool chinese;
};

// GoogleTest finds this function by its name and uses the text as the test's name, for example
// English750x1334. Such names may hold only letters and digits, so no other separator will do.
void PrintTo(const View& view, std::ostream* out) {
    *out << (view.chinese ? "Chinese" : "English") << view.size.x << 'x' << view.size.y;
}

/// A dictionary key, or a text whose blank was never filled.
bool IsRaw(const std::string& text) {
    // Keys are recognised by their underscore, and unfilled blanks by a brace or "(v)": "Defeated
    // {0}/{1}" would be caught. A finished text must therefore not contain these characters
    // either.
    return text.find_first_of("_{}") != std::string::npos || text.find("(v)") != std::string::npos;
}

class LayoutTest : public HudTest, public testing::WithParamInterface<View> {
protected:
    void StartAs(const char* profile, bool agreed = true) {
        Start({.profile = profile, .size = GetParam().size, .chinese = GetParam().chinese, .agreed = agreed});
    }

    void Use(std::string_view path) { Hand(*game).Use(path); }

    /// Checks the texts and controls below `front`, which nothing should cover, those out of a list's view included.
    void Inspect(std::string_view front) {
        // Gives a form that has just been opened half a second to settle before it is measured.
        Wait(0.5);
        InspectBelow(Playtest::Require(front));
        // Notes the forms that are open at this moment, including those behind `front`.
        for (const int form : Playtest::OpenForms())
            seenForms.insert(form);
    }

    // Needs a new player: the agreement appears only without consent, and the tabs tapped below
    // still have their locks.
    void VisitFirstScreens() {
        StartAs("", false);
        Inspect("UIAgreementForm");
        Use("Accept");
        Inspect("UIUpdateResourceForm");

        StartAs("");
        for (const char* tab : {"upgrade_toggle", "dungeon_toggle"}) {
            Use(fmt::format("{}/lock_img", tab));
            Inspect("fullTipsBg");
            Wait(1);
        }
        Use("setting_btn");
        Inspect("UISettingForm");
        Use("UISettingForm/close_btn");
        VisitShop();
    }

    void VisitShop() {
        Use("shop_toggle");
        for (const char* claim : {"gemContent/freeBtn", "gemContent/adBtn"}) {
            Inspect("UIShopForm");
            Use(claim);
        }
        Inspect("AdvertBreak");
        // The advert covers the shop, so it has to be over before the next button can be used.
        Wait(6);
        Use("adTicketContent/freeBtn");
        Inspect("UIShopForm");
    }

    void VisitWorkshop() {
        Use("upgrade_toggle");
        Inspect("UIUnlockUIBattleUpgradeRewardForm");
        Use("claim_btn");
        // One level below the maximum gives long numbers while the rows still have a price and a
        // next bonus to show.
        for (const WorkshopData* attribute : Workshop().GetAllWorkshopData())
            Profile().workshopAttributeLevel[attribute->Id] = attribute->ValueMaxLevel - 1;
        // The attack page is the one open at first, so it comes last; that way it too is shown
        // anew with the raised levels.
        for (const char* category : {"defense_toggle", "income_toggle", "attack_toggle"}) {
            Use(category);
            // Inspects the page once as it is and again after each unlocked group, until there is
            // nothing left to unlock.
            do
                Inspect("UIBattleUpgradeForm");
            while (Hand(*game).Try("unlock_btn"));
            OpenEach("attribute_detail_btn", "UIBattleUpgradeDetailPopupForm");
        }
    }

    void VisitCards() {
        Use("card_skill_toggle");
        Inspect("UIUnlockCardSkillRewardForm");
        Use("claim_btn");
        Inspect("UICardSkillForm");
        // The locked cards come first, because the loop below collects all of them and their lock
        // buttons go.
        OpenEach("lockBtn", "UICardSkillDetailPopupForm");

        // Cards with an even id are at their maximum and those with an odd id one level below it,
        // so both looks are inspected.
        for (const CardData* card : Cards().GetAllCardData())
            Profile().CollectedCardSkills[card->Id] = {false, card->MaxLevel() - card->Id % 2, 888};
        Use("tenBtn");
        Wait(3);
        Inspect("UIBlindboxCardSkillForm");
        Use("UIBlindboxCardSkillForm/close_btn");
        Inspect("UICardSkillForm");
        OpenEach("cardSkillBtn", "UICardSkillDetailPopupForm");
    }

    void VisitResearch() {
        Use("dungeon_toggle");
        Use("research_toggle");
        // The first pass shows the research not yet done, at level 1; the second shows it done, at
        // the maximum for even ids and one level below for odd ones.
        for (const bool researched : {false, true}) {
            for (const ResearchData* research : Levels().GetAllResearchData()) {
                Profile().unitUpgradeDic[research->UnitId][research->Id] = researched;
                Profile().unitLevelDic[research->Id] = researched ? research->MaxLevel - research->Id % 2 : 1;
            }
            for (int unit = 5; unit >= 1; --unit) {
                Use(fmt::format("unit_{}", unit));
                Inspect("UIDungeonsForm");
            }
        }
        Inspect("top_info");
        Use("event_toggle");
    }

    void PlayTodaysEvent() {
        // The mask over the boss event tells which of the two events can be entered today.
        const std::string event = IsShown("boss_unlock_mask") ? "dungeon_event" : "boss_event";
        Inspect(event);
        ExpectEveryTextFits();
        Use(event + "_enter_btn");
        Inspect("UIDungeonPrepareForm");
        Use("reward_btn");
        Inspect("UIDungeonRewardForm");
        Use("UIDungeonRewardForm/close_btn");
        Use("normal_enter_battle_btn");
        Inspect("UIBattlingForm");
        Inspect("top_info");
        EndRun();
    }

    void VisitBattle() {
        Use("battle_toggle");
        Inspect("UIMainForm");
        Inspect("UIBattlePrepareForm");
        StartQuietRun(LevelType::MainLine, 100, 28);
        // Enough food for all purchases below, and a wide amount to display.
        SetFood(888e9f);
        // The run starts with one kind of unit, so this loop unlocks four more.
        for (int kinds = 1; kinds < 5; ++kinds) {
            Use("UnlockNewUnitButton");
            Inspect("UILuckyUnitForm");
            // A failed assertion leaves only this method; the test goes on to its check of the
            // inspected forms.
            ASSERT_TRUE(WaitForForm(EnumUIForm::UIChooseUnitForm));
            Inspect("UIChooseUnitForm");
            Use("UIChooseUnitForm/btnBg");
        }
        for (int level = 0; level < 60; ++level) {
            // Try lets a purchase that is not possible pass, so the row is inspected in that state
            // as well.
            Hand(*game).Try("HealthUpgradeInfo");
            Inspect("UIUpgradeRow");
        }
        ASSERT_TRUE(game->WaitUntil([] { return IsShown("treasure_chest_btn"); }, 120));
        Inspect("UIBattlingForm");
        Use("treasure_chest_btn");
        Inspect("UILuckBagAwardForm");
        Use("UILuckBagAwardForm/close_btn");

        // Gives the run coins to show in the top bar, to settle and to send flying on the way
        // home.
        Fire<CoinDropEventArgs>(BIorF(888888888), Vec2(0.0f));
        Inspect("top_info");
        Use("pause_btn");
        Inspect("UIBattlePauseForm");
        Use("end_battle_btn");
        Inspect("UISettlementForm");
        Use("home_btn");
        Inspect("UIItemsFlyForm");
    }

    std::set<int> seenForms;

private:
    void OpenEach(std::string_view button, const std::string& popup) {
        // Ends at the first index that is not shown. Each popup is closed before the next button
        // is used, since it lies over the list.
        for (int index = 0; IsShown(fmt::format("{}[{}]", button, index)); ++index) {
            Use(fmt::format("{}[{}]", button, index));
            Inspect(popup);
            Use(popup + "/closeBtn");
        }
    }

    void InspectBelow(const Node& parent) {
        for (const auto& child : parent.Children()) {
            // An inactive node is skipped together with everything below it. The parent handed in
            // is not checked itself, only its descendants.
            if (!child->ActiveInHierarchy())
                continue;
            if (const auto* label = child->GetComponent<Label>()) {
                Expect(!label->Overflows(), *child, "overflows or lacks a glyph: " + label->Text());
                Expect(!IsRaw(label->Text()), *child, "is raw: " + label->Text());
            }
            if (IsEnabled(&*child)) {
                // Converts pixels to canvas units, so one limit serves every screen. At a width of
                // 1080, 92 px give 92 * 750 / 1080 = 63.9, which rounds to 64 and passes; 91 px
                // give 63.2 and fail.
                const Vec2 size = UISystem::ScreenRectOf(*child).Size() * CanvasWidth / Screen::Width();
                Expect(std::round(std::min(size.x, size.y)) >= SmallestControl, *child, "is too small to tap");
                Expect(Hand(*game).Reach(*child), *child, "cannot be reached");
            }
            InspectBelow(*child);
        }
    }

    /// A fault stays in sight for many inspections, and is reported once.
    void Expect(bool holds, const Node& node, std::string_view fault) {
        // The path alone is the key, so a node with two faults is reported with the first one
        // only. The set belongs to the fixture, which is new for each view, so every view makes
        // its own reports.
        if (!holds && reported.insert(node.Path()).second)
            ADD_FAILURE() << node.Path() << " " << fault;
    }

    std::set<std::string> reported;
};

TEST_P(LayoutTest, EveryFormCanBeReadAndOperated) {
    VisitFirstScreens();
    StartAs(Veteran);
    VisitWorkshop();
    VisitCards();
    VisitResearch();
    PlayTodaysEvent();
    Use("battle_toggle");
    // Moves on by 86400 s, one day, so that the second visit chooses its event anew. The tab is
    // left before and opened again after, which shows the page with the new date.
    game->MoveClock(24 * 60 * 60);
    Use("dungeon_toggle");
    PlayTodaysEvent();
    VisitBattle();

    for (const auto* form : GameEntry::Data().GetData<DataUI>().GetAllUIData())
        EXPECT_TRUE(seenForms.contains(form->Id)) << form->AssetPath << " was never inspected";
}

INSTANTIATE_TEST_SUITE_P(Views, LayoutTest,
                         testing::Values(View{{750, 1334}, false}, View{{750, 1560}, false}, View{{1080, 2400}, false},
                                         View{{750, 1334}, true}, View{{750, 1560}, true}, View{{1080, 2400}, true}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace Orbek
