#include "core/assets/LoadCaches.h"

#include "core/assets/AssetCache.h"
#include "core/assets/AssetUtility.h"
#include "core/assets/LocalFonts.h"
#include "engine/animation/SkeletonData.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/text/Font.h"

namespace Orbek {
namespace {

constexpr std::array DefaultAtlases{"BattleBg", "BattleForm", "CardSkillIcon", "Community", "DungeonForm",
                                    "Episode",  "Icons",      "Loading",       "MainForm",  "Shop",
                                    "Texture",  "UnitAtk",    "UnitIcon",      "UnitSkill", "UpgradeIcon"};
constexpr int BattleBackgroundCount = 10;

AssetCache<SpriteAtlas> atlases(AssetUtility::GetUIAtlasAsset);
AssetCache<Material> materials(AssetUtility::GetUIMaterialAsset);
AssetCache<ObjectTemplate> prefabs(AssetUtility::GetPrefabAsset);
AssetCache<SkeletonData> skeletons(AssetUtility::GetSkeletonAsset);
AssetCache<Font> fonts(AssetUtility::GetFontAsset);
AssetCache<FontMaterial> fontMaterials(AssetUtility::GetFontMaterialAsset);

} // namespace

void SpriteLoadManage::LoadDefaultAtlas() {
    for (const char* name : DefaultAtlases) {
        LoadAtlas(name);
    }
}

void SpriteLoadManage::LoadAtlas(std::string_view atlasName, LoadCallback<SpriteAtlas> callback) {
    atlases.Load(atlasName, std::move(callback));
}

void SpriteLoadManage::UnLoadAtlas(std::string_view atlasName) { atlases.Unload(atlasName); }

bool SpriteLoadManage::IsPreloadReady() { return atlases.IsReady(); }

const Sprite* SpriteLoadManage::Sprite(std::string_view atlasName, std::string_view spriteName) {
    const SpriteAtlas* atlas = atlases.Find(atlasName);
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

void MaterialLoadManage::LoadDefaultMaterial() { LoadMaterial("UIGray"); }

void MaterialLoadManage::LoadMaterial(std::string_view materialName, LoadCallback<Orbek::Material> callback) {
    materials.Load(materialName, std::move(callback));
}

void MaterialLoadManage::UnLoadMaterial(std::string_view materialName) { materials.Unload(materialName); }

bool MaterialLoadManage::IsPreloadReady() { return materials.IsReady(); }

const Material* MaterialLoadManage::Material(std::string_view materialName) { return materials.Find(materialName); }

void PrefabLoadManage::LoadDefaultPrefab() { LoadAllPrefabInDirectory("BattleBg"); }

void PrefabLoadManage::LoadAllPrefabInDirectory(std::string_view directoryName) {
    if (directoryName != "BattleBg") {
        return;
    }
    for (int number = 1; number <= BattleBackgroundCount; ++number) {
        LoadPrefab(fmt::format("BattleBg/bg_{0}", number));
    }
}

void PrefabLoadManage::LoadPrefab(std::string_view name, LoadCallback<ObjectTemplate> callback) {
    prefabs.Load(name, std::move(callback));
}

void PrefabLoadManage::UnLoadPrefab(std::string_view name) { prefabs.Unload(name); }

bool PrefabLoadManage::IsPreloadReady() { return prefabs.IsReady(); }

const ObjectTemplate* PrefabLoadManage::Prefab(std::string_view name) { return prefabs.Find(name); }

void SkeletonLoadManage::LoadSKDataAssets(std::string_view assetName, LoadCallback<SkeletonData> callback) {
    skeletons.Load(assetName, std::move(callback));
}

void SkeletonLoadManage::UnLoadSKDataAssets(std::string_view assetName) { skeletons.Unload(assetName); }

bool SkeletonLoadManage::IsPreloadReady() { return skeletons.IsReady(); }

const SkeletonData* SkeletonLoadManage::SKData(std::string_view assetName) { return skeletons.Find(assetName); }

void FontLoadManage::LoadDefaultFontAndMaterial() {
    for (const LocalFont& font : LocalFonts) {
        LoadFont(font.fontName);
    }
    for (const LocalFont& font : LocalFonts) {
        for (const std::string_view name : font.materialNames) {
            LoadMaterial(name);
        }
    }
}

void FontLoadManage::LoadFont(std::string_view fontName, LoadCallback<Font> callback) {
    fonts.Load(fontName, std::move(callback));
}

void FontLoadManage::LoadMaterial(std::string_view materialName, LoadCallback<FontMaterial> callback) {
    fontMaterials.Load(materialName, std::move(callback));
}

bool FontLoadManage::IsPreloadReady() { return fonts.IsReady() && fontMaterials.IsReady(); }

const Font* FontLoadManage::GetFont(std::string_view fontName) { return fonts.Find(fontName); }

const FontMaterial* FontLoadManage::GetFontMaterial(std::string_view materialName) {
    return fontMaterials.Find(materialName);
}

void ResetLoadCaches() {
    atlases.Clear();
    materials.Clear();
    prefabs.Clear();
    skeletons.Clear();
    fonts.Clear();
    fontMaterials.Clear();
}

} // namespace Orbek
