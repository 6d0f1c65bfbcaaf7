/*
 * Copies the texts of three source folders to their output folders unchanged, one job a folder,
 * and checks the default config on its way through.
 */
#include "bake/ConfigChecks.h"
#include "bake/Steps.h"

namespace Orbek::Bake {

namespace {

/// `check` sees each file as it is copied.
Job CopyFolder(const std::string& source, const std::string& output,
               const std::function<void(const SourceFile&, Diagnostics&)>& check = {}) {
    // The lambda captures by value because the job runs after this function has returned.
    return {.name = source, .inputs = {source}, .run = [=](JobContext& context) {
                for (const SourceFile* file : context.sources.List(source)) {
                    if (check)
                        check(*file, context.diagnostics);
                    // Both folder names end in '/', so "pages/a/b.txt" lands at "Pages/a/b.txt".
                    context.outputs[output + file->path.substr(source.size())] = file->text;
                }
            }};
}

void CheckGameConfig(const SourceFile& file, Diagnostics& diagnostics) {
    if (file.path == DefaultConfigSource)
        CheckConfig(file, diagnostics);
}

} // namespace

std::vector<Job> PlanPlainFiles(const SourceTree&) {
    return {CopyFolder("config/", "Configs/", CheckGameConfig), CopyFolder("materials/", "Res/Materials/UI/"),
            CopyFolder("pages/", "Pages/")};
}

} // namespace Orbek::Bake
