#pragma once

namespace Orbek {

/// The longest side of an atlas page, in pixels: the bake packs no larger page, and the game takes none. Small enough
/// for every graphics card.
inline constexpr int MaxPageSide = 4096;

} // namespace Orbek
