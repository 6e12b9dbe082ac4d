/*
 * Pairs menu window classes with the `UiWindows` identifiers they are registered under. The class
 * is given as a template argument and the identifier as the only value, so no window object is
 * passed in here.
 */
#include "ui/menus/wiring.h"

#include "ui/menus/agendas/agenda_window.h"
#include "ui/menus/chests/ui_chest_window.h"
#include "ui/menus/hints/pop_up_hint.h"
#include "ui/menus/missions/missions_window.h"
#include "ui/menus/profile/restore_profile_window.h"
#include "ui/menus/rewards/pop_up_reward_window.h"
#include "ui/menus/rewards/reward_window.h"
#include "ui/menus/rewards/single_reward_window.h"
#include "ui/menus/rewards/update_reward_window.h"
#include "ui/menus/settings/gdpr_window.h"
#include "ui/menus/settings/pop_up_select_language.h"
#include "ui/menus/settings/settings_window.h"
#include "ui/menus/settings/withdraw_consent_window.h"
#include "ui/menus/star_road/star_road_window.h"
#include "ui/menus/upgrade/part_doubling_window.h"
#include "ui/menus/upgrade/part_upgrade_window.h"
#include "ui/menus/wardrobe/pilot_info_window.h"
#include "ui/menus/wardrobe/pilot_stats_window.h"
#include "ui/windows/ui_manager.h"

namespace Quarn {

using namespace UI;

void AddMenusUiWindows(UIManager& manager) {
    manager.AddWindow<Windows::UIRewardWindow>(UiWindows::RewardWindow);
    // Identifiers need not match class names: `RewardApply` stands for `PopUpRewardWindow`, and
    // further down `PartProgression` stands for `PartUpgradeWindow`. Search by identifier as well
    // as by class when tracing a window.
    manager.AddWindow<PopUpRewardWindow>(UiWindows::RewardApply);
    manager.AddWindow<UIChestWindow>(UiWindows::ChestReward);
    // The leading `::` picks the class from the global namespace; the identifier of the same name
    // is a member of `UiWindows`, so the two do not clash.
    manager.AddWindow<::UpdateRewardWindow>(UiWindows::UpdateRewardWindow);
    manager.AddWindow<UISingleRewardWindow>(UiWindows::SingleItemOffer);
    manager.AddWindow<MissionsWindow>(UiWindows::Missions);
    manager.AddWindow<StarRoadWindow>(UiWindows::StarRoad);
    manager.AddWindow<SettingsWindow>(UiWindows::Settings);
    manager.AddWindow<PopUpSelectLanguage>(UiWindows::PopUpSelectLanguage);
    manager.AddWindow<GDPRWindow>(UiWindows::GDPR);
    manager.AddWindow<WithdrawConsentWindow>(UiWindows::WithdrawConsent);
    manager.AddWindow<PopUpHint>(UiWindows::PopUpHint);
    manager.AddWindow<PartUpgradeWindow>(UiWindows::PartProgression);
    manager.AddWindow<PartDoublingWindow>(UiWindows::PartDoubling);
    // The same holds here: the agenda is registered as `DailyActivities`, so renaming the class
    // leaves the identifier as it is.
    manager.AddWindow<AgendaWindow>(UiWindows::DailyActivities);
    manager.AddWindow<PilotInfoWindow>(UiWindows::PilotInfo);
    manager.AddWindow<PilotStatsWindow>(UiWindows::PilotStats);
    manager.AddWindow<RestoreProfileWindow>(UiWindows::RestoreProfileWindow);
}

}  // namespace Quarn
