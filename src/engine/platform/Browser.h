#pragma once

#include "engine/base/Service.h"
#include "engine/base/Signal.h"

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Orbek {

/// Shows pages in the player's browser.
class Browser : public Service<Browser> {
public:
    /// Hands an address to what shows pages. Gives the process that does it, whose exit code says whether it could, or
    /// 0 when the page is shown already. Throws `std::runtime_error` with the reason when it cannot even begin.
    using Opener = std::function<pid_t(const std::string& address)>;

    /// Without an opener, pages are only logged.
    explicit Browser(Opener opener) : opener(std::move(opener)) {}

    /// Opens an http or https address. An empty one does nothing; any other kind cannot be opened.
    static void Open(const std::string& address);
    /// Opens a page that ships with the game.
    static void OpenFile(const std::filesystem::path& page);

    /// Hears how the pages that are on their way went. A page that could not be shown is logged as a warning and
    /// emitted by `Unopened`.
    void Update();
    static Signal<>& Unopened() { return Get().unopened; }

    /// Hands an address to the desktop's opener as one argument. No shell is involved.
    static pid_t SystemOpener(const std::string& address);

private:
    struct Opening {
        pid_t process;
        std::string address;
    };

    void Show(const std::string& address);
    void Fail(const std::string& address, std::string_view reason);

    Opener opener;
    std::vector<Opening> openings;
    Signal<> unopened;
};

} // namespace Orbek
