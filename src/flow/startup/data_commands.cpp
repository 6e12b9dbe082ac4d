/*
 * Start-up steps that load documents, tables and progress, and set the values that depend on them.
 * LoadDataCommand continues in a callback once the collections are loaded; the other steps finish
 * within ExecInternal.
 */
#include "flow/startup/data_commands.h"

#include "core/events/event_center.h"
#include "core/time/ntp.h"
#include "data/config/game_config.h"
#include "data/documents/shipped_documents.h"
#include "data/game_state/game_mode_manager.h"
#include "data/prefs/player_prefs.h"
#include "data/progress/core_data.h"
#include "data/service/local_service.h"
#include "data/tables/table_helper.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "flow/loading/loading_screen.h"

using namespace Engine;
using namespace Quarn;

namespace Quarn::Data {

void LoadDataCommand::ExecInternal() {
    ShowLoadingText("加载游戏数据");
    // The callback runs on this command, so it must outlive the load.
    ShippedDocuments::LoadCollections([this] { LoadConfiguration(); });
}

void LoadDataCommand::LoadConfiguration() {
    ShippedDocuments::CreateCoreData();
    ShowLoadingText("加载配置");
    Log::Info("Loading config");
    ShowLoadingText("获取本地化语言");
    ShippedDocuments::LoadTexts();
    ShowLoadingText("加载游戏配置");
    ShippedDocuments::ReadGameConfig();
    ShowLoadingText("更新配置");
    // Applying works on what ReadGameConfig has just read, so the two must stay in this order.
    ShippedDocuments::ApplyGameConfig();
    NotifyComplete();
}

}  // namespace Quarn::Data

void LoadLocalServiceCommand::ExecInternal() {
    Corvane::Excel2Json::Export::TableHelper::Build();
    Corvane::Event::EventCenter::Instance().Build();
    Backend::LocalService::Load();
    NotifyComplete();
}

void LoadProgressCommand::ExecInternal() {
    ShowLoadingText("加载存档");
    Data::CoreData::LoadUserProgress();
    NotifyComplete();
}

void PreparePrefDataCommand::ExecInternal() {
    constexpr auto kKey = StringPrefKey::new_people_pack_appear_time;
    auto appearTime = ParseInt64(StringPlayerPref::Get(kKey));
    // Only text that does not parse as a number leads to a new time. Once stored, the first time
    // is kept on later runs.
    if (!appearTime) {
        // The time comes from the NTP clock, so a clock not yet set would leave its value in the
        // preferences for good.
        appearTime = static_cast<std::int64_t>(NTP::Instance().NowTimeStamp());
        StringPlayerPref::Set(kKey, std::to_string(*appearTime), true);
    }
    // Done on both paths, since the configuration needs the time on every start-up, not only the
    // first.
    GameConfig::SetNewPeoplePackAppearTime(*appearTime);
    NotifyComplete();
}

void ChooseGameStateCommand::ExecInternal() {
    Log::Info("ChooseGameStateCommand");
    // As the steps can run again, a reload also puts the state back to Campaign.
    GameModes::GameModeManager::SetUserActivityState(GameModes::UserActivityGameState::Campaign);
    NotifyComplete();
}
