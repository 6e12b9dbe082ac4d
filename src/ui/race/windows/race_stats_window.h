#pragma once

#include <array>
#include <memory>
#include <vector>

#include "sdk/adverts/advert_kinds.h"
#include "ui/kit/place.h"
#include "ui/race/windows/base_race_window.h"
#include "ui/windows/race_stats_window_config.h"

namespace Quarn::UI {

class RaceStatsFailedTitleTransition;
class RaceStatsWinStarTransition;
class RewardContainer;

/// The results that close every race: the outcome, the stars, the mission's three goals, the time and the cargo's
/// damage, a hint after a loss, and the ways on. Each way out closes the window and asks for the next game state at
/// once, without waiting for the closing animation.
class RaceStatsWindow final : public BaseRaceWindow {
public:
    enum class CloseTarget { NextMission, Restart, SelectMission, Constructor };

    static void Build(RaceStatsWindow& window);

    void SetWindowConfig(const std::shared_ptr<BaseWindowConfig>& config) override;
    void Open(bool isForce) override;
    /// Also the back key: to the next mission after a win, else to the garage.
    void Close() override;

    void OnCloseBeginClick(CloseTarget closeTarget);
    void OnCloseClickFinish(CloseTarget closeTarget);
    void OnFinishAdClick();
    void OnAdRewardedSuccess();
    void OnAdVideoFinished();
    void OnShareClick();
    /// The buttons of a win or of a loss, in a new list.
    std::vector<Engine::Ref<Engine::Object>> GetFinishButtons(bool isFinish);
    void AnimationSequenceWin();
    void AnimationSequenceLose();
    /// These run the sequences again.
    void PlayWinAnimation() { AnimationSequenceWin(); }
    void PlayLoseAnimation() { AnimationSequenceLose(); }
    /// The stars of this race, and how many it added to the best; -1 and 0 after a loss.
    int GetStars(int& newStars) const;

    /// In the layout: the window shows its final state at once, without adverts.
    bool _skipAnimations = false;

private:
    void OnCreate() override;
    void OnDisable() override;
    void InitTextFields() override;
    void InitButtons() override;

    bool IsWin() const { return _raceEndConfig->IsWin(); }
    void SetText();
    void SetRaceProperties();
    void AnimationInit(bool isFinish);
    void GetMissionInfo(bool showTimer);
    void GetMissionRewardsSequence();
    void ShowButtons(bool isFinish);
    void ShowAdvertAt(Lumo::CustomAdID adId, const Engine::UiRect& seat);
    void HideAdverts();
    /// The time with the pill it stands on.
    Engine::Object& TimeLine() const { return *_raceTime->Owner().Parent(); }

    std::shared_ptr<RaceStatsWindowConfig> _raceEndConfig;
    bool _canShare = false;
    bool _hasAdReward = false;
    bool _adFinished = false;
    bool _adSuccess = false;
    /// A doubling video has been asked for and has not ended yet.
    bool _isAdvertRunning = false;

    // The layout sets the rest.
    Engine::Ref<Kit::PushButton> _fastRestartButton;
    Engine::Ref<Engine::Text> _uiFastRestartText;
    Engine::Ref<Kit::PushButton> _selectMissionButton;
    Engine::Ref<Engine::Text> _uiTextSelectMission;
    Engine::Ref<Kit::PushButton> _restartWithConstructorButtonLose;
    Engine::Ref<Engine::Text> _restartWithConstructorTextLose;
    Engine::Ref<Kit::PushButton> _restartWithConstructorButtonWin;
    Engine::Ref<Engine::Text> _restartWithConstructorTextWin;
    Engine::Ref<Kit::PushButton> BtnShare;
    Engine::Ref<Engine::Text> TxtShareCoin;
    Engine::Ref<Kit::PushButton> _uiButtonFinishAd;
    Engine::Ref<Kit::PushButton> _uiButtonFinishAdDefault;
    Engine::Ref<Engine::Text> _adRewardValue;
    Engine::Ref<Engine::Text> _adRewardValueDefault;
    Engine::Ref<Engine::Image> _buttonFinishCoinIcon;

    /// The header's words on the title of a loss.
    Engine::Ref<Engine::Text> _failedTitleText;
    Engine::Ref<Engine::Text> _uiTextExtraHeader;
    Engine::Ref<Engine::Text> _uiTextHintHeader;
    /// The mission's name, time and damage: in the middle of their panel after a win, above the hint after a loss.
    Engine::Ref<Engine::UiRect> _infoLines;
    Kit::At _infoLinesAfterWin;
    Kit::At _infoLinesAfterLoss;
    Engine::Ref<Engine::Text> _planetNameText;
    Engine::Ref<Engine::Text> _raceTime;
    Engine::Ref<Engine::Text> _failReasonText;
    Engine::Ref<Engine::Text> _packageConditionStatText;
    Engine::Ref<Engine::Text> _rewardText;
    Engine::Ref<Engine::Image> _uiHeaderShine;
    Engine::Vec2 _headerShineAnchorXRail{};
    Engine::Ref<Engine::Object> _successCondition;
    Engine::Ref<Engine::Object> _failCondition;
    Engine::Ref<Engine::Object> _particlesTextLeft;
    Engine::Ref<Engine::Object> _particlesTextRight;

    std::array<Engine::Ref<RewardContainer>, 3> _rewardObjects;
    Engine::Ref<RewardContainer> _collectedRewardObject;
    Engine::Ref<RewardContainer> _firstWinRewardObject;
    Engine::Ref<RewardContainer> _threeStarsRewardObject;

    Engine::Ref<Engine::Image> _failIconImage;
    std::string _outOfEnergyFailSprite;
    std::string _packageBrokenFailSprite;
    std::string _pilotDownFailSprite;
    std::string _pilotGaveUpSprite;

    Engine::Ref<Engine::UiRect> _adSeatRoot;
    Engine::Ref<Engine::UiRect> CustomAdSeat_Fail;
    Engine::Ref<Engine::UiRect> CustomAdSeat_Win;
    Engine::Ref<RaceStatsWinStarTransition> WinStarTransition;
    Engine::Ref<RaceStatsFailedTitleTransition> FailedTitleTransition;
};

}  // namespace Quarn::UI
