/*
 * Bakes short recipes in memory and checks either the error text or the resulting sound. `Bake`
 * parses and mixes a recipe, and `Strength` measures one frequency in a stretch of it, so pitch,
 * timing and timbre are tested without comparing waveforms.
 */
#include <gmock/gmock.h>

#include "sound/mixdown.h"

namespace sound {
namespace {

Samples Bake(const std::string& text) {
    return MixDown(ParseRecipe(text, "a.sound"))[0];
}

/// The amplitude of one frequency between two times.
double Strength(const Samples& samples, double hertz, double from, double to) {
    // Correlating with both cosine and sine makes the phase irrelevant. A tone of amplitude A over
    // n samples sums to about A * n / 2, hence the factor 2 / n at the end.
    double real = 0, imaginary = 0;
    for (std::size_t i = SampleCount(from); i < SampleCount(to); ++i) {
        real += samples.at(i) * std::cos(2 * M_PI * hertz * i / SampleRate);
        imaginary += samples.at(i) * std::sin(2 * M_PI * hertz * i / SampleRate);
    }
    return 2 * std::hypot(real, imaginary) / SampleCount(to - from);
}

TEST(SoundRecipe, ErrorsNameFileLineAndCause) {
    const std::pair<std::string, std::string> cases[] = {
        {"peak 1", "1: 1 is outside 0.01 to 0.95"},
        {"layer sine", "1: the recipe states no peak"},
        {"# comment\nlayer organ", "2: unknown wave \"organ\""},
        {"layer saw\n\npich 3", "3: unknown word \"pich\""},
        {"layer saw pitch nan", "1: nan is outside"},
        {"layer saw pitch 90 0.2:80 0.1:70", "1: the times of a curve must rise"},
        {"layer saw env 0 1", "1: expected a number, but the file ends"},
        {"layer noise steady", "1: a steady layer needs"},
        {"pattern p 1\nC4 H4 end", "2: \"H4\" is not a note"},
        {"pattern p 1\nC4 - . |\nend", "2: the bar does not add up"},
        {"section s 1\nplay tuba p", "2: unknown instrument \"tuba\""},
        {"instrument i layer saw pattern p 1 x x x end\nsection s 1 play i p",
         "2: the pattern does"},
    };
    for (const auto& [text, message] : cases) {
        const auto bake = [&recipe = text] { Bake(recipe); };
        EXPECT_THAT(bake,
                    testing::ThrowsMessage<RecipeError>(testing::StartsWith("a.sound:" + message)));
    }
    EXPECT_THROW(Bake("peak 0.5 layer sine gain 0"), RecipeError);
}

TEST(SoundRecipe, NotesSoundAtTheirPitchAndTime) {
    // At tempo 120 the bar lasts 2 s, so two sections give 4 s. Transposed by 12, A3 sounds at 440
    // Hz from 2 to 3 s, the rest follows, and the chord of 880 and 1108.7 Hz starts at 3.5 s. Its
    // two notes share the peak of 0.6, hence 0.3 each.
    const Samples song = Bake(
        "peak 0.6 tempo 120 instrument i layer sine env 0.01 0 1 0.01 "
        "pattern p 1 A3 - . A4+C#5 end section s 1 play i p transpose 12 song s s end looping");
    ASSERT_EQ(song.size(), SampleCount(4));
    EXPECT_NEAR(Strength(song, 440, 2.1, 2.9), 0.3, 0.02);
    EXPECT_LT(Strength(song, 440, 3.1, 3.4), 0.001);
    EXPECT_NEAR(Strength(song, 880, 3.6, 3.9), 0.3, 0.02);
    EXPECT_NEAR(Strength(song, 1108.7, 3.6, 3.9), 0.3, 0.02);
}

TEST(SoundRecipe, PlucksAreInTuneAndFormantsShapeAVoice) {
    const Samples string = Bake("peak 0.9 layer pluck pitch 880 env 0 1 0 0");
    // 872 Hz is only about 16 cents flat, so a slightly mistuned string fails.
    EXPECT_GT(Strength(string, 880, 0, 0.4), 3 * Strength(string, 872, 0, 0.4));
    const Samples voice = Bake("peak 0.9 loop 1 layer saw pitch 100 vowel a steady");
    // In a plain saw the harmonic at 300 Hz is stronger than the one at 700 Hz; the vowel must
    // reverse that.
    EXPECT_GT(Strength(voice, 700, 0, 1), 2 * Strength(voice, 300, 0, 1));
}

TEST(SoundRecipe, LoopsJoinWithoutAJumpOrAGap) {
    // The second layer starts at 0.4 s and outlasts the loop's end at 0.5 s, so its tail must wrap
    // round to the beginning.
    for (const std::string layer : {"steady", "at 0.4 env 0.01 0.6 0 0 reverb 0.3 2"}) {
        const Samples loop = Bake("peak 0.8 loop 0.5 layer sine pitch 100 " + layer);
        EXPECT_NEAR(loop.front(), loop.back(), 0.015) << layer;
        EXPECT_GT(Strength(loop, 100, 0, 0.02), 0.3) << layer;
    }
}

}  // namespace
}  // namespace sound
