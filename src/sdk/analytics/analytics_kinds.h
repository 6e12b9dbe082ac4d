/*
 * Enumerations whose member names double as text for reports, plus a few fixed scene words. A
 * KVValue built from one of these members holds its name as a string, so events, fields and
 * properties can be given as enumerators instead of typed text. EnterMissionScene is also the type
 * in which ZozavoRirar notes how the current race was entered.
 */
#pragma once

#include "engine/base/enum_names.h"

/// The names of these members are what the analytics service gets, so their spellings cannot be mended.
namespace Lumo {

NAMED_ENUM(EventLevel, Level_0, Level_1, Level_2, Level_3, Level_4, Level_5, Level_6, Level_7, Level_8, Level_9,
           Level_10);

// Numbering jumps where a value is given: startapp_loading is 0, nothing is 1, and resources_get
// follows as 3.
NAMED_ENUM(ShushuEventName, startapp_loading, resources_consume = 2, resources_get, key_rewardad_req, key_interad_req,
           gudie_level_start, gudie_level_end, player_first_touch, ui_show, panel, game);

NAMED_ENUM(ShushuFieldName, scene, is_exception, revive_num, iswin, duration, progress, reason, act = 10,
           resources_type, resources_change, loading_time, accessinterface_ui, energysupport_ui, win_ui, fail_ui,
           game_ui, shop_ui, main_ui, loading_panel_first, loading_panel_unity, loading_panel_second,
           loading_panel_third, game_scene, game_level_chapter, game_level_id, game_iswin, game_is_exception,
           game_revive_num, game_duration, game_progress);

// Here 1, 2 and 8 have no name, since cur_player_key is 7 and cur_player_bell is set to 9.
NAMED_ENUM(ShushuPropertyName, max_level_id, cur_player_level = 3, cur_player_diamond, cur_player_coin,
           total_reward_time, cur_player_key, cur_player_bell = 9);

NAMED_ENUM(EnterMissionScene, Main, Again, End);

namespace ShuShuStrings {

inline constexpr const char* unknown = "unknown";
inline constexpr const char* main = "main";
inline constexpr const char* again = "again";
inline constexpr const char* end = "end";

}  // namespace ShuShuStrings
}  // namespace Lumo
