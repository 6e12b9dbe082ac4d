/*
 * Runs single commands, queues and parallel sets on a test engine and reads what happened from one
 * shared string, trace. Mark adds its letter at once, and groups made by Traced add "." for a
 * finished step and "!" for their own end, so "a+.b.!" shows both which steps ran and when the
 * handlers fired. Steps that wait move on while RunFor or RunUntil advances the engine, so a check
 * placed straight after Execute sees just what ended inside that call.
 */
#include "core/commands/change_ui_text_command.h"
#include "core/commands/command_groups.h"
#include "core/commands/scene_commands.h"
#include "core/commands/wait_commands.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/ui_rect.h"
#include "support/engine_test.h"

using namespace CoreToolkit::Command;
using namespace Engine;

namespace {

/// Adds its letter to a trace, and completes at once.
class Mark : public BaseCommand {
public:
    Mark(std::string& trace, char letter) : _trace(trace), _letter(letter) {}

private:
    void ExecInternal() override {
        // The letter goes in before the notice because handlers run inside NotifyComplete; the
        // other way round, "a+." would start with "+".
        _trace += _letter;
        NotifyComplete();
    }

    std::string& _trace;
    char _letter;
};

class CommandTest : public Testing::EngineTest {
protected:
    /// Traces each finished step as "." and its own end as "!".
    template <class Group>
    std::shared_ptr<Group> Traced() {
        // The handlers capture the fixture, not the group: a handler holding the group's shared
        // pointer could keep it alive and spoil the check that a finished queue is freed.
        auto group = std::make_shared<Group>();
        group->AddCommandCompleteHandler([this](ICommand&, ICommand&) { trace += '.'; });
        group->AddCompleteHandler([this](ICommand&) { trace += '!'; });
        return group;
    }

