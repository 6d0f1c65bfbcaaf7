/*
 * Ties the class names that scenes and templates give in text to the C++ classes they stand for.
 * RegisterGameTypes passes one registry through six functions, one for each area of the game, and
 * each of these lists its classes as template arguments. Two helpers unfold such a list into one
 * registration per class and take the key from the class itself: the full name for procedures and
 * data classes, the short name for components. No key is typed by hand, so renaming a class also
 * changes the name that content must use.
 */
#include "app/Registry.h"

#include "battle/level/CameraControl.h"
#include "battle/level/LevelManager.h"
#include "battle/level/ProcedureLevel.h"
#include "battle/tools/AIPathLerp.h"
#include "battle/tools/DrawLine.h"
#include "battle/tools/DrawLines.h"
#include "battle/tools/MapGridDraw.h"
#include "battle/tools/MarkerTool.h"
#include "core/forms/IntervalParticleSystemPlayer.h"
#include "core/forms/MouseScroll.h"
#include "core/forms/PageNotice.h"
#include "core/forms/Rotator.h"
#include "core/forms/TallScreenFit.h"
#include "core/forms/UGuiGroupHelper.h"
#include "core/forms/UIBehavior.h"
#include "core/forms/UIBtnBgEffect.h"
#include "core/forms/UIBtnHold.h"
#include "core/forms/UIMask.h"
#include "core/forms/UIPopupClose.h"
#include "core/forms/UISefaAreaAdapt.h"
#include "core/forms/UISpeedUpAnim.h"
#include "core/forms/UIToggleBgEffect.h"
#include "core/modules/DataComponent.h"
#include "core/modules/ItemComponent.h"
#include "core/modules/ItemHelpers.h"
#include "core/startup/BuiltinDataComponent.h"
#include "core/startup/GameEntry.h"
#include "core/startup/ProcedureCheckResources.h"
#include "core/startup/ProcedureCheckVersion.h"
#include "core/startup/ProcedureInitResources.h"
#include "core/startup/ProcedureLaunch.h"
#include "core/startup/ProcedureLoadingScene.h"
#include "core/startup/ProcedurePreload.h"
#include "core/startup/ProcedureSplash.h"
#include "core/startup/ProcedureUpdateResources.h"
#include "core/startup/ProcedureUpdateVersion.h"
#include "core/startup/UIAgreementForm.h"
#include "core/startup/UIUpdateResourceForm.h"
#include "core/text/LocalizeText.h"
#include "data/managers/DataAssetsPath.h"
#include "data/managers/DataCard.h"
#include "data/managers/DataEntity.h"
#include "data/managers/DataFunction.h"
#include "data/managers/DataGuide.h"
#include "data/managers/DataItem.h"
#include "data/managers/DataLevel.h"
#include "data/managers/DataPoolParam.h"
#include "data/managers/DataScene.h"
#include "data/managers/DataShop.h"
#include "data/managers/DataSound.h"
#include "data/managers/DataUI.h"
#include "data/managers/DataUnit.h"
#include "data/managers/DataWorkshop.h"
#include "data/profile/DataPlayer.h"
#include "engine/scene/TypeRegistry.h"
#include "progression/cards/UIActiveCardSkillCell.h"
#include "progression/cards/UIBlindboxCardSkillForm.h"
#include "progression/cards/UICardSkillDetailPopupForm.h"
#include "progression/cards/UICardSkillForm.h"
#include "progression/cards/UICardSkillGachaCell.h"
#include "progression/cards/UIInventoryCardSkillCell.h"
#include "progression/cards/UIUnlockCardSkillRewardForm.h"
#include "progression/dungeons/UIDungeonPrepareForm.h"
#include "progression/dungeons/UIDungeonRewardForm.h"
#include "progression/dungeons/UIDungeonsForm.h"
#include "progression/shop/UIShopForm.h"
#include "progression/shop/UIShopItemCell.h"
#include "progression/tutorial/GuideHollowOut.h"
#include "progression/tutorial/HollowOutRoom.h"
#include "progression/tutorial/UIGuideForm.h"
#include "progression/workshop/UIBattleUpgradeAttrCell.h"
#include "progression/workshop/UIBattleUpgradeDetailPopupForm.h"
#include "progression/workshop/UIBattleUpgradeForm.h"
#include "progression/workshop/UIUnlockUIBattleUpgradeRewardForm.h"
#include "screens/hud/UIBattlePauseForm.h"
#include "screens/hud/UIBattleUnitUpgradeInfoCell.h"
#include "screens/hud/UIBattlingForm.h"
#include "screens/hud/UIChooseUnitForm.h"
#include "screens/hud/UILuckBagAwardForm.h"
#include "screens/hud/UILuckyUnitCell.h"
#include "screens/hud/UILuckyUnitForm.h"
#include "screens/hud/UIUnitDetailInfoCell.h"
#include "screens/main/UIBattlePrepareForm.h"
#include "screens/main/UIMainForm.h"
#include "screens/rewards/UIItemsFlyForm.h"
#include "screens/rewards/UISettlementForm.h"
#include "screens/scene/SceneSkeletonAnimManager.h"
#include "screens/settings/UISettingForm.h"
#include "services/adverts/RewardVideoAd.h"
#include "services/analytics/TDTracking.h"
#include "services/analytics/Tracking.h"
#include "services/backends/LocalActions.h"
#include "services/backends/LocalAdverts.h"
#include "services/backends/LocalAnalytics.h"
#include "services/backends/LocalAttribution.h"
#include "services/backends/LocalCrashReports.h"
#include "services/crash/CrashReportStarter.h"
#include "services/log/CloudLogOutputHandler.h"
#include "services/time/NetUtility.h"

