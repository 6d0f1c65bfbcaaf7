#include "bake/Catalogue.h"
#include "bake/Steps.h"
#include "bake/Value.h"
#include "bake/Workbench.h"

#include <fmt/core.h>

#include <cstdio>
#include <sstream>

namespace Orbek::Bake {

namespace {

/// -R seeds the noise and the Ogg serial number, so one recipe always gives the same bytes.
constexpr std::string_view Sox = "sox -R -V1";
constexpr std::string_view SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int SampleRate = 44100;
constexpr double DefaultPeak = -6;

/// A line's first word and the rest.
struct Directive {
    explicit Directive(const SourceLine& line) : where(line.where) {
        std::istringstream words{std::string(line.text)};
        std::getline(words >> name >> std::ws, argument);
    }

    double Number() const { return Value{Value::Kind::Plain, where, argument, name}.AsNumber(); }

    Location where;
    std::string name;
    std::string argument;
};

std::string Encode(const Workbench& bench, const std::string& wave, double peak, const SourceFile& file) {
    bench.Run(fmt::format("{} {} -C 5 --comment '' sound.ogg gain -n {}", Sox, wave, peak), {file.path});
    return ReadFile(bench / "sound.ogg");
}

/// Makes a sound that is played once mono, so that it pans, cuts off its inaudible tail and rounds both its edges.
std::string EncodeEffect(const Workbench& bench, const std::string& wave, double peak, const SourceFile& file) {
    constexpr std::string_view Finish =
        "remix - highpass 30 gain -n -1 reverse silence 1 1s -48d fade h 0.01 reverse fade h 0.002";
    bench.Run(fmt::format("{} {} effect.wav {}", Sox, wave, Finish), {file.path});
    return Encode(bench, "effect.wav", peak, file);
}

/// Each `layer` is a chain of SoX effects that starts from silence; `mix` is applied to their sum.
std::string RenderRecipe(const SourceFile& file, Diagnostics& diagnostics) {
    const Workbench bench;
    // The layers are mixed quietly, beside a silent one because SoX will not mix fewer than two.
    std::string layers = fmt::format("-r {} -c 1 -v 0 silence.wav", SampleRate);
    bench.Run(fmt::format("{} -r {} -c 1 -n silence.wav trim 0 1s", Sox, SampleRate), {file.path});
    SourceLine mix{{file.path}, "mix"};
    double peak = DefaultPeak;
    bool hasLayer = false;
    for (const SourceLine& line : file.Lines()) {
        diagnostics.Guard([&] {
            const Directive directive(line);
            if (directive.name == "layer") {
                hasLayer = true;
                // Any other chain would read the endless silence until the disk is full.
                double seconds = 0;
                if (std::sscanf(directive.argument.c_str(), "synth %lf", &seconds) != 1 || seconds <= 0)
                    throw SourceError(line.where, "a layer starts with 'synth SECONDS'");
                const std::string wave = fmt::format("layer{}.wav", line.where.line);
                bench.Run(fmt::format("{} -r {} -c 1 -n {} {}", Sox, SampleRate, wave, directive.argument), line.where);
                layers += " -v 0.1 " + wave;
            } else if (directive.name == "mix") {
                mix = line;
            } else if (directive.name == "peak") {
                peak = directive.Number();
            } else {
                throw SourceError(line.where, fmt::format("'{}' is not layer, mix or peak", directive.name));
            }
        });
    }
    if (!hasLayer)
        diagnostics.Error({file.path}, "a recipe needs a layer");
    if (!diagnostics.Errors().empty())
        return {};

    bench.Run(fmt::format("{} -m {} mix.wav {}", Sox, layers, Directive(mix).argument), mix.where);
    return EncodeEffect(bench, "mix.wav", peak, file);
}

/// abc2midi exits happily from a faulty score, and calls a bar of the wrong length a mere warning.
void ReportScoreFaults(const std::string& printed, const SourceFile& file, Diagnostics& diagnostics) {
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        Location where{file.path};
        int reasonStart = 0;
        std::sscanf(line.c_str(), "%*s in line-char %d-%*d : %n", &where.line, &reasonStart);
        if (reasonStart > 0)
            diagnostics.Error(where, line.substr(reasonStart));
    }
}

/// Cuts the wave to length and lays what rings on past the end over the start, where the next round would hear it.
void FoldIntoLoop(const Workbench& bench, const Directive& loop) {
    const auto samples = static_cast<long>(loop.Number() * SampleRate + 0.5);
    bench.Run(fmt::format("{} score.wav body.wav pad 0 {}s trim 0 {}s", Sox, samples, samples), loop.where);
    bench.Run(fmt::format("{} score.wav tail.wav trim {}s", Sox, samples), loop.where);
    bench.Run(fmt::format("{} -m body.wav tail.wav loop.wav trim 0 {}s", Sox, samples), loop.where);
}

std::string RenderScore(const SourceFile& file, Diagnostics& diagnostics) {
    if (const size_t gap = file.text.find("\n\n", file.text.find("X:")); gap != std::string::npos)
        diagnostics.Error(file.LocationOf(gap + 1), "a blank line would end the tune here: write '%'");
    const Workbench bench;
    WriteFile(bench / "score.abc", file.text);
    ReportScoreFaults(bench.Run("abc2midi score.abc -o score.mid", {file.path}), file, diagnostics);
    if (!diagnostics.Errors().empty())
        return {};
    bench.Run(fmt::format("fluidsynth -niq -g 0.3 -r {} -O s32 -F score.wav {} score.mid", SampleRate, SoundFont),
              {file.path});

    double peak = DefaultPeak;
    std::optional<Directive> loop;
    for (const SourceLine& line : file.Lines()) {
        const Directive directive(line);
        if (directive.name == "%%peak")
            peak = directive.Number();
        else if (directive.name == "%%loop")
            loop = directive;
    }
    if (!loop)
        return EncodeEffect(bench, "score.wav", peak, file);
    FoldIntoLoop(bench, *loop);
    return Encode(bench, "loop.wav", peak, file);
}

void BakeSound(const SourceFile& file, JobContext& context) {
    const bool isScore = file.path.ends_with(".abc");
    if (!isScore && !file.path.ends_with(".sox"))
        throw SourceError({file.path}, "a sound is a .sox recipe or an .abc score");
    if (isScore && context.sources.Find("sounds/" + file.Stem() + ".sox"))
        throw SourceError({file.path}, "there is also a recipe of this name");
    context.outputs[SoundOutput(file.Stem())] = (isScore ? RenderScore : RenderRecipe)(file, context.diagnostics);
}

} // namespace

std::vector<Job> PlanSounds(const SourceTree& sources) {
    std::vector<Job> jobs;
    for (const SourceFile* file : sources.List("sounds/")) {
        jobs.push_back({.name = file->path,
                        .inputs = {"sounds/" + file->Stem() + '.'},
                        .run = [file](JobContext& context) { BakeSound(*file, context); }});
    }
    return jobs;
}

} // namespace Orbek::Bake
