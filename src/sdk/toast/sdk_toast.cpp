/*
 * Forwards to the SDK facade's single instance and returns its result unchanged.
 */
#include "sdk/toast/sdk_toast.h"

#include "sdk/lumo_sdk.h"

namespace Lumo {

int SdkToast::Toast(const std::string& text, bool blocksRaycasts, float duration) {
    return LumoSdk::Instance().ShowToast(text, blocksRaycasts, duration);
}

}  // namespace Lumo
