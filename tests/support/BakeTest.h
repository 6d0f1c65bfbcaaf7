/*
 * Gives a bake test two temporary folders, one to fill with content and one to receive the output.
 * `Errors` runs the bake and keeps its whole result, after which `Asset` and `Json` look into the
 * output; they bake nothing themselves.
 */
#pragma once

#include "bake/Baker.h"
#include "bake/Catalogue.h"
#include "support/TempDirectory.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Orbek::Bake {

/// A content folder to fill and bake.
class BakeTest : public testing::Test {
protected:
    static constexpr std::string_view RedSquare =
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><rect width="8" height="8" fill="red"/></svg>)";

    /// Bakes, and gives each error as "file:line: reason".
    std::vector<std::string> Errors() {
        result = BakeContent(options);
        std::vector<std::string> lines;
        for (const auto& [where, reason] : result.diagnostics.Errors())
            lines.push_back(fmt::format("{}:{}: {}", where.file, where.line, reason));
        return lines;
    }

    std::filesystem::path Asset(const std::string& path) const { return output / AssetRoot / path; }
    nlohmann::json Json(const std::string& path) const { return nlohmann::json::parse(ReadFile(Asset(path))); }

    TempDirectory content;
    TempDirectory output;
    // Takes its paths from the two folders, so it must stay declared after them: members are
    // initialised in the order of declaration.
    BakeOptions options{content.Path(), output.Path()};
    BakeResult result;
};

} // namespace Orbek::Bake
