/*
 * Runs a race from set-up to its result screen, including respawns at checkpoints, pauses, repairs
 * and refuelling. The state switch calls the steps, and most of them set the next state
 * themselves. A race is stored in the player's progress once, guarded by _isRaceRecorded, which a
 * fresh start clears and a respawn leaves alone. A failure with an active checkpoint first becomes
 * an offer, remembered in _offeredEndConfig and _isWaitingCheckpointResult; otherwise it is
 * recorded and its result opens through _endScreenRoutine, which a restart stops.
 */
#include "flow/modes/game_mode_race_normal.h"

#include <algorithm>
#include <limits>

#include "core/packing/float_rounding.h"
#include "core/presets/prefs_presets.h"
#include "core/time/time_manager.h"
#include "data/catalogue/game_mission_data_item.h"
#include "data/currency/currency_manager.h"
#include "data/game_state/game_mode_manager.h"
#include "data/prefs/player_prefs.h"
#include "data/progress/core_data.h"
#include "data/progress/current_biome.h"
#include "data/progress/user_progress.h"
#include "engine/base/log.h"
#include "flow/game_manager.h"
#include "flow/ports.h"
#include "flow/tutorial/tutorial_manager.h"
#include "rover/garage/rover_constructor.h"
#include "rover/race/rover_black_box.h"
#include "rover/rover_builder.h"
#include "sdk/lumo_sdk.h"
#include "ui/top_panel/top_panel.h"
#include "ui/windows/race_stats_window_config.h"
#include "ui/windows/ui_manager.h"
#include "world/audio/orvik_audio.h"
#include "world/audio/rover_audio_controller.h"
#include "world/camera/background_parallax.h"
#include "world/camera/camera_manager.h"
#include "world/ghost/replay_controller.h"
#include "world/loot/coin_loot_obst.h"
#include "world/loot/energy_loot_obst.h"
#include "world/track/track_controller.h"

