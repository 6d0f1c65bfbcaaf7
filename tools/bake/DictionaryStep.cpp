/*
 * Bakes the text tables, one per language, into JSON dictionaries. All files are read first,
 * because each dictionary is then compared with every other one, and that is also why a single job
 * covers the whole folder. Line faults are recorded and reading goes on, so the comparisons run on
 * whatever entries could be read.
 */
#include "bake/Steps.h"
#include "bake/Value.h"
#include "core/text/TextFormat.h"
#include "core/text/TextId.h"

#include <fmt/core.h>
#include <glib.h>

#include <algorithm>

namespace Orbek::Bake {

namespace {

// Each text keeps the location of its line, which later checks use for their reports. The map
// sorts by key, so the order of lines in the source does not affect the output.
struct Dictionary {
    std::string path;
    std::string language;
    std::map<std::string, Value> texts;
};

std::string ExpandLineBreaks(std::string text) {
    // Turns a backslash followed by "n" into a real line break. The search can resume at the same
    // index, as the line break put there can not match again.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
        text.replace(at, 2, "\n");
    return text;
}

/// The numbers of the places such as {0} or {1:F2} in a text.
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> numbers;
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        // Stops at the first character after the digits: "{0} of {1:F2}" gives "0" and "1". A
        // brace without a digit behind it, or digits that run to the end of the text, add nothing.
        const size_t end = text.find_first_not_of("0123456789", open + 1);
        if (end != std::string::npos && end > open + 1)
            numbers.insert(text.substr(open + 1, end - open - 1));
    }
    return numbers;
}

Dictionary ReadDictionary(const SourceFile& file, Diagnostics& diagnostics) {
    Dictionary dictionary{file.path, file.Stem(), {}};
    for (const auto& [where, line] : file.Lines()) {
        const size_t tab = line.find('\t');
        // Refuses an empty key. The count also refuses a line without a tab, so the cuts at `tab`
        // below have a valid position. An empty text is allowed.
        if (tab == 0 || std::ranges::count(line, '\t') != 1) {
            diagnostics.Error(where, "a line must be a key, one tab and a text");
        } else if (!g_utf8_validate_len(line.data(), line.size(), nullptr)) {
            diagnostics.Error(where, "this is not UTF-8");
        } else {
            const Value text = Value::String(ExpandLineBreaks(std::string(line.substr(tab + 1))), where);
            // On a repeated key the first text stays, and the message names its line.
            const auto [entry, isNew] = dictionary.texts.emplace(line.substr(0, tab), text);
            if (!isNew)
                diagnostics.Error(where,
                                  fmt::format("'{}' is already on line {}", entry->first, entry->second.where.line));
            else if (const std::optional<std::string> fault = TextFormatFault(text.text))
                diagnostics.Error(where, fmt::format("'{}' can not be filled in: {}", entry->first, *fault));
        }
    }
    return dictionary;
}

// Looks one way only: `to` must have each key and placeholder of `from`, but may have more. The
// caller runs it in both directions.
void CheckTranslated(const Dictionary& from, const Dictionary& to, Diagnostics& diagnostics) {
    for (const auto& [key, text] : from.texts) {
        const auto translation = to.texts.find(key);
        // A missing key is reported where it does exist, since the other file has no line for it.
        if (translation == to.texts.end())
            diagnostics.Dangling(text.where, fmt::format("'{}' is missing in {}", key, to.language));
        else if (!std::ranges::includes(Placeholders(translation->second.text), Placeholders(text.text)))
            diagnostics.Error(translation->second.where,
                              fmt::format("'{}' lacks a placeholder that it has in {}", key, from.language));
    }
}

/// A text that the code sets and that is missing would show its key.
void CheckCodeTexts(const Dictionary& dictionary, Diagnostics& diagnostics) {
    for (const std::string_view key : CodeTextKeys)
        if (!dictionary.texts.contains(std::string(key)))
            diagnostics.Dangling({dictionary.path}, fmt::format("'{}' is missing, and the code sets it", key));
}

std::string ToJson(const Dictionary& dictionary) {
    // The result is a list with one record, which holds "language" and the texts under "dic".
    Value texts = Value::Map();
    for (const auto& [key, text] : dictionary.texts)
        texts.parts.emplace_back(text).key = key;
    Value record;
    record.Set("language", Value::String(dictionary.language));
    record.Set("dic", std::move(texts));
    return Value::List({record}).ToJson();
}

void BakeDictionaries(JobContext& context) {
    std::vector<Dictionary> dictionaries;
    for (const SourceFile* file : context.sources.List("texts/", ".tsv"))
        dictionaries.push_back(ReadDictionary(*file, context.diagnostics));
    for (const Dictionary& dictionary : dictionaries) {
        CheckCodeTexts(dictionary, context.diagnostics);
        for (const Dictionary& other : dictionaries) {
            // Compares addresses, to skip the dictionary itself. Three languages make six
            // comparisons.
            if (&other != &dictionary)
                CheckTranslated(dictionary, other, context.diagnostics);
        }
        context.outputs["Localization/" + dictionary.language + "/Dictionaries/Default.json"] = ToJson(dictionary);
    }
}

} // namespace

std::vector<Job> PlanDictionaries(const SourceTree&) {
    return {{.name = "texts/", .inputs = {"texts/"}, .checksReferences = true, .run = BakeDictionaries}};
}

} // namespace Orbek::Bake
