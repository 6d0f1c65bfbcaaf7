/*
 * Resolves parameters in template values. Substitute replaces references by looking them up in a
 * scope, BindParameters builds the scope of a template or node, and RepeatScopes derives one scope
 * for each copy of a repeated node. Scopes are passed and returned as copies, so a change for one
 * node cannot leak into its neighbours.
 */
#include "bake/TemplateParameters.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace Orbek::Bake {

namespace {

bool IsIdentifier(std::string_view text) {
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text[0])) &&
           std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

const Value& Lookup(std::string_view name, const Value& scope, const Value& user) {
    const Value* parameter = scope.Find(name);
    if (!parameter)
        user.Fail(fmt::format("there is no parameter '{}'", name));
    return *parameter;
}

/// The result lies where its parameter was set, because that is the line to mend when it names nothing.
Value FillIn(const Value& text, const Value& scope) {
    // For "icon_${kind}" with kind "gold", open is 5 and close is 11, so the name is the 4
    // characters from 7 on. The text becomes "icon_gold" and the search resumes at 9, behind the
    // inserted text, which is therefore not expanded again. A null parameter makes the whole
    // result null.
    Value filled = text;
    for (size_t open = filled.text.find("${"); open != std::string::npos; open = filled.text.find("${", open)) {
        const size_t close = filled.text.find('}', open);
        if (close == std::string::npos)
            text.Fail("'${' is not closed");
        const Value& parameter = Lookup(filled.text.substr(open + 2, close - open - 2), scope, text);
        if (!parameter)
            return parameter;
        filled.Rewrite(filled.text.substr(0, open) + parameter.Text() + filled.text.substr(close + 1));
        filled.where = parameter.where;
        open += parameter.text.size();
    }
    return filled;
}

} // namespace

Value Substitute(const Value& value, const Value& scope) {
    Value result{value.kind, value.where};
    if (!value.IsScalar()) {
        for (const Value& part : value.parts)
            result.parts.push_back(Substitute(part, scope));
    } else if (value.text.starts_with('$') && IsIdentifier(value.text.substr(1))) {
        // "$name" keeps the parameter's kind, so a number stays a number, whereas "${name}" always
        // yields a string.
        result = Lookup(value.text.substr(1), scope, value);
    } else {
        result = FillIn(value, scope);
    }
    // A looked-up value carries the parameter's name as its key, so the field's own key is put
    // back.
    result.key = value.key;
    return result;
}

Value BindParameters(Value scope, const Value& declared, const Value& arguments) {
    for (const Value& argument : arguments.Fields()) {
        if (!declared.Find(argument.key))
            argument.Fail(fmt::format("the template has no parameter '{}'", argument.key));
    }
    for (const Value& parameter : declared.Fields()) {
        // A default can refer to parameters declared before it, as they are already in the scope.
        // An argument that is given as null still displaces the default.
        const Value* argument = arguments.Find(parameter.key);
        scope.Set(parameter.key, argument ? *argument : Substitute(parameter, scope));
    }
    return scope;
}

std::vector<Value> RepeatScopes(const Value& repeat, const Value& scope) {
    if (!repeat)
        return {scope};
    Value copies = Substitute(repeat, scope);
    if (copies.IsScalar()) {
        if (copies.AsNumber() < 0)
            copies.Fail("'repeat' cannot be negative");
        // A count of 3 becomes three null entries, which add nothing but `i`; a fraction is cut
        // off.
        copies = Value::List(std::vector<Value>(static_cast<size_t>(copies.AsNumber())));
    }

    std::vector<Value> scopes;
    for (const Value& copy : copies.Items()) {
        Value inner = scope;
        // `i` counts from zero and is set first, so an entry's own `i` wins.
        inner.Set("i", Value::Number(static_cast<double>(scopes.size()), repeat.where));
        for (const Value& parameter : copy.Fields())
            inner.Set(parameter.key, parameter);
        scopes.push_back(std::move(inner));
    }
    return scopes;
}

} // namespace Orbek::Bake
