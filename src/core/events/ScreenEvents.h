#pragma once

#include "core/events/GameEnums.h"
#include "core/forms/EnumUIForm.h"
#include "core/util/BIorF.h"
#include "engine/scene/Node.h"
#include "framework/events/GameEvent.h"

#include <cstdint>
#include <string>

namespace Orbek {

// The main form, its tabs and its counters.

/// The tab that is now selected; the other tabs' pages close.
struct MainFormTogglesEventArgs : GameEvent<MainFormTogglesEventArgs> {
    MainFormToggleType ToggleType;
};

/// `SingleTitle` is a dictionary key.
struct MainFormTitleChangeEventArgs : GameEvent<MainFormTitleChangeEventArgs> {
    MainFormToggleType MainFormPageType;
    std::string SingleTitle;
};

/// Sprite names for the counters of the top bar.
struct MainFormAwardIconChangeEventArgs : GameEvent<MainFormAwardIconChangeEventArgs> {
    MainFormToggleType MainFormPageType;
    std::string PotionIconName;
    std::string CrownIconName;
    std::string GoldIconName;
};

struct BattlePrepareFormToggleChangeEventArgs : GameEvent<BattlePrepareFormToggleChangeEventArgs> {};

/// One icon of a fly-in has reached its counter.
struct ItemUIChangeEventArgs : GameEvent<ItemUIChangeEventArgs> {
    std::int64_t FromItemCount;
    std::int64_t ToItemCount;
    bool IsFirst;
    bool IsLast;
    ItemType itemType;
};

/// The same for coins, which outgrow 64 bits.
struct ItemUIChangeEventArgs2 : GameEvent<ItemUIChangeEventArgs2> {
    BIorF FromItemCount;
    BIorF ToItemCount;
    bool IsFirst;
    bool IsLast;
    ItemType itemType;
};

struct ChangeLevelEventArgs : GameEvent<ChangeLevelEventArgs> {};

struct LanguageChangeEventArgs : GameEvent<LanguageChangeEventArgs> {};

// Card skills.

struct RefreshActiveCardSkillEventArgs : GameEvent<RefreshActiveCardSkillEventArgs> {};

struct RefreshActiveCardSkillCellEventArgs : GameEvent<RefreshActiveCardSkillCellEventArgs> {
    int SkillId;
};

struct RefreshCardCellEventArgs : GameEvent<RefreshCardCellEventArgs> {
    int CardId;
};

struct UIFormOpenedEventArgs : GameEvent<UIFormOpenedEventArgs> {
    EnumUIForm OpenedUIForm;
};

struct UIUnlockCardSkillRewardFormCloseEventArgs : GameEvent<UIUnlockCardSkillRewardFormCloseEventArgs> {};

// The tutorial.

struct ShowGuidePrintFingerEventArgs : GameEvent<ShowGuidePrintFingerEventArgs> {
    Handle<Node> Target;
    GuideStep guideStep;
};

struct HideGuidePrintFingerEventArgs : GameEvent<HideGuidePrintFingerEventArgs> {};

} // namespace Orbek
