#pragma once

#include "bake/SourceTree.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace Orbek::Bake {

/// Where the asset tree lies below the output folder, and how every asset path starts.
inline const std::string AssetRoot = "Assets/GameMain/";

/// What a name in the content can refer to.
enum class Reference {
    Sprite,       ///< "Icons/icon_jinbi"
    Text,         ///< a dictionary key
    Sound,        ///< "button"
    Template,     ///< "cells/Row"
    Skeleton,     ///< "warrior"
    Font,         ///< a font's source file, without folder or extension
    FontMaterial, ///< "outlined"
    Asset,        ///< the full asset path of a sound, template, skeleton, font or font material
};

/// Everything that content can refer to.
class Catalogue {
public:
    /// Besides the names of all sources, the catalogue depends on the text of those in these folders.
    static constexpr std::array<std::string_view, 3> ReadFolders = {"fonts/", "skeletons/", "texts/"};

    explicit Catalogue(const SourceTree& sources);

    bool Has(Reference kind, const std::string& name) const;
    /// What the game knows `name` by: its asset path, or for a text its key. Reports a name that is dangling.
    std::string Resolve(Reference kind, const std::string& name, const Location& where, Diagnostics& diagnostics) const;
    /// Reports an animation that a known skeleton lacks.
    void CheckAnimation(const std::string& skeleton, const std::string& animation, const Location& where,
                        Diagnostics& diagnostics) const;

private:
    void AddAsset(Reference kind, const std::string& name);
    void AddSkeleton(const SourceFile& file);
    void AddFont(const SourceFile& file);
    std::string PathOf(Reference kind, const std::string& name) const;

    std::set<std::pair<Reference, std::string>> names;
    std::map<std::string, std::set<std::string>> animations;
    std::map<std::string, std::string> fontNames;
};

/// "templates/cells/Row.yaml" gives "cells/Row".
std::string NameBelowTopFolder(const SourceFile& file);

/// Where things are baked to, below `AssetRoot`. A template that exists only for reuse has no such place.
std::optional<std::string> TemplateOutput(const std::string& name);
std::string AtlasOutput(const std::string& name);
std::string SkeletonOutput(const std::string& name);
std::string SoundOutput(const std::string& name);
std::string FontOutput(Reference kind, const std::string& name);

} // namespace Orbek::Bake
