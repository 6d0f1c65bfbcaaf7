/*
 * Checks one configuration value against its rule and words the reason when it breaks it.
 */
#include "data/tables/ConfigKeys.h"

#include <fmt/core.h>

#include <cmath>

namespace Orbek::ConfigKey {

std::optional<std::string> Refusal(const Rule& rule, float value) {
    // Written as what passes, so that a `nan`, for which each comparison is false, falls through
    // and is refused.
    if (value >= rule.least && value <= rule.most && (!rule.whole || std::trunc(value) == value))
        return std::nullopt;
    const std::string range = rule.most == std::numeric_limits<float>::max()
                                  ? fmt::format("of {} or more", rule.least)
                                  : fmt::format("from {} to {}", rule.least, rule.most);
    return fmt::format("{} is {}, and must be a {} number {}", rule.key, value, rule.whole ? "whole" : "finite", range);
}

} // namespace Orbek::ConfigKey
