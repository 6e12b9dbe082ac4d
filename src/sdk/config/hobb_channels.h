#pragma once

#include <string>

namespace Lumo {

/// The ids by which the publisher's platform knows the channels: the section "hobbChannels" of the settings.
namespace HobbChannels {

/// Of the build's channel; -1 when it has none.
int GetChannelID();

}  // namespace HobbChannels

/// Where the platform's services are.
struct HobbAddress {
    std::string ServiceBaseAddress;
    std::string UserApiBaseAddress;
    std::string ToolsApiBaseAddress;
};

}  // namespace Lumo
