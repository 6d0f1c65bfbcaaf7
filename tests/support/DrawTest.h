/*
 * Sets up what a test needs to look at drawn pixels: a camera, a draw list and a display on one
 * engine. `SetLook` dresses a text in one of the named materials.
 */
#pragma once

#include "engine/platform/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/text/Font.h"
#include "engine/text/TextBlock.h"
#include "support/EngineTest.h"

#include <ostream>

namespace Orbek {

// GoogleTest finds this through the namespace of `Pixel`, so it must stay there. Opaque red prints
// as #FF0000FF, alpha last.
inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b, pixel.a);
}

/// An engine with a camera that shows one design pixel on each pixel of the screen, and a display to look through.
class DrawTest : public EngineTest {
protected:
    static constexpr auto Plain = "MontserratAlternates-Black-11 Atlas Material";
    static constexpr auto Outlined = "MontserratAlternates-Black-11 NewOutline";
    static constexpr auto OutlinedChinese = "CangErYuMoW04-CN-Min SDF dark-2";

    // An orthographic size is half the height of the view in world units, hence the division by
    // two.
    DrawTest() { camera.orthographicSize = 1334 / PixelsPerUnit / 2; }

    static void SetLook(TextBlock& text, const std::string& materialName) {
        // The font is taken from the material, so the two cannot disagree.
        const auto material = Assets::Require<FontMaterial>("Assets/GameMain/Res/Fonts/" + materialName + ".mat");
        text.SetFont(material->font);
        text.SetFontMaterial(material.get());
    }

    Camera& camera = Node::Create("camera").AddComponent<Camera>();
    DrawList list;
    Display display;
};

} // namespace Orbek
