#include "framework/updates/ReleaseGuard.h"

#include "engine/base/LimitedJson.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Version.h"
#include "framework/FrameworkException.h"

#include <zlib.h>

#include <climits>

namespace Orbek {
namespace fs = std::filesystem;
namespace {

/// Far more than the records need.
constexpr JsonLimits Limits{.maxBytes = 64 << 10, .maxDepth = 4};
/// Of the releases set aside, the latest are kept: a server that returns to an older release again is rare, and a
/// start that fails with it once more sets it aside once more.
constexpr std::size_t KeptReleases = 16;

nlohmann::json Read(const fs::path& path) {
    const auto text = Files::ReadUpTo(path, Limits.maxBytes);
    return text ? ParseJson(*text, Limits) : nlohmann::json();
}

/// Read as it is and checked, since a number of another kind or size would not convert.
int VersionIn(const nlohmann::json& record) {
    const nlohmann::json& version = record.at("version");
    if (!version.is_number_integer() || version.get<std::int64_t>() < INT_MIN ||
        version.get<std::int64_t>() > INT_MAX) {
        throw std::runtime_error(fmt::format("the version {0} is no release's", Excerpt(version.dump())));
    }
    return static_cast<int>(version.get<std::int64_t>());
}

void Write(const fs::path& path, const nlohmann::json& document) {
    if (const std::error_code error = Files::Replace(path, document.dump())) {
        throw FrameworkException("Can not write '{0}': {1}", path.string(), error.message());
    }
}

} // namespace

ReleaseGuard::ReleaseGuard(const fs::path& folder)
    : markFile(folder / fmt::format("starting-{0}.json", ApplicationVersion())),
      setAsideFile(folder / fmt::format("set-aside-{0}.json", ApplicationVersion())) {
    try {
        for (const nlohmann::json& record : Read(setAsideFile)) {
            setAside.push_back({VersionIn(record), record.at("contents").get<std::string>()});
        }
    } catch (const std::exception& error) {
        Log::Warning("Can not read '{0}': {1}.", setAsideFile.string(), error.what());
    }
    try {
        if (const std::optional<Mark> failed = ReadMark()) {
            SetAside(*failed);
        }
    } catch (const std::exception& error) {
        // Only a hand on the disk damages a file that is replaced in one step; the next start leaves a good mark.
        Log::Warning("Can not read '{0}': {1}.", markFile.string(), error.what());
    }
    std::error_code ignored;
    fs::remove(markFile, ignored);
}

void ReleaseGuard::EndsCleanly() {
    if (tried && (cameThrough || waitsForThePlayer)) {
        std::error_code ignored;
        fs::remove(markFile, ignored);
    }
}

bool ReleaseGuard::IsSetAside(const VersionList& list) const {
    return std::ranges::count(setAside, Of(list)) > 0;
}

void ReleaseGuard::Try(const std::optional<VersionList>& list) {
    if (!list) {
        tried.reset();
        std::error_code ignored;
        fs::remove(markFile, ignored);
        return;
    }
    if (Release release = Of(*list); release != tried) {
        WriteMark(release);
        tried = std::move(release);
        Log::Info("Resource version '{0}' takes effect.", list->version);
    }
}

void ReleaseGuard::CameThrough() {
    if (cameThrough) {
        return;
    }
    cameThrough = true;
    try {
        // So that the next start can say how this one failed, if it does.
        if (tried) {
            WriteMark(*tried);
        }
    } catch (const std::exception&) {
        // The mark stands all the same: a crash still counts, only it is told as a start that never came through.
    }
}

ReleaseGuard::Release ReleaseGuard::Of(const VersionList& list) {
    const std::string text = list.ToText();
    const auto hash = crc32_z(0, reinterpret_cast<const Bytef*>(text.data()), text.size());
    return {list.version, fmt::format("{0:08x}-{1}", hash, text.size())};
}

std::optional<ReleaseGuard::Mark> ReleaseGuard::ReadMark() const {
    const nlohmann::json mark = Read(markFile);
    if (mark.is_null()) {
        return std::nullopt;
    }
    return Mark{{VersionIn(mark), mark.at("contents").get<std::string>()}, mark.at("cameThrough").get<bool>()};
}

void ReleaseGuard::WriteMark(const Release& release) const {
    Write(markFile, {{"version", release.version}, {"contents", release.contents}, {"cameThrough", cameThrough}});
}

void ReleaseGuard::SetAside(const Mark& failed) {
    Log::Warning("Resource version '{0}' is set aside: the last start with it {1}. The game starts from its shipped "
                 "files and looks for a newer release.",
                 failed.release.version,
                 failed.cameThrough ? "ended in a crash" : "ended before the first screen, or crashed");
    std::erase(setAside, failed.release);
    setAside.push_back(failed.release);
    if (setAside.size() > KeptReleases) {
        setAside.erase(setAside.begin());
    }
    nlohmann::json records = nlohmann::json::array();
    for (const Release& release : setAside) {
        records.push_back({{"version", release.version}, {"contents", release.contents}});
    }
    try {
        Write(setAsideFile, records);
    } catch (const std::exception& error) {
        // It stays aside for this start; the next one that fails with it sets it aside again.
        Log::Warning("{0}.", error.what());
    }
}

} // namespace Orbek
