#pragma once

#include "engine/scene/Routine.h"
#include "services/SoleComponent.h"

#include <string>

namespace Orbek {

class ActionProvider;

/// Reports a few player actions to the second analytics service. Nothing of it goes to the remote log.
class Tracking : public SoleComponent<Tracking> {
public:
    void Fight(const std::string& action, const std::string& fightNum);
    void UIEvent(const std::string& uiActionName);
    void GameEvent(const std::string& actionName);
    void Grade(const std::string& step, const std::string& score);

    /// The service, once its dependency check has succeeded.
    ActionProvider* App() const { return app; }

protected:
    void Configure(const Properties& properties) override;
    void OnStart() override;

private:
    Routine CheckDependencies();
    void Report(const std::string& type, const std::string& name, const std::string* value = nullptr);

    ActionProvider* provider = nullptr;
    ActionProvider* app = nullptr;
};

} // namespace Orbek
