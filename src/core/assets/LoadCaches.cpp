/*
 * Holds one cache for each kind of asset and offers them through static load, unload, ready and
 * lookup calls. A load call only queues a request; the lookups return null until it has been
 * answered, and also when it failed. The caches are shared by the whole program, so a name
 * requested in one place can't be requested again elsewhere until it is unloaded or
 * `ResetLoadCaches` runs.
 */
#include "core/assets/LoadCaches.h"

#include "core/assets/AssetCache.h"
#include "core/assets/AssetUtility.h"
#include "core/assets/LocalFonts.h"
#include "engine/animation/SkeletonData.h"
#include "engine/platform/Assets.h"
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

// Each cache gets the function that makes paths for its kind. Its keys remain the short names.
AssetCache<SpriteAtlas> dicSpriteAtlas(AssetUtility::GetUIAtlasAsset);
AssetCache<Material> dicMaterial(AssetUtility::GetUIMaterialAsset);
AssetCache<ObjectTemplate> dicPrefab(AssetUtility::GetPrefabAsset);
AssetCache<SkeletonData> dicSKDataAsset(AssetUtility::GetSkeletonAsset);
AssetCache<Font> dicFont(AssetUtility::GetFontAsset);
AssetCache<FontMaterial> dicFontMaterial(AssetUtility::GetFontMaterialAsset);

} // namespace

// A second call throws at the first name unless the caches were reset in between. "Effects" and
// "Fighters" bypass the cache, so `Sprite` doesn't find them and `IsPreloadReady` doesn't wait for
// them.
void SpriteLoadManage::LoadDefaultAtlas() {
    for (const char* name : DefaultAtlases)
        LoadAtlas(name);
    // Only templates refer to these. Their pages are decoded now, or the first battle would begin with a hitch.
    for (const char* name : {"Effects", "Fighters"})
        Assets::Load<SpriteAtlas>(AssetUtility::GetUIAtlasAsset(name));
}

// The callback runs only when the atlas has loaded; on failure it is dropped.
void SpriteLoadManage::LoadAtlas(std::string_view atlasName, LoadCallback<SpriteAtlas> callback) {
    dicSpriteAtlas.Load(atlasName, std::move(callback));
}

// Takes effect only for an atlas that has arrived. A name that is still pending or has failed
// keeps its entry, and requesting it again still throws.
void SpriteLoadManage::UnLoadAtlas(std::string_view atlasName) {
    dicSpriteAtlas.Unload(atlasName);
}

// Ready means answered, not loaded, so a lookup may still give null afterwards. It is also true
// before anything was requested, so ask only after the load calls.
bool SpriteLoadManage::IsPreloadReady() {
    return dicSpriteAtlas.IsReady();
}

const Sprite* SpriteLoadManage::Sprite(std::string_view atlasName, std::string_view spriteName) {
    const SpriteAtlas* atlas = dicSpriteAtlas.Find(atlasName);
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

void MaterialLoadManage::LoadDefaultMaterial() {
    LoadMaterial("UIGray");
}

// Inside this class `Material` names the lookup function, so the type has to be qualified.
void MaterialLoadManage::LoadMaterial(std::string_view materialName, LoadCallback<Orbek::Material> callback) {
    dicMaterial.Load(materialName, std::move(callback));
}

void MaterialLoadManage::UnLoadMaterial(std::string_view materialName) {
    dicMaterial.Unload(materialName);
}

bool MaterialLoadManage::IsPreloadReady() {
    return dicMaterial.IsReady();
}

const Material* MaterialLoadManage::Material(std::string_view materialName) {
    return dicMaterial.Find(materialName);
}

void PrefabLoadManage::LoadDefaultPrefab() {
    LoadAllPrefabInDirectory("BattleBg");
}

// "BattleBg" is the one directory known here; another name loads nothing and raises no error.
void PrefabLoadManage::LoadAllPrefabInDirectory(std::string_view directoryName) {
    if (directoryName != "BattleBg")
        return;
    // Requests "BattleBg/bg_1" up to "BattleBg/bg_10". `Prefab` needs the same full key, folder
    // included. The count must match the numbered templates, since nothing looks through the
    // directory.
    for (int number = 1; number <= BattleBackgroundCount; ++number)
        LoadPrefab(fmt::format("BattleBg/bg_{0}", number));
}

void PrefabLoadManage::LoadPrefab(std::string_view name, LoadCallback<ObjectTemplate> callback) {
    dicPrefab.Load(name, std::move(callback));
}

// Despite its name, this unloads a prefab and leaves the material cache alone.
void PrefabLoadManage::UnLoadMaterial(std::string_view name) {
    dicPrefab.Unload(name);
}

bool PrefabLoadManage::IsPreloadReady() {
    return dicPrefab.IsReady();
}

const ObjectTemplate* PrefabLoadManage::Prefab(std::string_view name) {
    return dicPrefab.Find(name);
}

// No default set is requested for skeletons in this class, so its ready check holds until a caller
// asks for one.
void SkeletonLoadManage::LoadSKDataAssets(std::string_view assetName, LoadCallback<SkeletonData> callback) {
    dicSKDataAsset.Load(assetName, std::move(callback));
}

void SkeletonLoadManage::UnLoadSKDataAssets(std::string_view assetName) {
    dicSKDataAsset.Unload(assetName);
}

bool SkeletonLoadManage::IsPreloadReady() {
    return dicSKDataAsset.IsReady();
}

const SkeletonData* SkeletonLoadManage::SKData(std::string_view assetName) {
    return dicSKDataAsset.Find(assetName);
}

// Fonts are requested for the plain group only, but materials for every entry. Material names must
// therefore be distinct across the whole list, and font names within the plain group, because a
// repeated name throws.
void FontLoadManage::LoadDefaultFontAndMaterial() {
    for (const LocalFont& font : localFontList)
        if (font.Group == LocalFont::Plain)
            LoadFont(font.fontName);
    for (const LocalFont& font : localFontList)
        LoadMaterial(font.MaterialName);
}

void FontLoadManage::LoadFont(std::string_view fontName, LoadCallback<Font> callback) {
    dicFont.Load(fontName, std::move(callback));
}

void FontLoadManage::LoadMaterial(std::string_view materialName, LoadCallback<FontMaterial> callback) {
    dicFontMaterial.Load(materialName, std::move(callback));
}

bool FontLoadManage::IsPreloadReady() {
    // Fonts and their materials are separate requests, so both caches have to be answered.
    return dicFont.IsReady() && dicFontMaterial.IsReady();
}

const Font* FontLoadManage::GetFont(std::string_view fontName) {
    return dicFont.Find(fontName);
}

const FontMaterial* FontLoadManage::GetFontMaterial(std::string_view materialName) {
    return dicFontMaterial.Find(materialName);
}

// Forgets all names, those that failed included, so the default loads can run again. Lookups give
// null until the new requests are answered. A new cache has to be added here too, or requesting
// its names again would throw.
void ResetLoadCaches() {
    dicSpriteAtlas.Clear();
    dicMaterial.Clear();
    dicPrefab.Clear();
    dicSKDataAsset.Clear();
    dicFont.Clear();
    dicFontMaterial.Clear();
}

} // namespace Orbek
