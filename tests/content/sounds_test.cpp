/*
 * Loads the listed effects and both music themes, and checks their length. Clips baked to 16-bit
 * samples are also read back from disk to check their level, the seam of those named for it, and
 * that no two of them sound alike. A clip with a .wav or .ogg in the assets folder counts as a
 * recording and leaves after the length check. Baked clips gather in `heard` as the test goes, so
 * each pair is compared once.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numeric>

#include "engine/audio/audio_clip.h"
#include "game_data/constants/game_sounds.h"
#include "support/engine_test.h"

namespace {

using namespace game::GameSFX;
using game::GameMusicLibrary::BATTLE_THEME;
using game::GameMusicLibrary::MENU;
using Samples = std::vector<double>;

// A name added here gets all the checks, including the comparison with the baked clips before it.
constexpr std::string_view PlayedEffects[] = {VICTORY,
                                              DEFEAT,
                                              BUTTON_CLICK,
                                              LEVEL_UP,
                                              EQUIP_GEAR,
                                              COLLECT_COIN,
                                              COLLECT_COIN_2,
                                              DRUM_ROLL,
                                              VICTORY_JINGLE,
                                              CREEP_ATTACK_HIT,
                                              ALERT_2,
                                              OPEN_METAL_DOOR,
                                              CLOSE_METAL_DOOR,
                                              NOT_ENOGH_MONEY,
                                              CLICK_CAMPAIGN,
                                              DEPLOY_PIECE,
                                              ZOMBIE_SOUND,
                                              ROCKET_LAUNCH,
                                              ROCKET_EXPLODE,
                                              MINE_SETUP,
                                              MINE_EXPLODE,
                                              PLANE_FLY,
                                              SFX_FLAMETHROWER_FIRE,
                                              SFX_LASER,
                                              SFX_GATLING,
                                              SFX_TESLA,
                                              FREEZE,
                                              ZOMBIE_BROKE,
                                              TURRET_HIT,
                                              GRENADE_THROW,
                                              SPEED_BUFF_HIT,
                                              POISON_SPLASH,
                                              WALL_LAND,
                                              CAR_ENGINE,
                                              FIRE_CRACKLE};

/// A baked clip, which is 16-bit mono or stereo, with full scale at 1.
struct BakedClip {
    // The first channel only, which serves for comparing clips and for the seam.
    Samples left;
    /// Of all channels.
    double peak = 0;
};

BakedClip ReadBaked(const engine::AudioClip& clip) {
    constexpr int ChannelsOffset = 22;
    constexpr int HeaderBytes = 44;
    std::ifstream file(clip.file, std::ios::binary);
    // One byte of the channel count is enough, as a baked clip has one or two channels.
    const int channels = file.seekg(ChannelsOffset).get();
    file.seekg(HeaderBytes);
    BakedClip baked;
    std::int16_t word = 0;
    // The loop ends at the first read that does not fill a whole sample, so `i` counts the
    // complete samples of all channels.
    for (int i = 0; file.read(reinterpret_cast<char*>(&word), sizeof word); ++i) {
        // Full scale is 32768, so 16384 becomes 0.5 and -32768 becomes exactly -1.
        const double sample = word / 32768.0;
        baked.peak = std::max(baked.peak, std::abs(sample));
        // Stereo samples alternate, so 0, 2, 4 and so on belong to the left channel; in mono every
        // sample does.
        if (i % channels == 0) {
            baked.left.push_back(sample);
        }
    }
    return baked;
}

bool IsRecording(const std::string& path) {
    const std::string stem = ASSETS_FOLDER "/" + path;
    return std::filesystem::exists(stem + ".wav") || std::filesystem::exists(stem + ".ogg");
}

/// The correlation of two openings: 1 for the same sound at any level.
double Likeness(const Samples& a, const Samples& b) {
    // The shorter clip sets the limit, since inner_product checks no end for its second range.
    const auto count = std::min<std::ptrdiff_t>({std::ssize(a), std::ssize(b), 20000});
    const auto dot = [count](const Samples& x, const Samples& y) {
        return std::inner_product(x.begin(), x.begin() + count, y.begin(), 0.0);
    };
    // Dividing by both energies cancels the level: if b is a at half volume, the product is 0.5E
    // and the root of E * 0.25E is 0.5E too, giving 1. The absolute value makes an inverted copy
    // count as the same sound.
    return std::abs(dot(a, b)) / std::sqrt(dot(a, a) * dot(b, b));
}

/// The step from the last sample to the first must be no larger than the steps that lead up to it.
void ExpectSmoothSeam(const Samples& samples) {
    double largestStep = 0;
    // Needs more than 500 samples, because the index is unsigned and the loop also reads the
    // sample before it.
    for (std::size_t i = samples.size() - 500; i < samples.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    }
    // Half as much again is allowed: if the largest of the last 500 steps is 0.02, the jump back
    // to the start may be 0.03.
    EXPECT_LE(std::abs(samples.front() - samples.back()), 1.5 * largestStep);
}

using SoundsTest = test::EngineTest;

TEST_F(SoundsTest, EveryPlayedClipIsItsOwnCleanSound) {
    std::vector<std::pair<std::string_view, Samples>> heard;
    // A failed ASSERT leaves only this lambda, so one bad clip does not stop the checks of the
    // others.
    const auto check = [&](std::string_view name, bool isTheme) {
        SCOPED_TRACE(name);
        const std::string path = (isTheme ? "Sounds/Musics/" : "Sounds/SFXs/") + std::string(name);
        const engine::AudioClip* clip = engine::LoadAudioClip(path);
        ASSERT_NE(clip, nullptr);
        ASSERT_GE(clip->seconds, isTheme ? 45 : 0.05);
        if (IsRecording(path)) {
            return;
        }
        BakedClip baked = ReadBaked(*clip);
        ASSERT_GT(baked.peak, 0.1);
        EXPECT_LT(baked.peak, 0.96);
        if (isTheme || name == SFX_LASER || name == SFX_FLAMETHROWER_FIRE) {
            ExpectSmoothSeam(baked.left);
        }
        for (const auto& [other, samples] : heard) {
            EXPECT_LT(Likeness(baked.left, samples), 0.8) << "sounds like " << other;
        }
        // This must stay last, since the move empties the samples that the checks above read.
        heard.emplace_back(name, std::move(baked.left));
    };
    for (const std::string_view effect : PlayedEffects) {
        check(effect, false);
    }
    check(MENU, true);
    check(BATTLE_THEME, true);
}

}  // namespace