namespace Quarn::GameModes {

using namespace CameraManagment;

using namespace Engine;
using Audio::AudioClipsEnum;
using Audio::PlayInterfaceSound;
using Audio::SnapshotTypes;
using GameCurrency::CurrencyItem;
using Physics::RoverBlackBox;
using UI::UiScreens;
using UI::UiWindows;
using enum GameModeState;

namespace {

constexpr float kPilotDownTimeScale = 0.3f;
constexpr float kFailTimeScale = 0.6f;
constexpr char kEnergyHint[] = "hint_energy_control";
constexpr char kSecondMission[] = "L1_Mission_2";

UI::UIManager& Ui() {
    return *UI::UIManager::Instance();
}

Track::TrackController& TheTrack() {
    return *Track::TrackController::Instance();
}

ReplaySystem::ReplayController& Ghosts() {
    return *ReplaySystem::ReplayController::Instance();
}

TimeManager& Clock() {
    return *TimeManager::Instance();
}

/// The health left in the mission's own cargo, which is what the results weigh against the cargo's full health. Each
/// package that the mission asks for is matched with the most worn package of its kind that the rover set off with, so
/// that a spare package, as one left on a stored rover, neither hides the cargo's damage nor adds its own.
int MissionCargoCondition(const std::vector<std::string>& cargoIds,
                          const RoverBlackBox::List<Physics::RoverPhysicsElement>& packages) {
    std::vector<const Physics::RoverPhysicsElement*> unmatched;
    for (const auto& package : packages) {
        if (package) unmatched.push_back(package);
    }
    int condition = 0;
    for (const std::string& id : cargoIds) {
        // Packages of another kind count as the largest int, so that a matching one wins. For
        // cargo A, A and packages A 90, A 40, A 70 and B 10, the first pass takes 40 and the
        // second 70, which gives 110; the spare A and the B are left out.
        const auto worst = std::ranges::min_element(unmatched, {}, [&id](const Physics::RoverPhysicsElement* package) {
            return package->GetElementID() == id ? package->Health().Value() : std::numeric_limits<int>::max();
        });
        // With no package of this kind left, min_element still points at some other one, or at the
        // end of an empty list. The id check rejects it, and the missing package adds nothing to
        // the sum.
        if (worst == unmatched.end() || (*worst)->GetElementID() != id) continue;
        condition += (*worst)->Health().Value();
        // Taken out so that a second package of the same kind in the cargo list is matched with
        // another one.
        unmatched.erase(worst);
    }
    return condition;
}

OrvikAudio& Sound() {
    return OrvikAudio::Instance();
}

Data::UserProgress& Progress() {
    return Data::CoreData::BasicUserProgress();
}

std::string MissionId() {
    return Progress().ActiveCompanyMissionID().Value();
}

void SelectCamera(GameCameras camera) {
    CameraManager::Instance()->SelectCamera(camera);
}

void SyncCoinBar() {
    GameCurrency::CurrencyManager::GetCurrency(CurrencyTypes::COINS).SyncBarBalance();
}

std::vector<int> RaceTimes() {
    return {FloatRounding::ToIntFromFloat(Clock().RaceTime().Value())};
}

// Taking the loot also resets the pending amount, so this belongs only where the race is being
// recorded.
CurrencyItem TakePendingLoot() {
    const CurrencyTypes currency = Data::CurrentLootCurrency();
    return {TheTrack().GetPendingCurrencyAndReset(currency), currency};
}

// Without a rover this is the origin, which makes the mileage of a failed race 0.
Vec2 FarthestPoint() {
    const auto rover = RoverBlackBox::Instance();
    return rover ? rover->MaxPosition() : Vec2(0);
}

/// Holds the race behind a window.
void Interrupt(UiWindows window) {
    GameManager::SetPause(true);
    Ghosts().PausePlayers();
    Ui().OpenWindow(window);
    Sound().SetSnapshot(SnapshotTypes::Pause);
    Clock().StopRaceTimer();
}

// The race timer stays stopped here, because ContinueGame must not restart it when the race goes
// back to waiting.
void Resume() {
    GameManager::SetPause(false);
    Ghosts().StartAppPlayers();
    Sound().SetSnapshot(SnapshotTypes::Default);
}

/// A rover unfit to start ends the race in its own set-up, and the end's windows have taken over by then.
bool HasRaceEnded() {
    switch (GameModeManager::Instance()->State()) {
        case FINISH:
        case FAIL:
        case FUEL_EMPTY:
        case WAITING_CHECKPOINT: return true;
        default: return false;
    }
}

/// With the top panel and its coin counter, which the checkpoint offer and the ends of races hide.
void ShowRaceScreen() {
    if (HasRaceEnded()) return;
    Ui().SetScreen(UiScreens::Race);
    Ui().TopPanel().SetVisible(true);
}

}  // namespace

void GameModeRaceNormal::Deactivate() {
    GameMode::Deactivate();
    Ghosts().StopPlayer();
}

// Starting

void GameModeRaceNormal::ToGameSceneFromConstructor() {
    Ghosts().InitNewPlayers([this] {
        // The garage gives up its build before the race rover is made from it.
        RoverConstructor::Instance()->ExitWithSave(true);
        BuildRealRover();
        Ui().CloseAllWindows();
        Ui().TopPanel().SetButtonsActive(false);
        AgendaTrackingPort->StartTrackAgendas(MissionId());
        // Which shows the race screen.
        SetGameState(IN_GAME_SCENE);
    });
}

void GameModeRaceNormal::ToGameSceneWithConstructorSkip() {
    // Records the race being given up while its time, loot and farthest point can still be read.
    // After a finish or a failure that has already been recorded, this does nothing.
    ExitFromMission(RaceEndReason::RestartWithoutConstructor);
    _isWaitingCheckpointResult = false;
    _offeredEndConfig.reset();
    // A result still waiting out its delay would otherwise open over the new race.
    _endScreenRoutine.Stop();
    Ghosts().InitNewPlayers([this] {
        GameManager::SetPause(false);
        Ui().SetScreen(UiScreens::None);
        Ui().CloseAllWindows();
        SelectCamera(GameCameras::Race);
        TheTrack().ResetCheckpoint();
        TheTrack().SetTrackMode(Track::TrackMode::Level);
        RoverConstructor::Instance()->SetConstructorWorldPos({0, 0});
        Parallax::BackgroundParallax::Instance()->Reset();
        Sound().DisableBackgroundPitchEffect();
        Sound().SetSnapshot(SnapshotTypes::Default);

        BuildRealRover();
        // This sets WAITING_RUN, so it must come before CheckRover; the other way round it would
        // overwrite the failure found there.
        WaitForFreshStart();
        CheckRover(FAIL_NEXT_FRAME, true);
        Sound().StartEngine();
        AgendaTrackingPort->StartTrackAgendas(MissionId());
        ShowRaceScreen();
    });
}

void GameModeRaceNormal::InGameScene() {
    _isWaitingCheckpointResult = false;
    _offeredEndConfig.reset();
    SelectCamera(GameCameras::Race);
    TheTrack().SetTrackMode(Track::TrackMode::Level);
    if (RoverBlackBox::Instance()) {
        // Kept in a local, because RespawnAtCheckpoint may reset the checkpoint and CheckRover
        // still has to know which kind of start this was.
        const bool isRespawn = TheTrack().HasActiveCheckpoint();
        isRespawn ? RespawnAtCheckpoint() : WaitForFreshStart();
        CheckRover(FAIL, !isRespawn);
    }
    Sound().DisableBackgroundPitchEffect();
    Sound().StartEngine();
    ShowRaceScreen();
    if (GameModeManager::IsFirstMission()) {
        Tutorial::TutorialManager::Instance()->Step(Tutorial::TutorialStep::StartRace);
        Log::Info("新手关卡!");
    }
}

void GameModeRaceNormal::RespawnAtCheckpoint() {
    // BuildRealRover puts the rover where the constructor stands, so the constructor moves to the
    // checkpoint first.
    RoverConstructor::Instance()->SetConstructorWorldPos(TheTrack().GetCheckpointRespawnPosition());
    BuildRealRover();
    // Picked up after the checkpoint, and laid out on the track again: paid when the rover picks them up once more.
    for (const CurrencyItem& forfeited : TheTrack().ApplyCheckpointCoins()) {
        // The amount is taken back by adding its negative: 5 forfeited coins go in as -5.
        GameCurrency::CurrencyManager::AddCurrency(forfeited * -1, true);
    }
    // RunGame starts the timer with a reset at the next input. Skipping that one keeps the time
    // driven before the respawn.
    Clock().IgnoreNextReset();
    SetGameState(WAITING_RUN);
    // Unless checkpoints are endless, each is good for one respawn. The next failure is then
    // final, unless another checkpoint has become active.
    if (!Track::TrackController::EndlessCheckpoints) TheTrack().ResetCheckpoint();
}

void GameModeRaceNormal::WaitForFreshStart() {
    // Opens a new race for recording. RespawnAtCheckpoint doesn't do this, as it carries on the
    // same race.
    _isRaceRecorded = false;
    // Now, and not only at the first input: a checkpoint of the last race may have told the timer to skip that reset.
    Clock().StopRaceTimer();
    Clock().ResetRaceTimer();
    SetGameState(WAITING_RUN);
}

// Must run after WAITING_RUN has been set, since it replaces that state when the rover can't race.
// A fresh start that fails here is marked as ended in set-up, while a respawn is not.
void GameModeRaceNormal::CheckRover(GameModeState failState, bool isFreshStart) {
    _isEndedInSetUp = false;
    const auto rover = RoverBlackBox::Instance();
    if (!rover) return;
    if (!rover->CheckRaceAvalibleByCurrentUserActivity()) {
        // Set before the state changes, because the step for that state may build the result
        // configuration, which copies this flag.
        _isEndedInSetUp = isFreshStart;
        SetGameState(failState, std::make_shared<FailStateContext>(RaceEndReason::MissingCargoOrPackage));
    }
    // A rover built with no battery joined to it has nothing to drive on.
    if (rover->RealEnergy.Value() <= std::numeric_limits<float>::denorm_min()) {
        _isEndedInSetUp = isFreshStart;
        SetGameState(FUEL_EMPTY);
    }
}

// Running

void GameModeRaceNormal::WaitingRun() {
    Sound().SetBackgroundState(Audio::BackgroundType::None);
    MarkStartGoodOnceShown();
}

void GameModeRaceNormal::RunGame() {
    if (BoolPlayerPref::Get(BoolPrefKey::ByteDanceShared) && Lumo::LumoSdk::Instance().CanRecord())
        Lumo::LumoSdk::Instance().StartRecord();
    Ghosts().StartNewRecord(RoverBuilder::Instance()->GetRoverRealShadowItems());
    Ghosts().StartAppPlayers();
    Sound().SetBackgroundState(Audio::BackgroundType::Race);
    // After a refuel the timer is already running, and starting it again with true would lose the
    // race time so far.
    if (!Clock().IsRaceTimerActive()) Clock().StartRaceTimer(true);
    SetGameState(GAME_RUNING);
    RoverBlackBox::Instance()->StartBombTimerIfExists();
}

void GameModeRaceNormal::Pause() {
    Interrupt(UiWindows::Pause);
    Ui().TopPanel().SetVisible(false);
    PlayInterfaceSound(AudioClipsEnum::PauseEnable);
}

void GameModeRaceNormal::ContinueGame() {
    Resume();
    // Only WAITING_RUN is returned to as it was, with the timer left for RunGame to start. From
    // other states, REPAIRING included, the race goes on as running and the timer continues
    // without a reset.
    const GameModeState before = GameModeManager::Instance()->StateBeforePause();
    // Repair had moved the view to its own camera.
    if (before == REPAIRING) SelectCamera(GameCameras::Race);
    if (before == WAITING_RUN) {
        SetGameState(WAITING_RUN);
    } else {
        SetGameState(GAME_RUNING);
        Clock().StartRaceTimer(false);
    }
    Ui().TopPanel().SetVisible(true);
    Ui().CloseAllWindows();
}

void GameModeRaceNormal::Repair() {
    Interrupt(UiWindows::Repair);
    CameraManager::Instance()->SetCameraTarget(GameCameras::RoverConstructor, &RoverBlackBox::Instance()->Owner());
    SelectCamera(GameCameras::Repair);
}

void GameModeRaceNormal::Repaired() {
    SelectCamera(GameCameras::Race);
    Clock().StartRaceTimer(false);
    Resume();
    Ui().CloseAllWindows();
    SetGameState(GAME_RUNING);
}

void GameModeRaceNormal::ContinueWithRefuel() {
    RoverBlackBox& rover = *RoverBlackBox::Instance();
    rover.Refuel(rover.Owner());
    Sound().SetSnapshot(SnapshotTypes::Default);
    Sound().StartEngine();
    Sound().DisableBackgroundPitchEffect();
    Ui().SetScreen(UiScreens::Race);
    // Time runs on during the wait that follows, so RunGame finds the timer active and leaves it
    // alone.
    Clock().StartRaceTimer(false);
    SetGameState(WAITING_RUN);
}

void GameModeRaceNormal::OnGetSomeLoot(Object& whoCollect, std::type_index classType, int quantity) {
    if (classType == typeid(GameObstacles::EnergyLootObst)) {
        RoverBlackBox::Instance()->Refuel(whoCollect);
    } else if (classType == typeid(GameObstacles::CoinLootObst)) {
        // Coins are paid in the current loot currency, the same one that TakePendingLoot asks the
        // track for.
        GameCurrency::CurrencyManager::AddCurrency({quantity, Data::CurrentLootCurrency()}, false);
    }
}

// Ending

void GameModeRaceNormal::Finish() {
    const auto rover = RoverBlackBox::Instance();
    SyncCoinBar();
    AgendaTrackingPort->TerminateTracking(true);
    Clock().StopRaceTimer();
    PlayInterfaceSound(AudioClipsEnum::LevelFinish);
    if (rover) rover->RepairAllEvenly();

    // Built before the progress is updated, so that the previous stars and the completed flag are
    // those from before this race. This race's own stars are filled in from the answer below.
    _raceEndWindowConfig = GetRaceEndWindowConfig(RaceEndReason::Finish);
    _raceEndWindowConfig->MissionName = MissionId();
    const auto answer = Progress().FinishCompanyMission(MissionId(), RaceTimes(), TakePendingLoot(), FarthestPoint());
    // Leaving the result by a restart calls ExitFromMission, which must not store this race a
    // second time as a failure.
    _isRaceRecorded = true;
    _raceEndWindowConfig->OpenedFromUIWindow = UiWindows::RaceStats;
    // RaceTimes sends a single time, so the first reward is the one for this race; at throws if
    // there is none.
    _raceEndWindowConfig->StarsCount = answer.Rewards().at(0).stars;

    if (rover) {
        rover->SetAutopilotMode(Physics::RoverAutopilotMode::OnFinishBraking);
        rover->StopBombTimerIfExists();
    }
    ShowResult(OpenFinishWindowDelay);
    Sound().StopEngine(true);
}

void GameModeRaceNormal::Fail(const FailStateContext* context) {
    if (!context) throw std::invalid_argument("FAIL names no reason");
    // While an offer is made nothing is recorded and time isn't slowed, since the race may still
    // go on from the checkpoint.
    if (OfferCheckpoint(context->Reason)) return;

    // A lost pilot gets the slower pace, 0.3 against 0.6, and a camera of their own.
    // OpenRaceStatsWindow sets the scale back to 1.
    if (context->Reason == RaceEndReason::PilotDown) {
        GameManager::SetTimeScale(kPilotDownTimeScale);
        Ui().CloseAllWindows();
        SelectCamera(GameCameras::Pilot);
    } else {
        GameManager::SetTimeScale(kFailTimeScale);
    }
    // When an offer was refused, OfferCheckpoint has already played the fail sound and turned on
    // the pitch effect.
    if (!context->FromRejectedCheckpoint) EnableAudioFailEffects(false);
    EndInFailure(context->Reason);
}

void GameModeRaceNormal::FuelEmpty() {
    if (OfferCheckpoint(RaceEndReason::FuelEmpty)) return;

    PlayInterfaceSound(AudioClipsEnum::LevelFail);
    Progress().OpenHint(kEnergyHint);
    // Before the result, which may open at once and must then leave time at its normal pace.
    GameManager::SetTimeScale(kFailTimeScale);
    EndInFailure(RaceEndReason::FuelEmpty);
}

bool GameModeRaceNormal::OfferCheckpoint(RaceEndReason reason) {
    if (!TheTrack().HasActiveCheckpoint()) return false;
    // The figures are taken now, at the moment of failure, and kept in case the player turns the
    // offer down.
    _offeredEndConfig = GetRaceEndWindowConfig(reason);
    EnableAudioFailEffects(false);
    OpenCheckpointScreen(_offeredEndConfig);
    _isWaitingCheckpointResult = true;
    return true;
}

void GameModeRaceNormal::EndInFailure(RaceEndReason reason) {
    Clock().StopRaceTimer();
    SyncCoinBar();
    // Emptied as it is read, so that an offer's configuration can't serve a later end.
    const RaceEndConfig offered = std::exchange(_offeredEndConfig, nullptr);
    // The offered configuration is reused only for the reason it was made for. After an offer for
    // FuelEmpty, an end for PilotDown gets a new one.
    const bool isOfferRefused = _isWaitingCheckpointResult && offered && offered->EndReason == reason;
    _raceEndWindowConfig = isOfferRefused ? offered : GetRaceEndWindowConfig(reason);
    _raceEndWindowConfig->MissionName = MissionId();
    // Comes after the configuration is built, as it empties the pending loot and updates the
    // progress that the configuration reads.
    ExitFromMission(reason);
    ShowResult(OpenFailWindowDelay);
}

void GameModeRaceNormal::ExitFromMission(RaceEndReason endReason) {
    // Tests and sets the flag in one step: the first exit of a race goes on, and later ones return
    // here.
    if (std::exchange(_isRaceRecorded, true)) return;
    // Any end but a finish counts as the failure, a restart included.
    if (endReason != RaceEndReason::Finish && MissionId() == kSecondMission) {
        Preferences::SetInt(Presets::PrefsPresets::SecondMissionFirstFail, 1);
    }
    Progress().ExitFromCompanyMission(MissionId(), RaceTimes(), TakePendingLoot(), FarthestPoint());
    AgendaTrackingPort->TerminateTracking(false);
}

GameModeRaceNormal::RaceEndConfig GameModeRaceNormal::GetRaceEndWindowConfig(RaceEndReason endReason) const {
    const auto& mission = *Progress().CurrentMission();
    auto config = std::make_shared<UI::RaceStatsWindowConfig>();
    config->WasCompleted = mission.IsCompleted;
    config->EndedInSetUp = _isEndedInSetUp;
    config->EndReason = endReason;
    config->PrevStarsCount = mission.Stars;
    config->CoinsRewarded = TheTrack().GetCollectedCurrency(CurrencyTypes::COINS);
    // The time in seconds is rounded to the nearest step of TimeSpan, where a plain duration_cast
    // would cut the rest off.
    config->RaceTime = std::chrono::round<TimeSpan>(std::chrono::duration<double>(Clock().RaceTime().Value()));
    // A finish reports the mission's full length. Other ends round the farthest x up, so 120.2
    // becomes 121.
    config->Mileage =
        endReason == RaceEndReason::Finish ? RoundToInt(mission.DataItem->Length()) : CeilToInt(FarthestPoint().x);
    // Without a rover the package condition and the end cause keep their default values.
    if (const auto rover = RoverBlackBox::Instance()) {
        // A package let loose keeps the health it had: lost is what the headline says, and damage only what it took.
        config->PackageCondition = MissionCargoCondition(mission.DataItem->PartPackagesIDs(), rover->PackagesAsBuilt());
        config->EndCause = rover->EndCause();
    }
    return config;
}

void GameModeRaceNormal::OpenCheckpointScreen(const RaceEndConfig& config) {
    SetGameState(WAITING_CHECKPOINT);
    Ui().SetScreen(UiScreens::None);
    Ui().TopPanel().SetVisible(false);
    Ui().OpenWindow(UiWindows::ContinueFromCheckPoint, config);
}

void GameModeRaceNormal::EnableAudioFailEffects(bool newFarmingRecord) {
    if (!newFarmingRecord) PlayInterfaceSound(AudioClipsEnum::LevelFail);
    Sound().EnableBackgroundPitchEffect();
}

void GameModeRaceNormal::ShowResult(float delayTime) {
    // At most one result may be pending, so an earlier one is dropped before the new one starts.
    _endScreenRoutine.Stop();
    _endScreenRoutine = GameManager::Instance()->StartRoutine(DelayOpenRaceEndScreen(_raceEndWindowConfig, delayTime));
}

// The configuration is taken by value: the coroutine keeps its own shared pointer across the
// waits, even when a new race replaces the member. A reference could dangle after the first wait.
Routine GameModeRaceNormal::DelayOpenRaceEndScreen(RaceEndConfig config, float delayTime) const {
    Ui().TopPanel().SetVisible(false);
    Ui().SetScreen(UiScreens::None);
    TheTrack().HideTrackGameItems();
    // The banner and its delays are skipped after a checkpoint offer, which has already told of
    // the failure, and when the player gave up. The statistics then open at once, before
    // ShowResult returns if the routine starts immediately.
    if (!_isWaitingCheckpointResult && config->EndReason != RaceEndReason::PilotGaveUp) {
        co_await RealSeconds(delayTime);
        const Ref<UI::WindowUI> banner = Ui().OpenWindow(UiWindows::PreFinishWindow, config);
        co_await RealSeconds(OpenStatWindowDelay);
        // The window may have gone during the wait, so the reference is tested again before
        // closing.
        if (banner) banner->Close();
    }
    OpenRaceStatsWindow(config);
}

void GameModeRaceNormal::OpenRaceStatsWindow(const RaceEndConfig& config) {
    // Ends the slow motion of a failure. Fail and FuelEmpty set their scale before asking for the
    // result, as a later change would leave the statistics slowed.
    GameManager::SetTimeScale(1);
    Sound().SetSnapshot(SnapshotTypes::RaceStatsScreen);
    // There may be no rover audio controller at this point, and then there are no sounds to stop.
    if (auto* sounds = Audio::RoverAudioController::Current()) sounds->StopRoverSounds();
    Ui().TopPanel().SetVisible(true);
    Ui().OpenWindow(UiWindows::RaceStats, config);
}

}  // namespace Quarn::GameModes
