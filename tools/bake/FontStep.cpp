/*
 * Bakes font and font material descriptions to JSON and copies the face files that fonts need. One
 * job handles the whole folder, so its shared outputs reveal two files that claim the same name.
 */
#include "bake/Catalogue.h"
#include "bake/Steps.h"
#include "bake/Value.h"

#include <fmt/core.h>

namespace Orbek::Bake {

namespace {

namespace fs = std::filesystem;

std::string ReadInstalledFace(const Value& face) {
    for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        // With an error code, a folder that can not be opened gives an empty iteration instead of
        // an exception.
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(folder, absent)) {
            if (entry.path().filename() == face.Text())
                return ReadFile(entry.path());
        }
    }
    face.Fail(fmt::format("the font file '{}' is not installed", face.Text()));
}

void BakeFont(const SourceFile& file, JobContext& context) {
    Value font = Value::Parse(file);
    // Decides the kind, as in Catalogue::AddFont: with a face it is a font, without one a
    // material, which must then name its font.
    const Value& face = font["face"];
    if (face)
        context.outputs["Res/Fonts/" + face.Text()] = ReadInstalledFace(face);
    else
        font.Require("font");

    for (Value& field : font.Fields()) {
        if (field.key == "font" || field.key == "fallback")
            field.Rewrite(context.catalogue->Resolve(Reference::Font, field.Text(), field.where, context.diagnostics));
    }
    const Value& name = font.Require("name");
    const std::string output = FontOutput(face ? Reference::Font : Reference::FontMaterial, name.Text());
    // Unlike the assignment for the face, which lets fonts share one, emplace refuses a name that
    // is already taken.
    if (!context.outputs.emplace(output, font.ToJson()).second)
        name.Fail(fmt::format("another file is also named '{}'", name.Text()));
}

void BakeFonts(JobContext& context) {
    // Guarded one by one, so a faulty file does not keep the others from being checked.
    for (const SourceFile* file : context.sources.List("fonts/", ".yaml"))
        context.diagnostics.Guard([&] { BakeFont(*file, context); });
}

} // namespace

std::vector<Job> PlanFonts(const SourceTree&) {
    // BakeFont uses the catalogue without a null check, so `checksReferences` must stay set.
    return {{.name = "fonts/", .inputs = {"fonts/"}, .checksReferences = true, .run = BakeFonts}};
}

} // namespace Orbek::Bake
