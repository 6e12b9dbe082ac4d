/*
 * Picks the player for the build's channel and forwards every sound operation to it. Init creates
 * one object that carries the channel's component, and BackEnd fetches that component by its
 * interface for each call. Calls to the page go the other way, through the JS_ methods to the page
 * given to SetPage. The log switch and the page are kept per run, outside the singleton, so both
 * can be set before it exists.
 */
#include "sdk/audio/lumo_h5_audio.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "sdk/audio/lumo_h5_audio_unity.h"
#include "sdk/audio/web_h5_audio.h"
#include "sdk/config/app_config.h"

namespace Lumo {

using namespace Engine;

namespace {

constexpr const char* kUnhandledChannel = "未处理的渠道，无法创建H5Audio";

struct Statics {
    bool logMode = false;
    std::shared_ptr<IH5AudioUnityToJs> page;
};

// The function name serves only the error text, telling which call found no page.
IH5AudioUnityToJs& PageWith(const std::string& function) {
    const auto& page = PerRun<Statics>().page;
    if (!page) throw std::runtime_error("找不到：" + function);
    return *page;
}

}  // namespace

bool& LumoH5Audio::LOG_MODE() {
    return PerRun<Statics>().logMode;
}

void LumoH5Audio::Log(std::string_view text) {
    if (LOG_MODE()) Log::Info("##LumoH5Audio:" + std::string(text));
}

void LumoH5Audio::SetPage(std::shared_ptr<IH5AudioUnityToJs> page) {
    PerRun<Statics>().page = std::move(page);
}

void LumoH5Audio::Init() {
    Owner().KeepAcrossScenes();
    // Stores the object in _backEnd before a component is added, and keeps it across scenes like
    // its owner, so the reference outlives a scene change.
    const auto createObject = [this](const char* name) -> Object& {
        _backEnd = Object::Create(name);
        _backEnd->KeepAcrossScenes();
        return *_backEnd;
    };
    switch (AppConfig::CHANNEL()) {
        using enum AppChannel;
        case WeChat:
        // Connect gets this object, which is also the IH5AudioUnityToJs that forwards to the page.
        case WeChat_Zibro: return createObject(WebH5Audio::kObjectName).Add<WechatH5Audio>().Connect(*this);
        case OppoMini:
        case Oppo_Zibro:
        case Oppo_Quillo: return createObject(WebH5Audio::kObjectName).Add<OppoH5Audio>().Connect(*this);
        case VivoMini:
        case Vivo_Zibro:
        case Vivo_Quillo: return createObject(WebH5Audio::kObjectName).Add<VivoH5Audio>().Connect(*this);
        // Thrown before any object is created, so _backEnd stays empty and BackEnd throws the same
        // message later.
        case WeChat_Quillo: throw std::runtime_error(kUnhandledChannel);
        // Channels not listed above need no page and get the engine player.
        default: createObject("LumoH5AudioUnity").Add<LumoH5AudioUnity>();
    }
}

ILumoH5Audio& LumoH5Audio::BackEnd() const {
    if (!_backEnd) throw std::runtime_error(kUnhandledChannel);
    // Looked up by interface, so this code need not know which component Init added.
    return *_backEnd->Get<ILumoH5Audio>();
}

void LumoH5Audio::JS_CallMethod(const std::string& method, const std::string& json) {
    Log(method + " " + json);
    PageWith("LumoH5Audio_CallMethod").JS_CallMethod(method, json);
}

float LumoH5Audio::JS_GetVolume(const std::string& url) {
    return PageWith("LumoH5Audio_GetVolume").JS_GetVolume(url);
}

float LumoH5Audio::JS_GetCurrentTime(const std::string& url) {
    return PageWith("LumoH5Audio_GetCurrentTime").JS_GetCurrentTime(url);
}

float LumoH5Audio::JS_GetClipLength(const std::string& url) {
    return PageWith("LumoH5Audio_GetClipLength").JS_GetClipLength(url);
}

int LumoH5Audio::JS_GetCacheSize() {
    return PageWith("LumoH5Audio_GetCacheSize").JS_GetCacheSize();
}

}  // namespace Lumo
