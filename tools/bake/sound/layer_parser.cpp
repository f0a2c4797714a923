/*
 * Turns the words after `layer` into one `Layer`. The wave comes first; then a table maps each
 * setting's name to a function that takes its own arguments from the shared `Words` and writes
 * them into the layer. Because all of them advance the same `Words`, every function must take
 * exactly the words that belong to it, or the next lookup starts in the wrong place. The first
 * word that is not in the table ends the layer and is left for the caller.
 */
#include "layer_parser.h"

#include <array>
#include <map>

#include <fmt/core.h>

namespace sound {
namespace {

constexpr Range Seconds{0, 30};
constexpr Range Hertz{10, 20000};
constexpr Range Share{0, 1};

/// A first value, then any number of `time:value`.
template <class ToValue>
Curve ParsePoints(Words& words, ToValue toValue) {
    // The bare first value becomes a curve with a single point at time 0, so the first
    // `time:value` must come later than 0.
    Curve curve = toValue(words.Take("a value"));
    while (words.Peek().find(':') != std::string_view::npos) {
        const std::string_view point = words.Take("a point");
        const std::size_t colon = point.find(':');
        const double time = words.ToNumber(point.substr(0, colon), Seconds);
        // Equal times are refused too, since a segment's duration is a divisor when the curve is
        // read.
        if (time <= curve.points.back().time) words.Fail("the times of a curve must rise");
        curve.points.push_back({time, toValue(point.substr(colon + 1))});
    }
    return curve;
}

Curve ParseCurve(Words& words, Range range) {
    return ParsePoints(words, [&](std::string_view text) { return words.ToNumber(text, range); });
}

Filter ParseFilter(Words& words, Pass pass) {
    Filter filter{pass, ParseCurve(words, Hertz)};
    // Without `q` the filter keeps the default of its type.
    if (words.Accept("q")) filter.q = words.Number({0.1, 50});
    return filter;
}

/// The three lowest resonances of a man's mouth, for each vowel.
std::vector<Filter> ParseVowels(Words& words) {
    // The order of the letters is the order of the columns in `Formants`.
    constexpr std::string_view Vowels = "aeiou";
    constexpr std::array<std::array<double, 5>, 3> Formants{
        {{730, 530, 270, 500, 300}, {1090, 1840, 2290, 840, 720}, {2440, 2480, 3010, 2410, 2240}}};
    // The values of this curve are column numbers, not frequencies; they serve only until the loop
    // below replaces them.
    const Curve vowels = ParsePoints(words, [&](std::string_view text) {
        if (text.size() != 1 || Vowels.find(text) == std::string_view::npos) {
            words.Fail(fmt::format("\"{}\" is not a vowel", text));
        }
        return static_cast<double>(Vowels.find(text));
    });
    std::vector<Filter> filters;
    for (const auto& formant : Formants) {
        Curve cutoff = vowels;
        // For `a 0.2:o` the columns are 0 and 3, so the lowest resonance moves from 730 to 500 Hz,
        // the next from 1090 to 840.
        for (auto& point : cutoff.points) point.value = formant[static_cast<int>(point.value)];
        filters.push_back({Pass::Band, cutoff, 7});
    }
    return filters;
}

Wave ParseWave(Words& words) {
    static const std::map<std::string_view, Wave> waves{
        {"sine", Wave::Sine},     {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
        {"square", Wave::Square}, {"noise", Wave::Noise},       {"pluck", Wave::Pluck}};
    const std::string_view name = words.Take("a wave");
    if (!waves.contains(name)) words.Fail(fmt::format("unknown wave \"{}\"", name));
    return waves.at(name);
}

using Setting = void (*)(Words&, Layer&);
// clang-format off
const std::map<std::string_view, Setting> settings{
    {"pitch", [](Words& w, Layer& l) { l.pitch = ParseCurve(w, Hertz); }},
    {"ratio", [](Words& w, Layer& l) { l.ratio = ParseCurve(w, {0.01, 64}); }},
    {"gain", [](Words& w, Layer& l) { l.gain = ParseCurve(w, {0, 100}); }},
    {"width", [](Words& w, Layer& l) { l.width = ParseCurve(w, {0.02, 0.98}); }},
    {"env", [](Words& w, Layer& l) {
         // A braced list is evaluated from left to right, which ties the words to attack, decay,
         // sustain and release in that order.
         l.envelope = {w.Number(Seconds), w.Number(Seconds), w.Number(Share), w.Number(Seconds)};
     }},
    {"hold", [](Words& w, Layer& l) { l.hold = w.Number(Seconds); }},
    {"steady", [](Words&, Layer& l) { l.steady = true; }},
    {"at", [](Words& w, Layer& l) { l.start = w.Number(Seconds); }},
    {"repeat", [](Words& w, Layer& l) {
         // The count must be read before the interval, as separate statements ensure.
         l.repeats = w.Count({1, 100});
         l.repeatInterval = w.Number({0.001, 2});
     }},
    {"unison", [](Words& w, Layer& l) {
         l.unison = w.Count({2, 8});
         l.unisonCents = w.Number({0, 1200});
     }},
    {"fm", [](Words& w, Layer& l) {
         l.fmRatio = w.Number({0.01, 64});
         l.fmIndex = ParseCurve(w, {0, 50});
     }},
    {"vibrato", [](Words& w, Layer& l) { l.vibrato = {w.Number({0, 200}), ParseCurve(w, {0, 24})}; }},
    {"tremolo", [](Words& w, Layer& l) { l.tremolo = {w.Number({0, 200}), ParseCurve(w, Share)}; }},
    {"drive", [](Words& w, Layer& l) { l.drive = w.Number({0, 100}); }},
    {"vowel", [](Words& w, Layer& l) { l.formants = ParseVowels(w); }},
    {"lowpass", [](Words& w, Layer& l) { l.filters.push_back(ParseFilter(w, Pass::Low)); }},
    {"highpass", [](Words& w, Layer& l) { l.filters.push_back(ParseFilter(w, Pass::High)); }},
    {"bandpass", [](Words& w, Layer& l) { l.filters.push_back(ParseFilter(w, Pass::Band)); }},
    {"pan", [](Words& w, Layer& l) { l.pan = w.Number({-1, 1}); }},
};
// clang-format on

}  // namespace

// Settings may come in any order. A repeated one replaces its earlier value, except the three
// filters, which append and so are applied in the order written.
Layer ParseLayer(Words& words) {
    Layer layer{ParseWave(words)};
    while (settings.contains(words.Peek())) settings.at(words.Take("a setting"))(words, layer);
    return layer;
}

}  // namespace sound
