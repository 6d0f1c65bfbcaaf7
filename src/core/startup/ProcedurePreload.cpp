/*
 * Polls its way through the preload. Entering starts the asynchronous loads, and each update then
 * passes a row of gates: no failure, no refused data files, everything loaded, terms accepted,
 * progress bar run. HandOver comes last: it loads the data managers, creates the groups that their
 * rows describe and changes to the loading of the game scene. RefuseData can send this back to the
 * loading stage when the data of an update turns out unusable. The failed flag ends the polling
 * for good, since nothing in the class sets it back.
 */
#include "core/startup/ProcedurePreload.h"

#include "core/assets/AssetUtility.h"
#include "core/assets/LoadCaches.h"
#include "core/modules/ItemComponent.h"
#include "core/sound/SoundExtension.h"
#include "core/startup/BuiltinDataComponent.h"
#include "core/startup/GameEntry.h"
#include "core/startup/ProcedureLoadingScene.h"
#include "core/startup/StartupKeys.h"
#include "core/startup/UIUpdateResourceForm.h"
#include "core/text/LocalizationText.h"
#include "data/managers/DataItem.h"
#include "data/managers/DataScene.h"
#include "data/managers/DataSound.h"
#include "data/managers/DataUI.h"
#include "data/profile/DataPlayer.h"
#include "data/tables/ConfigKeys.h"
#include "engine/platform/Log.h"
#include "engine/scene/ObjectTemplate.h"
#include "framework/Framework.h"
#include "services/analytics/TDTracking.h"
#include "services/log/CloudLogOutputHandler.h"

