#pragma once

#include "framework/releases/VersionList.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Orbek {

/// Keeps a release that breaks the start from keeping the player out, whatever it holds.
///
/// Before a start puts a release in front of the shipped files, it leaves a mark that names the release. Only a clean
/// exit after the start has come through, or while it waits for the player, removes it, so a mark found at the next
/// start means that the start with that release crashed, was killed, or never reached the game's first screen. That
/// release is then set aside for good: the game starts from its shipped files, still checks for updates, and installs
/// any other release as usual.
class ReleaseGuard {
public:
    /// Sets aside the release of a start that failed. Each program version keeps its own records, as it keeps its own
    /// installed list, since a newer program may well run what an older one could not.
    explicit ReleaseGuard(const std::filesystem::path& folder);
    ReleaseGuard(const ReleaseGuard&) = delete;
    ReleaseGuard& operator=(const ReleaseGuard&) = delete;
    /// Runs only at a clean exit: a crash or a kill runs no destructors.
    ~ReleaseGuard() { EndsCleanly(); }

    bool IsSetAside(const VersionList& list) const;
    /// From here on a failed start counts against `list`; against none with nothing in front of the shipped files.
    /// Throws when the mark can not be written, before the release takes effect.
    void Try(const std::optional<VersionList>& list);
    /// The start has reached the game's first screen, or stopped where it would stop on the shipped files as well.
    /// A crash from now on still counts against the release; a clean exit does not.
    void CameThrough();
    /// While the start waits for the player, as the terms form does on the shipped files too, a clean exit does not
    /// count against the release; a crash still does.
    void WaitsForThePlayer(bool waits) { waitsForThePlayer = waits; }
    /// The start ends as at a clean exit, for a process that is about to end without one.
    void EndsCleanly();

private:
    struct Release {
        int version = 0;
        /// The length and hash of the list's text, so that other contents under the same version are another release.
        std::string contents;

        bool operator==(const Release&) const = default;
    };
    struct Mark {
        Release release;
        bool cameThrough = false;
    };

    static Release Of(const VersionList& list);
    /// Throws when it can not be read.
    std::optional<Mark> ReadMark() const;
    void WriteMark(const Release& release) const;
    void SetAside(const Mark& failed);

    std::filesystem::path markFile;
    std::filesystem::path setAsideFile;
    std::vector<Release> setAside;
    std::optional<Release> tried;
    bool cameThrough = false;
    bool waitsForThePlayer = false;
};

} // namespace Orbek
