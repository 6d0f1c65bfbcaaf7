/*
 * Bakes each folder of SVG files under atlases/ into PNG pages and a JSON index that tells where
 * on them each sprite lies. PlanAtlases makes one job for a folder, and the job's AtlasBaker reads
 * the settings, draws the sprites, packs their boxes, pastes the bitmaps and writes the pages. The
 * steps share `packing`, `pages` and the counter `placed`, so sprites must be placed in the order
 * in which they were packed, and pages written after the last paste.
 */
#include "bake/Catalogue.h"
#include "bake/PagePacker.h"
#include "bake/Steps.h"
#include "bake/SvgSprite.h"
#include "bake/Value.h"
#include "engine/render/AtlasLimits.h"

#include <fmt/core.h>

namespace Orbek::Bake {

namespace {

/// Pixels repeated around each sprite, so that filtering never reaches a neighbour.
constexpr int Margin = 2;

struct AtlasSettings {
    double scale = 1.5;
    bool flash = false;
};

// Without a file, or for a key that the file leaves out, the defaults stand: scale 1.5 and no
// flash.
AtlasSettings ReadSettings(const SourceFile* file) {
    AtlasSettings settings;
    if (!file)
        return settings;
    const Value source = Value::Parse(*file);
    source.ExpectOnlyKeys({"scale", "flash"});
    if (source["scale"])
        settings.scale = source["scale"].AsNumber();
    if (settings.scale <= 0)
        source["scale"].Fail("'scale' must be above 0");
    // The key is looked for first, so that AsBool is not asked of a value that is not there.
    settings.flash = source["flash"] && source["flash"].AsBool();
    return settings;
}

class AtlasBaker {
public:
    AtlasBaker(const std::string& atlasName, JobContext& jobContext)
        : name(atlasName), folder("atlases/" + name + '/'), context(jobContext),
          settings(ReadSettings(context.sources.Find(folder + "atlas.yaml"))) {}

    void Bake() {
        const std::vector<SvgSprite> sprites = DrawSprites();
        Pack(sprites);

        Value entries = Value::Map();
        for (const SvgSprite& sprite : sprites)
            entries.Set(sprite.name, PlaceSprite(sprite));
        Value index;
        index.Set("scale", Value::Number(settings.scale));
        // Has to follow the loop above, because the pages are turned into PNG as they are at this
        // moment.
        index.Set("pages", WritePages());
        index.Set("sprites", std::move(entries));
        context.outputs[AtlasOutput(name)] = index.ToJson();
    }

private:
    std::vector<SvgSprite> DrawSprites() {
        const std::string_view style = StyleSheetOf(context.sources);
        std::vector<SvgSprite> sprites;
        for (const SourceFile* file : context.sources.List(folder, ".svg")) {
            // One guard for each sprite, so that one bad drawing does not hide the errors of the
            // rest. The size limit leaves room for a margin on both sides within the largest page.
            context.diagnostics.Guard(
                [&] { sprites.push_back(DrawSprite(*file, style, settings.scale, MaxPageSide - 2 * Margin)); });
        }
        return sprites;
    }

    void Pack(const std::vector<SvgSprite>& sprites) {
        std::vector<Extent> boxes;
        for (const SvgSprite& sprite : sprites) {
            // A bitmap of 30 by 20 takes a box of 34 by 24. With flash it takes two such boxes in
            // a row, the second for its silhouette.
            const Extent box{sprite.bitmap.width + 2 * Margin, sprite.bitmap.height + 2 * Margin};
            boxes.insert(boxes.end(), settings.flash ? 2 : 1, box);
        }
        packing = PackPages(boxes, MaxPageSide);
        // A crowd of flashing fighters is one draw call only while they share a texture.
        if (settings.flash && packing.pages.size() > 1)
            throw SourceError({folder + "atlas.yaml"}, "an atlas with 'flash' must fit on one page: lower its scale");
        for (const Extent& page : packing.pages)
            pages.emplace_back(page.width, page.height);
    }

    Value PlaceSprite(const SvgSprite& sprite) {
        Value entry;
        // Read before PlaceNext moves `placed` on. It holds for flashRect too, since an atlas with
        // flash has a single page.
        entry.Set("page", Value::Number(packing.placements[placed].page));
        entry.Set("rect", PlaceNext(sprite.bitmap));
        entry.Set("size", Value::Numbers({sprite.width, sprite.height}));
        entry.Set("pivot", Value::Numbers({sprite.pivotX, sprite.pivotY}));
        entry.Set("border", Value::Numbers({sprite.border[0], sprite.border[1], sprite.border[2], sprite.border[3]}));
        if (settings.flash)
            entry.Set("flashRect", PlaceNext(sprite.bitmap.Silhouette()));
        return entry;
    }

    /// Pastes the bitmap into the next packed box and gives its rectangle.
    Value PlaceNext(const Bitmap& bitmap) {
        const Placement& place = packing.placements[placed++];
        // In a box at 0, 0 the bitmap goes to 2, 2. The rectangle in the index starts there as
        // well and leaves the margin out.
        pages[place.page].PasteExtruded(bitmap, place.x + Margin, place.y + Margin, Margin);
        Value rect = Value::List();
        for (const int measure : {place.x + Margin, place.y + Margin, bitmap.width, bitmap.height})
            rect.parts.push_back(Value::Number(measure));
        return rect;
    }

    Value WritePages() {
        Value list = Value::List();
        for (const Bitmap& page : pages) {
            // The length of the list is the page's number, counted from 0, so the name must be
            // made before the entry is added.
            const std::string file = fmt::format("{}-{}.png", name, list.parts.size());
            context.outputs[std::filesystem::path(AtlasOutput(name)).replace_filename(file)] = page.ToPng();
            Value& entry = list.parts.emplace_back();
            entry.Set("file", Value::String(file));
            entry.Set("size", Value::List({Value::Number(page.width), Value::Number(page.height)}));
        }
        return list;
    }

    // Members are initialised in the order declared here. As folder is built from name, and
    // settings needs both folder and context, that order must stay.
    const std::string name;
    const std::string folder;
    JobContext& context;
    const AtlasSettings settings;
    Packing packing;
    size_t placed = 0;
    std::vector<Bitmap> pages;
};

} // namespace

std::vector<Job> PlanAtlases(const SourceTree& sources) {
    std::set<std::string> names;
    for (const SourceFile* file : sources.List("atlases/")) {
        // For atlases/Kit/btn_red.svg this is Kit/btn_red.svg, which gives the name Kit. A file
        // straight under atlases/ has no second slash and belongs to no atlas.
        const std::string below = file->path.substr(file->path.find('/') + 1);
        if (const size_t slash = below.find('/'); slash != std::string::npos)
            names.insert(below.substr(0, slash));
    }

    std::vector<Job> jobs;
    for (const std::string& name : names) {
        const std::string folder = "atlases/" + name + '/';
        // Inputs are matched as prefixes, and the slash that ends the folder keeps Kit from taking
        // in Kit2. The name is copied into the job, which runs after this loop is over.
        jobs.push_back({.name = folder, .inputs = {folder, StyleSheetPath}, .run = [name](JobContext& context) {
                            AtlasBaker(name, context).Bake();
                        }});
    }
    return jobs;
}

} // namespace Orbek::Bake
