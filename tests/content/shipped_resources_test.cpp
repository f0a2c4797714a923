#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "battle/skills/skill_reader.h"
#include "content/content.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/scene/templates.h"
#include "engine/storage/resources.h"
#include "game_data/config/config_chapter.h"
#include "game_data/config/config_chapter_wave.h"
#include "game_data/config/config_enemy.h"
#include "game_data/config/config_hero.h"
#include "game_data/config/config_table.h"
#include "game_data/config/game_config_manager.h"
#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;
using Tables = game::GameConfigManager;

const fs::path Assets = ASSETS_FOLDER;
const fs::path Sources = Assets.parent_path() / "src";

/// The source files without their line comments, which name resources only to explain them.
const std::map<std::string, std::string>& SourceCode() {
    static const std::map<std::string, std::string> code = [] {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(Sources)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path());
            std::string& text = files[fs::relative(entry.path(), Sources).string()];
            for (std::string line; std::getline(in, line);) {
                text += line.substr(0, line.find("//")) + '\n';
            }
        }
        return files;
    }();
    return code;
}

/// The first capture of `pattern` in every source file, with the file that holds it.
std::map<std::string, std::string> FindInSources(const std::regex& pattern) {
    std::map<std::string, std::string> found;
    for (const auto& [file, code] : SourceCode()) {
        for (std::sregex_iterator it(code.begin(), code.end(), pattern), end; it != end; ++it) {
            found.emplace((*it)[1], file);
        }
    }
    return found;
}

/// A file of the assets folder, named as a resource is, with one of these extensions. The copies
/// that the build makes are not asked: an asset removed from here must be missed.
bool ShipsAsset(const std::string& path, std::initializer_list<const char*> extensions) {
    for (const char* extension : extensions) {
        if (fs::exists(Assets / (path + extension))) return true;
    }
    return false;
}

/// The templates register themselves as the game does, and the tables are the shipped ones.
class ShippedResources : public test::EngineTest {
protected:
    ShippedResources() {
        game::RegisterContent();
        Tables::LoadAllConfigLocal();
    }
    ~ShippedResources() override { engine::detail::ForgetTemplates(); }

    /// Builds the template, which loads every model, sprite and template that it is made of.
    void ExpectTemplate(const std::string& path, const std::string& askedBy) {
        SCOPED_TRACE(path + ", asked for by " + askedBy);
        ASSERT_TRUE(engine::HasTemplate(path));
        try {
            EXPECT_TRUE(engine::LoadTemplate(path));
        } catch (const engine::ResourceError& error) {
            ADD_FAILURE() << error.what();
        }
        EXPECT_EQ(TakeFailures(), 0);
    }

    void ExpectSprite(const std::string& name, const std::string& askedBy) {
        EXPECT_TRUE(engine::FindSprite(name)) << name << ", asked for by " << askedBy;
    }
};

TEST_F(ShippedResources, EveryTemplateBuildsFromModelsAndPicturesThatShip) {
    const std::vector<std::string> paths = engine::TemplatePaths();
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) ExpectTemplate(path, "its registration");

    // Templates read the build's copies; these are the models that those copies come from.
    const std::regex modelPath(R"re("(Models/[A-Za-z]+/[a-z_0-9]+|Models/[a-z_0-9]+)")re");
    for (const auto& [model, file] : FindInSources(modelPath)) {
        if (engine::HasTemplate(model)) continue;
        EXPECT_TRUE(ShipsAsset(model, {".model"})) << model << ", asked for by " << file;
    }
}

