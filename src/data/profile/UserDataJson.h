#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Orbek::Data {

struct UserData;

/// The record as it is saved: every field under its own name, maps as objects in their own order.
nlohmann::ordered_json ToJson(const UserData& record);

/// Fields that `json` lacks keep their defaults, and numbers are pulled into the range that the game can work with.
/// Throws, naming the field, when a value has the wrong type or the player's id is missing or empty.
UserData UserDataFromJson(const nlohmann::ordered_json& json);

} // namespace Orbek::Data
