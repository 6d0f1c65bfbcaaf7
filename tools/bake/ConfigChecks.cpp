#include "bake/ConfigChecks.h"

#include "data/tables/ConfigKeys.h"
#include "engine/base/Excerpt.h"
#include "engine/base/ParseNumber.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace Orbek::Bake {

void CheckConfig(const SourceFile& config, Diagnostics& diagnostics) {
    std::map<std::string_view, int> lineOfKey;
    for (const auto& [where, line] : config.Lines()) {
        const std::string_view key = line.substr(0, line.find('\t'));
        if (key.empty() || key.size() == line.size()) {
            diagnostics.Error(where, "this line is not a key, a tab and a number");
            continue;
        }
        if (const auto [first, isNew] = lineOfKey.emplace(key, where.line); !isNew) {
            diagnostics.Error(where, fmt::format("{} is already on line {}", key, first->second));
            continue;
        }
        const std::string_view number = line.substr(key.size() + 1);
        const std::optional<float> value = ParseNumber<float>(number);
        if (!value) {
            diagnostics.Error(where, fmt::format("'{}' is not a number", Excerpt(number)));
            continue;
        }
        const auto rule = std::ranges::find(ConfigKey::Required, key, &ConfigKey::Rule::key);
        if (rule == ConfigKey::Required.end())
            continue;
        if (const std::optional<std::string> refusal = ConfigKey::Refusal(*rule, *value))
            diagnostics.Error(where, *refusal);
    }
    for (const ConfigKey::Rule& rule : ConfigKey::Required)
        if (!lineOfKey.contains(rule.key))
            diagnostics.Error({config.path}, fmt::format("there is no {}", rule.key));
}

} // namespace Orbek::Bake
