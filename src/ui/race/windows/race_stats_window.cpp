/*
 * Presents the result of a race, pays out what goes with it and turns the player's choice into the
 * next game state. SetWindowConfig has to deliver the result before Open, because nearly every
 * later step reads it from _raceEndConfig. Open first fills in texts, reward rows and buttons,
 * then runs the win or the loss sequence, which hides much of that again and shows what fits the
 * outcome. The video and share callbacks may come back later, so they hold a reference to the
 * window and test it before they touch it. The buttons leave through OnCloseBeginClick, which
 * closes the view before it asks for the game state.
 */
#include "ui/race/windows/race_stats_window.h"

#include "core/texts/text_presets.h"
#include "data/catalogue/game_locations_manager.h"
#include "data/catalogue/game_mission_data_item.h"
#include "data/currency/currency_manager.h"
#include "data/currency/text_formatter.h"
#include "data/game_state/game_mode_manager.h"
#include "data/prefs/player_prefs.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "sdk/adverts/sdk_utlis.h"
#include "sdk/lumo_sdk_extension.h"
#include "ui/fx/ui_fx_config_storage.h"
#include "ui/fx/ui_fx_manager.h"
#include "ui/layout/rect_helpers.h"
#include "ui/race/windows/race_stats_transitions.h"
#include "ui/top_panel/reward_container.h"
#include "ui/top_panel/top_panel.h"
#include "ui/windows/ui_manager.h"

namespace Quarn::UI {

using namespace Engine;

using GameCurrency::CurrencyItem;
using GameCurrency::CurrencyManager::GetCurrency;
using GameModes::GameModeManager;
using GameModes::GameModeState;
using Lumo::AppChannel;
using Lumo::LumoSdk;
using Presets::InGameText;
using Presets::TextPresets::GetEnumValueLocalization;
using Presets::TextPresets::GetLocalization;
namespace Tips = Presets::TextPresets;

namespace {

// Used both for the label on the share button and for the payment in OnShareClick, so the promise
// and the reward stay equal.
constexpr int kShareReward = 30;
constexpr char kShareTitle[] = "Brassmoor";
/// The first mission neither asks for a rating nor shows an interstitial.
constexpr char kFirstMission[] = "l1_m1";
constexpr float kHeaderSizeWithDamage = 48;
constexpr float kHeaderSize = 68;

Data::UserProgress& Progress() {
    return Data::CoreData::BasicUserProgress();
}

std::string CurrentMissionId() {
    return Progress().ActiveCompanyMissionID().Value();
}

/// From 1 on its planet; 1 for a mission outside the campaign, which has no place.
int MissionNumber(const std::string& missionId) {
    try {
        return Data::GameLocationsManager::Instance().GetPositionInLocation(missionId);
    } catch (const std::out_of_range&) {
        return 1;
    }
}

// The catch here answers a failed lookup of the next mission, since MissionNumber deals with its
// own out_of_range. With nothing after mission 12, the result is 12 again, so the continue button
// still gets a number.
int NextMissionNumber(const std::string& missionId) {
    try {
        return MissionNumber(Data::GameLocationsManager::Instance().GetNextMission(missionId).ID());
    } catch (const std::out_of_range&) {
        return MissionNumber(missionId);
    }
}

// Picks the list of hints for a loss, going from the particular to the general: certain pairs of
// reason and cause are tried first, and the switch on the reason decides the rest. Missing cargo
// with Acid gives AcidTips, while missing cargo with a cause not named here passes the checks and
// gives MissingCargoTips. A new pair has to stand before the switch, or be told apart inside its
// case, to have any effect.
const std::vector<std::string>& TipsFor(RaceEndReason reason, RaceEndCause cause) {
    // Where the rover knew what ended the race, the lesson is that cause's own.
    if (reason == RaceEndReason::MissingCargoOrPackage) {
        if (cause == RaceEndCause::BombWentOff) return Tips::BombTips;
        if (cause == RaceEndCause::CargoBroken) return Tips::BrokenCargoTips;
        if (cause == RaceEndCause::Acid) return Tips::AcidTips;
    }
    if (reason == RaceEndReason::PilotDown && cause == RaceEndCause::Acid) return Tips::AcidTips;
    if (reason == RaceEndReason::PilotGaveUp && cause == RaceEndCause::Stuck) return Tips::StuckTips;
    switch (reason) {
        case RaceEndReason::Finish: return Tips::RaceFinishTips;
        // A rover whose battery was smashed off ran dry however little it drove: the lesson is to shield the battery.
        case RaceEndReason::FuelEmpty:
            return cause == RaceEndCause::BatteryLost ? Tips::BatteryLostTips : Tips::FuelEmptyTips;
        case RaceEndReason::MissingCargoOrPackage: return Tips::MissingCargoTips;
        // A broken cockpit teaches to shield the pilot; a rover lost down a pit, to take the gaps; one flung out of
        // the top of the world, to take the ramps more gently; a pilot gone under a pool, about pools.
        case RaceEndReason::CriticalAltitudeUp:
            return cause == RaceEndCause::WentUnder ? Tips::PoolTips : Tips::FlyTips;
        case RaceEndReason::CriticalAltitudeDown:
            return cause == RaceEndCause::WentUnder ? Tips::PoolTips : Tips::FallTips;
        case RaceEndReason::RestartWithoutConstructor:
        case RaceEndReason::PilotGaveUp: {
            // A race that the player ended teaches nothing of its own: any of the lessons of a loss will do.
            static const std::array lists{&Tips::PilotDownTips, &Tips::FuelEmptyTips, &Tips::MissingCargoTips};
            // The array holds pointers to the lists, so the returned reference is to the shared
            // list itself and stays valid after the call.
            return *lists[CosmeticRandom().Index(lists.size())];
        }
        default: return Tips::PilotDownTips;
    }
}

// Switches the whole object that carries the component, not the component alone. It takes any
// reference whose target has an Owner().
void SetShown(const auto& element, bool isShown) {
    element->Owner().SetActive(isShown);
}

/// Active, at its full size.
void ShowWhole(Object& object) {
    object.SetActive(true);
    object.SetLocalScale(1);
}

}  // namespace

void RaceStatsWindow::OnCreate() {
    BaseRaceWindow::OnCreate();
    Keep(BtnShare->Clicked.Subscribe([this] { OnShareClick(); }));
}

void RaceStatsWindow::SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) {
    BaseRaceWindow::SetWindowConfig(config);
    // The cast gives null for a config of another type as well as for a null one. Open tests for
    // this and throws, before IsWin would read through the pointer.
    _raceEndConfig = std::dynamic_pointer_cast<RaceStatsWindowConfig>(config);
}

