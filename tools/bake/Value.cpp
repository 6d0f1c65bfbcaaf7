/*
 * Holds the tree that YAML is read into and JSON is written from. FromYaml gives each value its
 * kind and source line, and scalars stay text until a caller asks for a number or a boolean. The
 * accessors check the shape as they read and throw a SourceError at the value's own line, so
 * callers need no checks of their own. A null passes for an empty list or map, which makes absent
 * fields easy to walk over.
 */
#include "bake/Value.h"

#include "engine/base/ParseNumber.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Orbek::Bake {

namespace {

using Kind = Value::Kind;

Value FromYaml(const YAML::Node& node, const std::string& file) {
    Value value{.where = {file, std::max(node.Mark().line, 0) + 1}};
    if (node.IsScalar()) {
        // yaml-cpp tags an unquoted scalar "?", so 5 can be read as a number while "5" in quotes
        // remains a text.
        value.kind = node.Tag() == "?" ? Kind::Plain : Kind::String;
        value.text = node.Scalar();
    } else if (node.IsSequence()) {
        value.kind = Kind::List;
        for (const auto& item : node)
            value.parts.push_back(FromYaml(item, file));
    } else if (node.IsMap()) {
        value.kind = Kind::Map;
        for (const auto& entry : node) {
            Value field = FromYaml(entry.second, file);
            field.key = entry.first.Scalar();
            // A nested value may start below its key, and the key's line is the better one to
            // report.
            field.where.line = entry.first.Mark().line + 1;
            if (value.Find(field.key))
                field.Fail(fmt::format("'{}' is given twice", field.key));
            value.parts.push_back(std::move(field));
        }
    }
    return value;
}

// JSON has no infinity or NaN, so such words do not count as numbers and remain texts.
std::optional<double> FiniteNumber(std::string_view text) {
    const auto number = ParseNumber<double>(text);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

bool IsBool(const Value& value) {
    return value.kind == Kind::Plain && (value.text == "true" || value.text == "false");
}

[[noreturn]] void FailShape(const Value& value, std::string_view shape) {
    const std::string subject = value.key.empty() ? "this" : fmt::format("'{}'", value.key);
    const std::string actual = value.IsScalar() ? fmt::format(", not '{}'", value.text) : "";
    value.Fail(fmt::format("{} must be {}{}", subject, shape, actual));
}

nlohmann::ordered_json ScalarToJson(const Value& value) {
    if (value.IsString())
        return value.text;
    if (IsBool(value))
        return value.AsBool();
    // IsString has already taken every scalar that is neither boolean nor finite number, so this
    // cannot fail.
    const double number = value.AsNumber();
    // Whole numbers are written without a fraction. Below the limit a double holds them exactly
    // and the cast cannot overflow.
    if (number == std::trunc(number) && std::abs(number) < 1e15)
        return static_cast<int64_t>(number);
    return number;
}

nlohmann::ordered_json TreeToJson(const Value& value) {
    nlohmann::ordered_json json;
    if (value.IsScalar()) {
        json = ScalarToJson(value);
    } else if (value.kind == Kind::List) {
        // Assigning the empty array first makes an empty list come out as [] and not as null; the
        // same goes for maps below. A null value matches no branch and stays null.
        json = nlohmann::ordered_json::array();
        for (const Value& item : value.parts)
            json.push_back(TreeToJson(item));
    } else if (value.kind == Kind::Map) {
        json = nlohmann::ordered_json::object();
        for (const Value& field : value.parts)
            json[field.key] = TreeToJson(field);
    }
    return json;
}

} // namespace

Value Value::Parse(const SourceFile& file) {
    try {
        return FromYaml(YAML::Load(file.text), file.path);
    } catch (const YAML::Exception& error) {
        throw SourceError({file.path, error.mark.line + 1}, error.msg);
    }
}

Value Value::String(std::string text, Location where) {
    return {Kind::String, std::move(where), std::move(text)};
}

Value Value::Number(double number, Location where) {
    // The number is kept as the shortest text that reads back as the same value, so it passes
    // through the same checks as one from a file.
    return {Kind::Plain, std::move(where), fmt::format("{}", number)};
}

Value Value::Numbers(std::initializer_list<double> numbers) {
    Value list = List();
    for (const double number : numbers)
        list.parts.push_back(Number(number));
    return list;
}

Value Value::List(std::vector<Value> items) {
    return {.kind = Kind::List, .parts = std::move(items)};
}

Value Value::Map() {
    return {.kind = Kind::Map};
}

bool Value::IsString() const {
    // Unquoted text is a string unless it reads as a boolean or a finite number.
    return kind == Kind::String || (kind == Kind::Plain && !IsBool(*this) && !FiniteNumber(text));
}

const std::string& Value::Text() const {
    if (!IsScalar())
        FailShape(*this, "a name or a text");
    return text;
}

double Value::AsNumber() const {
    const auto number = kind == Kind::Plain ? FiniteNumber(text) : std::nullopt;
    if (!number)
        FailShape(*this, "a number");
    return *number;
}

bool Value::AsBool() const {
    if (!IsBool(*this))
        FailShape(*this, "true or false");
    return text == "true";
}

std::span<const Value> Value::Items() const {
    if (kind != Kind::List && kind != Kind::Null)
        FailShape(*this, "a list");
    return parts;
}

std::span<Value> Value::Items() {
    // The cast picks the const overload, which does the check; without it this would call itself
    // forever.
    std::as_const(*this).Items();
    return parts;
}

std::span<const Value> Value::Fields() const {
    if (kind != Kind::Map && kind != Kind::Null)
        FailShape(*this, "a map");
    return parts;
}

std::span<Value> Value::Fields() {
    std::as_const(*this).Fields();
    return parts;
}

const Value& Value::operator[](std::string_view name) const {
    // All absent fields share this null, so lookups can be chained without a test at each step.
    static const Value Missing;
    const Value* field = Find(name);
    return field ? *field : Missing;
}

// The pointer leads into `parts`, so adding a field with Set may invalidate it.
const Value* Value::Find(std::string_view name) const {
    for (const Value& field : Fields()) {
        if (field.key == name)
            return &field;
    }
    return nullptr;
}

Value* Value::Find(std::string_view name) {
    return const_cast<Value*>(std::as_const(*this).Find(name));
}

const Value& Value::Require(std::string_view name) const {
    const Value& field = (*this)[name];
    // The failure is raised on the owner, since the shared null has no place in a file.
    if (!field)
        Fail(fmt::format("'{}' is missing", name));
    return field;
}

void Value::Set(std::string name, Value value) {
    // Find comes before the change of kind because it rejects a list or scalar. An existing field
    // keeps its position, and a new one goes to the end, which fixes the order in the JSON.
    Value* existing = Find(name);
    kind = Kind::Map;
    value.key = std::move(name);
    (existing ? *existing : parts.emplace_back()) = std::move(value);
}

void Value::Rewrite(std::string newText) {
    // The key and the place stay as they were. As a string, a new text made of digits is not taken
    // for a number.
    kind = Kind::String;
    text = std::move(newText);
}

void Value::ExpectPair() const {
    if (kind != Kind::List || parts.size() != 2)
        FailShape(*this, "[x, y]");
    // AsNumber is called only for the error it throws.
    for (const Value& coordinate : parts)
        coordinate.AsNumber();
}

void Value::ExpectColor() const {
    // The sizes are the '#' plus six or eight digits, and the search starts behind the '#'.
    // "#ff8000" passes, "#fff" does not.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        FailShape(*this, "\"#RRGGBB\" or \"#RRGGBBAA\"");
}

void Value::ExpectOnlyKeys(std::initializer_list<std::string_view> allowed) const {
    for (const Value& field : Fields()) {
        if (std::ranges::find(allowed, field.key) == allowed.end())
            field.Fail(fmt::format("unknown key '{}'", field.key));
    }
}

void Value::Fail(const std::string& reason) const {
    throw SourceError(where, reason);
}

std::string Value::ToJson() const {
    return TreeToJson(*this).dump() + '\n';
}

} // namespace Orbek::Bake
