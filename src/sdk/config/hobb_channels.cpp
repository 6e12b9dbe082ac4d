/*
 * Maps the build's channel to the name of a setting and reads the id from there.
 */
#include "sdk/config/hobb_channels.h"

#include <map>

#include "core/settings.h"
#include "sdk/config/app_config.h"

namespace Lumo {

int HobbChannels::GetChannelID() {
    using enum AppChannel;
    // The two ByteDance channels share one id, as do the two Douyin ones. `WeChat`, for example,
    // reads "hobbChannels.WechatChannelID", while a channel not listed, such as `Test`, gives -1
    // without touching the settings.
    static const std::map<AppChannel, std::string> kFields{
        {ByteDanceMiniGame, "ByteDanceChannelID"},
        {ByteDanceMiniGameIOS, "ByteDanceChannelID"},
        {WeChat, "WechatChannelID"},
        {WeChat_Zibro, "WechatZibroChannelID"},
        {WeChat_Quillo, "WechatQuilloChannelID"},
        {OppoMini, "OppoChannelID"},
        {Oppo_Zibro, "OppoZibroChannelID"},
        {Oppo_Quillo, "OppoQuilloChannelID"},
        {VivoMini, "VivoChannelID"},
        {Vivo_Zibro, "VivoZibroChannelID"},
        {Vivo_Quillo, "VivoQuilloChannelID"},
        {Douyin_Quillo_Android, "DouyinQuilloChannelID"},
        {Douyin_Quillo_IOS, "DouyinQuilloChannelID"},
    };
    const auto field = kFields.find(AppConfig::CHANNEL());
    return field == kFields.end() ? -1 : Quarn::Settings::Int("hobbChannels." + field->second);
}

}  // namespace Lumo
