#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "sdk/config/channel_kinds.h"

/// What differs between the kinds of device.
namespace Lumo::Platform {

#if defined(__ANDROID__)
inline constexpr DeviceType kDevice = DeviceType::Android;
#elif defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
inline constexpr DeviceType kDevice = DeviceType::Ios;
#else
inline constexpr DeviceType kDevice = DeviceType::UnKnown;
#endif

inline constexpr const char* kBundleFolder = "aa/Android";

/// Whether a tester has left the file that turns the SDK's logging on. It counts on Android only.
bool HasDebugMarker(DeviceType device, const std::filesystem::path& dataFolder);
/// The names in a folder of the shipped content; none except on Android.
std::vector<std::string> AndroidAssetsFiles(DeviceType device, const std::string& dir);
/// The file names of the bundles among `entries`, once each.
std::vector<std::string> BundleFiles(const std::vector<std::string>& entries);

}  // namespace Lumo::Platform
