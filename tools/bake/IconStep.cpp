#include "bake/Steps.h"
#include "bake/SvgSprite.h"

namespace Orbek::Bake {

/// The picture on the window and in the desktop's menu: "icon.svg", 128 design pixels wide, drawn twice that size.
std::vector<Job> PlanIcon(const SourceTree& sources) {
    const SourceFile* icon = sources.Find("icon.svg");
    if (!icon)
        return {};
    return {{.name = icon->path, .inputs = {icon->path, StyleSheetPath}, .run = [icon](JobContext& context) {
                 context.outputs["Icon.png"] = DrawSprite(*icon, StyleSheetOf(context.sources), 2, 256).bitmap.ToPng();
             }}};
}

} // namespace Orbek::Bake