namespace Orbek {
namespace {

/// Under their full names, as the launcher scene lists them: "Orbek.Data.DataPlayer".
template <class Base, class... Classes>
void AddByFullName(TypeRegistry& types) {
    (types.Add<Base, Classes>(FullTypeName(typeid(Classes))), ...);
}

/// Under their plain class names, as templates give them.
template <class... Classes>
void AddComponents(TypeRegistry& types) {
    (types.AddComponent<Classes>(ShortTypeName(typeid(Classes))), ...);
}

// A new component needs two edits in this file: its header among the includes, since typeid needs
// the complete class, and its name in one of these lists. The lists may be split or reordered
// freely within a function as far as the keys go, because a key depends on the class alone.
void RegisterCore(TypeRegistry& types) {
    // StartLauncher throws when the launcher scene leaves no GameEntry behind, so this entry has
    // to be in place before the scene is read.
    AddComponents<GameEntry, BuiltinDataComponent, DataComponent, ItemComponent, DefaultItemHelper,
                  DefaultItemGroupHelper>(types);
    // Short names carry no namespace. Two components with the same class name in different
    // namespaces would therefore ask for the same key.
    AddComponents<UIUpdateResourceForm, UIAgreementForm, LocalizeText>(types);
    // The key is the class name letter for letter, so UISefaAreaAdapt has to be spelled in
    // templates just as it is here.
    AddComponents<UGuiGroupHelper, UIMask, UIBehavior, UIBtnHold, UIBtnBgEffect, UIToggleBgEffect, UIPopupClose,
                  MouseScroll, UISefaAreaAdapt, TallScreenFit, UISpeedUpAnim, Rotator, IntervalParticleSystemPlayer,
                  PageNotice>(types);
    // The first template argument is the base that the classes are registered under and is not
    // itself registered. The classes to add start with ProcedureLaunch.
    AddByFullName<ProcedureBase, ProcedureLaunch, ProcedureSplash, ProcedureInitResources, ProcedureCheckVersion,
                  ProcedureUpdateVersion, ProcedureCheckResources, ProcedureUpdateResources, ProcedurePreload,
                  ProcedureLoadingScene>(types);
}

// The using directive stays inside this function, so the short names of the Data namespace do not
// spill into the other lists.
void RegisterData(TypeRegistry& types) {
    using namespace Data;
    // The base is written out in full because a plain Data would be ambiguous here between the
    // namespace and the type of the same name. The namespace is part of each key, as in
    // "Orbek.Data.DataCard".
    AddByFullName<Orbek::Data::Data, DataAssetsPath, DataCard, DataEntity, DataFunction, DataGuide, DataItem, DataLevel,
                  DataPlayer, DataPoolParam, DataScene, DataShop, DataSound, DataUI, DataUnit, DataWorkshop>(types);
}

void RegisterServices(TypeRegistry& types) {
    AddComponents<TDTracking, Tracking, RewardVideoAd, CloudLogOutputHandler, CrashReportStarter, NetUtility>(types);
    // These are registered in every build, with no condition around them. They are ordinary
    // components and get their short names as keys, just like the services above.
    AddComponents<LocalAnalytics, LocalActions, LocalAdverts, LocalAttribution, LocalCrashReports>(types);
}

void RegisterBattle(TypeRegistry& types) {
    // Procedures go by full name wherever they are registered. This one shares its base with the
    // startup procedures in RegisterCore, and it is the class that Game::SaveBeforeExit looks for
    // when it saves a battle.
    AddByFullName<ProcedureBase, ProcedureLevel>(types);
    AddComponents<CameraControl, LevelManager>(types);
    AddComponents<AIPathLerp, MapGridDraw, DrawLine, DrawLines, MarkerTool>(types);
}

void RegisterScreens(TypeRegistry& types) {
    AddComponents<UIMainForm, UIBattlePrepareForm, UISettingForm, SceneSkeletonAnimManager>(types);
    // Cells are listed beside the forms because each class needs a key of its own. Registering a
    // form does not bring in the classes of its parts.
    AddComponents<UIBattlingForm, UIBattleUnitUpgradeInfoCell, UIBattlePauseForm, UILuckBagAwardForm, UILuckyUnitForm,
                  UILuckyUnitCell, UIChooseUnitForm, UIUnitDetailInfoCell>(types);
    AddComponents<UISettlementForm, UIItemsFlyForm>(types);
}

void RegisterProgression(TypeRegistry& types) {
    // Only the short name counts, so moving a class to another header or folder leaves its key
    // alone, while renaming it does not.
    AddComponents<UIBattleUpgradeForm, UIBattleUpgradeAttrCell, UIBattleUpgradeDetailPopupForm,
                  UIUnlockUIBattleUpgradeRewardForm>(types);
    AddComponents<UICardSkillForm, UIActiveCardSkillCell, UIInventoryCardSkillCell, UICardSkillDetailPopupForm,
                  UIBlindboxCardSkillForm, UICardSkillGachaCell, UIUnlockCardSkillRewardForm>(types);
    AddComponents<UIDungeonsForm, UIDungeonPrepareForm, UIDungeonRewardForm>(types);
    AddComponents<UIShopForm, UIShopItemCell>(types);
    AddComponents<UIGuideForm, GuideHollowOut, HollowOutRoom>(types);
}

} // namespace

// Has to run before any content that uses these names is instantiated; the Game constructor calls
// it right before the launcher starts. The six lists have no class in common, so no class is added
// twice.
void RegisterGameTypes(TypeRegistry& types) {
    RegisterCore(types);
    RegisterData(types);
    RegisterServices(types);
    RegisterBattle(types);
    RegisterScreens(types);
    RegisterProgression(types);
}

} // namespace Orbek
