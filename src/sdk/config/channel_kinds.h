/*
 * Names the kinds of channel, build, device and network that the SDK code tells apart. The numbers
 * matter as well as the names: settings may give an `AppChannel` or `BuildType` by number, and
 * `DovikSdk` casts the manager's number to a `ChannelName`. `AppChannel` counts on from 1, so a
 * new entry belongs at the end; one put in the middle would shift those after it.
 */
#pragma once

#include "engine/base/enum_names.h"

namespace Lumo {

/// The distribution channel that a build is made for.
NAMED_ENUM(AppChannel, Dovik = 1, Google, IOSInland, IOSOverseas, ByteDanceMiniGame, Test, WeChat, ByteDanceMiniGameIOS,
           OppoMini, VivoMini, FendraGoogle, WeChat_Zibro, Vivo_Zibro, Oppo_Zibro, WeChat_Quillo, Vivo_Quillo,
           Oppo_Quillo, Douyin_Quillo_Android, Douyin_Quillo_IOS, IOS_Plenn_China, IOS_Plenn_Sea);

/// The sub-channel: the store or advert source that a channel SDK reports.
NAMED_ENUM(ChannelName, Unknown = -1, Velder = 1000, UC = 1001, _360 = 1003, Baidu = 1004, XiaoMi = 1005, _4399 = 1006,
           Oppo = 1007, Vivo = 1008, Huawei = 1012, Meizu = 1019, YingYongBao = 1041, XiaoQi = 1055, Nubia = 1131,
           UCSingle = 1137, KuaiShou = 1158, HuaWei_Sea = 1182, YiJiaBrisel = 1199, _233LeYuan = 1208,
           GuangGaoQuDao = 1238, TapTap = 1239, BanHaoZhuanYong = 2000, DouYinFaXingRen_AD = 2003,
           HaoYouKuaiBao_AD = 2004, KuaiShou_AD = 2005, JvLiang_AD = 2006, Sigmob_AD = 2007, Mintegral_AD = 2008,
           MoMoYu_AD = 2009, KuKuPao_AD = 2010, _233_AD = 2011, KuaiShou_Brisel = 2012, JinRiTouTiao_Brisel = 2013,
           Sigmob_Brisel = 2014, Mintegral_Brisel = 2015, Tencent_Brisel = 2016, _7723_Brisel = 2017, _7723_AD = 2018,
           _4399_AD = 2019, TapTap_Brisel = 2020, MoMoYu_Brisel = 2021, HaoYouKuaiBao_Brisel = 2022,
           YingYongHui_Brisel = 2023, KuKuPao_Brisel = 2024, DouYinFaXingRen_Brisel = 2025, _233_Brisel = 2026,
           HuaWeiYingYong = 2027, TapTap_AD = 2028, DouYinZhiBo_Unite = 2029, BaiZeHuDong = 2030, MiGu_Brisel = 2034,
           Ohayoo_AD = 2035, Honor_Sea = 2037, BiliBili = 2038, MoMoYu_Unite = 2039, WuFanYouXiTing = 2046);

// Counts from 0, so the setting "app.buildType" may be "Release" or 4, and a value-initialised
// `BuildType` is `Base`.
NAMED_ENUM(BuildType, Base, Alpha, Beta, RC, Release);
NAMED_ENUM(DeviceType, UnKnown, Window, Android, Ios, Mac, Devtools);
// `UnKnown` comes last here, so a value-initialised `NetworkType` is `WIFI`, whereas a
// `DeviceType` starts as `UnKnown`. The underscores are there because a C++ name cannot begin with
// a digit.
NAMED_ENUM(NetworkType, WIFI, _5G, _4G, _3G, _2G, NO, UnKnown);
NAMED_ENUM(SdkType, None, Dovik, Google, IOS, ByteDance, WeChat, ByteDanceIOS);
NAMED_ENUM(RankType, Month, Week);

}  // namespace Lumo
