#pragma once

#include "engine/base/Service.h"

#include <filesystem>
#include <functional>
#include <string>

namespace Orbek {

/// Shows pages in the player's browser.
class Browser : public Service<Browser> {
public:
    using Opener = std::function<void(const std::string& address)>;

    /// Without an opener, pages are only logged.
    explicit Browser(Opener opener) : opener(std::move(opener)) {}

    /// Opens an http or https address. An empty one does nothing; any other kind is refused with a warning.
    static void Open(const std::string& address);
    /// Opens a page that ships with the game.
    static void OpenFile(const std::filesystem::path& page);

    /// Hands an address to the desktop's opener as one argument. No shell is involved.
    static void SystemOpener(const std::string& address);

private:
    void Show(const std::string& address) const;

    Opener opener;
};

} // namespace Orbek
