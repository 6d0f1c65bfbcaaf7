#pragma once

namespace Orbek::Data {

struct UserData;

/// Makes a loaded record agree with the tables, so that the rest of the game can trust it: drops ids that have no row,
/// keeps levels within their row's limits, adds the cards that are missing and mends the card slots.
void Reconcile(UserData& record);

} // namespace Orbek::Data
