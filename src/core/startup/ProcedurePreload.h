#pragma once

#include "core/events/EventSubscriber.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Node.h"
#include "framework/fsm/ProcedureManager.h"

namespace Orbek {

class UIUpdateResourceForm;
struct LoadConfigFailureEventArgs;
struct LoadConfigSuccessEventArgs;

namespace Data {
class DataBase;
}

/// Loads everything that the first screen needs, waits for the terms to be accepted, runs the progress bar, and hands
/// over to the game scene. After any failure it stays, and the loading screen says so; for a save that cannot be
/// opened, which one and why.
class ProcedurePreload final : public ProcedureBase {
    void OnEnter(ProcedureOwner& owner) override;
    void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureOwner& owner, bool isShutdown) override;

    void PreloadResources();
    void PreloadData();
    /// The tables and the configuration give way to the shipped ones when an update's are refused; when the shipped
    /// ones are, the start fails.
    void RefuseData(std::string reason);
    void OnLoadConfigSuccess(const LoadConfigSuccessEventArgs& e);
    void OnLoadConfigFailure(const LoadConfigFailureEventArgs& e);
    bool IsEverythingLoaded() const;
    void ShowAgreementForm();
    void DestroyAgreementForm();
    void SetProgress(float progress) const;
    void HandOver(ProcedureOwner& owner);
    void Fail();

    std::vector<Data::DataBase*> datas;
    /// By the asset name of each configuration asked for.
    OrderedMap<std::string, bool> m_LoadedFlag;
    bool failed = false;
    Handle<UIUpdateResourceForm> m_UpdateResourceForm;
    Handle<Node> m_UIAgreementForm;
    /// Seconds that the progress bar has run.
    float duration = 0.0f;
    EventSubscriber events;
};

} // namespace Orbek
