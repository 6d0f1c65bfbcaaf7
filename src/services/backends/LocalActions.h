#pragma once

#include "engine/scene/Component.h"
#include "services/analytics/AnalyticsProvider.h"
#include "services/backends/EventJournal.h"

namespace Orbek {

/// Keeps the player actions of the second analytics service in the data directory.
class LocalActions : public Component, public ActionProvider {
public:
    static constexpr const char* JournalFile = "actions.jsonl";

    std::future<std::string> CheckDependencies() override;
    void LogEvent(std::string_view event, const PropertyMap& parameters) override { journal.Write(event, parameters); }

private:
    EventJournal journal{JournalFile};
};

} // namespace Orbek
