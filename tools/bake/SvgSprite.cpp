/*
 * Draws one SVG source into a bitmap and works out its measures. DrawSprite first reads the root's
 * boxes straight from the text and refuses a sprite whose measures do not work, then sizes the
 * bitmap, and Render fills it through librsvg and cairo. Cairo's premultiplied pixels are
 * converted to plain ones before BleedColor works on them. Faults in the source leave as
 * SourceError, with a line where one is known.
 */
#include "bake/SvgSprite.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

namespace Orbek::Bake {

namespace {

// The function is part of the deleter's type, so the pointer carries no extra data. unique_ptr
// skips the call on null.
template <typename T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

[[noreturn]] void FailWith(const SourceFile& file, GError* error) {
    const Owned<GError, g_error_free> owned(error);
    std::string reason = error->message;
    reason.erase(reason.find_last_not_of(" \n") + 1);
    // The XML parser gives the line only inside its message.
    Location where{file.path};
    if (const size_t at = reason.find("line "); at != std::string::npos)
        std::sscanf(reason.c_str() + at, "line %d", &where.line);
    throw SourceError(where, reason);
}

/// The four numbers of an attribute that only the root element has.
std::optional<std::array<double, 4>> ReadBox(const SourceFile& file, const std::string& attribute) {
    const size_t at = file.text.find(attribute + '=');
    if (at == std::string::npos)
        return std::nullopt;
    std::array<double, 4> box{};
    // '%*c' skips the quote, whichever kind it is, and a comma or space must part the numbers: "0
    // 0 64 32" and "0,0,64,32" read alike.
    if (std::sscanf(file.text.c_str() + at + attribute.size(), "=%*c%lf%*[, ]%lf%*[, ]%lf%*[, ]%lf", &box[0], &box[1],
                    &box[2], &box[3]) != 4)
        throw SourceError(file.LocationOf(at), attribute + " must be four numbers");
    return box;
}

Pixel Unpremultiply(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0)
        return {};
    const auto channel = [&](int shift) {
        // Half of alpha is added to round to the nearest: 64 at alpha 128 gives (16320 + 64) / 128
        // = 128.
        return static_cast<uint8_t>(((argb >> shift & 255) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

void Render(const SourceFile& file, std::string_view styleSheet, double width, double height, Bitmap& bitmap) {
    const auto bytes = [](std::string_view text) { return reinterpret_cast<const guint8*>(text.data()); };
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> svg(rsvg_handle_new_from_data(bytes(file.text), file.text.size(), &error));
    if (!svg ||
        (!styleSheet.empty() && !rsvg_handle_set_stylesheet(svg.get(), bytes(styleSheet), styleSheet.size(), &error)))
        FailWith(file, error);

    // Cairo draws straight into this buffer, which starts transparent and must outlive the
    // surface; being declared first, it is destroyed last.
    std::vector<uint32_t> argb(bitmap.pixels.size());
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * 4));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    // Each axis has its own scale, so that the drawing fills whole pixels and tiles leave no seam.
    cairo_scale(canvas.get(), bitmap.width / width, bitmap.height / height);
    const RsvgRectangle viewport{0, 0, width, height};
    if (!rsvg_handle_render_document(svg.get(), canvas.get(), &viewport, &error))
        FailWith(file, error);
    // Cairo asks for a flush before its pixels are read directly.
    cairo_surface_flush(surface.get());
    std::ranges::transform(argb, bitmap.pixels.begin(), Unpremultiply);
}

} // namespace

SvgSprite DrawSprite(const SourceFile& file, std::string_view styleSheet, double scale, int maxSide) {
    if (const size_t at = file.text.find("<text"); at != std::string::npos)
        throw SourceError(file.LocationOf(at), "a sprite holds no text: words belong in the dictionaries");

    const Location root = file.LocationOf(file.text.find("<svg"));
    const auto [left, top, width, height] = ReadBox(file, "viewBox").value_or(std::array<double, 4>{});
    if (!(width > 0 && height > 0))
        throw SourceError(root, "the <svg> needs a viewBox with a width and a height");
    // As maxSide is whole, a side that passes still fits once it is rounded up: 99.2 becomes 100.
    if (std::max(width, height) * scale > maxSide)
        throw SourceError(root, fmt::format("at scale {} the sprite is larger than an atlas page", scale));
    const auto border = ReadBox(file, "data-border").value_or(std::array<double, 4>{});
    if (std::ranges::min(border) < 0 || border[0] + border[2] > width || border[1] + border[3] > height)
        throw SourceError(root, "data-border does not fit inside the sprite");

    // Rounded up, so no edge is cut: 10 design pixels at scale 1.25 take 13 pixels, and Render
    // then stretches by 1.3 instead.
    Bitmap bitmap(static_cast<int>(std::ceil(width * scale)), static_cast<int>(std::ceil(height * scale)));
    Render(file, styleSheet, width, height, bitmap);
    bitmap.BleedColor();
    // The pivot is the drawing's origin, measured from the bottom left: the viewBox "-16 -48 32
    // 64" gives 16 / 32 = 0.5 and (-48 + 64) / 64 = 0.25.
    return {file.Stem(), std::move(bitmap), width, height, -left / width, (top + height) / height, border};
}

} // namespace Orbek::Bake
