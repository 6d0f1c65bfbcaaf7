/*
 * Turns valid sample input into slightly broken input for tests of parsers, either by bytes or,
 * for JSON, by whole values. Both ways make one to three edits, each on the result of the one
 * before, and draw their choices from one generator with a fixed seed. A mutant thus depends on
 * the draws made earlier on the same object, so adding, dropping or reordering a draw can change
 * all later mutants.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>
#include <string>

namespace Orbek {

/// Damages good input in the ways that trip readers up. Every run makes the same mutants.
class Mutator {
public:
    /// ORBEK_FUZZ_FACTOR=100 in the environment makes a test a hundred times as thorough.
    static int Rounds(int usual) {
        const char* factor = std::getenv("ORBEK_FUZZ_FACTOR");
        return usual * (factor ? std::atoi(factor) : 1);
    }

    std::string Mutate(std::string bytes) {
        for (std::size_t edits = 1 + Below(3); edits > 0; --edits)
            Edit(bytes);
        return bytes;
    }

    /// Puts odd values in the place of a few of a JSON text's own. Most such mutants still parse, and so get further.
    std::string MutateValues(std::string json) {
        for (std::size_t edits = 1 + Below(3); edits > 0; --edits) {
            // Takes the first colon from a random place on; with none, both searches give npos and
            // this edit does nothing. A comma or closing brace next means a plain value: in
            // {"a":12} the colon is at 4 and the brace at 7, so the two characters from 5 are
            // replaced. An opening bracket or brace means a container, which stays.
            const std::size_t colon = json.find(':', Below(json.size()));
            const std::size_t end = json.find_first_of(",{}[]", colon);
            if (end != json.npos && (json[end] == ',' || json[end] == '}'))
                json.replace(colon + 1, end - colon - 1, OddValue());
        }
        return json;
    }

    /// Either of the two.
    std::string MutateJson(const std::string& json) { return Below(2) == 0 ? Mutate(json) : MutateValues(json); }

private:
    // The remainder of the raw engine output is the same with each standard library, which
    // std::uniform_int_distribution does not promise. The zero case keeps empty input from
    // dividing by zero.
    std::size_t Below(std::size_t limit) { return limit == 0 ? 0 : random() % limit; }

    std::string OddValue() {
        static constexpr std::array Values{"null",
                                           "true",
                                           "0",
                                           "-1",
                                           "0.5",
                                           "31",
                                           "2147483647",
                                           "-2147483648",
                                           "2147483648",
                                           "18446744073709551615",
                                           "1e38",
                                           "-1e300",
                                           "1e999",
                                           "[]",
                                           "{}",
                                           R"("")",
                                           R"("\u0000")",
                                           R"("\ud800")",
                                           R"("{0:2000000000}")",
                                           R"("{9}{")",
                                           R"("<color=#12><link=</color>")",
                                           R"("9999-12-31T23:59:59")",
                                           R"("0000-00-00T00:00:00")"};
        constexpr std::size_t Many = 20'000;
        // Two draws in 40 give a huge value: arrays nested 20,000 deep, or a string of 20,000
        // digits.
        switch (Below(40)) {
        case 0:
            return std::string(Many, '[') + std::string(Many, ']');
        case 1:
            return '"' + std::string(Many, '9') + '"';
        default:
            return Values[Below(Values.size())];
        }
    }

    void Edit(std::string& bytes) {
        // The largest and a negative count, first 7-bit encoded and then plain.
        static constexpr std::array Counts{"\xFF\xFF\xFF\xFF\x07", "\xFF\xFF\xFF\xFF\x0F", "\xFF\xFF\xFF\x7F",
                                           "\xFF\xFF\xFF\xFF"};
        // Less than the size, or 0 for empty bytes, so no string call below throws for its
        // position. A length that runs past the end is cut short.
        const std::size_t at = Below(bytes.size());
        const std::size_t length = 1 + Below(16);
        const std::string_view count = Counts[Below(Counts.size())];
        switch (Below(8)) {
        case 0:
            bytes.resize(at);
            break;
        case 1:
            bytes.erase(at, length);
            break;
        case 2:
            bytes.insert(at, bytes.substr(Below(bytes.size()), length));
            break;
        case 3:
            bytes.insert(at, OddValue());
            break;
        case 4:
            bytes.replace(at, count.size(), count);
            break;
        default:
            // Cases 5 to 7 all land here. On empty bytes this adds one byte.
            bytes.replace(at, 1, 1, static_cast<char>(random()));
        }
    }

    std::mt19937 random{1};
};

} // namespace Orbek
