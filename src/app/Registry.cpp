#include "app/Registry.h"

#include "battle/level/CameraControl.h"
#include "battle/level/LevelManager.h"
#include "battle/level/ProcedureLevel.h"
#include "battle/tools/AIPathLerp.h"
#include "battle/tools/DrawLine.h"
#include "battle/tools/DrawLines.h"
#include "battle/tools/MapGridDraw.h"
#include "battle/tools/MarkerTool.h"
#include "core/forms/FormComponents.h"
#include "core/modules/ItemComponent.h"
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
#include "screens/hud/UIBattlePauseForm.h"
#include "screens/hud/UIBattleUnitUpgradeInfoCell.h"
#include "screens/hud/UIBattlingForm.h"
#include "screens/hud/UIChooseUnitForm.h"
#include "screens/hud/UILuckBagAwardForm.h"
#include "screens/hud/UILuckyUnitForm.h"
#include "screens/hud/UnitCells.h"
#include "screens/main/UIBattlePrepareForm.h"
#include "screens/main/UIMainForm.h"
#include "screens/rewards/UIItemsFlyForm.h"
#include "screens/rewards/UISettlementForm.h"
#include "screens/rewards/UIUnlockUIBattleUpgradeRewardForm.h"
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

void RegisterServices(TypeRegistry& types) {
    AddComponents<TDTracking, Tracking, RewardVideoAd, CloudLogOutputHandler, CrashReportStarter, NetUtility>(types);
    AddComponents<LocalAnalytics, LocalActions, LocalAdverts, LocalAttribution, LocalCrashReports>(types);
}

void RegisterUpdates(TypeRegistry& types) {
    AddByFullName<ProcedureBase, ProcedureCheckVersion, ProcedureUpdateVersion, ProcedureCheckResources,
                  ProcedureUpdateResources>(types);
}

void RegisterItems(TypeRegistry& types) {
    AddComponents<ItemComponent, DefaultItemHelper, DefaultItemGroupHelper>(types);
}

void RegisterBattleTools(TypeRegistry& types) {
    AddComponents<AIPathLerp, MapGridDraw, DrawLine, DrawLines, MarkerTool>(types);
}

void RegisterStartup(TypeRegistry& types) {
    types.AddComponent<GameEntry>("GameEntry");
    types.AddComponent<BuiltinDataComponent>("BuiltinDataComponent");
    types.AddComponent<DataComponent>("DataComponent");
    types.AddComponent<UIUpdateResourceForm>("UIUpdateResourceForm");
    types.AddComponent<UIAgreementForm>("UIAgreementForm");
    types.AddComponent<LocalizeText>("LocalizeText");
    AddByFullName<ProcedureBase, ProcedureLaunch, ProcedureSplash, ProcedureInitResources, ProcedurePreload,
                  ProcedureLoadingScene>(types);
}

void RegisterCards(TypeRegistry& types) {
    AddComponents<UICardSkillForm, UICardSkillDetailPopupForm, UIBlindboxCardSkillForm, UIUnlockCardSkillRewardForm>(
        types);
    AddComponents<UIActiveCardSkillCell, UIInventoryCardSkillCell, UICardSkillGachaCell>(types);
}

void RegisterTutorial(TypeRegistry& types) {
    AddComponents<UIGuideForm, GuideHollowOut, HollowOutRoom>(types);
}

void RegisterMainScreens(TypeRegistry& types) {
    AddComponents<UIMainForm, UIBattlePrepareForm, UIItemsFlyForm, UISettlementForm, UISettingForm,
                  UIUnlockUIBattleUpgradeRewardForm, SceneSkeletonAnimManager>(types);
}

void RegisterDungeons(TypeRegistry& types) {
    AddComponents<UIDungeonsForm, UIDungeonPrepareForm, UIDungeonRewardForm>(types);
}

void RegisterDataManagers(TypeRegistry& types) {
    AddByFullName<Data::Data, Data::DataAssetsPath, Data::DataCard, Data::DataEntity, Data::DataFunction,
                  Data::DataGuide, Data::DataItem, Data::DataLevel, Data::DataPlayer, Data::DataPoolParam,
                  Data::DataScene, Data::DataShop, Data::DataSound, Data::DataUI, Data::DataUnit, Data::DataWorkshop>(
        types);
}

void RegisterWorkshopAndShop(TypeRegistry& types) {
    AddComponents<UIBattleUpgradeForm, UIBattleUpgradeAttrCell, UIBattleUpgradeDetailPopupForm>(types);
    AddComponents<UIShopForm, UIShopItemCell>(types);
}

void RegisterBattle(TypeRegistry& types) {
    AddComponents<CameraControl, LevelManager>(types);
    AddByFullName<ProcedureBase, ProcedureLevel>(types);
}

void RegisterHeadUpDisplay(TypeRegistry& types) {
    AddComponents<UIBattlingForm, UIBattleUnitUpgradeInfoCell, UIBattlePauseForm, UILuckBagAwardForm, UILuckyUnitForm,
                  UILuckyUnitCell, UIChooseUnitForm, UIUnitDetailInfoCell>(types);
}

} // namespace

void RegisterGameTypes(TypeRegistry& types) {
    RegisterServices(types);
    RegisterStartup(types);
    RegisterUpdates(types);
    RegisterItems(types);
    RegisterBattleTools(types);
    RegisterFormComponents(types);
    RegisterCards(types);
    RegisterTutorial(types);
    RegisterMainScreens(types);
    RegisterDungeons(types);
    RegisterDataManagers(types);
    RegisterWorkshopAndShop(types);
    RegisterBattle(types);
    RegisterHeadUpDisplay(types);
}

} // namespace Orbek
