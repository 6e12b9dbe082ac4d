#pragma once

#include <string>

#include "sdk/config/channel_kinds.h"

namespace Lumo {

/// What this build is: the section "app" of the settings.
struct AppConfigAsset {
    /// Reads the settings anew. Throws when they are missing, or name a channel or build type that does not exist.
    static const AppConfigAsset& Instance();

    AppChannel CHANNEL{};
    std::string BYTE_DANCE_VIDEO_AD_ID;
    std::string BYTE_DANCE_INTERS_AD_ID;
    std::string VERSION;
    BuildType BUILD_TYPE{};
    std::string BUILD_DATE_TIME;
    int BYTE_DANCE_ANDROID_CHANNEL_ID = 0;
    int DOUYIN_QUILLO_CHANNEL_ID = 0;
    bool BYTE_DANCE_GE_IS_ON = false;
    std::string BYTE_DANCE_GE_ACCESS_TOKEN;
    std::string BYTE_DANCE_GE_AES_KEY;
    int BYTE_DANCE_GE_VERSION = 0;
};

/// The same values one by one.
namespace AppConfig {

/// The setting "app.channel": a name, or a number.
AppChannel CHANNEL();
std::string BYTE_DANCE_VIDEO_AD_ID();
std::string BYTE_DANCE_INTERS_AD_ID();
std::string VERSION();
BuildType BUILD_TYPE();
std::string BUILD_DATE_TIME();
int BYTE_DANCE_ANDROID_CHANNEL_ID();
int DOUYIN_QUILLO_CHANNEL_ID();
bool BYTE_DANCE_GE_IS_ON();
std::string BYTE_DANCE_GE_ACCESS_TOKEN();
std::string BYTE_DANCE_GE_AES_KEY();
int BYTE_DANCE_GE_VERSION();

}  // namespace AppConfig

/// Whether the channel lies overseas whatever its sub-channel.
bool IsSeaChannel(AppChannel channel);

}  // namespace Lumo
