/*
 * Checks a configuration in two passes: ReadConfig goes through the lines and keeps each value
 * with its place, then CheckConfig holds the values against the rules for required keys. Faults
 * are collected rather than thrown, so one run reports them all.
 */
#include "bake/ConfigChecks.h"

#include "data/tables/ConfigKeys.h"
#include "engine/base/ConfigLine.h"

#include <fmt/core.h>

namespace Orbek::Bake {

std::map<std::string, ConfigValue, std::less<>> ReadConfig(const SourceFile& config, Diagnostics& diagnostics) {
    std::map<std::string, ConfigValue, std::less<>> values;
    for (const auto& [number, line] : ConfigLine::Lines(config.text)) {
        const Location where{config.path, number};
        const std::optional<ConfigLine> read = ConfigLine::Read(line);
        if (!read) {
            diagnostics.Error(where, "this line is not a key, a tab and a number");
            continue;
        }
        // Leaves an existing entry alone, so the first value of a repeated key stays and is the
        // one that CheckConfig judges.
        const auto [first, isNew] = values.try_emplace(std::string(read->key), read->value, where);
        if (!isNew)
            diagnostics.Error(where, fmt::format("{} is already on line {}", read->key, first->second.where.line));
    }
    return values;
}

void CheckConfig(const SourceFile& config, Diagnostics& diagnostics) {
    const auto values = ReadConfig(config, diagnostics);
    for (const ConfigKey::Rule& rule : ConfigKey::Required) {
        const auto found = values.find(rule.key);
        if (found == values.end())
            diagnostics.Error({config.path}, fmt::format("there is no {}", rule.key));
        else if (const std::optional<std::string> refusal = ConfigKey::Refusal(rule, found->second.value))
            diagnostics.Error(found->second.where, *refusal);
    }
}

} // namespace Orbek::Bake
