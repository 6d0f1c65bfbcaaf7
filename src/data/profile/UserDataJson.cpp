/*
 * Turns the player's record into JSON and back. Both directions walk the same compile-time field
 * lists, and `Write` and `Read` choose a branch by the type of a value, then call themselves for
 * what it contains. Reading starts from a default record and overwrites what the JSON holds, once
 * the player's id has been checked. A value of the wrong type ends the whole read with an
 * exception, which picks up field names on its way out.
 */
#include "data/profile/UserDataJson.h"

#include "data/profile/UserData.h"
#include "engine/base/ParseNumber.h"

#include <boost/pfr/tuple_size.hpp>
#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>

namespace Orbek::Data {
namespace {

using Json = nlohmann::ordered_json;

/// The values that a number read from a save may take.
struct Range {
    int min = 0;
    int max = MaxAmount;
};

// For amounts that may be below zero, such as `gem`; under the default range a saved -5 would load
// as 0.
constexpr Range Signed{-MaxAmount, MaxAmount};
/// Episodes and tiers: far beyond what play reaches, and small enough to multiply rewards by.
constexpr Range Stage{1, 100'000};
constexpr Range EpisodeLevel{1, LevelsPerEpisode};
constexpr Range DungeonLevel{1, LevelsPerDungeonTier};
constexpr Range BossLevel{1, LevelsPerBossTier};
constexpr Range SpeedUpLeft{0, SpeedUpSeconds};

// One entry of a field list. `Read` uses the range for int, enum and float values and ignores it
// for other types, the entries of maps and lists included.
template <class Record, class Value>
struct Field {
    const char* name;
    Value Record::*member;
    Range range;
};

template <class Record, class Value>
constexpr Field<Record, Value> MakeField(const char* name, Value Record::*member, Range range = {}) {
    return {name, member, range};
}

/// The saved fields of a record type: the one list that writing and reading both follow.
template <class Record>
struct Saved;

// FIELD(gem, Signed) becomes MakeField("gem", &Record::gem, Signed), and without a range the comma
// goes too. The member's name is the key in the save, so after a rename the old value is no longer
// found and the default stays.
#define FIELD(name, ...) MakeField(#name, &Record::name __VA_OPT__(, ) __VA_ARGS__)
// The assertion compares the length of the list with the number of members in the struct, so a
// member added without a FIELD stops the build. Fields are visited in the order listed, which is
// also their order in the JSON.
#define SAVED_FIELDS(Type, ...)                                                                                        \
    template <>                                                                                                        \
    struct Saved<Type> {                                                                                               \
        using Record = Type;                                                                                           \
        static void ForEach(auto visit) {                                                                              \
            [&](auto... fields) {                                                                                      \
                static_assert(sizeof...(fields) == boost::pfr::tuple_size_v<Type>, "A field would not be saved.");     \
                (visit(fields), ...);                                                                                  \
            }(__VA_ARGS__);                                                                                            \
        }                                                                                                              \
    }

SAVED_FIELDS(CardSkillSlot, FIELD(skillSlotState), FIELD(equippedSkill));
SAVED_FIELDS(CollectedCard, FIELD(Item1), FIELD(Item2), FIELD(Item3));
SAVED_FIELDS(ViewAdFree, FIELD(ViewAdCount), FIELD(ViewAdTime), FIELD(FreeCount), FIELD(FreeTime));
SAVED_FIELDS(UserFields, FIELD(userId), FIELD(level), FIELD(gem, Signed), FIELD(adGem), FIELD(ticketSkipAd, Signed),
             FIELD(UserActualVisitTimeStamp), FIELD(LastActiveTime), FIELD(shopCountAndTime),
             FIELD(dungeonBossEventTime), FIELD(dungeonOrBoss), FIELD(battleCountNum),
             FIELD(currentHighestEpisode, Stage), FIELD(currentEpisodeLevel, EpisodeLevel),
             FIELD(currentEpisodeHighestLevel, EpisodeLevel), FIELD(dungeonKey), FIELD(dungeonFreeTime),
             FIELD(bossFreeTime), FIELD(watchAdAwardKeyCount), FIELD(watchAdAwardKeyNum), FIELD(coinNum),
             FIELD(redBottleNum), FIELD(oneBtnGemNum), FIELD(tenBtnGemNum), FIELD(isOpenAmbinence),
             FIELD(isOpenSoundEffect), FIELD(languageId), FIELD(workshopGroups), FIELD(workshopAttributeLevel),
             FIELD(hasLookedCardDetail), FIELD(cardSkillSlots), FIELD(hasBuyedSpeedUpForever),
             FIELD(hasBuyedStarterPacks), FIELD(hasBuyedEpicPacks), FIELD(lastSpeedUpTime, SpeedUpLeft),
             FIELD(GuideInfo), FIELD(unlockFunctionInfo), FIELD(unlockRewardInfo), FIELD(isBossLevel),
             FIELD(CollectedCardSkills), FIELD(unitUpgradeDic), FIELD(unitLevelDic),
             FIELD(currentDungeonEventLevel, DungeonLevel), FIELD(currentDungeonEventTier, Stage),
             FIELD(currentDungeonEventHighestLevel, DungeonLevel), FIELD(currentBossEventLevel, BossLevel),
             FIELD(currentBossEventTier, Stage), FIELD(currentBossEventHighestLevel, BossLevel),
             FIELD(currentBossEventMainLineLevel, EpisodeLevel), FIELD(specialLevelAdNumPerDay), FIELD(loginDays),
             FIELD(Date), FIELD(lastLoginTime), FIELD(lastPaymentTime), FIELD(totalPurchaseMoney), FIELD(totalPlayNum),
             FIELD(lastMainLineBattleTime), FIELD(MainLineEnterCount), FIELD(DungeonEnterCount), FIELD(BossEnterCount));

#undef SAVED_FIELDS
#undef FIELD

template <class Value>
concept IsMap = requires {
    typename Value::mapped_type;
};
template <class Value>
concept IsList = std::same_as<Value, std::vector<typename Value::value_type>>;
// `Saved` is only declared for other types, so this holds just for those given a field list above.
template <class Value>
concept IsRecord = requires {
    typename Saved<Value>::Record;
};

template <class Value>
Json Write(const Value& value) {
    Json json;
    if constexpr (IsRecord<Value>) {
        Saved<Value>::ForEach([&](auto field) { json[field.name] = Write(value.*field.member); });
    } else if constexpr (IsMap<Value>) {
        // An untouched `Json` is null, and `ReadField` skips null. Without this and the empty
        // array below, an emptied `cardSkillSlots` would come back with its two default slots.
        json = Json::object();
        // Enum keys are saved as their numbers: renaming an enumerator leaves old saves readable,
        // but renumbering it gives their entries another meaning.
        for (const auto& [key, item] : value)
            json[std::to_string(static_cast<int>(key))] = Write(item);
    } else if constexpr (IsList<Value>) {
        json = Json::array();
        for (const auto& item : value)
            json.push_back(Write(item));
    } else if constexpr (std::same_as<Value, BIorF>) {
        // Digits kept as text stay exact at lengths where a JSON number read as a double would be
        // rounded.
        json["bi"] = value.bi().ToString();
        // JSON has no infinite number.
        json["f"] = std::isfinite(value.f) ? Json(value.f) : Json(value.f > 0 ? "Infinity" : "-Infinity");
    } else if constexpr (std::same_as<Value, DateTime>) {
        json = FormatDateTime(value);
    } else {
        json = value;
    }
    return json;
}

void Expect(bool condition, const char* what) {
    if (!condition)
        throw std::runtime_error(std::string("expected ") + what);
}

// Clamping happens while the number is still a double, so 1e12 becomes `MaxAmount` before a caller
// casts it to int, where it would not fit. An `EpisodeLevel` of 45 becomes 30.
double ReadNumber(const Json& json, Range range) {
    Expect(json.is_number(), "a number");
    return std::clamp<double>(json.get<double>(), range.min, range.max);
}

int ReadKey(std::string_view text) {
    const auto key = ParseNumber<int>(text);
    Expect(key.has_value(), "whole numbers as keys");
    return *key;
}

/// `bi` holds the value; `f` adds the fraction where the two agree.
BIorF ReadAmount(const Json& json) {
    // `contains` has to come first: on a const object, operator[] must not be given a key that is
    // absent.
    Expect(json.is_object() && json.contains("bi") && json["bi"].is_string(), "an amount with its digits in \"bi\"");
    const auto& digits = json.at("bi").get_ref<const std::string&>();
    // The sign does not count as a digit, so a negative amount may have 1001 characters. Longer
    // texts are refused before any parsing is done.
    const auto whole =
        digits.size() <= MaxAmountDigits + (digits.starts_with('-') ? 1 : 0) ? BigInt::Parse(digits) : std::nullopt;
    Expect(whole.has_value(), "a whole number");

    // A missing `f`, or one saved as the text "Infinity", becomes HUGE_VAL and fails the limit
    // below, leaving the digits to decide alone. That limit also keeps the cast to float within
    // range. With "15" in `bi` and 12.5 in `f` the two disagree, and the result is 15.
    const auto fraction = json.find("f");
    const double withFraction = fraction != json.end() && fraction->is_number() ? fraction->get<double>() : HUGE_VAL;
    if (std::abs(withFraction) <= std::numeric_limits<float>::max()) {
        const BIorF amount(static_cast<float>(withFraction));
        if (amount.bi() == *whole)
            return amount;
    }
    return BIorF(*whole);
}

// `Read` and `ReadField` call each other. The default range stands here because the definition may
// not repeat it.
template <class Value>
void Read(const Json& json, Value& value, Range range = {});

// Missing and null fields keep the value already in the record. Each record that an error passes
// through puts its field name in front, as in "cardSkillSlots: equippedSkill: expected a number".
template <class Record, class Value>
void ReadField(const Json& json, Record& record, const Field<Record, Value>& field) {
    try {
        if (const auto found = json.find(field.name); found != json.end() && !found->is_null())
            Read(*found, record.*field.member, field.range);
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string(field.name) + ": " + error.what());
    }
}

template <class Value>
void Read(const Json& json, Value& value, Range range) {
    if constexpr (IsRecord<Value>) {
        Expect(json.is_object(), "an object");
        Saved<Value>::ForEach([&](auto field) { ReadField(json, value, field); });
    } else if constexpr (IsMap<Value>) {
        Expect(json.is_object(), "an object");
        // The defaults are taken out so that saved entries go in first, and are put back
        // afterwards for keys that the save lacks.
        Value defaults = std::exchange(value, {});
        for (const auto& entry : json.items())
            Read(entry.value(), value[static_cast<typename Value::key_type>(ReadKey(entry.key()))]);
        // The entries that a new record starts with are looked up without a check.
        for (auto& [key, item] : defaults)
            value.Add(key, std::move(item));
    } else if constexpr (IsList<Value>) {
        Expect(json.is_array(), "a list");
        // Otherwise the saved slots would be added behind the two that a new record starts with.
        value.clear();
        for (const Json& item : json)
            Read(item, value.emplace_back());
    } else if constexpr (std::same_as<Value, BIorF>) {
        value = ReadAmount(json);
    } else if constexpr (std::same_as<Value, DateTime>) {
        Expect(json.is_string(), "a date and time");
        const auto time = ParseDateTime(json.get_ref<const std::string&>());
        Expect(time.has_value(), "a date and time");
        value = *time;
    } else if constexpr (std::same_as<Value, std::int64_t>) {
        // Read directly as an integer, because a double cannot hold every 64-bit value exactly. No
        // range is applied.
        Expect(json.is_number_integer(), "a whole number");
        json.get_to(value);
    } else if constexpr (std::same_as<Value, float>) {
        value = static_cast<float>(ReadNumber(json, range));
    } else if constexpr (std::same_as<Value, int> || std::is_enum_v<Value>) {
        // Fractions are cut off, so 2.9 reads as 2. Enums take the same path, and a negative one
        // becomes 0 under the default range.
        value = static_cast<Value>(static_cast<int>(ReadNumber(json, range)));
    } else if constexpr (std::same_as<Value, bool>) {
        Expect(json.is_boolean(), "true or false");
        value = json.get<bool>();
    } else {
        // A field of a type with no branch above fails to compile here until it is given one.
        static_assert(std::same_as<Value, std::string>);
        Expect(json.is_string(), "a text");
        value = json.get<std::string>();
    }
}

} // namespace

Json ToJson(const UserData& record) {
    // The type is named because `UserData` itself has no field list; only its base `UserFields`
    // has.
    return Write<UserFields>(record);
}

UserData UserDataFromJson(const Json& json) {
    // Every record is made with the player's id. Read without it, the save would hold a new player, who would take
    // the place of the real one at the next save.
    Expect(json.is_object(), "an object");
    // The order of these tests matters: the iterator may be used only if the key was found, and
    // the text only if it is a string.
    const auto id = json.find("userId");
    if (id == json.end() || !id->is_string() || id->get_ref<const std::string&>().empty() ||
        id->get_ref<const std::string&>().size() > MaxUserIdBytes)
        throw std::runtime_error("userId: expected the player's id");

    UserData record;
    Read<UserFields>(json, record);
    // Reading puts no limit on the length of a list, so the stamps are cut to the latest ones
    // here.
    KeepLastVisitStamps(record.UserActualVisitTimeStamp);
    return record;
}

} // namespace Orbek::Data
