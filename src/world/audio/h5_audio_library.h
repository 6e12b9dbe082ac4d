#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/kinds/audio_kinds.h"

/// The addresses of the sounds on the web channels, from the design table `sound`.
namespace H5AudioLibrary {

/// A file that the table lacks is an empty address.
struct ClipInfo {
    std::string ClipEnum;
    std::string SingleUrl;
    std::vector<std::string> MulUrls;
};

/// By the name of the sound's id. Built on first use.
const std::map<std::string, ClipInfo>& Info();
/// The single file for an `index` of -1, else that numbered file.
std::string GetClipUrl(Quarn::Audio::AudioClipsEnum clipsEnum, int index = -1);
std::vector<std::string> GetPreLoadUrls();

}  // namespace H5AudioLibrary
