#pragma once

#include "engine/scene/Component.h"
#include "services/adverts/AttributionProvider.h"
#include "services/backends/EventJournal.h"

namespace Orbek {

/// Keeps what both attribution services are told in the data directory. The app token is not written.
class LocalAttribution : public Component, public InstallAttributionProvider, public EventAttributionProvider {
public:
    static constexpr const char* JournalFile = "attribution.jsonl";

    void Start(std::string_view, Environment environment) override {
        journal.Write("session", {{"environment", environment == Environment::Sandbox ? "sandbox" : "production"}});
    }
    void SendEvent(std::string_view event) override { journal.Write(event, {}); }

private:
    EventJournal journal{JournalFile};
};

} // namespace Orbek
