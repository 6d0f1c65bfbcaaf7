#pragma once

/// Of the loads that finish in one tick, those of a higher priority are read from the disk first.
namespace Orbek::AssetPriority {

inline constexpr int DataTable = 100;
inline constexpr int Entity = 60;
inline constexpr int UIForm = 50;
inline constexpr int Scene = 0;

} // namespace Orbek::AssetPriority
