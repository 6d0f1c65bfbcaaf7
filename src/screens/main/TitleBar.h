#pragma once

#include "core/events/BattleEvents.h"
#include "core/events/EventSubscriber.h"
#include "core/events/ScreenEvents.h"

namespace Orbek {

class Label;
class UIBehavior;

/// The main form's title: one line for a page or a main-line level, two for the level and the tier of an event.
class TitleBar {
public:
    explicit TitleBar(const UIBehavior& widgets);

    void Open();
    void Close() { events.UnSubscribeAll(); }

    void ShowSingle(std::string_view text);
    /// Changes which of the two is shown, not what it says.
    void UseDoubleTitles(bool value);

private:
    void OnFormTitleChange(const MainFormTitleChangeEventArgs& event);
    void OnMainLineBattleLevelTitleChange(const MainLineBattleLevelTitleChangeEventArgs& event);
    void OnDungeonBattleLevelTitleChange(const DungeonBattleLevelTitleChangeEventArgs& event);

    Label& singleTitle;
    Node& doubleTitles;
    EventSubscriber events;
};

} // namespace Orbek
