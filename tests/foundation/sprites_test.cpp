/*
 * Looks up sprites through the service by icon name, reward, rank, table row and country code, and
 * compares them with what the engine loads directly. A failed look-up gives a null pointer, and
 * several kinds also record a failure and log the full name that was tried. The fixture's service
 * is the first in the scene, so it is the shared instance that a second one has to yield to.
 */
#include "engine/scene/world.h"
#include "foundation/sprites/sprite_resource_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

class SpriteServiceTest : public test::EngineTest {
protected:
    SpriteResourceManager& sprites = engine::CreateObject("Sprites").Add<SpriteResourceManager>();
};

TEST_F(SpriteServiceTest, OnlySomeLookUpsIgnoreCaseAndAMissingSpriteIsAFailure) {
    EXPECT_EQ(sprites.GetSprite("Icon_Gear"), engine::LoadSprite("icon_gear"));
    EXPECT_EQ(sprites.GetIconCommon(""), nullptr);
    EXPECT_EQ(TakeFailures(), 0);

    // These three look-ups each record one failure. GetIconCommon is given a name that GetSprite
    // found above, but it respects case.
    EXPECT_EQ(sprites.GetIconCommon("Icon_Gear"), nullptr);
    EXPECT_EQ(sprites.GetRewardsIcon("NoSuch"), nullptr);
    EXPECT_EQ(sprites.GetRankSprite(41), nullptr);
    EXPECT_EQ(TakeFailures(), 3);
    EXPECT_TRUE(Logged("icon_reward_NoSuch"));
    EXPECT_TRUE(Logged("Icon_ImageIcon_Medal_41"));
}

TEST_F(SpriteServiceTest, AMissingRowGetsThePlainBackground) {
    // Any type with an avatar member will do, as the look-up is a template.
    struct Row {
        std::string avatar;
    };
    const Row row{"ICON_GEAR"};
    EXPECT_EQ(sprites.GetHeroSprite(&row), engine::LoadSprite("icon_gear"));
    // A bare null pointer says nothing about the row type, so it has to be named here.
    EXPECT_EQ(sprites.GetHeroSprite<Row>(nullptr), engine::LoadSprite("bg_common"));
    EXPECT_TRUE(Logged("GetHeroSprite null config ne"));
}

TEST_F(SpriteServiceTest, OnlyACountryCodeGivesAFlag) {
    const engine::Sprite* flag = sprites.GetFlagSprite("FR");
    ASSERT_NE(flag, nullptr);
    EXPECT_NEAR(flag->size.x / flag->size.y, 4.0f / 3, 0.02f);
    EXPECT_EQ(sprites.GetFlagSprite("fr"), flag);
    // Besides unknown codes, the list has names with extensions, suffixes and path parts. None may
    // be used as part of a file path.
    for (const char* odd : {"", "qq", "..", "fr.svg", "_wales", "../Flags/fr", "/etc/passwd"}) {
        EXPECT_EQ(sprites.GetFlagSprite(odd), nullptr) << odd;
    }
}

TEST_F(SpriteServiceTest, EveryListedIconIsInTheAtlas) {
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(SpriteResourceManager::listSpritesName.empty());
    for (const std::string& name : SpriteResourceManager::listSpritesName) {
        EXPECT_NE(engine::FindSprite(name), nullptr) << name;
    }
}

TEST_F(SpriteServiceTest, ASecondServiceGivesWay) {
    engine::SceneObject& second = engine::CreateObject("Second");
    second.Add<SpriteResourceManager>();
    EXPECT_FALSE(second.Get<SpriteResourceManager>());
    EXPECT_TRUE(SpriteResourceManager::Instance() == &sprites);
}

}  // namespace
}  // namespace game
