#pragma once

namespace Orbek {

class Dice;

namespace Data {
struct UserData;
}

/// Turns a new record into one of a player many hours in: every tab open, money to spend, and a random share of the
/// workshop, the research and the cards. The tables must be loaded.
void MakeLateProfile(Data::UserData& record, Dice& dice);

} // namespace Orbek
