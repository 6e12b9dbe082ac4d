/*
 * Turns the section "app" of the settings into typed values. The functions of `AppConfig` each
 * look up one setting at every call, and `AppConfigAsset::Instance` gathers them all into one
 * shared object. Channel and build type go through `EnumSetting`, which accepts a name or a
 * number.
 */
#include "sdk/config/app_config.h"

#include <stdexcept>

#include "core/settings.h"
#include "engine/base/format.h"
#include "engine/runtime.h"

namespace Lumo {

using namespace Engine;
namespace Settings = Quarn::Settings;

namespace {

template <NamedEnum E>
E EnumSetting(std::string_view name) {
    const std::string text = Settings::Text(name);
    // The name is tried first, then the number: for a channel, "Test" and "6" both give `Test`. A
    // number is cast as it stands, without being matched against the names.
    if (const auto named = ParseEnum<E>(text)) return *named;
    if (const auto number = ParseInt(text)) return static_cast<E>(*number);
    throw std::runtime_error(Format("The setting \"{0}\" cannot be \"{1}\"", name, text));
}

}  // namespace

const AppConfigAsset& AppConfigAsset::Instance() {
    // The values are positional, so they must keep the order of the fields in `AppConfigAsset`.
    // Each call overwrites the same object, so references from earlier calls see the new values.
    // All settings are read before the assignment, so a throw leaves the old values in place.
    return PerRun<AppConfigAsset>() = {
               AppConfig::CHANNEL(),
               AppConfig::BYTE_DANCE_VIDEO_AD_ID(),
               AppConfig::BYTE_DANCE_INTERS_AD_ID(),
               AppConfig::VERSION(),
               AppConfig::BUILD_TYPE(),
               AppConfig::BUILD_DATE_TIME(),
               AppConfig::BYTE_DANCE_ANDROID_CHANNEL_ID(),
               AppConfig::DOUYIN_QUILLO_CHANNEL_ID(),
               AppConfig::BYTE_DANCE_GE_IS_ON(),
               AppConfig::BYTE_DANCE_GE_ACCESS_TOKEN(),
               AppConfig::BYTE_DANCE_GE_AES_KEY(),
               AppConfig::BYTE_DANCE_GE_VERSION(),
           };
}

namespace AppConfig {

AppChannel CHANNEL() {
    return EnumSetting<AppChannel>("app.channel");
}

std::string BYTE_DANCE_VIDEO_AD_ID() {
    return Settings::Text("app.byteDanceVideoAdId");
}

std::string BYTE_DANCE_INTERS_AD_ID() {
    return Settings::Text("app.byteDanceIntersAdId");
}

std::string VERSION() {
    return Settings::Text("app.version");
}

BuildType BUILD_TYPE() {
    return EnumSetting<BuildType>("app.buildType");
}

std::string BUILD_DATE_TIME() {
    return Settings::Text("app.buildDateTime");
}

int BYTE_DANCE_ANDROID_CHANNEL_ID() {
    return Settings::Int("app.byteDanceAndroidChannelId");
}

int DOUYIN_QUILLO_CHANNEL_ID() {
    return Settings::Int("app.douyinQuilloChannelId");
}

bool BYTE_DANCE_GE_IS_ON() {
    return Settings::Bool("app.byteDanceGeIsOn");
}

std::string BYTE_DANCE_GE_ACCESS_TOKEN() {
    return Settings::Text("app.byteDanceGeAccessToken");
}

std::string BYTE_DANCE_GE_AES_KEY() {
    return Settings::Text("app.byteDanceGeAesKey");
}

int BYTE_DANCE_GE_VERSION() {
    return Settings::Int("app.byteDanceGeVersion");
}

}  // namespace AppConfig

bool IsSeaChannel(AppChannel channel) {
    using enum AppChannel;
    // Looks at the build's channel alone; a `ChannelName` such as `HuaWei_Sea` plays no part here.
    return channel == Google || channel == IOSOverseas || channel == FendraGoogle || channel == IOS_Plenn_Sea;
}

}  // namespace Lumo
