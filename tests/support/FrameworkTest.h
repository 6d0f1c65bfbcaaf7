#pragma once

#include "engine/scene/TypeRegistry.h"
#include "framework/Framework.h"
#include "support/EngineTest.h"
#include "support/InlineContent.h"

#include <gmock/gmock.h>

namespace Orbek {

/// A running framework without the game, and a journal in which test doubles note what happens to them.
class FrameworkTest : public EngineTest {
public:
    static void Note(std::string line) { journal.push_back(std::move(line)); }

protected:
    FrameworkTest() { journal.clear(); }

    void Tick(int ticks = 1) {
        for (int i = 0; i < ticks; ++i)
            engine.Tick([this] { framework->Update(Time::Delta(), Time::UnscaledDelta()); });
    }

    /// What has been noted since the last call.
    static std::vector<std::string> Journal() { return std::exchange(journal, {}); }

    std::optional<Framework> framework{std::in_place};

private:
    static inline std::vector<std::string> journal;
};

} // namespace Orbek