// Besides building the list, this may hide a button. The list also depends on _canShare and
// _hasAdReward, so both must be settled before the call.
std::vector<Ref<Object>> RaceStatsWindow::GetFinishButtons(bool isFinish) {
    std::vector<Ref<Object>> buttons;
    if (isFinish) {
        buttons = {_restartWithConstructorButtonWin->Owner(), _selectMissionButton->Owner(),
                   _uiButtonContinue->Owner()};
    } else {
        if (Progress().HasFirstMissionOnly()) {
            // Callers switch only the buttons they find in the list. One that is left out has to
            // be hidden here, or it would keep the state it had.
            SetShown(_restartWithConstructorButtonLose, false);
        } else {
            buttons.emplace_back(_restartWithConstructorButtonLose->Owner());
        }
        buttons.emplace_back(_fastRestartButton->Owner());
    }
    if (_canShare) buttons.emplace_back(BtnShare->Owner());
    if (_hasAdReward) {
        const AppChannel channel = LumoSdk::Instance().Channel();
        // The advert button exists in two forms, and the channel decides which one is listed. The
        // other is never in the list, so AnimationInit hides both by name.
        const bool isByteDance =
            channel == AppChannel::ByteDanceMiniGame || channel == AppChannel::ByteDanceMiniGameIOS;
        buttons.emplace_back(isByteDance ? _uiButtonFinishAd->Owner() : _uiButtonFinishAdDefault->Owner());
    }
    return buttons;
}

int RaceStatsWindow::GetStars(int& newStars) const {
    if (!IsWin()) {
        newStars = 0;
        return -1;
    }
    // Three stars against an earlier best of two give 1 new star. One star against a best of two
    // would give -1, which the lower bound turns into 0.
    newStars = std::max(0, _raceEndConfig->StarsCount - _raceEndConfig->PrevStarsCount);
    return _raceEndConfig->StarsCount;
}

