#pragma once

#include <string_view>

namespace Orbek {

/// The service that finds out where installations come from.
class InstallAttributionProvider {
public:
    enum class Environment { Sandbox, Production };

    virtual ~InstallAttributionProvider() = default;
    virtual void Start(std::string_view appToken, Environment environment) = 0;
};

/// The service that is told of finished adverts.
class EventAttributionProvider {
public:
    virtual ~EventAttributionProvider() = default;
    virtual void SendEvent(std::string_view event) = 0;
};

} // namespace Orbek
