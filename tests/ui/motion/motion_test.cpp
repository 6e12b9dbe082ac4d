/*
 * Runs the interface's motion pieces on one test element and samples them at chosen moments:
 * entrances, slides, bumps, counting texts, headers, list cascades, borders, shines and a jumping
 * crate. Most tests ask a component for its tween or call Play, let time pass with RunFor or jump
 * ahead with Complete, and then compare position, scale, alpha or text. The moments are picked to
 * fall inside a motion or after its end, so changing a duration or an easing moves the expected
 * numbers as well.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/loopback.h"
#include "engine/tween/tweens.h"
#include "ui/motion/animation_item_list_appear.h"
#include "ui/motion/bump_animations.h"
#include "ui/motion/element_animations.h"
#include "ui/motion/header_with_lines_animation_ui.h"
#include "ui/motion/rover_tween_extensions.h"
#include "ui/motion/sequence_data.h"
#include "ui/motion/shine_animations.h"
#include "ui/motion/text_field_animation_ui.h"
#include "ui/motion/ui_buy_offer_animation.h"
#include "ui/motion/ui_transitions.h"
#include "ui/widget_test.h"
#include "world/audio/audio_manager.h"

namespace Quarn::UI {
namespace {

using namespace Engine;
using Testing::IsAt;
using HeaderType = HeaderWithLinesAnimationUI::HeaderType;

class MotionTest : public Testing::WidgetTest {
protected:
    // The three members build on one another, so their order matters: the box makes the object,
    // and the canvas group is added to that object.
    UiRect& box = Box("Element", {400, 200}, {0, 30});
    Object& element = box.Owner();
    CanvasGroup& group = element.Add<CanvasGroup>();
};

TEST_F(MotionTest, OnlyTheFirstSequenceRewindsAnElement) {
    auto& entrance = element.Add<FadeScaleAnimationUI>(box, group);
    const Tween first = entrance.GetAnimationSequence();
    // Asking for the sequence is enough to hide the element; no frame has run yet.
    EXPECT_EQ(group.Alpha(), 0);
    first.Complete();
    // A second request must leave the finished element visible and at full scale, although its
    // tween is not completed here.
    entrance.GetAnimationSequence();
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_THAT(element.LocalScale(), IsAt(1, 1));
}

TEST_F(MotionTest, ASlideReturnsToWhereTheElementStoodWhenItStarted) {
    auto& entrance = element.Add<FadeFromPositionAnimationUI>(box, group);
    for (const float y : {-100.0f, 55.0f}) {
        entrance.GetAnimationSequence();
        // Moved after the sequence was requested but before a frame runs: the slide has to take
        // its resting place when it starts. Two different heights show that the place is not
        // remembered from the first run.
        box.SetAnchoredPosition({0, y});
        RunFrames();
        // The first frame finds the element more than 60 above its resting place: above -40 for
        // -100, and above 115 for 55.
        EXPECT_GT(box.AnchoredPosition().y, y + 60);
        RunFor(0.3);
        EXPECT_THAT(box.AnchoredPosition(), IsAt(0, y));
    }
}

TEST_F(MotionTest, AnchorsAndCinemaBarsReachTheirEnds) {
    auto& anchors = element.Add<AnchorScaleAnimationUI>(box);
    anchors.FinalAnchorMax = {1, 0.5f};
    anchors.GetAnimationSequence().Complete();
    EXPECT_THAT(box.AnchorMax(), IsAt(1, 0.5));

    UiRect& lower = Box("Lower", {300, 26});
    auto& bars = element.Add<LetterboxingAnimationUI>(Box("Upper"), lower);
    bars.AnimationTime = 1;
    bars.GetAnimationSequence();
    RunFor(0.5);
    // Half of the one second has passed, and the bar has grown from 26 to 101 in height while
    // keeping its width of 300.
    EXPECT_THAT(lower.Size(), IsAt(300, 101));
}

TEST_F(MotionTest, ABumpThatIsPlayedAgainGoesOnFromWhereItIs) {
    auto& bump = element.Add<ScaleBumpAnimationUI>(box);
    bump.Play();
    RunFor(0.12);
    const float swollen = element.LocalScale().x;
    ASSERT_GT(swollen, 1.1);
    // Played again in mid-swell. Had the scale dropped back to 1 first, it would not be larger
    // than before a tenth of a second later.
    bump.Play();
    RunFor(0.1);
    EXPECT_GT(element.LocalScale().x, swollen);
    RunFor(0.3);
    // Compared exactly: the bump has to end on 1 itself, or repeated plays would slowly change the
    // element's size.
    EXPECT_EQ(element.LocalScale().x, 1);
}

TEST_F(MotionTest, ATextCountsByWholeNumbersToItsExactEnd) {
    auto& counter = element.Add<TextFieldAnimationUI>(element.Add<Text>());
    // Counts from 20000001 down by 5 to 19999996, while the 7 stays as it is. Above 16777216 a
    // float can no longer hold every whole number, so odd values such as 19999999 show that the
    // count does not pass through one.
    counter.AnimateText("{0}/{1}", -5, {20000001, 7});
    RunFor(0.14);
    EXPECT_EQ(TextOf(element), "19999999/7");
    RunFor(0.14);
    EXPECT_EQ(TextOf(element), "19999996/7");
}

TEST_F(MotionTest, ACountTicksOnceForEachUnitUpToWhatTheEarCanTellApart) {
    AudioLoopback::Start();
    auto& audio = *Audio::AudioManager::Instance();
    // The clips have to be in place before Init is called.
    audio.AudioClipsData = std::make_shared<Audio::AudioClipsStorage>(Audio::AudioClipsStorage::Load("sound/clips"));
    audio.Init();
    auto& counter = element.Add<TextFieldAnimationUI>(element.Add<Text>());
    // A change of 1000 is held to 4 ticks, -2 gives 2 because only the size of the change counts,
    // and 0 is silent.
    for (const auto& [added, expected] : {std::pair(1000, 4), {-2, 2}, {0, 0}}) {
        counter.PlayAnimateTextAudio(added);
        int ticks = 0;
        for (int frame = 0; frame < 20; ++frame) {
            RunFrames();
            for (AudioSource* voice : Scenes::FindAll<AudioSource>()) {
                // Each playing voice is counted and stopped at once, so a tick longer than a frame
                // is not counted again in the next one.
                ticks += voice->IsPlaying() ? 1 : 0;
                voice->Stop();
            }
        }
        EXPECT_EQ(ticks, expected);
    }
}

TEST_F(MotionTest, OnlyASuccessWaitsForItsBandsAndOnlyARecordBurstsAStar) {
    auto& header = HeaderWithLinesAnimationUI::Create(box);
    int bursts = 0;
    const Subscription listening = header.OnStarExplosion.Subscribe([&] { ++bursts; });
    // The success show lasts 0.5 seconds longer than the others. The last number is a running
    // total, so it stays at 0 for two shows and reaches 1 with the record.
    for (const auto& [type, length, burstsSoFar] :
         {std::tuple(HeaderType::Success, 1.6, 0), {HeaderType::Fail, 1.1, 0}, {HeaderType::FarmingRecord, 1.1, 1}}) {
        const Tween show = header.GetAnimation("Done", type);
        EXPECT_NEAR(show.Duration(), length, 0.001);
        show.Complete();
        EXPECT_EQ(bursts, burstsSoFar);
        // Also after the way out of the show before.
        EXPECT_THAT(CentreOf("Header/Text"), IsAt(500, 430));
        // Plays the way out to its end, so the next show has to bring the text back to its place.
        header.GetAnimationBackward().Complete();
    }
}

TEST_F(MotionTest, ListItemsCascadeAndStayHiddenUntilTheirTurn) {
    const Tween cascade = Tween::Sequence(element).AppendInterval(1);
    RoverTweenExtensions::ShiftAppend(cascade, element.Add<AnimationItemListAppear>(group).Appear(), 3);
    // The sequence already holds one second of waiting, and the item, shifted by 3, brings it to
    // 1.1 in all. At 0.9 its turn has not come.
    EXPECT_NEAR(cascade.Duration(), 1.1, 0.001);
    RunFor(0.9);
    EXPECT_EQ(group.Alpha(), 0);
    Tween handle = cascade;
    // Passing true finishes the tween before dropping it, so the item ends up visible and in
    // place. It works on a copy because the original handle is const.
    RoverTweenExtensions::KillAndNull(handle, true);
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_THAT(box.AnchoredPosition(), IsAt(0, 0));
}

TEST_F(MotionTest, AStepSetsItsStartValueOnlyWhenItsTurnComes) {
    const SequenceData<float> step{3, 5, 1, Ease::Linear};
    const auto scale = [&](float to, float time) { return Tweens::Scale(element, to, time); };
    // The added second delays the step. At 0.5 the scale is still 1, not the start value 3; at 1.5
    // the step is half done, and 3 plus half of 2 gives 4.
    step.GetSequence(element, [&](float start) { element.SetLocalScale(start); }, scale).PrependInterval(1);
    RunFor(0.5);
    EXPECT_EQ(element.LocalScale().x, 1);
    RunFor(1);
    EXPECT_NEAR(element.LocalScale().x, 4, 0.01);
}

TEST_F(MotionTest, ABorderStartsAnywhereOnceAndThenFromItsBeginning) {
    FourLineBorderAnimation::Create(box);
    RunFrames(2);
    // Switching the element off and on starts the border a second time. Only then is its place
    // known, as the first start may be anywhere.
    element.SetActive(false);
    element.SetActive(true);
    const auto streak = [&](const char* name) -> UiRect& { return RectOf(*element.Find(name)); };
    RunFor(4.2 + 0.38);
    EXPECT_NEAR(streak("UpperLine").Owner().LocalScale().x, 15, 0.2);
    // The upper and lower streaks run in opposite directions, so their offsets mirror each other,
    // while the right one is still shrunk to nothing.
    EXPECT_NEAR(streak("UpperLine").AnchoredPosition().x, -23, 1);
    EXPECT_NEAR(streak("LowerLine").AnchoredPosition().x, 23, 1);
    EXPECT_EQ(streak("RightLine").Owner().LocalScale().y, 0);
}

TEST_F(MotionTest, AButtonsShineCrossesItOnceEveryTwoSeconds) {
    ButtonHorizontalShineFXUI::Create(box);
    const UiRect& shine = RectOf(*element.Find("Shine"));
    RunFor(1.5);
    // After 1.5 seconds the shine's left edge rests on the area's right edge: it has crossed
    // completely. At 2.1 the next crossing has begun, and it is left of the middle again.
    EXPECT_NEAR(shine.WorldBounds().min.x, Find<UiRect>("ShineArea").WorldBounds().max.x, 0.01);
    RunFor(0.6);
    EXPECT_LT(shine.WorldCentre().x, box.WorldCentre().x);
}

TEST_F(MotionTest, CompletingAScaleTransitionLeavesTheScaleWhereItIs) {
    auto& transition = element.Add<UIScaleTransition>();
    // The curve rises evenly from 0 to 2, so a scale of 1 after 0.1 seconds means the transition
    // is half done.
    transition.Curve = Curve::Linear({{0, 0}, {1, 2}});
    transition.Play();
    RunFor(0.1);
    transition.Complete();
    // More time than the rest of the transition needs: the scale must neither jump to 2 nor go on
    // growing.
    RunFor(0.2);
    EXPECT_NEAR(element.LocalScale().x, 1, 0.01);
    transition.Play();
    RunFor(0.3);
    EXPECT_EQ(element.LocalScale().x, 2);
}

TEST_F(MotionTest, AnOffersCrateJumpsAndLandsAtRest) {
    auto& offer = element.Add<UIBuyOfferAnimation>(element.Add<Image>(), element.Add<ParticleSystem>(), root);
    const Tween jump = offer.GetCrateJumpSequence();
    RunFor(0.14);
    // At this moment the crate is at the top of its jump, within one unit of the height set on the
    // component.
    EXPECT_NEAR(box.AnchoredPosition().y, offer.CrateJumpHeight, 1);
    jump.Complete();
    EXPECT_THAT(box.AnchoredPosition(), IsAt(0, 0));
    EXPECT_THAT(element.LocalScale(), IsAt(1, 1));
}

}  // namespace
}  // namespace Quarn::UI
