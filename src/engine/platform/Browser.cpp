/*
 * Passes web and file addresses to the opener and follows the processes it starts. Show keeps each
 * process in openings, and Update, which has to be called again and again, collects those that
 * ended and hands failures to Fail, which logs them and emits the signal.
 */
#include "engine/platform/Browser.h"

#include "engine/base/Excerpt.h"
#include "engine/platform/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <stdexcept>

namespace Orbek {
namespace {

constexpr const char* DesktopOpener = "xdg-open";

} // namespace

void Browser::Open(const std::string& address) {
    if (address.starts_with("https://") || address.starts_with("http://"))
        Get().Show(address);
    else if (!address.empty())
        Get().Fail(address, "it is not a web address");
}

void Browser::OpenFile(const std::filesystem::path& page) {
    std::string address = "file://";
    // Bytes outside the plain set are written as hex: a space becomes %20, and é in UTF-8 becomes
    // %C3%A9.
    for (const char c : std::filesystem::absolute(page).string()) {
        // isalnum is undefined for negative values other than EOF, which a plain char may hold.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = std::isalnum(byte) || std::string_view("/-_.~").find(c) != std::string_view::npos;
        address += plain ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    Get().Show(address);
}

pid_t Browser::SystemOpener(const std::string& address) {
    std::string program = DesktopOpener;
    std::string argument = address;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t process = 0;
    // posix_spawnp returns the error number instead of setting errno.
    if (const int error = posix_spawnp(&process, DesktopOpener, nullptr, nullptr, arguments, environ); error != 0)
        throw std::runtime_error(fmt::format("{} cannot be run: {}", DesktopOpener, std::strerror(error)));
    return process;
}

void Browser::Update() {
    // Told once the list is settled, since a listener may well open another page.
    std::vector<std::pair<std::string, std::string>> failures;
    std::erase_if(openings, [&](const Opening& opening) {
        int status = 0;
        const pid_t ended = waitpid(opening.process, &status, WNOHANG);
        // Zero means still running. A negative result drops the entry without a report, as there
        // is no status to judge.
        if (ended == 0)
            return false;
        if (ended > 0 && WIFSIGNALED(status))
            failures.emplace_back(opening.address, fmt::format("its opener was ended by signal {}", WTERMSIG(status)));
        else if (ended > 0 && WEXITSTATUS(status) != 0)
            failures.emplace_back(opening.address, fmt::format("its opener ended with code {}", WEXITSTATUS(status)));
        return true;
    });
    for (const auto& [address, reason] : failures)
        Fail(address, reason);
}

void Browser::Show(const std::string& address) {
    Log::Info("Open page '{0}'.", address);
    if (!opener)
        return;
    try {
        // Zero and negative values must not reach waitpid, which would take them for a group of
        // children or any child.
        if (const pid_t process = opener(address); process > 0)
            openings.push_back({process, address});
    } catch (const std::runtime_error& error) {
        // Here listeners hear of the failure before Open returns.
        Fail(address, error.what());
    }
}

void Browser::Fail(const std::string& address, std::string_view reason) {
    Log::Warning("Page '{0}' can not be opened: {1}.", Excerpt(address), reason);
    unopened.Emit();
}

} // namespace Orbek