TEST_F(ShippedResources, EveryResourceThatTheCodeNamesExists) {
    // Whole names in calls that look resources up: FindSprite("fx_glow"), LoadTemplate("...").
    const std::regex sprite(
        R"re(\b(?:FindSprite|LoadSprite|WholeSprite|GetIconCommon)\("([^"{<]+)"[,)])re");
    const auto sprites = FindInSources(sprite);
    EXPECT_GT(sprites.size(), 10u);
    for (const auto& [name, file] : sprites) ExpectSprite(name, file);
    for (const auto& [name, file] : FindInSources(std::regex(R"re("(fx_[a-z_0-9]+)")re"))) {
        ExpectSprite(name, file);
    }

    const std::regex templatePath(
        R"re("((?:Effects|Weapons|Specials|Units|Overlays|Board)/[A-Za-z_0-9]+)")re");
    const auto templates = FindInSources(templatePath);
    EXPECT_GT(templates.size(), 30u);
    for (const auto& [path, file] : templates) ExpectTemplate(path, file);

    // Clips are named by constants; those that the code plays must ship.
    std::map<std::string, std::string> clipNames;
    const std::string& header = SourceCode().at("game_data/constants/game_sounds.h");
    const std::regex constant(R"re((\w+) = "([^"]+)")re");
    for (std::sregex_iterator it(header.begin(), header.end(), constant), end; it != end; ++it) {
        clipNames[(*it)[1]] = (*it)[2];
    }
    for (const auto& [folder, library] :
         {std::pair("Sounds/SFXs/", "GameSFX"), std::pair("Sounds/Musics/", "GameMusicLibrary")}) {
        const auto used = FindInSources(std::regex(std::string(library) + R"re(::(\w+))re"));
        EXPECT_FALSE(used.empty()) << library;
        for (const auto& [name, file] : used) {
            SCOPED_TRACE(name + ", played by " + file);
            ASSERT_TRUE(clipNames.contains(name));
            const std::string path = folder + clipNames[name];
            EXPECT_TRUE(engine::LoadAudioClip(path));
            EXPECT_TRUE(ShipsAsset(path, {".sound", ".wav", ".ogg"}));
        }
    }
    EXPECT_EQ(TakeFailures(), 0);
}

TEST_F(ShippedResources, EveryResourceThatATableNamesExists) {
    for (const auto& row : Tables::ConfigHero().Records()) {
        const std::string turret = row.prefab + "_lv" + std::to_string(row.tier);
        ExpectTemplate("Models/Turret/" + turret, "ConfigHero");
        ExpectSprite(row.avatar, "ConfigHero");
        ExpectSprite(turret, "ConfigHero");
    }
    // The layout scene's units have portraits and no models.
    game::ConfigHero units;
    units.LoadFromTextAsset("Workshop", engine::RequireResourceText("Configs/Workshop/ConfigHero"));
    EXPECT_FALSE(units.Records().empty());
    for (const auto& row : units.Records()) ExpectSprite(row.avatar, "Configs/Workshop/ConfigHero");

    // Every zombie but these has a skill of its own; the Foreman's slam is his weapon.
    const std::set<std::string> withoutSkills = {"zombie_walker", "zombie_rat", "zombie_boss"};
    for (const auto& row : Tables::ConfigEnemy().Records()) {
        SCOPED_TRACE(row.prefab);
        ExpectTemplate("Models/Zombie/" + row.prefab, "ConfigEnemy");
        ExpectSprite(row.avatar, "ConfigEnemy");
        const std::string skill = "Ability/Zombie/" + row.prefab;
        EXPECT_EQ(ShipsAsset(skill, {".skill"}), !withoutSkills.contains(row.prefab));
        if (engine::FindResource(skill)) {
            EXPECT_TRUE(game::LoadSkill(skill));
        }
    }
    for (const auto& row : Tables::ConfigChapterWave().Records()) {
        for (const auto& spawn : row.Enemies.value()) {
            ExpectTemplate("Models/Zombie/" + spawn.unit, "ConfigChapterWave");
        }
    }
    for (const auto& row : Tables::ConfigChapter().Records()) {
        SCOPED_TRACE(row.chapter);
        ExpectTemplate("Models/map/map_" + std::to_string(row.chapter), "ConfigChapter");
        const std::string map = "Models/Maps/" + row.battleBackground;
        EXPECT_TRUE(ShipsAsset(map, {".model"}) && ShipsAsset(map + "_island", {".model"}));
    }
    EXPECT_EQ(TakeFailures(), 0);
}

}  // namespace
