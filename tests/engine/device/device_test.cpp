#include "engine/device/device.h"

#include <cstdlib>

#include "engine/device/keyring.h"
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
