#pragma once

namespace Orbek {

struct UIBattlingParam;

/// Tells the head-up display, when it is open, that the run has moved to another level. This is the battle's only
/// direct call into a screen.
void UpdateHeadUpDisplay(const UIBattlingParam& level);

} // namespace Orbek
