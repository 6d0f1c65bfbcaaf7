/*
 * Reads a graphic's colour and whether it catches taps.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Properties.h"

namespace Orbek {

void Graphic::Configure(const Properties& properties) {
    // Goes through the virtual accessors because `Label` keeps its colour elsewhere.
    SetColor(properties.Get("color", GetColor()));
    properties.Read("catchesTaps", catchesTaps);
}

} // namespace Orbek