    std::string trace;
};

TEST_F(CommandTest, AQueueOfImmediateStepsEndsInsideExecuteAndCanBeRefilled) {
    const auto queue = Traced<QueueCommand>();
    // Add returns the new step, so this handler belongs to the step itself; "+" ahead of "." shows
    // that it runs before the group's handler.
    queue->Add<Mark>(trace, 'a').AddCompleteHandler([this](ICommand&) { trace += '+'; });
    queue->Add<Mark>(trace, 'b');
    queue->Execute();
    EXPECT_EQ(trace, "a+.b.!");

    // Adding to a finished queue reopens it, and the second Execute runs the new step alone. It
    // adds "c!" with no ".": the step handler is silent after the first end, while the end handler
    // still fires.
    queue->Add<Mark>(trace, 'c');
    EXPECT_FALSE(queue->Complete());
    queue->Execute();
    EXPECT_EQ(trace, "a+.b.!c!");
}

TEST_F(CommandTest, ARunningQueueKeepsItselfAliveAndWaitsInScaledTime) {
    auto queue = Traced<QueueCommand>();
    queue->Add<DelayCommand>(0.5f);
    queue->Add<WaitNextFrameCommand>();
    queue->Add<Mark>(trace, 'a');
    queue->Execute();
    // Empties the local pointer, so from here the test holds no strong reference to the queue.
    const std::weak_ptr<QueueCommand> watched = std::exchange(queue, nullptr);

    // The second at scale 0 does not count towards the delay. Then 0.45 stays short of 0.5, and
    // 0.45 + 0.1 = 0.55 passes it with time left for the extra frame.
    Time::SetScale(0);
    RunFor(1);
    Time::SetScale(1);
    RunFor(0.45);
    EXPECT_EQ(trace, "");
    RunFor(0.1);
    EXPECT_EQ(trace, "..a.!");
    EXPECT_TRUE(watched.expired());
}

TEST_F(CommandTest, ATerminatedQueueLetsItsRunningStepEndAndStartsNoOther) {
    const auto queue = Traced<QueueCommand>();
    const auto waiting = std::make_shared<Mark>(trace, 'a');
    queue->Add<DelayCommand>(0.1f);
    queue->Add(waiting);
    queue->Execute();
    queue->TerminateCommand();
    // Terminating does not cut the running delay short. Its end still adds ".", but neither "a"
    // nor "!" follows, although Complete() then turns true; a step that was still waiting is
    // marked as terminated.
    EXPECT_FALSE(queue->Complete());
    RunFor(0.2);
    EXPECT_EQ(trace, ".");
    EXPECT_TRUE(queue->Complete());
    EXPECT_TRUE(waiting->Terminate());
}

TEST_F(CommandTest, ATerminatedDelayNeverCompletesAndIsLetGo) {
    auto delay = std::make_shared<DelayCommand>(0.1f);
    delay->Execute();
    delay->TerminateCommand();
    RunFor(0.2);
    EXPECT_FALSE(delay->Complete());
    // A count of one means that the engine has dropped its own hold on the delay.
    EXPECT_EQ(delay.use_count(), 1);
}

TEST_F(CommandTest, AParallelSetEndsOnceAfterItsSlowestChild) {
    const auto set = Traced<ParallelCommand>();
    set->Add<Mark>(trace, 'a');
    set->Add<DelayCommand>(0.4f);
    set->Add<DelayCommand>(0.1f);
    set->Add<Mark>(trace, 'b');
    // Both marks end inside Execute and give "a.b."; the 0.1 delay adds "." within the first 0.2,
    // and the 0.4 delay adds ".!" by 0.7.
    set->Execute();
    RunFor(0.2);
    EXPECT_EQ(trace, "a.b..");
    RunFor(0.5);
    EXPECT_EQ(trace, "a.b...!");
}

TEST_F(CommandTest, AnEmptyQueueCompletesAndAnEmptySetDoesNot) {
    Traced<ParallelCommand>()->Execute();
    EXPECT_EQ(trace, "");
    // Both groups write to the same trace, so a lone "!" also shows that the empty set has still
    // not reported an end.
    Traced<QueueCommand>()->Execute();
    EXPECT_EQ(trace, "!");
}

TEST_F(CommandTest, AQueueOutlivesTheSceneThatStartedIt) {
    Scenes::Register("game", [] {});
    Scenes::Register("loading", [] {});
    Scenes::Load("game", Scenes::LoadMode::Alone);
    const Ref<Object> left = Object::Create("Left");
    const Ref<Object> label = Object::Create("Label");
    label->Add<UiRect>();
    Text& text = label->Add<Text>();

    const auto queue = std::make_shared<QueueCommand>();
    int reports = 0;
    // The subscription must be held while the queue runs, since dropping it ends the reports.
    const Subscription progress =
        queue->Add<AsyncLoadSceneCommand>("loading").OnProgressChange.Subscribe([&](float) { ++reports; });
    queue->Add<SetActiveSceneCommand>("loading");
    // The label has to leave "game" before that scene is unloaded, or it would be destroyed like
    // Left, and the reference text, used by a later step, would dangle.
    queue->Add<MoveObjectToSceneCommand>(*label, "loading");
    queue->Add<UnloadSceneCommand>("game");
    // Unloading a scene that was not loaded must still complete, or the steps after it would not
    // run and the wait below would fail.
    queue->Add<UnloadSceneCommand>("never loaded");
    queue->Add<ChangeUITextCommand>(text, "Ready");
    queue->Add<SetActiveCommand>(*label, false);
    queue->Execute();

    ASSERT_TRUE(RunUntil([&] { return queue->Complete(); }));
    EXPECT_EQ(Scenes::ActiveName(), "loading");
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(left);
    ASSERT_TRUE(label);
    EXPECT_FALSE(label->IsActive());
    EXPECT_EQ(text.GetText(), "Ready");
    EXPECT_THROW(std::make_shared<AsyncLoadSceneCommand>("game")->Execute(), std::out_of_range);
}

}  // namespace
