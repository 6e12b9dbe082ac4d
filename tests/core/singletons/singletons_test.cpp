/*
 * Checks when singletons come into being, that asking again gives the same one, and whether a
 * change of scene or a restart of the engine ends them. The sample components record what they see
 * while being created, and the fixture loads a scene before each test body so that there is one
 * for their objects to live in.
 */
#include "core/singletons/mb_singleton.h"
#include "core/singletons/mono_singleton.h"
#include "support/engine_test.h"

using namespace Engine;

namespace Sample {

struct Lazy : Corvane::MonoSingleton<Lazy> {
    // Asks for the instance while it is still being created. The singleton must be recorded before
    // OnCreate runs, or this request would start a second creation.
    void OnCreate() override { seenOnCreate = &Instance(); }
    void Init() override { ++inits; }

    Lazy* seenOnCreate = nullptr;
    int inits = 0;
};

struct OfScene : CoreToolkit::MBSingleton<OfScene> {
    void OnCreate() override { seenOnCreate = Instance(); }

    OfScene* seenOnCreate = nullptr;
};

struct OfRun : CoreToolkit::MBSingletonDD<OfRun> {};

}  // namespace Sample

namespace {

using namespace Sample;

class SingletonTest : public Testing::EngineTest {
protected:
    SingletonTest() {
        Scenes::Register("scene", [] {});
        ChangeScene();
    }

    void ChangeScene() {
        Scenes::Load("scene", Scenes::LoadMode::Alone);
        // Frames run after the load so that the checks see the finished change, with the old
        // scene's objects gone.
        RunFrames();
    }
};

TEST_F(SingletonTest, IsMadeOnceEvenWhenItsCreationAsksForIt) {
    EXPECT_FALSE(Lazy::HasInstance());
    Lazy& lazy = Lazy::Instance();
    EXPECT_EQ(lazy.seenOnCreate, &lazy);
    // The second request finds the existing object and does not run Init again.
    EXPECT_EQ(Lazy::Instance().inits, 1);
    EXPECT_EQ(lazy.Name(), "Lazy");

    OfScene* ofScene = OfScene::Instance();
    EXPECT_EQ(ofScene->seenOnCreate, ofScene);
    EXPECT_EQ(ofScene->Name(), "Sample.OfScene");
}

TEST_F(SingletonTest, LivesAsLongAsItsSceneOrItsRun) {
    // A Ref turns false once its object is destroyed, which a plain pointer could not tell.
    const Ref<Lazy> lazy = Lazy::Instance();
    const auto ofScene = OfScene::Instance();
    const auto ofRun = OfRun::Instance();
    ChangeScene();
    EXPECT_FALSE(lazy);
    EXPECT_FALSE(ofScene);
    EXPECT_TRUE(ofRun);
    // The count is 1 because this is a new object, initialised afresh.
    EXPECT_EQ(Lazy::Instance().inits, 1);
    EXPECT_TRUE(OfScene::Instance());

    RestartEngine();
    // Find and HasInstance look without creating; Instance() would make a new one and hide the
    // loss.
    EXPECT_FALSE(OfRun::Find());
    EXPECT_FALSE(Lazy::HasInstance());
}

TEST_F(SingletonTest, ALazyOneIgnoresCopiesInTheSceneAndCanBeGivenItsObject) {
    Object& host = Object::Create("Host");
    Lazy::CreateInstance(host);
    Object& other = Object::Create("Other");
    // An instance exists by now, so the second object gets no component.
    Lazy::CreateInstance(other);
    EXPECT_EQ(&Lazy::Instance(), host.Get<Lazy>());
    EXPECT_EQ(other.Get<Lazy>(), nullptr);

    Lazy::SetInstanceNull();
    // Once the instance is let go, the next request does not return to the host's component.
    EXPECT_NE(&Lazy::Instance(), host.Get<Lazy>());
}

TEST_F(SingletonTest, TakesTheFirstOfTwoInTheSceneAndComplainsOnce) {
    log.ExpectError("more than one instance ofSample.OfRun");
    Object::Create("First").Add<OfRun>();
    Object::Create("Second").Add<OfRun>();
    EXPECT_EQ(OfRun::Instance()->Name(), "First");
    // Asked twice, yet the error is counted once: the first choice is remembered and the scene is
    // not judged again.
    EXPECT_EQ(OfRun::Instance()->Name(), "First");
    EXPECT_EQ(log.Count("Critical Error"), 1);
}

TEST_F(SingletonTest, IsNotMadeWhileTheGameQuits) {
    // Starts as true, so the test also fails if the Quit handler does not run.
    bool made = true;
    const Subscription quit = Runtime::Current().On(Phase::Quit, [&] { made = OfRun::Instance() != nullptr; });
    StopEngine();
    EXPECT_FALSE(made);
}

}  // namespace
