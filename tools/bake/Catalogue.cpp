/*
 * Collects the names that content may refer to and turns each into the path that the game loads.
 * The constructor fills `names`, `animations` and `fontNames` from the source tree; after that the
 * lookups only read them. The output functions at the end are the single place where paths are put
 * together, so that a reference and the job that writes the asset can agree.
 */
#include "bake/Catalogue.h"

#include "bake/Value.h"

#include <fmt/core.h>

namespace Orbek::Bake {

namespace {

std::string_view Noun(Reference kind) {
    // In the order of the enumerators of Reference, whose value is the index here.
    constexpr std::array Nouns = {"sprite", "text", "sound", "template", "skeleton", "font", "font material", "asset"};
    return Nouns.at(static_cast<size_t>(kind));
}

} // namespace

Catalogue::Catalogue(const SourceTree& sources) {
    for (const SourceFile* file : sources.List("atlases/", ".svg"))
        names.emplace(Reference::Sprite, NameBelowTopFolder(*file));
    for (const SourceFile* file : sources.List("texts/", ".tsv")) {
        // The key ends at the first tab; a line without one counts as a key as a whole.
        for (const SourceLine& line : file->Lines())
            names.emplace(Reference::Text, line.text.substr(0, line.text.find('\t')));
    }
    for (const SourceFile* file : sources.List("sounds/"))
        AddAsset(Reference::Sound, file->Stem());
    for (const SourceFile* file : sources.List("templates/", ".yaml")) {
        // A template without an output place is left out, so a reference to it is dangling.
        if (const std::string name = NameBelowTopFolder(*file); TemplateOutput(name))
            AddAsset(Reference::Template, name);
    }

    // A source that does not parse is reported by its own job.
    Diagnostics ignored;
    for (const SourceFile* file : sources.List("skeletons/", ".yaml"))
        ignored.Guard([&] { AddSkeleton(*file); });
    for (const SourceFile* file : sources.List("fonts/", ".yaml"))
        ignored.Guard([&] { AddFont(*file); });
}

bool Catalogue::Has(Reference kind, const std::string& name) const {
    return names.contains({kind, name});
}

// Returns a path even for a dangling name, so the caller can go on and gather further faults.
std::string Catalogue::Resolve(Reference kind, const std::string& name, const Location& where,
                               Diagnostics& diagnostics) const {
    if (!Has(kind, name))
        diagnostics.Dangling(where, fmt::format("there is no {} '{}'", Noun(kind), name));
    return PathOf(kind, name);
}

void Catalogue::CheckAnimation(const std::string& skeleton, const std::string& animation, const Location& where,
                               Diagnostics& diagnostics) const {
    // A skeleton without an entry is passed over here: it is either unknown, which is for Resolve
    // to report, or its source could not be parsed.
    const auto known = animations.find(skeleton);
    if (known != animations.end() && !known->second.contains(animation))
        diagnostics.Dangling(where, fmt::format("skeleton '{}' has no animation '{}'", skeleton, animation));
}

// Enters the asset twice, so that it is found by its short name under its own kind and by its full
// path under Asset.
void Catalogue::AddAsset(Reference kind, const std::string& name) {
    names.emplace(kind, name);
    names.emplace(Reference::Asset, PathOf(kind, name));
}

void Catalogue::AddSkeleton(const SourceFile& file) {
    const std::string name = NameBelowTopFolder(file);
    // Comes before the parse, so that a skeleton with a faulty source still exists for those who
    // refer to it. Its entry in `animations` is made only after the parse.
    AddAsset(Reference::Skeleton, name);
    const Value skeleton = Value::Parse(file);
    auto& known = animations[name];
    for (const Value& animation : skeleton["animations"].Fields())
        known.insert(animation.key);
}

void Catalogue::AddFont(const SourceFile& file) {
    const Value font = Value::Parse(file);
    // Must come before AddAsset, which asks PathOf for the path, and that looks the font's name up
    // here.
    fontNames[file.Stem()] = font.Require("name").Text();
    AddAsset(font["face"] ? Reference::Font : Reference::FontMaterial, file.Stem());
}

std::string Catalogue::PathOf(Reference kind, const std::string& name) const {
    switch (kind) {
    case Reference::Sprite: {
        // Splits at the first slash: "Icons/icon_jinbi" gives
        // "Assets/GameMain/Res/Atlas/Icons.spriteatlas#icon_jinbi".
        const size_t slash = name.find('/');
        return AssetRoot + AtlasOutput(name.substr(0, slash)) + '#' + name.substr(slash + 1);
    }
    case Reference::Sound:
        return AssetRoot + SoundOutput(name);
    case Reference::Template:
        return AssetRoot + TemplateOutput(name).value_or(name);
    case Reference::Skeleton:
        return AssetRoot + SkeletonOutput(name);
    case Reference::Font:
    case Reference::FontMaterial:
        // Content names a font by its source file, but the asset is called after the "name" inside
        // that file. A file that is not known keeps its own name.
        return AssetRoot + FontOutput(kind, fontNames.contains(name) ? fontNames.at(name) : name);
    case Reference::Text:
    case Reference::Asset:
        break;
    }
    // Texts are known by their key, and an Asset name is already a full path.
    return name;
}

std::string NameBelowTopFolder(const SourceFile& file) {
    // In "templates/cells/Row.yaml" the name starts at 10 and the last dot is at 19, which leaves
    // nine characters. Without a slash the start is 0.
    const size_t start = file.path.find('/') + 1;
    return file.path.substr(start, file.path.rfind('.') - start);
}

std::optional<std::string> TemplateOutput(const std::string& name) {
    struct Folder {
        std::string_view source, output, extension;
    };
    constexpr Folder Folders[] = {
        {"forms/", "UI/UIForms/", "prefab"},  {"cells/", "UI/Cells/", "prefab"},
        {"entities/", "Entities/", "prefab"}, {"backgrounds/", "Res/Prefab/BattleBg/", "prefab"},
        {"items/", "Items/", "prefab"},       {"scenes/", "Scenes/", "scene"},
    };
    // "cells/Row" becomes "UI/Cells/Row.prefab". The prefixes exclude one another, so their order
    // does not matter.
    for (const Folder& folder : Folders) {
        if (name.starts_with(folder.source))
            return fmt::format("{}{}.{}", folder.output, name.substr(folder.source.size()), folder.extension);
    }
    return std::nullopt;
}

std::string AtlasOutput(const std::string& name) {
    return "Res/Atlas/" + name + ".spriteatlas";
}

std::string SkeletonOutput(const std::string& name) {
    return "Res/Skeletons/" + name + ".asset";
}

std::string SoundOutput(const std::string& name) {
    return "Sounds/" + name + ".ogg";
}

std::string FontOutput(Reference kind, const std::string& name) {
    return "Res/Fonts/" + name + (kind == Reference::Font ? ".asset" : ".mat");
}

} // namespace Orbek::Bake
