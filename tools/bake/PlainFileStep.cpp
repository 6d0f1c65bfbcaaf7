#include "bake/Steps.h"

namespace Orbek::Bake {

namespace {

Job CopyFolder(const std::string& source, const std::string& output) {
    return {.name = source, .inputs = {source}, .run = [=](JobContext& context) {
                for (const SourceFile* file : context.sources.List(source))
                    context.outputs[output + file->path.substr(source.size())] = file->text;
            }};
}

} // namespace

std::vector<Job> PlanPlainFiles(const SourceTree&) {
    return {CopyFolder("config/", "Configs/"), CopyFolder("materials/", "Res/Materials/UI/"),
            CopyFolder("pages/", "Pages/")};
}

} // namespace Orbek::Bake