void RaceStatsWindow::Open(bool isForce) {
    if (!_raceEndConfig) throw std::logic_error("RaceStatsWindow: opened without the race's result");
    const RaceStatsWindowConfig& race = *_raceEndConfig;
    const bool isWin = IsWin();
    LumoSdk& sdk = LumoSdk::Instance();

    // GetFinishButtons reads the first two flags, so they are set before ShowButtons runs below.
    // Clearing the third lets a window that is opened again accept a tap on the advert button.
    _canShare = sdk.CanRecord() && sdk.CanShareRecord();
    _hasAdReward = race.CoinsRewarded > 0;
    _isAdvertRunning = false;
    // Hidden up front because a button that may not be shared is missing from both button lists,
    // and ShowButtons would then leave it as it was.
    SetShown(BtnShare, false);
    TxtShareCoin->SetText(Format("+{0}", kShareReward));

    Lumo::LumoSdkExtension::DotEvent(sdk, Lumo::ShushuEventName::ui_show,
                                     isWin ? Lumo::ShushuFieldName::win_ui : Lumo::ShushuFieldName::fail_ui);

    // Only the improvement on the best result is added: three stars after a best of one raise the
    // balance by 2. A race that equals or falls short of the best leaves the balance alone.
    if (const int gain = race.StarsCount - race.PrevStarsCount; gain > 0) {
        GameCurrency::Currency& stars = GetCurrency(CurrencyTypes::STARS);
        stars.SetBalance(stars.Balance().Value() + gain, _skipAnimations);
    }

    switch (race.EndReason) {
        case RaceEndReason::FuelEmpty: _failIconImage->SetSprite(_outOfEnergyFailSprite); break;
        case RaceEndReason::MissingCargoOrPackage: _failIconImage->SetSprite(_packageBrokenFailSprite); break;
        case RaceEndReason::PilotGaveUp: _failIconImage->SetSprite(_pilotGaveUpSprite); break;
        // Takes all other reasons, a finish included, so the icon does not keep the sprite of an
        // earlier race.
        default: _failIconImage->SetSprite(_pilotDownFailSprite);
    }

    SetText();
    _particlesTextLeft->SetActive(isWin);
    _particlesTextRight->SetActive(isWin);
    SetRaceProperties();
    _adRewardValue->SetText(Format("+{0}", race.CoinsRewarded));
    _adRewardValueDefault->SetText(Format("+{0}", race.CoinsRewarded));

    _successCondition->SetActive(isWin);
    _failCondition->SetActive(!isWin);
    ShowButtons(isWin);

    SetShown(_uiTextHeader, isWin);
    SetShown(_uiTextExtraHeader, !isWin);
    BaseRaceWindow::Open(isForce);

    const std::string missionId = CurrentMissionId();
    if (isWin && missionId == kFirstMission && sdk.Channel() == AppChannel::IOSInland &&
        !BoolPlayerPref::Get(BoolPrefKey::ShowRateMe)) {
        Log::Info("弹出评价窗口");
        // The mark is stored before the review is asked for, so a later win on the first mission
        // does not ask again.
        BoolPlayerPref::Set(BoolPrefKey::ShowRateMe, true, true);
        sdk.OpenReview();
    }
    if (missionId != kFirstMission) Lumo::LumoSdkExtension::TryShowInters(sdk, Lumo::IntersScene::settle);

    // The texts, rows and buttons set above already form the final picture. The sequences would
    // hide much of it and build it up again, so they are passed over here together with the placed
    // adverts and the banner.
    if (_skipAnimations) return;
    if (isWin) {
        AnimationSequenceWin();
        ShowAdvertAt(Lumo::CustomAdID::settle_win, *CustomAdSeat_Win);
        Lumo::SDKUtlis::ShowBanner(Lumo::BannerScene::WinSettle);
    } else {
        AnimationSequenceLose();
        ShowAdvertAt(Lumo::CustomAdID::settle_fail, *CustomAdSeat_Fail);
    }
}

