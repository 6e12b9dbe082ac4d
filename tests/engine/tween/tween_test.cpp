/*
 * Runs tweens on a moving object for set stretches of time and compares positions, values and the
 * order of callbacks with results worked out by hand. The fixture supplies the object and a string
 * to which callbacks add their marks, so one comparison shows what fired, how often and in which
 * order. Sequences are built first and only act once time runs, which is why a test first builds,
 * then calls RunFor or RunFrames, then checks.
 */
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

constexpr float kClose = 1e-3f;

class TweenTest : public Testing::EngineTest {
protected:
    // Linear easing is set explicitly because the default is OutQuad; with it, a quarter of the
    // time means a quarter of the way.
    Tween MoveX(float to, float duration) { return Tweens::MoveX(object, to, duration).SetEase(Ease::Linear); }
    Tween MoveY(float to, float duration) { return Tweens::MoveY(object, to, duration).SetEase(Ease::Linear); }
    Tween Sequence() { return Tween::Sequence(object); }
    // The callback writes to the fixture's trail through this, and keeps the pointer to the mark,
    // which is a literal in these tests.
    Tween::Callback Note(const char* mark) {
        return [this, mark] { trail += mark; };
    }
    float X() const { return object.Position().x; }

    Object& object = Object::Create("moved");
    std::string trail;
};

TEST(Easing, HasTheStandardShapes) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::OutBack, 0.5f, 1.087697f}, {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutSine, 0.75f, 0.853553f},
    };
    for (const auto& [ease, time, way] : cases) EXPECT_NEAR(Easing(ease)(time), way, 1e-5f) << static_cast<int>(ease);
    // The time from 0 to 1 is stretched over the keys of the curve, but its values are not
    // rescaled: 0.5 becomes key time 2, where the line from 0 to 2 stands at 1.
    EXPECT_FLOAT_EQ(Easing(Curve::Linear({{0, 0}, {4, 2}}))(0.5f), 1);
}

TEST_F(TweenTest, StepsFollowEachOtherAndReadTheirStartWhenTheyBegin) {
    const Tween sequence = Sequence().Append(MoveX(1, 0.2f)).AppendCallback([this] { object.SetPosition({10, 0}); });
    // Join starts Y together with the relative X step, and the interval then shifts everything by
    // 0.2. X runs from 0.2 to 0.4, the callback fires at 0.4, the second X step lasts until 0.6
    // and Y until 0.8.
    sequence.Append(MoveX(2, 0.2f).SetRelative()).Join(MoveY(4, 0.4f)).PrependInterval(0.2f);
    EXPECT_NEAR(sequence.Duration(), 0.8f, kClose);
    RunFor(0.3);
    EXPECT_NEAR(sequence.Elapsed(), 0.3f, kClose);
    EXPECT_NEAR(X(), 0.5f, kClose);
    RunFor(0.2);
    // The callback has put X at 10, and the relative step reads that as its start: half of its way
    // of 2 gives 11. Y has done a quarter of its 4.
    EXPECT_NEAR(X(), 11, kClose);
    EXPECT_NEAR(object.Position().y, 1, kClose);
    RunFor(0.3);
    EXPECT_EQ(object.Position(), Vec3(12, 4, 0));
    EXPECT_FALSE(sequence.IsAlive());
    // The handle outlives its finished tween, and calls through it must still be harmless.
    sequence.Restart().Kill();
}

