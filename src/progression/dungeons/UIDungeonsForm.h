#pragma once

#include "core/forms/TabPageForm.h"
#include "progression/dungeons/EventPanel.h"
#include "progression/dungeons/ResearchPage.h"

#include <optional>

namespace Orbek {

class Toggle;
struct BattleStateChangedEventArgs;

/// The dungeon tab. One of its two pages offers today's event, the other the research.
class UIDungeonsForm : public TabPageForm {
public:
    UIDungeonsForm();

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

private:
    void BuildEventPage();
    void ShowPage(bool isResearch);

    void OnDungeonEventToggleChanged(bool isOn);
    void OnDungeonResearchToggleChanged(bool isOn);
    void OnDungeonEventEnterBtnClick();
    void OnBossEventEnterBtnClick();
    void OnChangeBattleState(const BattleStateChangedEventArgs& event);

    /// Only once the first entry can be paid for.
    void GuideToResearch(Node& target);

    Node* eventPage = nullptr;
    Node* researchPage = nullptr;
    Toggle* eventToggle = nullptr;
    Toggle* researchToggle = nullptr;
    std::optional<EventPanel> dungeonEvent;
    std::optional<EventPanel> bossEvent;
    std::optional<ResearchPage> research;
    Data::DataPlayer* dataPlayer = nullptr;
};

} // namespace Orbek
