/*
 * Keeps the banner and the big native advert up for as long as at least one scene wants them.
 * Showing and hiding edit a set of scenes, and the SDK is told to act only when that set stops or
 * starts being empty. The first of two scenes to leave thus does not take the advert from the
 * other.
 */
#include "sdk/adverts/sdk_utlis.h"

#include <algorithm>
#include <set>

#include "sdk/lumo_sdk.h"

namespace Lumo::SDKUtlis {

namespace {

/// Who asks for one advert, and whether it was last shown or hidden.
template <class Scene>
struct Requests {
    /// True when the advert has to follow.
    bool UpdateShown() { return std::exchange(shown, !scenes.empty()) != !scenes.empty(); }

    // A scene that asks twice is still released by a single hide.
    std::set<Scene> scenes;
    bool shown = false;
};

Requests<BannerScene>& Banner() {
    return Engine::PerRun<Requests<BannerScene>>();
}

Requests<NativeScene>& Native() {
    return Engine::PerRun<Requests<NativeScene>>();
}

void RefreshBanner() {
    if (!Banner().UpdateShown()) return;
    // UpdateShown has already stored the new state, which is what BannerIsShow returns.
    BannerIsShow() ? LumoSdk::Instance().ShowBanner(BannerType::Bottom) : LumoSdk::Instance().HideBanner();
}

void RefreshNative() {
    if (!Native().UpdateShown()) return;
    BigNativeIsShow() ? LumoSdk::Instance().ShowBigNative() : LumoSdk::Instance().HideBigNative();
}

}  // namespace

void ShowBanner(BannerScene scene) {
    if (IsIgnoreBanner(scene)) return;
    Banner().scenes.insert(scene);
    RefreshBanner();
}

void HideBanner(BannerScene scene) {
    if (IsIgnoreBanner(scene)) return;
    Banner().scenes.erase(scene);
    RefreshBanner();
}

bool HasBannerStateOn() {
    return !Banner().scenes.empty();
}

bool IsIgnoreBanner(BannerScene) {
    using enum AppChannel;
    // Each of these ignores every scene.
    constexpr AppChannel kIgnoring[]{IOSInland, ByteDanceMiniGame, ByteDanceMiniGameIOS, Dovik, OppoMini, VivoMini};
    return std::ranges::count(kIgnoring, AppConfig::CHANNEL()) > 0;
}

bool BannerIsShow() {
    return Banner().shown;
}

bool ShowNative(NativeScene scene) {
    const bool ready = LumoSdk::Instance().HasBigNative();
    // A scene that finds no advert ready is not remembered, so it has to ask again.
    if (ready) Native().scenes.insert(scene);
    RefreshNative();
    return ready;
}

void HideNative(NativeScene scene) {
    Native().scenes.erase(scene);
    RefreshNative();
}

bool HasNativeStateOn() {
    return !Native().scenes.empty();
}

bool BigNativeIsShow() {
    return Native().shown;
}

}  // namespace Lumo::SDKUtlis