void RaceStatsWindow::SetText() {
    const RaceStatsWindowConfig& race = *_raceEndConfig;
    const std::string missionId = CurrentMissionId();
    const int mission = MissionNumber(missionId);

    _uiTextHeader->SetText(
        Presets::TextPresets::GetLocalizationByRaceEndReason(race.EndReason, mission, race.StarsCount));
    // The title of a loss borrows the finished words of the header. The header is therefore
    // composed after a loss too, although Open then hides it, and it has to be composed before
    // this line.
    _failedTitleText->SetText(_uiTextHeader->GetText());
    // Any damage above 0 takes the header from size 68 down to 48.
    _uiTextHeader->SetFontSize(race.PackageDamage() > 0 ? kHeaderSizeWithDamage : kHeaderSize);
    _planetNameText->SetText(GetLocalization(InGameText::MISSION_N, mission));
    _uiTextContinue->SetText(GetLocalization(InGameText::MISSION_N, NextMissionNumber(missionId)));
    _failReasonText->SetText(GetEnumValueLocalization(race.EndReason));
    _raceTime->SetText(GetLocalization(InGameText::TIME_LABEL) + " " + TextFormatter::FormatDate(race.RaceTime));

    if (race.EndedInSetUp) {
        // Nothing was driven, so no lesson of driving fits: the garage's own words say what the rover lacked.
        const bool lackedEnergy = race.EndReason == RaceEndReason::FuelEmpty;
        _uiTextExtraHeader->SetText(
            GetLocalization(lackedEnergy ? InGameText::MISSING_BATTERY : InGameText::MISSING_CARGO));
        return;
    }
    const std::vector<std::string>& tips = TipsFor(race.EndReason, race.EndCause);
    // The lists hold localisation keys, not finished sentences. A list needs at least one entry,
    // since an empty one has no element to pick.
    _uiTextExtraHeader->SetText(GetLocalization(tips[CosmeticRandom().Index(tips.size())]));
}

void RaceStatsWindow::SetRaceProperties() {
    const RaceStatsWindowConfig& race = *_raceEndConfig;
    _packageConditionStatText->SetText(GetLocalization(InGameText::CARGO_DAMAGE_N, race.PackageDamage()));

    const CurrencyItem firstWin = race.IsFirstWinPassedReward();
    const CurrencyItem threeStars = race.IsThreeStarsPassedReward();
    _collectedRewardObject->SetContent(InGameText::COLLECTED, Format("{0}/{1}", race.CoinsRewarded, race.CoinsAll()),
                                       race.IsCollectedAllCoinsReward(), race.IsCollectedAllCoinsPassed(),
                                       race.IsAnyCoinsCollected());
    // The label reads as earned out of possible. With a first-win price of 50 it says 50/50 once
    // the first win is passed and 0/50 before that; the three-star row below follows the same
    // pattern with its own price.
    _firstWinRewardObject->SetContent(
        InGameText::FIRST_WIN, Format("{0}/{1}", race.IsFirstWinPassed() ? firstWin.Price() : 0, firstWin.Price()),
        firstWin, race.IsFirstWinPassed(), race.IsFirstWin());
    _threeStarsRewardObject->SetContent(
        InGameText::THREE_STARS, Format("{0}/{1}", race.IsThreeStars() ? threeStars.Price() : 0, threeStars.Price()),
        threeStars, race.IsThreeStarsPassed(), race.IsThreeStarsFirstTime());
}

void RaceStatsWindow::ShowButtons(bool isFinish) {
    // The other outcome's buttons go off before this outcome's go on. The share and advert buttons
    // can be in both lists, so the reverse order would switch them on and then off again.
    for (const Ref<Object>& button : GetFinishButtons(!isFinish)) button->SetActive(false);
    for (const Ref<Object>& button : GetFinishButtons(isFinish)) button->SetActive(true);
}

void RaceStatsWindow::InitTextFields() {
    _uiFastRestartText->SetText(GetLocalization(InGameText::FAST_RESTART));
    _uiTextSelectMission->SetText(GetLocalization(InGameText::SELECT_MISSION));
    _restartWithConstructorTextLose->SetText(GetLocalization(InGameText::OK));
    _restartWithConstructorTextWin->SetText(GetLocalization(InGameText::RESTART));
    _rewardText->SetText(GetLocalization(InGameText::REWARD));
    _uiTextHintHeader->SetText(GetLocalization(InGameText::HINT));
}

