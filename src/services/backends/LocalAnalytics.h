#pragma once

#include "engine/scene/Component.h"
#include "services/analytics/AnalyticsProvider.h"
#include "services/backends/EventJournal.h"
#include "services/log/RequestBudget.h"

namespace Orbek {

/// Keeps the analytics events in the data directory, and posts each to the collection server when there is one.
class LocalAnalytics : public Component, public AnalyticsProvider {
public:
    static constexpr const char* JournalFile = "analytics.jsonl";

    void EnableLog(bool enabled) override { logging = enabled; }
    void Init(std::string appId, std::string serverUrl, Mode mode) override;
    void EnableAutoTrack(unsigned events) override;
    void SetSuperProperties(const PropertyMap& properties) override;
    void SetUserProperties(const PropertyMap& properties) override;
    void Track(std::string_view event, const PropertyMap& properties) override;

protected:
    void OnDestroy() override;

private:
    void Record(std::string_view event, const PropertyMap& properties, std::string_view extraFields);
    void TrackIfAutomatic(AutoTrack kind, std::string_view event);

    EventJournal journal{JournalFile};
    RequestBudget requests;
    std::string appId;
    std::string serverUrl;
    Mode mode = Mode::Normal;
    /// Written out once, since they are long and go with every event.
    std::string superField;
    unsigned automatic = 0;
    bool logging = false;
};

} // namespace Orbek
