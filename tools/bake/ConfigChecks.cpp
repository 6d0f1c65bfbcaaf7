#include "bake/ConfigChecks.h"

#include "data/tables/ConfigKeys.h"
#include "engine/base/Excerpt.h"
#include "engine/base/ParseNumber.h"

#include <fmt/core.h>

namespace Orbek::Bake {

std::map<std::string, ConfigValue, std::less<>> ReadConfig(const SourceFile& config, Diagnostics& diagnostics) {
    std::map<std::string, ConfigValue, std::less<>> values;
    for (const auto& [where, line] : config.Lines()) {
        const std::string_view key = line.substr(0, line.find('\t'));
        if (key.empty() || key.size() == line.size()) {
            diagnostics.Error(where, "this line is not a key, a tab and a number");
            continue;
        }
        const std::string_view number = line.substr(key.size() + 1);
        const auto [first, isNew] = values.try_emplace(std::string(key), ParseNumber<float>(number), where);
        if (!isNew)
            diagnostics.Error(where, fmt::format("{} is already on line {}", key, first->second.where.line));
        else if (!first->second.value)
            diagnostics.Error(where, fmt::format("'{}' is not a number", Excerpt(number)));
    }
    return values;
}

void CheckConfig(const SourceFile& config, Diagnostics& diagnostics) {
    const auto values = ReadConfig(config, diagnostics);
    for (const ConfigKey::Rule& rule : ConfigKey::Required) {
        const auto found = values.find(rule.key);
        if (found == values.end())
            diagnostics.Error({config.path}, fmt::format("there is no {}", rule.key));
        else if (const std::optional<float> value = found->second.value)
            if (const std::optional<std::string> refusal = ConfigKey::Refusal(rule, *value))
                diagnostics.Error(found->second.where, *refusal);
    }
}

} // namespace Orbek::Bake