void RaceStatsWindow::InitButtons() {
    // A video that paid out leaves both buttons disabled, so they are made to respond again here.
    // Both forms lead to the same handler, whichever one the channel shows.
    for (const Ref<Kit::PushButton>& advert : {_uiButtonFinishAd, _uiButtonFinishAdDefault}) {
        advert->SetInteractable(true);
        BindClick(advert, [this] { OnFinishAdClick(); });
    }
    BindClick(_uiButtonContinue, [this] { OnCloseBeginClick(CloseTarget::NextMission); });
    BindClick(_fastRestartButton, [this] { OnCloseBeginClick(CloseTarget::Restart); });
    BindClick(_selectMissionButton, [this] { OnCloseBeginClick(CloseTarget::SelectMission); });
    BindClick(_restartWithConstructorButtonLose, [this] { OnCloseBeginClick(CloseTarget::Constructor); });
    BindClick(_restartWithConstructorButtonWin, [this] { OnCloseBeginClick(CloseTarget::Constructor); });
}

// The sequences. Each step lands at once.

void RaceStatsWindow::AnimationInit(bool isFinish) {
    // Brings the window to a common starting point, whatever was shown before. Both titles are
    // hidden because the previous run may have been for the other outcome, and hiding the stars
    // also cancels their pending waits.
    WinStarTransition->Hide();
    FailedTitleTransition->Hide();
    for (const Ref<Text>& text :
         {_uiTextHeader, _uiTextExtraHeader, _planetNameText, _packageConditionStatText, _rewardText}) {
        SetShown(text, false);
    }
    TimeLine().SetActive(false);
    SetShown(_uiHeaderShine, false);
    for (const Ref<RewardContainer>& row : _rewardObjects) SetShown(row, false);
    for (const Ref<Object>& button : GetFinishButtons(isFinish)) button->SetActive(false);
    // The list above names at most one of these two, and neither when there is no reward to
    // double.
    SetShown(_uiButtonFinishAd, false);
    SetShown(_uiButtonFinishAdDefault, false);
}

void RaceStatsWindow::AnimationSequenceWin() {
    AnimationInit(true);
    int newStars = 0;
    WinStarTransition->Play(GetStars(newStars));
    ShowWhole(_uiTextHeader->Owner());
    ShowWhole(_uiHeaderShine->Owner());
    _uiHeaderShine->Box().SetAnchoredPosition(_headerShineAnchorXRail);
    _uiHeaderShine->SetColor({0, 0, 0, 1});
    // Open has added the newly won stars to the balance before this runs, so the sync includes
    // them.
    GetCurrency(CurrencyTypes::STARS).SyncBarBalance();
    GetMissionInfo(true);
    GetMissionRewardsSequence();
    for (const Ref<Object>& button : GetFinishButtons(true)) ShowWhole(*button);
}

void RaceStatsWindow::AnimationSequenceLose() {
    AnimationInit(false);
    FailedTitleTransition->Play();
    ShowWhole(*_failCondition);
    GetMissionInfo(false);
    GetMissionRewardsSequence();
    // AnimationInit hid the hint for both outcomes. Only the loss brings it back, which is why the
    // win can use the middle of the panel for its lines.
    ShowWhole(_uiTextExtraHeader->Owner());
    for (const Ref<Object>& button : GetFinishButtons(false)) ShowWhole(*button);
}

void RaceStatsWindow::GetMissionInfo(bool showTimer) {
    // A win has no hint below the lines, so they take the middle of the whole panel rather than leave it empty.
    (showTimer ? _infoLinesAfterWin : _infoLinesAfterLoss).ApplyTo(*_infoLines);
    ShowWhole(_planetNameText->Owner());
    // After a loss the time line stays active but has no size, so the layout keeps its place.
    TimeLine().SetActive(true);
    TimeLine().SetLocalScale(showTimer ? 1.0f : 0.0f);
    // AnimationInit has already hidden this line, so after a race without damage it simply stays
    // hidden.
    if (_raceEndConfig->PackageDamage() > 0) ShowWhole(_packageConditionStatText->Owner());
}

