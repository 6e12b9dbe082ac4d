/*
 * Adds the page's input component on three WeChat channels, looking it up by name because only
 * some builds register it.
 */
#include "sdk/channels/wx_touch_input_adapter.h"

#include "engine/base/log.h"
#include "sdk/channels/class_registry.h"
#include "sdk/config/app_config.h"

namespace Lumo {

void WXTouchInputAdapter::OnCreate() {
    using enum AppChannel;
    const AppChannel channel = AppConfig::CHANNEL();
    if (channel != WeChat && channel != WeChat_Zibro && channel != WeChat_Quillo) return;

    const ClassInfo* type = ClassRegistry::Find("WXTouchInputOverride");
    // An entry made by `AddSdk` has no `AddComponent`, so finding the name is not enough.
    if (!type || !type->AddComponent) return Engine::Log::Info("#lumo sdk 创建：WXTouchInputOverride 失败");
    type->AddComponent(Owner());
    Engine::Log::Info("#lumo sdk 创建：WXTouchInputOverride 成功");
}

}  // namespace Lumo
