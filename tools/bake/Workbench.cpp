/*
 * Gives each object a folder of its own, runs other programs with that folder as their working
 * directory, and deletes it at the end.
 */
#include "bake/Workbench.h"

#include <glib.h>

#include <cstdlib>

namespace Orbek::Bake {

Workbench::Workbench() {
    std::string pattern = std::filesystem::temp_directory_path() / "orbek-bake-XXXXXX";
    // `mkdtemp` overwrites the six X's in place, so `pattern` holds the real name only after this
    // call.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create " + pattern);
    folder = pattern;
}

Workbench::~Workbench() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string Workbench::Run(const std::string& commandLine, const Location& source) const {
    g_auto(GStrv) arguments = nullptr;
    g_autofree char* output = nullptr;
    g_autofree char* complaints = nullptr;
    g_autoptr(GError) error = nullptr;
    int status = 0;
    // Both calls fill `error` when they fail. A program that starts but ends badly shows up in
    // `status` instead.
    if (!g_shell_parse_argv(commandLine.c_str(), nullptr, &arguments, &error) ||
        !g_spawn_sync(folder.c_str(), arguments, nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output, &complaints,
                      &status, &error))
        throw SourceError(source, error->message);

    // Standard error goes first, so that a failure is reported by its first complaint rather than
    // by ordinary output.
    const std::string printed = std::string(complaints) + output;
    if (status != 0)
        throw SourceError(source, printed.empty() ? std::string(arguments[0]) + " failed"
                                                  : printed.substr(0, printed.find('\n')));
    return printed;
}

} // namespace Orbek::Bake