// Settles each goal's row in one of three ways. A row that is claimed and transparent is hidden; a
// row that is claimed and not transparent gets its checkmark and sends its reward to the top
// panel, unless the reward is coins; the remaining rows are just shown. SetRaceProperties must
// have filled the rows first, because their flags and rewards are read here.
void RaceStatsWindow::GetMissionRewardsSequence() {
    ShowWhole(_rewardText->Owner());
    for (const Ref<RewardContainer>& row : _rewardObjects) {
        // Met in an earlier race, and not in this one: nothing to tell.
        if (row->IsClaimed && row->IsTransparent) {
            SetShown(row, false);
            continue;
        }
        ShowWhole(row->Owner());
        const CurrencyItem reward = row->Reward;
        if (row->IsClaimed && !row->IsTransparent && reward.CurrencyType() != CurrencyTypes::COINS) {
            row->GetCheckmarkSequenceNoTween(0, 0);
            row->GetRewardImageSequenceNoTween(Vec3(0), Vec3(1), 0, Ease::Linear);
            // Without a slot for this currency in the top panel the flight has nowhere to go and
            // is left out; the row still shows its checkmark.
            if (const CurrencySlot* slot =
                    UIManager::Instance()->TopPanel().GetCurrencySlotPosition(reward.CurrencyType())) {
                // The callback takes its own copy of the reward, since it may run after this pass
                // of the loop has ended. It raises the displayed balance by the whole price in one
                // go.
                const auto config = UIManager::UIFxConfigStorage().GetRaceStatsRewardConfig(*row, *slot, {[reward] {
                    GetCurrency(reward.CurrencyType()).IncrementVisualBalance(reward.Price());
                }});
                Fx::UIFxManager::Instance()->GetSequence(config).Play();
            }
        }
        row->SetFill(1);
        row->SetFill(0);
    }
}

// The doubling advert and sharing

void RaceStatsWindow::OnFinishAdClick() {
    // One video at a time: a second tap while the first plays would pay twice.
    if (_isAdvertRunning) return;
    LumoSdk& sdk = LumoSdk::Instance();
    // Set before the video is requested, so that a callback arriving at once is not overwritten
    // afterwards. With no video to play it stays false, and the button can be tapped again.
    _isAdvertRunning = sdk.HasVideo();
    const Ref<RaceStatsWindow> window(this);
    Lumo::LumoSdkExtension::TryShowVideo(
        sdk, Lumo::VideoScene::doubleReward,
        [window] {
            if (!window) return;
            window->_isAdvertRunning = false;
            window->_uiButtonFinishAd->SetInteractable(false);
            window->_uiButtonFinishAdDefault->SetInteractable(false);
            // Each of the two handlers below returns early unless its own flag is set, so both
            // flags come first.
            window->_adFinished = true;
            window->_adSuccess = true;
            // The payment reads CoinsRewarded from the race's result, so it goes before
            // OnAdVideoFinished, which calls ReInitValueBeforeAdding on that same result.
            window->OnAdRewardedSuccess();
            window->OnAdVideoFinished();
        },
        [window] {
            // No reward is given on this path. The buttons stay enabled and the flag is cleared,
            // so the player can try again.
            if (window) window->_isAdvertRunning = false;
        });
}

void RaceStatsWindow::OnAdRewardedSuccess() {
    Log::Info("RaceStatsWindow : OnAdRewardedSuccess");
    if (!_adFinished) return;
    Log::Info("RaceStatsWindow : OnAdRewardedSuccess, _adFinished true, sending request to server");
    const int coins = _raceEndConfig->CoinsRewarded;
    // Grants the race's coins a second time: 25 collected coins bring another 25, which makes 50
    // in all.
    Progress().AdGetDoubleCurrencies({CurrencyItem(coins, CurrencyTypes::COINS)});

    const CurrencySlot* slot = UIManager::Instance()->TopPanel().GetCurrencySlotPosition(CurrencyTypes::COINS);
    // The coins are already granted at this point, so a missing slot costs only the flight of the
    // icons.
    if (!slot) return;
    // One callback for each coin, each adding 1 to the displayed balance: 25 coins make 25 small
    // steps up to the full sum. The count must not be negative, because the cast would turn it
    // into a huge size; the advert button is listed only when the race brought more than 0 coins.
    const std::vector<std::function<void()>> landings(
        static_cast<std::size_t>(coins), [] { GetCurrency(CurrencyTypes::COINS).IncrementVisualBalance(1); });
    const UiRect& icon = _buttonFinishCoinIcon->Box();
    const auto config =
        UIManager::UIFxConfigStorage().GetCoinsConfig(icon.Size(), Vec3(icon.WorldCentre(), 0), coins, *slot, landings);
    Fx::UIFxManager::Instance()->GetSequence(config).Play();
}