TEST_F(TweenTest, InsertAndPrependPlaceStepsAJoinGoesWithTheLastAddedAndRewindPutsAllBack) {
    float early = 0, joined = 0, inserted = 0;
    const auto value = [this](float& into) {
        return Tweens::Value(object, 0.0f, 1.0f, 0.2f, [&into](float v) { into = v; }).SetEase(Ease::Linear);
    };
    // In the end: the interval and `early` from 0, Y and `joined` from 0.1, X from 0.3, `inserted` from 0.6.
    const Tween sequence = Sequence()
                               .Append(MoveX(1, 0.4f))
                               .Prepend(MoveY(1, 0.2f))
                               .Join(value(joined))
                               .Insert(0.5f, value(inserted))
                               .PrependInterval(0.1f)
                               .Join(value(early));
    // The inserted step ends last: 0.5 plus the later shift of 0.1 plus its length of 0.2.
    EXPECT_NEAR(sequence.Duration(), 0.8f, kClose);
    RunFor(0.1);
    EXPECT_NEAR(early, 0.5f, kClose);
    EXPECT_EQ(joined, 0);
    RunFor(0.1);
    EXPECT_NEAR(object.Position().y, 0.5f, kClose);
    EXPECT_NEAR(joined, 0.5f, kClose);
    EXPECT_EQ(X(), 0);
    RunFor(0.5);
    EXPECT_EQ(X(), 1);
    EXPECT_NEAR(inserted, 0.5f, kClose);

    // A rewound sequence stays alive but does not play on, so running time afterwards changes
    // nothing.
    sequence.Rewind();
    RunFor(0.2);
    EXPECT_EQ(object.Position(), Vec3());
    EXPECT_EQ(inserted, 0);
    EXPECT_TRUE(sequence.IsAlive());
}

TEST_F(TweenTest, AnEaseWarpsASequencesClockButNeverPastItsEnd) {
    Object& plain = Object::Create("plain");
    Tweens::MoveX(plain, 1, 0.4f);
    // OutBack rises above 1 before it settles. At 0.6 it gives about 1.1, yet the sequence is held
    // at its end, so X is exactly 1 and the callback there fires once.
    Sequence().Append(MoveX(1, 1)).AppendCallback(Note("c")).SetEase(Ease::OutBack);
    RunFor(0.2);
    EXPECT_NEAR(plain.Position().x, Easing(Ease::OutQuad)(0.5f), kClose) << "the default ease";
    EXPECT_NEAR(X(), Easing(Ease::OutBack)(0.2f), kClose);
    RunFor(0.4);
    EXPECT_EQ(X(), 1);
    RunFor(1);
    EXPECT_EQ(trail, "c");
}

TEST_F(TweenTest, LoopsRestartSwingOrAddUp) {
    const std::pair<LoopType, float> cases[] = {
        {LoopType::Restart, 1}, {LoopType::Yoyo, 3}, {LoopType::Incremental, 5}};
    for (const bool inSequence : {false, true}) {
        for (const auto& [type, expected] : cases) {
            object.SetPosition(Vec2());
            // After 0.5 the second loop is a quarter done. From 0 to 4 that gives 1 on restart, 4
            // - 1 = 3 swinging back and 4 + 1 = 5 adding up. In the incremental sequence the first
            // step has moved on by its own 2 and is halfway from 2 to 4, hence 3.
            const Tween tween = inSequence ? Sequence().Append(MoveX(2, 0.2f)).Append(MoveX(4, 0.2f)) : MoveX(4, 0.4f);
            tween.SetLoops(Tween::kEndless, type);
            RunFor(0.5);
            // Each step of an incremental sequence adds its own way.
            EXPECT_NEAR(X(), inSequence && type == LoopType::Incremental ? 3 : expected, kClose);
            // An endless tween has to be killed, or it would go on moving the object in the next
            // case.
            tween.Kill();
        }
    }
}

TEST_F(TweenTest, CompleteFiresWhatIsPendingAndKillOnlyItsOwnNotification) {
    const auto make = [this] {
        const Tween inner = Sequence().AppendInterval(1).AppendCallback(Note("b")).OnComplete(Note("c"));
        const Tween outer = Sequence().AppendCallback(Note("a")).Append(inner).Append(MoveY(1, 1).SetLoops(-1));
        return outer.OnComplete(Note("d")).OnKill(Note("k"));
    };
    const Tween first = make();
    RunFrames();
    // Complete runs through the nested sequence and past the endless loop to d, then ends the
    // tween, which gives k. The second sequence is killed before any update, so it adds only its
    // k.
    first.Complete();
    make().Kill();
    RunFor(2);
    EXPECT_EQ(trail, "abcdkk");
}

