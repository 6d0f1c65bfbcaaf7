/*
 * Plays one run by polling. Play waits for the battle to show, then looks at it every tenth of a
 * second: Observe brings the report and the level's clock up to date, and then either GiveUp ends
 * a level that has gone on too long or Buy spends when a purchase is due. Times are the game's
 * played seconds, not the wall clock's. PickNewKind shifts levelStartedAt, so the time spent in
 * its popups does not count against the level.
 */
#include "playtest/bots/Commander.h"

#include "battle/level/LevelControl.h"
#include "battle/level/ProcedureLevel.h"
#include "core/forms/UIExtension.h"
#include "engine/platform/Random.h"
#include "engine/ui/Label.h"
#include "playtest/NodePath.h"
#include "playtest/Playtest.h"
#include "playtest/bots/Hand.h"
#include "screens/hud/UIBattlingForm.h"

#include <fmt/core.h>

#include <array>

namespace Orbek {
namespace {

constexpr double LookSeconds = 0.1;
/// A level that lasts this long is taken to be one that neither side can end.
constexpr double PatienceSeconds = 180;

struct Column {
    std::string_view button;
    std::string_view price;
};

constexpr std::array<Column, 4> Columns{{{"UnitUpgradeInfo", "UnitPrice"},
                                         {"PowerUpgradeInfo", "PowerPrice"},
                                         {"HealthUpgradeInfo", "HealthPrice"},
                                         {"AtkSpdUpgradeInfo", "AtkSpdPrice"}}};

UIBattlingForm* HeadUpDisplay() {
    return UIExtension::GetUIForm<UIBattlingForm>(EnumUIForm::UIBattlingForm);
}

// The settlement form ends the run even if the display is still open beneath it.
bool IsRunning() {
    return HeadUpDisplay() && !UIExtension::GetUIForm(EnumUIForm::UISettlementForm);
}

const Node* CheapestUpgrade(const Node& rows) {
    const Node* cheapest = nullptr;
    double lowest = 0;
    for (const Column& column : Columns) {
        for (const Node* button : MatchesBelow(rows, column.button)) {
            if (!IsEnabled(button))
                continue;
            const Node* priceText = FirstShownBelow(*button, column.price);
            const double price = priceText ? AmountShownOn(*priceText) : 0;
            // Only a lower price replaces the choice, so of 300, 120 and 120 the first 120 wins. A
            // button without a shown price counts as 0.
            if (!cheapest || price < lowest) {
                cheapest = button;
                lowest = price;
            }
        }
    }
    return cheapest;
}

} // namespace

RunReport Commander::Play() {
    // Taken before the wait, so the time that the battle needs to open is part of the run's
    // duration.
    startedAt = levelStartedAt = game.SecondsPlayed();
    if (!game.WaitUntil(IsRunning))
        throw PlaytestError("the battle does not start");
    const Node& display = HeadUpDisplay()->GetNode();
    const LevelInitData& level = ProcedureLevel::CurrentLevelControl()->levelInitData;
    report.type = level.currentLevelType;
    report.episode = level.Episode();

    double nextPurchase = startedAt + habits.firstPurchaseAfter;
    while (IsRunning()) {
        Observe(display);
        if (game.SecondsPlayed() - levelStartedAt > PatienceSeconds) {
            GiveUp();
        } else if (game.SecondsPlayed() >= nextPurchase) {
            // A late purchase is not made up for by a burst. With 4 seconds between purchases, one
            // due at 8 and made at 8.1 puts the next at 12, but one made at 20 puts it at 20.
            nextPurchase = std::max(nextPurchase + habits.secondsPerPurchase, game.SecondsPlayed());
            Buy(display);
        }
        game.Wait(LookSeconds);
    }
    report.cleared = level.Episode() > report.episode;
    report.duration = game.SecondsPlayed() - startedAt;
    return report;
}

void Commander::Buy(const Node& display) {
    const Node& rows = *display.FindDescendant("Upgrade");
    // Press gives false for a missing or disabled button, and only then is an upgrade bought.
    if (hand.Press(rows.Find("UnlockNewUnitButton")))
        PickNewKind();
    else
        hand.Press(CheapestUpgrade(rows));
}

void Commander::PickNewKind() {
    const double pausedAt = game.SecondsPlayed();
    hand.Glance();
    if (!UIExtension::GetUIForm(EnumUIForm::UILuckyUnitForm))
        return;
    hand.Use("UILuckyUnitForm/continueBtn");
    hand.Use(fmt::format("UIChooseUnitForm/btnBg[{}]", Random::Range(0, 2)));
    levelStartedAt += game.SecondsPlayed() - pausedAt;
}

void Commander::GiveUp() {
    report.standOff = true;
    hand.Use("pause_btn");
    hand.Use("end_battle_btn");
}

void Commander::Observe(const Node& display) {
    const LevelInitData& level = ProcedureLevel::CurrentLevelControl()->levelInitData;
    const double now = game.SecondsPlayed();
    report.longestLevel = std::max(report.longestLevel, now - levelStartedAt);
    // longestLevel has just been measured from the old start, so the finished level's last moments
    // are in it. Once the episode has moved on, the level stays as it was.
    if (level.Episode() == report.episode && level.Level() != report.level) {
        report.level = level.Level();
        levelStartedAt = now;
    }
    if (!report.firstKill && HeadUpDisplay()->Tallies().Coins().f > 0)
        report.firstKill = now - startedAt;

    const Node& rows = *display.FindDescendant("Upgrade");
    // Starts after the rows already noted: with two kinds known and three rows, only row 2 is
    // read.
    for (int row = static_cast<int>(report.kinds.size()); row < rows.ChildCount(); ++row)
        if (const Node* name = rows.Child(row).FindDescendant("UnitName"))
            report.kinds.push_back(name->GetComponent<Label>()->Text());
}

} // namespace Orbek
