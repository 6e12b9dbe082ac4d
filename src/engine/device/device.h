#pragma once

#include <string>
#include <string_view>

#include "engine/reactive/event.h"

/// The machine that the game runs on, and the user's desktop.
namespace Engine::Device {

/// 32 random hexadecimal digits, made once and kept in the data folder.
const std::string& UniqueId();
/// The user's language as a lower-case code such as "en" or "zh"; "en" when the system names none.
std::string SystemLanguage();
/// Whether any network beyond this machine is up. Nothing is sent to find out.
bool IsNetworkReachable();

std::string ClipboardText();
void SetClipboardText(std::string_view text);

/// Shows a page in the user's browser. Anything but an http or https address is refused with a warning.
bool OpenUrl(const std::string& url);
/// Raised for each address that `OpenUrl` accepts.
const Event<const std::string&>& UrlOpened();

/// From now on this process starts no browser and opens no sound card, and its clipboard and keyring are its own.
/// Every test program begins with it.
void DetachFromDesktop();
bool IsDetachedFromDesktop();

}  // namespace Engine::Device
