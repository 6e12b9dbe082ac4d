/*
 * Runs coroutines on a host component and reads their progress from a shared trail, to which each
 * adds marks as it passes its waits. The tests pin down when a wait ends within a frame and what
 * ends a routine early.
 */
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class Host : public Component {};

class RoutineTest : public Testing::EngineTest {
protected:
    // The mark is taken by value because the coroutine outlives the call that made it; a reference
    // to the temporary would dangle after the first wait.
    Routine Note(Wait wait, std::string mark) {
        co_await wait;
        trail += mark;
    }
    Routine Outer() {
        trail += "<";
        co_await Note(Seconds(0.1f), "s");
        co_await Until([this] { return open; });
        trail += ">";
    }
    Routine Throwing() {
        co_await NextFrame();
        throw std::runtime_error("inner fault");
    }
    Routine Calling(Routine inner) {
        co_await inner;
        trail += "after";
    }
    Routine Deactivating() {
        // Deactivation ends this routine only at its next wait, so "a" is still written and "b" is
        // not.
        host.Owner().SetActive(false);
        trail += "a";
        co_await NextFrame();
        trail += "b";
    }

    Host& host = Object::Create("host").Add<Host>();
    std::string trail;
    bool open = false;
};

TEST_F(RoutineTest, RunsAtOnceAndResumesThroughNestedWaits) {
    const RoutineHandle handle = host.StartRoutine(Outer());
    host.StartRoutine(Note(handle.Finished(), "!"));
    RunFrames(4);
    EXPECT_EQ(trail, "<");
    RunFrames();
    EXPECT_EQ(trail, "<s");
    open = true;
    RunFrames();
    // One frame carries the whole chain: the condition holds, Outer finishes, and the routine
    // waiting on its handle resumes.
    EXPECT_EQ(trail, "<s>!");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, WaitsEndInTheOrderOfTheFrameAndOnTheirOwnClock) {
    host.StartRoutine(Note(EndOfFrame(), "e"));
    host.StartRoutine(Note(NextFrame(), "n"));
    host.StartRoutine(Note(FixedStep(), "f"));
    host.StartRoutine(Note(Seconds(0.5f), "s"));
    host.StartRoutine(Note(RealSeconds(0.5f), "r"));
    RunFrames();
    Time::SetScale(0);
    RunFor(1);
    // Not the order of starting: the fixed step comes first, then the next frame, then the frame's
    // end. With the scale at 0 only the real clock reaches half a second, so "s" is missing.
    EXPECT_EQ(trail, "fner");
}

TEST_F(RoutineTest, EndsWhenStoppedOrDeactivatedButNotWhenDisabled) {
    host.StartRoutine(Outer()).Stop();
    host.StartRoutine(Note(NextFrame(), "kept"));
    host.SetEnabled(false);
    RunFor(1);
    // A disabled host still accepts routines; this one is lost because the object is deactivated
    // before the next frame, and activating it again does not revive it.
    host.StartRoutine(Note(NextFrame(), "lost"));
    host.StartRoutine(Deactivating());
    host.Owner().SetActive(true);
    RunFor(1);
    EXPECT_EQ(trail, "<kepta");
}

TEST_F(RoutineTest, AnExceptionEndsTheCallersTooAndIsLogged) {
    log.ExpectError("inner fault");
    host.StartRoutine(Calling(Throwing()));
    RunFrames(3);
    EXPECT_EQ(trail, "");
}

}  // namespace
}  // namespace Engine