TEST_F(TweenTest, AKeptSequencePausesAtItsEndAndRestartsFromItsStartValues) {
    const Tween kept = Sequence().Append(MoveX(1, 0.2f)).Keep().OnPause(Note("p"));
    RunFor(0.4);
    // The sequence has already paused itself at its end, so this Pause adds no second mark.
    // Restart puts X back at once, without waiting for a frame.
    kept.Pause().Restart();
    EXPECT_EQ(trail, "p");
    EXPECT_EQ(X(), 0);
    RunFor(0.1);
    kept.Pause();
    RunFor(1);
    EXPECT_EQ(trail, "pp");
    EXPECT_NEAR(X(), 0.5f, kClose);
}

TEST_F(TweenTest, EmptyAndInstantTweensCompleteOnceAtTheNextUpdate) {
    Sequence().OnComplete(Note("e"));
    // A duration of 0 still waits for an update, and then delivers just the end value.
    Tweens::Value(object, 0, 7, 0, [this](int value) { trail += std::to_string(value); });
    EXPECT_EQ(trail, "");
    RunFrames(3);
    EXPECT_EQ(trail, "e7");
}

TEST_F(TweenTest, ACallbackMayKillRestartOrDestroy) {
    Tween killing, restarting;
    // The lambda captures the handle by reference because it is assigned only after the lambda is
    // made.
    killing = Sequence().AppendCallback([&] { killing.Kill(); }).AppendCallback(Note("killed"));
    restarting = MoveX(1, 0.1f).OnComplete([&] {
        trail += "r";
        if (trail.size() < 2) restarting.Restart();
    });
    Object& doomed = Object::Create("doomed");
    // Destroying the owner ends its sequence silently: neither the next callback nor OnKill leaves
    // a mark.
    Tween::Sequence(doomed).AppendCallback([&] { doomed.DestroyNow(); }).AppendCallback(Note("dead")).OnKill(Note("!"));
    RunFor(1);
    EXPECT_EQ(trail, "rr");
    EXPECT_FALSE(restarting.IsAlive());
}

TEST_F(TweenTest, FollowsItsClockAndCanBeMovedAndRetargeted) {
    Time::SetScale(0);
    const Tween scaled = MoveX(1, 1).SetClock(TweenClock::FixedStep);
    MoveY(1, 1).SetUnscaled().SetTimeScale(0.5f);
    RunFor(1);
    EXPECT_EQ(X(), 0);
    EXPECT_NEAR(object.Position().y, 0.5f, kClose);

    Time::SetScale(1);
    // Retarget starts from the current value with the full duration: from 0.5 to 2.5 in 1 second,
    // half of which gives 1.5.
    scaled.Seek(0.5f).Retarget(2.5f);
    RunFor(0.5);
    EXPECT_NEAR(X(), 1.5f, kClose);
}

TEST_F(TweenTest, TurnsTheShortWayOrPastAFullTurnAndShakesBackHome) {
    Object& spinner = Object::Create("spinner");
    Tweens::Rotate(object, {0, 0, 340}, 1).SetEase(Ease::Linear);
    Tweens::Rotate(spinner, {0, 0, 900}, 1, Tweens::Turn::Full).SetEase(Ease::Linear);
    Tweens::ShakePosition(object, 1, {});
    RunFor(0.5);
    // The short way to 340 is -20, so halfway is -10. The full turn is at 450 by then, which reads
    // as 90.
    EXPECT_NEAR(object.Angle(), -10, 0.01f);
    EXPECT_NEAR(spinner.Angle(), 90, 0.01f);
    EXPECT_NE(object.Position(), Vec3());
    RunFor(0.5);
    EXPECT_EQ(object.Position(), Vec3());
}

}  // namespace
}  // namespace Engine
