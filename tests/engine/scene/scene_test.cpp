/*
 * Checks the life cycle of objects and components, cloning, parenting, scene loading and the fixed
 * step. Probe components write each callback into a diary kept per run, and tests take the diary
 * to compare the order of calls. Since taking it also empties it, each check covers only what
 * happened after the one before.
 */
#include "engine/reactive/event.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

struct Diary {
    std::vector<std::string> entries;
};

std::vector<std::string> TakeDiary() {
    return std::exchange(PerRun<Diary>().entries, {});
}

// Records each callback as the name, a dot and the event. The references and the Poked event give
// the clone test something to carry over or leave behind, and whenUpdated lets a test act in the
// middle of a frame.
class Probe : public Component {
public:
    Ref<Object> inner;
    std::vector<Ref<Probe>> others;
    Event<> Poked;
    std::function<void()> whenUpdated;

private:
    void Note(const char* what) { PerRun<Diary>().entries.push_back(Name() + "." + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override {
        Note("update");
        if (whenUpdated) whenUpdated();
    }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocusChanged(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnQuit() override { Note("quit"); }
};

using SceneTest = Testing::EngineTest;

TEST_F(SceneTest, CallbacksComeInOrderAndDestructionWaitsForTheFrameEnd) {
    const Ref<Object> object = Object::Build("a", nullptr, [](Object& a) {
        a.Add<Probe>();
        // Being disabled, b is created and destroyed but never enabled, started, updated or
        // disabled.
        a.AddChild("b").Add<Probe>().SetEnabled(false);
        // Callbacks are held back until the whole tree has been built.
        EXPECT_TRUE(TakeDiary().empty());
    });
    EXPECT_THAT(TakeDiary(), ElementsAre("a.create", "b.create", "a.enable"));

    // Only marks the object: it goes through one full frame, start and updates included, before it
    // is disabled and destroyed.
    object->Destroy();
    EXPECT_TRUE(object);
    RunFrames();
    EXPECT_THAT(TakeDiary(),
                ElementsAre("a.start", "a.fixed", "a.update", "a.late", "a.disable", "a.destroy", "b.destroy"));
    EXPECT_FALSE(object);
    EXPECT_THROW(object->Name(), std::logic_error);
}

TEST_F(SceneTest, AnInactiveAncestorHoldsBackCreationAndUpdates) {
    Object& parent = Object::Create("parent");
    parent.SetActive(false);
    Object& child = parent.AddChild("c");
    child.Add<Probe>();
    RunFrames();
    EXPECT_TRUE(child.IsActiveSelf());
    EXPECT_TRUE(TakeDiary().empty());

    // Leaving the inactive parent makes the child active, which brings the delayed create and
    // enable at once. Going back under it disables the child before a frame has run, so start
    // never comes.
    child.SetParent(nullptr);
    Runtime::Current().SetFocused(false);
    child.SetParent(&parent);
    RunFrames();
    EXPECT_THAT(TakeDiary(), ElementsAre("c.create", "c.enable", "c.blur", "c.disable"));
}

TEST_F(SceneTest, AnUpdateMayThrowOrDestroyWithoutHarmingTheFrame) {
    Probe& first = Object::Create("a").Add<Probe>();
    Probe& second = Object::Create("b").Add<Probe>();
    Probe& third = Object::Create("c").Add<Probe>();
    first.whenUpdated = [&] {
        // Removes b before its turn in the same frame, then the caller itself. The name is read
        // after that for the message, so the component must last until its callback has returned.
        second.Owner().DestroyNow();
        first.Owner().DestroyNow();
        throw std::runtime_error(first.Name() + " failed");
    };
    // An int is no std::exception and has no message to log, hence the "unknown kind" entry.
    third.whenUpdated = [] { throw 404; };
    log.ExpectError("a failed");
    log.ExpectError("unknown kind");
    RunFrames();
    const auto diary = TakeDiary();
    EXPECT_THAT(diary, testing::IsSupersetOf({"c.update", "c.late"}));
    EXPECT_THAT(diary, testing::Not(testing::Contains("b.update")));
}

TEST_F(SceneTest, QuitReachesEveryActiveObjectBeforeAnythingIsDestroyed) {
    Object::Create("a").Add<Probe>();
    Object& kept = Object::Create("k");
    kept.Add<Probe>();
    kept.KeepAcrossScenes();
    Object& off = Object::Create("off");
    off.Add<Probe>();
    off.SetActive(false);
    TakeDiary();
    std::vector<std::string> heard;
    // Takes the diary in the quit phase, after the OnQuit callbacks and before any destroy entry
    // can be added.
    const Subscription quitting = Runtime::Current().On(Phase::Quit, [&] { heard = TakeDiary(); });
    StopEngine();
    EXPECT_THAT(heard, testing::UnorderedElementsAre("a.quit", "k.quit"));
}

TEST_F(SceneTest, ACloneRefersToItsOwnSubtreeAndSharesNoHandlers) {
    Probe& outsider = Object::Create("outsider").Add<Probe>();
    Probe& original = Object::CreateTemplate("t").Add<Probe>();
    original.inner = original.Owner().AddChild("inner");
    // One reference inside the copied subtree and one outside it: in the clone the first must lead
    // to the clone's own child, the second to the same outsider.
    original.others = {original.inner->Add<Probe>(), outsider};
    const Subscription listening = original.Poked.Subscribe([] { ADD_FAILURE(); });
    TakeDiary();

    // The callback renames the clone before its creation is announced, so the diary says "copy"
    // from the first entry.
    Probe& copy = Instantiate(original, nullptr, [](Object& object) { object.SetName("copy"); });
    EXPECT_THAT(TakeDiary(), ElementsAre("copy.create", "inner.create", "copy.enable", "inner.enable"));
    EXPECT_EQ(copy.inner->Parent(), &copy.Owner());
    EXPECT_THAT(copy.others, ElementsAre(copy.inner->Get<Probe>(), &outsider));
    EXPECT_EQ(original.inner->Parent(), &original.Owner());
    copy.Poked.Raise();
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlaceWhenAsked) {
    Object& parent = Object::Create("parent");
    parent.SetLocalPosition({10, 0});
    parent.SetLocalAngle(90);
    // The zero z scale cannot be inverted, yet the child's local z must still come out as 0.
    parent.SetLocalScale({2, 2, 0});
    Object& child = Object::Create("child");
    child.SetPosition({10, 4});

    child.SetParent(&parent);
    // The offset (10, 4) - (10, 0) = (0, 4), turned back by 90 degrees, is (4, 0), and halved by
    // the scale (2, 0). The angle 0 - 90 reads as 270.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(2, 0, 0)), 1e-5f);
    EXPECT_NEAR(child.LocalEulerAngles().z, 270, 1e-3f);
    EXPECT_FLOAT_EQ(child.WorldScale().x, 1);
    parent.SetLocalAngle(0);
    // With the parent's turn gone, the local 2 counts double along x: 10 + 2 * 2 = 14.
    EXPECT_LT(glm::distance(child.Position(), Vec3(14, 0, 0)), 1e-5f);
    // A parent below its own child would close a loop.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(SceneTest, ScenesOwnTheirObjectsExceptTheKeptOnes) {
    for (const char* name : {"one", "two", "three"}) Scenes::Register(name, [=] { Object::Create(name).Add<Probe>(); });
    Scenes::Load("one", Scenes::LoadMode::Alone);
    const Operation load = Scenes::LoadAsync("two", Scenes::LoadMode::Additive);
    EXPECT_FALSE(load.IsDone());
    RunFrames();
    EXPECT_TRUE(load.Succeeded());
    Scenes::SetActive("two");
    // New objects join the active scene, so the guest goes when "two" is unloaded.
    const Ref<Object> guest = Object::Create("guest");
    EXPECT_EQ(guest->SceneName(), "two");
    Scenes::FindObject("one")->KeepAcrossScenes();

    Scenes::Load("three", Scenes::LoadMode::Alone);
    EXPECT_FALSE(guest);
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("three"));
    // The probe of "three" and the kept one from "one", whose scene is no longer listed as loaded.
    EXPECT_EQ(Scenes::FindAll<Probe>().size(), 2u);
}

TEST_F(SceneTest, ThereAreFiftyStepsARealSecondAtEveryScaleButZero) {
    int steps = 0;
    float stepped = 0;
    const Subscription counting = Runtime::Current().On(Phase::Physics, [&] {
        ++steps;
        stepped += Time::Delta();
    });
    for (const float scale : {1.0f, 0.3f, 0.0f}) {
        steps = 0;
        stepped = 0;
        Time::SetScale(scale);
        for (int frame = 0; frame < 60; ++frame) Runtime::Current().Frame(1.0 / 60);
        // Scaling shrinks the step, not the number of steps: at 0.3 there are still 50 in a
        // second, each 0.006 long, adding up to 0.3. At zero there are none.
        EXPECT_EQ(steps, scale > 0 ? 50 : 0);
        EXPECT_NEAR(stepped, scale, 1e-4f);
    }
}

}  // namespace
}  // namespace Engine
