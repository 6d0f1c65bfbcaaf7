/*
 * Checks what must hold in whatever state the game is, and throws at the first breach. A listener
 * on the log keeps the first error for the next Check, which goes on to the open forms, the
 * currencies and the flow of time. CheckCurrencies remembers the amounts, so each call judges the
 * change since the one before. WalkHome taps the first usable entry of WaysOut at each step, with
 * a Check after it, and finally looks for leftovers.
 */
#include "playtest/bots/Inspector.h"

#include "battle/level/LevelControl.h"
#include "battle/level/ProcedureLevel.h"
#include "core/forms/EnumUIForm.h"
#include "core/startup/GameEntry.h"
#include "data/profile/DataPlayer.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "framework/entities/EntityManager.h"
#include "playtest/NodePath.h"
#include "playtest/Playtest.h"

#include <fmt/ranges.h>

namespace Orbek {
namespace {

using enum EnumUIForm;

/// The controls that lead towards the battle tab, the most direct first.
constexpr std::array WaysOut{"UIAgreementForm/Accept",
                             "AdvertBreak/close_btn",
                             "end_battle_btn",
                             "home_btn",
                             "claim_btn",
                             "close_btn",
                             "close_btn[1]",
                             "closeBtn",
                             "continueBtn",
                             "UIChooseUnitForm/btnBg",
                             "pause_btn",
                             "battle_toggle"};

/// Sorted, and without the fly-ins, which come and go by themselves.
std::vector<EnumUIForm> LastingForms() {
    std::vector<EnumUIForm> forms;
    for (const int id : Playtest::OpenForms())
        if (EnumUIForm{id} != UIItemsFlyForm)
            forms.push_back(EnumUIForm{id});
    // The order puts duplicates side by side for Check and lets WalkHome compare the whole list at
    // once.
    std::ranges::sort(forms);
    return forms;
}

[[noreturn]] void Fail(std::string_view what) {
    throw GameFault(fmt::format("{} (open forms: {})", what, fmt::join(Playtest::OpenForms(), " ")));
}

// A toggle that is already on does not count, or WalkHome could go on tapping the tab it is on.
bool CanTap(std::string_view path) {
    const auto widget = Playtest::Widget(path);
    return widget && widget->reachable && widget->interactable && !widget->isOn;
}

// The battle button must be reachable, so a popup that covers it means the walk is not over.
bool IsHome() {
    const LevelControl* battle = ProcedureLevel::CurrentLevelControl();
    return battle && battle->State() == BattleState::Stop && CanTap("UIBattlePrepareForm/battle_btn");
}

// A time scale of 0 or a paused battle counts as standing still. The popups listed here and the
// advert break are the accepted reasons.
bool StandsStillWithoutReason() {
    const LevelControl* battle = ProcedureLevel::CurrentLevelControl();
    const bool isPaused = battle && battle->State() == BattleState::Battling && battle->IsPaused();
    if (Time::Scale() > 0 && !isPaused)
        return false;
    constexpr std::array Popups{UIBattlePauseForm, UISettlementForm, UIChooseUnitForm, UILuckyUnitForm,
                                UILuckBagAwardForm};
    const auto forms = LastingForms();
    return std::ranges::find_first_of(forms, Popups) == forms.end() && !ResolvePath("AdvertBreak");
}

} // namespace

Inspector::Inspector(Playtest& playtest) : playtest(playtest) {
    // `listening` is the last member and so is destroyed first, which ends the connection before
    // firstError is gone.
    Log::Written().Connect(listening.Get(), [this](LogLevel level, std::string_view message) {
        if (level >= LogLevel::Error && firstError.empty())
            firstError = message;
    });
}

void Inspector::Check() {
    // firstError is not cleared, so after one logged error every later Check fails too.
    if (!firstError.empty())
        throw GameFault("an error was logged: " + firstError);
    // Without a level control only the log is checked.
    if (!ProcedureLevel::CurrentLevelControl())
        return;
    if (const auto forms = LastingForms(); std::ranges::adjacent_find(forms) != forms.end())
        Fail("a form is open twice");
    CheckCurrencies();
    CheckTimeRuns();
}

// An amount may be negative only if it was so before and has not sunk further. Going from 10 to -1
// fails, since -1 is below min(0, 10) = 0, while going from -5 to -3 passes. The comparison is
// negated so that NaN fails as well.
void Inspector::CheckCurrencies() {
    constexpr std::array names{"coins", "gems", "keys", "red bottles", "tickets"};
    const Data::UserData& record = GameEntry::Data().GetData<Data::DataPlayer>().userData;
    // The factor 1.0 makes doubles of the other counts, because braces refuse to narrow an integer
    // variable. The order must match that of `names`.
    const std::array<double, 5> amounts{record.coinNum.f, 1.0 * record.gem, 1.0 * record.dungeonKey,
                                        1.0 * record.redBottleNum, 1.0 * record.ticketSkipAd};
    // A debt that came with the save is not the game's doing.
    for (std::size_t i = 0; amountsKnown && i < amounts.size(); ++i)
        if (!(amounts[i] >= std::min(0.0, lastAmounts[i])))
            Fail(fmt::format("the {} went from {} to {}", names[i], lastAmounts[i], amounts[i]));
    lastAmounts = amounts;
    amountsKnown = true;
}

void Inspector::CheckTimeRuns() {
    // One popup may have closed while the next is still loading.
    if (!playtest.WaitUntil([] { return !StandsStillWithoutReason(); }, 2))
        Fail("time stands still with no popup open");
}

void Inspector::WalkHome() {
    constexpr int MostSteps = 100;
    constexpr double StepSeconds = 0.2;
    // It takes two looks in a row: the first may come just after a tap that leads away.
    for (int step = 0, looksAtHome = 0; looksAtHome < 2; ++step) {
        // A hundred steps of 0.2 seconds allow about 20 seconds of waiting.
        if (step == MostSteps)
            Fail("the battle tab cannot be reached");
        looksAtHome = IsHome() ? looksAtHome + 1 : 0;
        if (looksAtHome == 0) {
            // The order of WaysOut decides: pause_btn comes late, so a battle is paused only when
            // nothing nearer the exit can be tapped, and end_battle_btn can follow at a later
            // step. Failing all of them, a guide's mask is touched above its middle: a centre at
            // (375, 667) gives (375, 267).
            const auto way = std::ranges::find_if(WaysOut, CanTap);
            if (way != WaysOut.end())
                playtest.Tap(*way);
            else if (ResolvePath("UIGuideForm/mask"))
                playtest.Touch(Playtest::CenterOf("UIGuideForm/mask") * Vec2(1.0f, 0.4f));
        }
        playtest.Wait(StepSeconds);
        Check();
    }

    // The names must stand in the order of the enum's values, as LastingForms sorts by them. A
    // missing form fails just like an extra one.
    if (LastingForms() != std::vector{UIMainForm, UIBattlePrepareForm, UIGuideForm, UIMaskForm})
        Fail("another form is open with the battle tab");
    if (GameEntry::Entity().EntityCount() > 0)
        Fail("entities are left on the field");
}

} // namespace Orbek