void RaceStatsWindow::OnAdVideoFinished() {
    Log::Info("RaceStatsWindow : OnAdVideoFinished");
    if (!_adSuccess) return;
    Log::Info("RaceStatsWindow : OnAdVideoFinished, _adSuccess true, animating adCoins!");
    _raceEndConfig->ReInitValueBeforeAdding();
}

void RaceStatsWindow::OnShareClick() {
    LumoSdk& sdk = LumoSdk::Instance();
    // Asked again at the tap, because the answer Open got when it set up the button may no longer
    // hold.
    if (!sdk.CanShareRecord()) return;
    const Ref<RaceStatsWindow> window(this);
    sdk.ShareRecord(
        [window] {
            if (window) SetShown(window->BtnShare, false);
            // Stands outside the test on the window: the player is paid for the share even if the
            // window has gone by then, and only the button needs the window.
            Progress().GetByteDanceShareReward({CurrencyItem(kShareReward, CurrencyTypes::COINS)});
            LumoSdk::Instance().ClearRecord();
        },
        nullptr, nullptr, kShareTitle, {kShareTitle});
}

// Leaving

void RaceStatsWindow::Close() {
    // A window that is already closed must not ask for a game state a second time.
    if (!IsActive()) return;
    // Rewards may still be on their way to the top panel when the player leaves, so the bars are
    // synced without waiting for them to land.
    GameCurrency::CurrencyManager::SyncAllCurrencyBarBalance();
    // The continue button belongs to the win list alone, so its being active tells a win from a
    // loss. It is read before the call closes the view.
    OnCloseBeginClick(_uiButtonContinue->Owner().IsActive() ? CloseTarget::NextMission : CloseTarget::Constructor);
    HideAdverts();
}

void RaceStatsWindow::OnCloseBeginClick(CloseTarget closeTarget) {
    // The base class is named on purpose. A plain Close() would reach this class's override, which
    // calls OnCloseBeginClick itself.
    ViewUI::Close();
    OnCloseClickFinish(closeTarget);
}

// Two of the targets share TO_MAIN_MENU_FROM_FAIL, and despite its name that state also serves a
// win: the mission list and the win's own garage button both use it.
void RaceStatsWindow::OnCloseClickFinish(CloseTarget closeTarget) {
    using enum GameModeState;
    GameModeManager& game = *GameModeManager::Instance();
    switch (closeTarget) {
        case CloseTarget::NextMission: game.SetGameState(TO_MAIN_MENU_WITH_LEVEL_CHANGE_FROM_FINISH); break;
        case CloseTarget::Restart: game.SetGameState(TO_GAME_SCENE_WITH_CONSTRUCTOR_SKIP); break;
        case CloseTarget::SelectMission:
            game.SetGameState(TO_MAIN_MENU_FROM_FAIL);
            // The main menu is requested first and the mission list is opened after it.
            UIManager::Instance()->OpenWindow(UiWindows::Missions);
            break;
        case CloseTarget::Constructor: game.SetGameState(TO_MAIN_MENU_FROM_FAIL); break;
    }
}

void RaceStatsWindow::OnDisable() {
    BaseRaceWindow::OnDisable();
    // The buttons leave through OnCloseBeginClick, which does not take the adverts down. This hook
    // does it whenever the window is disabled, so Close may lead to hiding them twice.
    HideAdverts();
}

void RaceStatsWindow::ShowAdvertAt(Lumo::CustomAdID adId, const UiRect& seat) {
    // The advert is placed by the seat's position relative to _adSeatRoot rather than in layout
    // units, so moving a seat in the layout moves its advert too.
    const Vec2 at = RectTransformUtil::CalculateRelativePercentPosition(*_adSeatRoot, seat);
    Lumo::LumoSdkExtension::ShowCustomAdPos(LumoSdk::Instance(), adId, Lumo::PivotType::MiddleCenter, at.x, at.y);
}

// Hides the adverts of both outcomes and the banner without asking which were shown, so callers
// need not know how the race ended.
void RaceStatsWindow::HideAdverts() {
    LumoSdk& sdk = LumoSdk::Instance();
    Lumo::LumoSdkExtension::HideCustomAdPos(sdk, Lumo::CustomAdID::settle_fail);
    Lumo::LumoSdkExtension::HideCustomAdPos(sdk, Lumo::CustomAdID::settle_win);
    Lumo::SDKUtlis::HideBanner(Lumo::BannerScene::WinSettle);
}

}  // namespace Quarn::UI
