/*
 * Describes the machine and its locale from environment variables, the C library, uname and sysfs,
 * with a fallback where the locale or the model is not to be had.
 */
#include "engine/platform/Device.h"

#include <fmt/core.h>
#include <langinfo.h>
#include <sys/utsname.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <fstream>

namespace Orbek::Device {
namespace {

/// "zh_CN.UTF-8", say.
std::string LocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return {};
}

utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

} // namespace

std::string CultureName() {
    std::string name = LocaleName();
    // "de_DE.UTF-8" is cut at the dot to "de_DE" and then becomes "de-DE"; without a dot or an at
    // sign the whole name is kept.
    name = name.substr(0, name.find_first_of(".@"));
    std::ranges::replace(name, '_', '-');
    return name == "C" || name == "POSIX" ? std::string() : name;
}

std::string RegionName() {
    std::string region;
    // A locale that is not installed gives null and ends as "Unknown". The territory's text
    // belongs to the locale, so it is copied before the locale is freed.
    if (const locale_t locale = newlocale(LC_IDENTIFICATION_MASK, LocaleName().c_str(), nullptr)) {
        region = nl_langinfo_l(_NL_IDENTIFICATION_TERRITORY, locale);
        freelocale(locale);
    }
    return region.empty() || region == "ISO" ? "Unknown" : region;
}

std::string Model() {
    std::string model;
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
    return model.empty() ? fmt::format("PC ({})", System().machine) : model;
}

std::string OperatingSystem() {
    const utsname system = System();
    return fmt::format("{} {}", system.sysname, system.release);
}

} // namespace Orbek::Device
