#pragma once

#include <functional>
#include <string_view>

// Assets that the game needs at any moment without waiting. The preload fills the caches; after that every lookup is a
// read by short name, and gives null for what is not loaded.
namespace Orbek {

class Font;
class ObjectTemplate;
class SpriteAtlas;
struct FontMaterial;
struct Material;
struct SkeletonData;
struct Sprite;

template <class Asset>
using LoadCallback = std::function<void(const Asset&)>;

class SpriteLoadManage {
public:
    static void LoadDefaultAtlas();
    static void LoadAtlas(std::string_view atlasName, LoadCallback<SpriteAtlas> callback = {});
    static void UnLoadAtlas(std::string_view atlasName);
    static bool IsPreloadReady();
    static const Orbek::Sprite* Sprite(std::string_view atlasName, std::string_view spriteName);
};

class MaterialLoadManage {
public:
    static void LoadDefaultMaterial();
    static void LoadMaterial(std::string_view materialName, LoadCallback<Orbek::Material> callback = {});
    static void UnLoadMaterial(std::string_view materialName);
    static bool IsPreloadReady();
    static const Orbek::Material* Material(std::string_view materialName);
};

class PrefabLoadManage {
public:
    static void LoadDefaultPrefab();
    /// Knows only "BattleBg".
    static void LoadAllPrefabInDirectory(std::string_view directoryName);
    static void LoadPrefab(std::string_view name, LoadCallback<ObjectTemplate> callback = {});
    /// Unloads a template, whatever its name suggests.
    static void UnLoadMaterial(std::string_view name);
    static bool IsPreloadReady();
    /// `Prefab("BattleBg/bg_1")`
    static const ObjectTemplate* Prefab(std::string_view name);
};

class SkeletonLoadManage {
public:
    /// The default set is empty: templates bring their own skeletons.
    static void LoadDefaultSKData() {}
    static void LoadSKDataAssets(std::string_view assetName, LoadCallback<SkeletonData> callback = {});
    static void UnLoadSKDataAssets(std::string_view assetName);
    static bool IsPreloadReady();
    static const SkeletonData* SKData(std::string_view assetName);
};

class FontLoadManage {
public:
    static void LoadDefaultFontAndMaterial();
    static void LoadFont(std::string_view fontName, LoadCallback<Font> callback = {});
    static void LoadMaterial(std::string_view materialName, LoadCallback<FontMaterial> callback = {});
    static bool IsPreloadReady();
    static const Font* GetFont(std::string_view fontName);
    static const FontMaterial* GetFontMaterial(std::string_view materialName);
};

/// Empties all five, for the shutdown.
void ResetLoadCaches();

} // namespace Orbek
