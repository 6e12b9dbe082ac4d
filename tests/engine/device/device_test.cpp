#include "engine/device/device.h"

#include <cstdlib>
#include <fstream>
#include <functional>

#include <sys/stat.h>

#include "engine/device/keyring.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using DeviceTest = Testing::EngineTest;

TEST_F(DeviceTest, TheIdBelongsToTheDataFolder) {
    // A copy: the restart drops the one it refers to.
    const std::string id = Device::UniqueId();  // NOLINT(performance-unnecessary-copy-initialization)
    Preferences::DeleteAll();
    RestartEngine();
    EXPECT_EQ(Device::UniqueId(), id);

    options.dataFolder = dataFolder.Path() / "other";
    RestartEngine();
    EXPECT_NE(Device::UniqueId(), id);
}

// A damaged id file is taken for a missing one, and the new id replaces it, so that the next start is the same
// device. Of a file of gigabytes no more than its start is read; a pipe, which has no writer, is not waited on.
TEST_F(DeviceTest, ADamagedIdFileGivesWayToANewIdThatIsKept) {
    const std::filesystem::path file = dataFolder.Path() / "device_id";
    const auto huge = [&] {
        std::ofstream(file) << "0123456789abcdef0123456789abcdef";
        std::filesystem::resize_file(file, std::uintmax_t{3} << 30);
    };
    const auto foreign = [&] { std::ofstream(file) << "not an id\n"; };
    const auto pipe = [&] {
        std::filesystem::remove(file);
        ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
    };
    for (const auto& damage : std::vector<std::function<void()>>{huge, foreign, pipe}) {
        StopEngine();
        damage();
        RestartEngine();
        const std::string id = Device::UniqueId();  // NOLINT(performance-unnecessary-copy-initialization)
        EXPECT_EQ(Files::Read(file), id);
        RestartEngine();
        EXPECT_EQ(Device::UniqueId(), id);
    }
}

// A folder of that name is the player's: it stays, and each start says once why its id cannot be kept.
TEST_F(DeviceTest, AFolderInTheIdFilesPlaceStaysAndIsSaidToBeInTheWay) {
    const std::filesystem::path file = dataFolder.Path() / "device_id";
    std::filesystem::create_directories(file / "photos");
    Device::UniqueId();
    EXPECT_EQ(Device::UniqueId().size(), 32u);
    EXPECT_EQ(log.Count("Device:"), 1);
    EXPECT_TRUE(log.Has("Device: the new id cannot be kept: Cannot write " + file.string() + ": Is a directory"));
    EXPECT_TRUE(std::filesystem::is_directory(file / "photos"));
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
        EXPECT_EQ(entry.path().extension(), "") << entry.path();
    }
}

TEST_F(DeviceTest, OnlyWebAddressesAreOpened) {
    std::vector<std::string> opened;
    const Subscription watch = Device::UrlOpened().Subscribe([&](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"", "file:///etc/passwd", "--help", "HTTPS://example.org/a"}) Device::OpenUrl(url);
    EXPECT_THAT(opened, testing::ElementsAre("HTTPS://example.org/a"));
}

TEST_F(DeviceTest, TheLanguageIsTheFirstCodeOfTheLocale) {
    for (const auto& [locale, code] : {std::pair{"zh_CN.UTF-8", "zh"}, {"de:en", "de"}, {"C.UTF-8", "en"}}) {
        setenv("LANGUAGE", locale, 1);
        EXPECT_EQ(Device::SystemLanguage(), code);
    }
    unsetenv("LANGUAGE");
}

TEST_F(DeviceTest, WithoutAKeyringSecretsLastForTheRun) {
    Keyring::Set("kept", "secret");
    Keyring::Set("dropped", "secret");
    Keyring::Delete("dropped");
    EXPECT_EQ(Keyring::Get("kept"), "secret");
    EXPECT_EQ(Keyring::Get("dropped"), std::nullopt);
    RestartEngine();
    EXPECT_EQ(Keyring::Get("kept"), std::nullopt);
}

}  // namespace
}  // namespace Engine
