#pragma once

#include "bake/SourceTree.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Orbek::Bake {

/// A tree of data in which every part remembers where it was written. It is read from YAML, reworked, and written as
/// JSON. Asking for a shape that a value does not have throws a `SourceError` at its line.
struct Value {
    /// A `Plain` scalar is a number or a boolean if it reads as one; a `String` never is.
    enum class Kind { Null, Plain, String, List, Map };

    Kind kind = Kind::Null;
    Location where = {};
    std::string text = {};
    /// The name of this value in the map that holds it.
    std::string key = {};
    /// A list's items or a map's fields, in file order.
    std::vector<Value> parts = {};

    static Value Parse(const SourceFile& file);
    static Value String(std::string text, Location where = {});
    static Value Number(double number, Location where = {});
    static Value Numbers(std::initializer_list<double> numbers);
    static Value List(std::vector<Value> items = {});
    static Value Map();

    explicit operator bool() const { return kind != Kind::Null; }
    bool IsScalar() const { return kind == Kind::Plain || kind == Kind::String; }
    /// A scalar that is neither a number nor a boolean.
    bool IsString() const;

    const std::string& Text() const;
    double AsNumber() const;
    bool AsBool() const;
    /// Null counts as an empty list or map.
    std::span<const Value> Items() const;
    std::span<Value> Items();
    std::span<const Value> Fields() const;
    std::span<Value> Fields();

    /// A map's field; null when it has none of that name.
    const Value& operator[](std::string_view name) const;
    Value* Find(std::string_view name);
    const Value* Find(std::string_view name) const;
    const Value& Require(std::string_view name) const;
    /// Replaces the field in its place, or adds it at the end.
    void Set(std::string name, Value value);
    /// Turns this value into a string, keeping its key and place.
    void Rewrite(std::string newText);

    void ExpectPair() const;
    void ExpectColor() const;
    void ExpectOnlyKeys(std::initializer_list<std::string_view> allowed) const;
    [[noreturn]] void Fail(const std::string& reason) const;

    std::string ToJson() const;
};

} // namespace Orbek::Bake
