#pragma once

#include "services/analytics/PropertyMap.h"

#include <future>
#include <string_view>

namespace Orbek {

/// The service behind `TDTracking`.
class AnalyticsProvider {
public:
    enum class Mode { Normal = 0, Debug = 1 };
    /// The events that the service reports by itself.
    enum AutoTrack : unsigned { AppStart = 1, AppEnd = 2, AppCrash = 16, AppInstall = 32 };

    virtual ~AnalyticsProvider() = default;

    virtual void EnableLog(bool enabled) = 0;
    virtual void Init(std::string appId, std::string serverUrl, Mode mode) = 0;
    virtual void EnableAutoTrack(unsigned events) = 0;
    /// These go with every later event.
    virtual void SetSuperProperties(const PropertyMap& properties) = 0;
    virtual void SetUserProperties(const PropertyMap& properties) = 0;
    virtual void Track(std::string_view event, const PropertyMap& properties) = 0;
};

/// The service behind `Tracking`.
class ActionProvider {
public:
    virtual ~ActionProvider() = default;

    /// Finds out on a worker task whether the service can work here: empty when it can, else what is wrong.
    virtual std::future<std::string> CheckDependencies() = 0;
    virtual void LogEvent(std::string_view event, const PropertyMap& parameters) = 0;
};

} // namespace Orbek
