#include "engine/platform/Browser.h"

#include "engine/base/Excerpt.h"
#include "engine/platform/Log.h"

#include <SDL.h>

#include <cctype>

namespace Orbek {

void Browser::Open(const std::string& address) {
    if (address.starts_with("https://") || address.starts_with("http://"))
        Get().Show(address);
    else if (!address.empty())
        Log::Warning("'{0}' is not a web address.", Excerpt(address));
}

void Browser::OpenFile(const std::filesystem::path& page) {
    std::string address = "file://";
    for (const char c : std::filesystem::absolute(page).string()) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = std::isalnum(byte) || std::string_view("/-_.~").find(c) != std::string_view::npos;
        address += plain ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    Get().Show(address);
}

void Browser::SystemOpener(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0)
        Log::Warning("Can not open '{0}': {1}", Excerpt(address), SDL_GetError());
}

void Browser::Show(const std::string& address) const {
    Log::Info("Open page '{0}'.", address);
    if (opener)
        opener(address);
}

} // namespace Orbek
