// Synthesises one recipe: bake_sound NAME.sound NAME.wav

#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "sound/mixdown.h"
#include "sound/wav.h"

namespace {

void Bake(const std::filesystem::path& source, const std::filesystem::path& target) {
    std::ifstream file(source);
    if (!file) throw std::runtime_error(fmt::format("{}: cannot be read", source.string()));
    std::ostringstream text;
    text << file.rdbuf();

    const sound::Recipe recipe = sound::ParseRecipe(text.str(), source);
    std::string wav;
    // `ParseRecipe` is handed the source's path; errors from mixing and encoding get it put in
    // front here.
    try {
        wav = sound::EncodeWav(sound::MixDown(recipe));
    } catch (const sound::RecipeError& error) {
        throw std::runtime_error(fmt::format("{}: {}", source.string(), error.what()));
    }
    // Binary mode keeps the bytes of the sound from being changed as line ends. The flush brings
    // out a failed write before the test. The target is opened only now, so a faulty recipe leaves
    // an earlier file as it was.
    if (!(std::ofstream(target, std::ios::binary) << wav << std::flush)) {
        throw std::runtime_error(fmt::format("{}: cannot be written", target.string()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 3) throw std::runtime_error("Usage: bake_sound NAME.sound NAME.wav");
        Bake(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
