/*
 * Exercises five small tools one by one: the queue that brings work to the main thread, named
 * enums, component binding, files in the data folder and settings. The cases share only the engine
 * fixture, whose restart also clears what a run has overridden in the settings.
 */
#include <fstream>
#include <thread>

#include "core/events/event_center_monitor.h"
#include "core/settings.h"
#include "core/tools/core_toolkit_file.h"
#include "core/tools/enum_helper.h"
#include "core/tools/main_thread_queue.h"
#include "support/engine_test.h"

using namespace Engine;
using Quarn::Utils::Threading::MainThreadQueue;

namespace {

NAMED_ENUM(Shuffled, None = -1, B = 2, A = 1);

using ToolsTest = Testing::EngineTest;

TEST_F(ToolsTest, ActionsOfOtherThreadsWaitForTheMainThread) {
    MainThreadQueue::Init();
    MainThreadQueue* queue = MainThreadQueue::Instance();
    MainThreadQueue::Init();
    EXPECT_THROW(Object::Create("Second").Add<MainThreadQueue>(), std::logic_error);

    std::vector<std::thread::id> threads;
    const auto record = [&] { threads.push_back(std::this_thread::get_id()); };
    // The join comes before the look at the list, so the action is surely queued and no other
    // thread touches the list. Asked from the main thread, the queue runs the action at once
    // instead.
    std::thread([&] { queue->BeginInvokeOnMainThread(record); }).join();
    EXPECT_TRUE(threads.empty());
    queue->BeginInvokeOnMainThread(record);
    EXPECT_EQ(threads.size(), 1u);
    RunFrames();
    EXPECT_EQ(threads, std::vector(2, std::this_thread::get_id()));
}

TEST_F(ToolsTest, EnumeratesByUnsignedValue) {
    // As an unsigned number -1 is the greatest, so None comes after 1 and 2.
    EXPECT_THAT(EnumHelper::Enumerate<Shuffled>(), testing::ElementsAre(Shuffled::A, Shuffled::B, Shuffled::None));
}

TEST_F(ToolsTest, BuildBindTellsOnlyAComponentThatItAdds) {
    using Corvane::ComponentBuilder::BuildBind;
    using Monitor = Corvane::Event::EventCenterMonitor;
    EXPECT_NE(BuildBind<Monitor>(Object::Create("Bare")).Listeners, nullptr);
    // A component that is already there comes back as it was, without its listeners being set.
    EXPECT_EQ(BuildBind<Monitor>(Object::Create("Fitted").Add<Monitor>().Owner()).Listeners, nullptr);
}

TEST_F(ToolsTest, FilesAreReplacedWholeAndStayInsideTheDataFolder) {
    using namespace CoreToolkit::CoreToolkitFile;
    WriteToFile("a long first text", "note.txt");
    WriteToFile("short", "note.txt");
    EXPECT_EQ(LoadFile("note.txt"), "short");
    DeleteFile("note.txt");
    DeleteFile("note.txt");
    EXPECT_EQ(LoadFile("note.txt"), std::nullopt);
    EXPECT_ANY_THROW(WriteToFile("out", "../note.txt"));
}

TEST_F(ToolsTest, SettingsAreOverriddenForOneRunAndOnlyWithTheirOwnType) {
    namespace Settings = Quarn::Settings;
    const auto file = dataFolder.Path() / "overrides.json";
    // The temporary stream closes at the end of this statement, so the text is written out before
    // it is read.
    std::ofstream(file) << R"({"app": {"channel": "Test"}})";
    Settings::LoadOverrides(file);
    EXPECT_EQ(Settings::Text("app.channel"), "Test");
    EXPECT_THROW(Settings::Override("app.channel", 3), std::runtime_error);
    EXPECT_THROW(Settings::Override("app.chanel", std::string("Test")), std::runtime_error);
    RestartEngine();
    EXPECT_EQ(Settings::Text("app.channel"), "Dovik");
}

}  // namespace
