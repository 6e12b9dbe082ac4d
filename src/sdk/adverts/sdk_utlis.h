#pragma once

#include "sdk/adverts/advert_kinds.h"

/// Shows the banner, and the big native advert, for as long as any scene asks for it. It knows only of its own calls,
/// not of those made straight to the facade.
namespace Lumo::SDKUtlis {

void ShowBanner(BannerScene scene);
void HideBanner(BannerScene scene);
/// Whether any scene asks for it.
bool HasBannerStateOn();
/// Whether the build's channel shows no banner for that scene.
bool IsIgnoreBanner(BannerScene scene);
bool BannerIsShow();

/// False, and the request is not kept, when no advert is ready.
bool ShowNative(NativeScene scene);
void HideNative(NativeScene scene);
bool HasNativeStateOn();
bool BigNativeIsShow();

}  // namespace Lumo::SDKUtlis
