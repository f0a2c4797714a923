/*
 * Drives the prefab and resource loaders with a small registered template and checks what reaches
 * the callbacks, where copies end up and what a path without a resource gives. The fixture
 * registers the template and places a shelf; the tests queue background loads, run frames until
 * the callbacks have fired, then compare the copies with the request. Loads made in the frame
 * return their copy directly and need no frames. The callbacks capture locals by reference, so a
 * test has to run the frames that deliver them before those locals go out of scope.
 */
#include "engine/storage/resources.h"
#include "engine/ui/label.h"
#include "foundation/modeling/zp_modeling.h"
#include "support/engine_test.h"
#include "support/process.h"

namespace game {
namespace {

using engine::Ref;
using engine::SceneObject;
namespace ZPModeling = ZP_Modeling::ZPModeling;

constexpr const char* Crate = "Models/Props/Crate";

/// A crate template with a lid, which counts how often it is built.
class ModelingTest : public test::EngineTest {
protected:
    ModelingTest() {
        // The builder runs when the template is built, not at registration, so the count stays 0
        // until a load is carried out.
        engine::RegisterTemplate(Crate, [this](SceneObject& root) {
            ++builds;
            root.AddChild("Lid");
        });
    }

    int builds = 0;
    // Stands away from the origin, so a copy at its parent's origin has world position (5, 0, 0)
    // and can be told from one left at the world origin.
    SceneObject& shelf = engine::CreateObject("Shelf", {5, 0, 0});
};

TEST_F(ModelingTest, BackgroundLoadsCompleteInALaterFrameWithWhatTheyFound) {
    std::vector<std::string> heard;
    ZPModeling::LoadAsync<SceneObject>(Crate, [&](const SceneObject* crate) {
        heard.push_back(crate ? "template " + crate->name : "no template");
    });
    ZPModeling::LoadAsync<SceneObject>("Models/Props/Missing", [&](const SceneObject* crate) {
        heard.push_back(crate ? "template" : "no template");
    });
    const auto text = ZPModeling::LoadAsync<std::string>("Text/icon", [&](const std::string* text) {
        heard.push_back(text && *text == engine::RequireResourceText("Text/icon") ? "text"
                                                                                  : "no text");
    });
    EXPECT_EQ(builds, 0);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(test::Eventually([&] {
        Frames();
        return text->IsDone();
    }));
    // The order counts too: the callbacks arrive in the order of the requests, and the failed load
    // takes its turn with a null pointer.
    EXPECT_THAT(heard, testing::ElementsAre("template Crate", "no template", "text"));
    EXPECT_EQ(text->Progress(), 1);

    // The load is already done, and no frame runs before the check, so the callback has to be
    // called inside AddCallBack.
    ZPModeling::AddCallBack(text,
                            [&](engine::ResourceLoad& done) { heard.push_back(done.Path()); });
    EXPECT_EQ(heard.back(), "Text/icon");
}

TEST_F(ModelingTest, BackgroundLoadsPlaceTheirCopiesAndHandThemOn) {
    Ref<SceneObject> copied;
    Ref<SceneObject> placed;
    int lids = 0;
    bool plain = false;
    ZPModeling::LoadAsyncObject(Crate, [&](Ref<SceneObject> copy) { copied = copy; });
    ZPModeling::LoadAsyncObject(
        Crate, [&](Ref<SceneObject> copy) { placed = copy; }, "Cargo", shelf);
    ZPModeling::LoadAsyncObject(Crate, engine::Euler({0, 90, 0}), "Spare", shelf);
    ZPModeling::LoadAsyncObject(Crate, [&] { plain = true; });
    // Here the caller supplies a middle step that gets the template and passes a value on through
    // done. The crate has one child, its lid, so lids becomes 1.
    ZPModeling::LoadAsyncObject<int>(
        Crate,
        [](engine::Template crate, std::function<void(int)> done) { done(crate->ChildCount()); },
        [&](int count) { lids = count; });
    Frames(2);
    ASSERT_TRUE(copied && placed);
    EXPECT_TRUE(copied->IsActive());
    EXPECT_FALSE(copied->Parent());
    EXPECT_EQ(placed->Parent(), &shelf);
    EXPECT_EQ(placed->tag, "Cargo");
    EXPECT_EQ(placed->Position(), engine::Vec3(5, 0, 0));
    // Cargo was requested first and is child 0 of the shelf, which leaves index 1 for the spare.
    EXPECT_EQ(shelf.Child(1).tag, "Spare");
    EXPECT_EQ(shelf.Child(1).LocalRotation(), engine::NoRotation);
    EXPECT_TRUE(plain);
    EXPECT_EQ(lids, 1);
    // Five loads of the same path share a single build of the template.
    EXPECT_EQ(builds, 1);
}

TEST_F(ModelingTest, LoadsInTheFramePlaceTheCopyAsAsked) {
    const Ref<SceneObject> crate =
        Modeling::LoadGameObject(Crate, engine::Vec3{2}, engine::Euler({0, 0, 45}), "Cargo", shelf);
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate->Parent(), &shelf);
    EXPECT_EQ(crate->LocalPosition(), engine::Vec3(0));
    EXPECT_EQ(crate->LocalScale(), engine::Vec3(2));
    EXPECT_EQ(crate->tag, "Cargo");

    // The template has no Label, so the load itself has to put one on the copy. The offset counts
    // from the shelf: (5, 0, 0) plus (0, 3, 0) gives (5, 3, 0).
    const Ref<engine::Label> label =
        ZPModeling::LoadObject<engine::Label>(Crate, engine::Vec3{1}, engine::NoRotation, {0, 3, 0},
                                              shelf, "Sign")
            ->Get<engine::Label>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->Position(), engine::Vec3(5, 3, 0));
    EXPECT_TRUE(Modeling::LoadObjectComponent<engine::Label>(Crate, engine::Vec3{1},
                                                             engine::NoRotation, {}, shelf, ""));

    EXPECT_FALSE(Modeling::LoadGameObject("Models/Props/Missing", engine::Vec3{1}, "", shelf));
    EXPECT_EQ(TakeFailures(), 1);
    EXPECT_FALSE(Modeling::LoadPrefab(engine::Template{}));
    EXPECT_TRUE(Logged("Cannot load prefab "));

    Modeling::GotoBeach(*crate);
    EXPECT_EQ(crate->Position(), engine::Vec3(-999));
    // Switched off first, so that the check below shows the reset also activates the object.
    crate->SetActive(false);
    Modeling::ResetTransfrom(*crate);
    EXPECT_EQ(crate->LocalPosition(), engine::Vec3(0));
    EXPECT_EQ(crate->LocalScale(), engine::Vec3(1));
    EXPECT_TRUE(crate->IsActive());
    EXPECT_EQ(Modeling::Instantiate<SceneObject>(*crate)->name, "Crate");
    EXPECT_EQ(*Modeling::LoadResource<std::string>("Text/icon", ".json"),
              engine::RequireResourceText("Text/icon"));
}

TEST_F(ModelingTest, ABackgroundPrefabLoadCallsBackWithItsCopy) {
    Ref<SceneObject> copy;
    // Kept apart from copy, so a callback with an empty reference can be told from no callback.
    bool called = false;
    Modeling::LoadAsyncPrefab(Crate, [&](Ref<SceneObject> made) {
        called = true;
        copy = made;
    });
    Frames();
    EXPECT_TRUE(called);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name, "Crate");
}

}  // namespace
}  // namespace game