namespace Orbek {
namespace {

// The bar runs on time and not on the loads, and it starts after they are done. A frame of 0.5 s
// moves it by 0.5 / 2.5 = 0.2.
constexpr float ProgressSeconds = 2.5f;

// IsEverythingLoaded asks each manager for IsPreloadReady through the DataBase type, so a manager
// of another type stops the start here and is not silently left out of the wait.
std::vector<Data::DataBase*> AllDataManagers() {
    std::vector<Data::DataBase*> managers;
    for (Data::Data* data : GameEntry::Data().GetAllData()) {
        managers.push_back(dynamic_cast<Data::DataBase*>(data));
        if (!managers.back())
            throw FrameworkException("Data {0} is not derive form DataBase", data->Name());
    }
    return managers;
}

void AddUIGroups() {
    for (const Data::UIGroupData* group : GameEntry::Data().GetData<Data::DataUI>().GetAllUIGroupData())
        GameEntry::UI().AddUIGroup(group->Name, group->Depth);
}

// The pool parameters are dereferenced below, so a group without them has to throw first. HandOver
// passes the exception up, and OnUpdate marks the start as failed.
void AddItemGroups() {
    for (const Data::ItemGroupData* group : GameEntry::Data().GetData<Data::DataItem>().GetAllItemGroupData()) {
        const DRPoolParam* pool = group->PoolParamData;
        if (!pool)
            throw FrameworkException("Item group '{0}' has no pool parameters.", group->Name);
        GameEntry::Item().AddItemGroup(group->Name, pool->InstanceAutoReleaseInterval, pool->InstanceCapacity,
                                       pool->InstanceExpireTime, pool->InstancePriority);
    }
}

void AddSoundGroups() {
    for (const Data::SoundGroupData* group : GameEntry::Data().GetData<Data::DataSound>().GetAllSoundGroupData()) {
        GameEntry::Sound().AddSoundGroup(
            group->Name, {group->SoundAgentCount, group->AvoidBeingReplacedBySamePriority, group->Mute, group->Volume});
        // The volume is set through SoundExtension only once the group has been added under that
        // name.
        SoundExtension::SetVolume(group->Name, SoundExtension::GetVolume(group->Name));
    }
}

// Needs the rows that LoadAllData brings in, so HandOver calls it after that and not while the
// preload is still running.
void SetComponents() {
    AddUIGroups();
    AddItemGroups();
    AddSoundGroups();
}

// HandOver updates the visit time and the play count first, so the report is made with the numbers
// of this start. The user id is given to the cloud log before the first point is logged there.
void ReportLogin(const Data::UserData& user) {
    TDTracking& analytics = TDTracking::Instance();
    analytics.SetPlayerSuperProperties();
    analytics.SetPlayerUserProperties();
    analytics.playerLoginEvent(Clock::Now(), user.loginDays);
    CloudLogOutputHandler::SetUserId(user.userId);
    CloudLogOutputHandler::Instance().PointLog("GameStart", "after loading data");
}

} // namespace

void ProcedurePreload::OnEnter(ProcedureOwner&) {
    // May find no form. SetProgress, Fail and the save failure check the handle for that reason,
    // and the preload then goes on without a display.
    m_UpdateResourceForm = UIUpdateResourceForm::Find();
    SetProgress(0.0f);
    // Both handlers are in place before PreloadResources starts the read, so its result cannot be
    // missed, however early it comes.
    events.Subscribe(this, &ProcedurePreload::OnLoadConfigSuccess);
    events.Subscribe(this, &ProcedurePreload::OnLoadConfigFailure);
    try {
        datas = AllDataManagers();
        PreloadResources();
    } catch (...) {
        // The flag is set before the exception goes on, so if updates still follow, they stop at
        // their first check and do not wait for loads that were never started.
        Fail();
        throw;
    }
}

// Starts the loads without waiting for them; IsEverythingLoaded asks about their completion on
// later frames.
void ProcedurePreload::PreloadResources() {
    PreloadData();
    SpriteLoadManage::LoadDefaultAtlas();
    MaterialLoadManage::LoadDefaultMaterial();
    SkeletonLoadManage::LoadDefaultSKData();
    PrefabLoadManage::LoadDefaultPrefab();
    FontLoadManage::LoadDefaultFontAndMaterial();
    LocalizationText::SetLocalFontMap();
}

// Runs on entering and again from RefuseData, which must empty the managers, the configuration and
// the flags beforehand.
void ProcedurePreload::PreloadData() {
    const std::string config = AssetUtility::GetConfigAsset("DefaultConfig", false);
    // The entry has to exist before the read starts: a map without entries counts as loaded, and a
    // success reported during ReadData would otherwise be overwritten with false.
    m_LoadedFlag.Add(config, false);
    // The procedure passes itself as user data, by which the two handlers tell this read from
    // those of others.
    GameEntry::Config().ReadData(config, this);
    GameEntry::Data().PreLoadAllData();
}

void ProcedurePreload::RefuseData(std::string reason) {
    // The messages below add their own full stop, so "bad table.." is cut to "bad table" first.
    while (reason.ends_with('.'))
        reason.pop_back();
    DataFiles& files = GameEntry::Resource().Data();
    if (!files.FromUpdate()) {
        Log::Error("{0}.", reason);
        return Fail();
    }
    Log::Warning("The data tables and configuration of the update can not be used; the shipped ones take their "
                 "place: {0}.",
                 reason);
    // The files give way before PreloadData asks for them again, so the second round reads the
    // shipped ones. What the managers and the configuration took from the update is dropped in
    // between, so that the two sets do not mix.
    files.GiveWay();
    GameEntry::Data().UnLoadAllData();
    GameEntry::Config().RemoveAllConfigs();
    m_LoadedFlag.Clear();
    PreloadData();
}

// Each required key must exist and its value must pass its rule before the configuration counts as
// loaded. A refusal returns before the flag is set: RefuseData may just have started a second
// read, and its new entry must stay false until that read succeeds.
void ProcedurePreload::OnLoadConfigSuccess(const LoadConfigSuccessEventArgs& e) {
    if (e.UserData != this)
        return;
    for (const ConfigKey::Rule& rule : ConfigKey::Required) {
        if (!GameEntry::Config().HasKey(rule.key))
            return RefuseData(fmt::format("The config '{0}' has no '{1}'", e.ConfigAssetName, rule.key));
        if (const auto refusal = ConfigKey::Refusal(rule, GameEntry::Config().GetFloat(rule.key)))
            return RefuseData(fmt::format("The config '{0}' is damaged: {1}", e.ConfigAssetName, *refusal));
    }
    m_LoadedFlag[e.ConfigAssetName] = true;
    Log::Info("Load config '{0}' OK.", e.ConfigAssetName);
}

// Leaves the flag at false, so IsEverythingLoaded does not let the start go on from this read.
void ProcedurePreload::OnLoadConfigFailure(const LoadConfigFailureEventArgs& e) {
    if (e.UserData == this)
        Log::Error("Can not load config '{0}' from '{0}' with error message '{1}'.", e.ConfigAssetName, e.ErrorMessage);
}

void ProcedurePreload::OnUpdate(ProcedureOwner& owner, float elapseSeconds, float) {
    if (failed)
        return;
    // Asked before the loading check, because files that were refused may never become ready, and
    // the replacement has to start from here.
    if (const auto refusal = GameEntry::Resource().Data().Refusal())
        return RefuseData(*refusal);
    if (!IsEverythingLoaded())
        return;
    // The button of the form does not call this procedure. It writes the setting, and this check
    // notices that on a following frame.
    if (!GameEntry::Setting().GetBool(SettingKey::Agreement)) {
        ShowAgreementForm();
        return;
    }
    // Ends the wait that ShowAgreementForm announced. When the terms were accepted on an earlier
    // run there was no form, and nothing has to be ended.
    if (m_UIAgreementForm)
        GameEntry::Resource().StartWaitsForThePlayer(false);
    DestroyAgreementForm();
    // With frames of 0.5 s the fifth brings the duration to 2.5 and the bar to 1.0, and still
    // returns. The sixth hands over, so the full bar is set a frame before the heavy work begins.
    if (duration < ProgressSeconds) {
        duration += elapseSeconds;
        SetProgress(duration / ProgressSeconds);
        return;
    }
    try {
        HandOver(owner);
    } catch (const Data::UnopenableSave& error) {
        // A new game must not begin over a save that may well be whole; the profile has logged it.
        failed = true;
        // Fail is not called here, because it would also show the general failure panel, which
        // names neither the file nor the reason.
        if (m_UpdateResourceForm)
            m_UpdateResourceForm->ShowSaveFailure(error.file.string(), error.reason);
    } catch (...) {
        // Without the flag the next update would run HandOver again on half-loaded data.
        Fail();
        throw;
    }
}

void ProcedurePreload::OnLeave(ProcedureOwner&, bool) {
    DestroyAgreementForm();
    events.UnSubscribeAll();
}

// Combines the configuration flags, the data managers and the five asset caches. It has no side
// effects, so OnUpdate can call it on each frame.
bool ProcedurePreload::IsEverythingLoaded() const {
    return std::ranges::all_of(m_LoadedFlag, [](const auto& config) { return config.second; }) &&
           std::ranges::all_of(datas, &Data::DataBase::IsPreloadReady) && SpriteLoadManage::IsPreloadReady() &&
           MaterialLoadManage::IsPreloadReady() && SkeletonLoadManage::IsPreloadReady() &&
           PrefabLoadManage::IsPreloadReady() && FontLoadManage::IsPreloadReady();
}

void ProcedurePreload::ShowAgreementForm() {
    // OnUpdate comes here on each frame until the terms are accepted, and this keeps it to one
    // form.
    if (m_UIAgreementForm)
        return;
    if (const ObjectTemplate* form = GameEntry::BuiltinData().AgreementFormTemplate()) {
        m_UIAgreementForm = form->Instantiate();
        GameEntry::Resource().StartWaitsForThePlayer(true);
    } else {
        // Without a form nobody could accept the terms, and the start would wait forever, so it
        // fails visibly.
        Fail();
    }
}

void ProcedurePreload::DestroyAgreementForm() {
    if (m_UIAgreementForm)
        m_UIAgreementForm->Destroy();
}

void ProcedurePreload::SetProgress(float progress) const {
    if (m_UpdateResourceForm)
        m_UpdateResourceForm->SetProgress(progress);
}

// Runs from OnUpdate after the bar. If the data of an update fails to load, it returns without
// changing the state, and the gates of OnUpdate apply again to the shipped files. The duration
// keeps its value, so the bar does not run a second time.
void ProcedurePreload::HandOver(ProcedureOwner& owner) {
    try {
        GameEntry::Data().LoadAllData();
    } catch (const std::exception& error) {
        // Rethrown unchanged, so that OnUpdate can still tell an UnopenableSave from other
        // failures.
        if (!GameEntry::Resource().Data().FromUpdate())
            throw;
        return RefuseData(error.what());
    }
    SetComponents();

    auto& player = GameEntry::Data().GetData<Data::DataPlayer>();
    player.UpdateUserActualVisitTimeStamp();
    ++player.userData.totalPlayNum;
    ReportLogin(player.userData);
    player.InitWorkshop();

    // Left before the change of state, because ProcedureLoadingScene takes the scene to load from
    // this key.
    owner.SetData(ProcedureKey::NextSceneId, Data::DataScene::GameSceneId);
    owner.ChangeState<ProcedureLoadingScene>();
    player.InitUnitUpgrade();
}

// The flag is set even when there is no form to show the failure, so the start stops either way.
void ProcedurePreload::Fail() {
    failed = true;
    if (m_UpdateResourceForm)
        m_UpdateResourceForm->ShowFailure();
}

} // namespace Orbek
