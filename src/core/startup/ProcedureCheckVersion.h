#pragma once

#include "core/events/EventSubscriber.h"
#include "framework/fsm/ProcedureManager.h"
#include "framework/releases/VersionInfo.h"

#include <optional>

namespace Orbek {

struct WebRequestFailureEventArgs;
struct WebRequestSuccessEventArgs;

/// The first step of the updatable mode: asks the server which release is the newest. Like the steps after it, it stays
/// where it is after a failure, and the loading screen says so.
class ProcedureCheckVersion final : public ProcedureBase {
    void OnEnter(ProcedureOwner& owner) override;
    void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureOwner& owner, bool isShutdown) override;

    void OnWebRequestSuccess(const WebRequestSuccessEventArgs& e);
    void OnWebRequestFailure(const WebRequestFailureEventArgs& e);

    bool m_CheckVersionComplete = false;
    bool m_NeedUpdateVersion = false;
    std::optional<VersionInfo> m_VersionInfo;
    EventSubscriber events;
};

} // namespace Orbek
