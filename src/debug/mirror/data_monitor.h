#pragma once

#include <string>

#include "core/singletons/mono_singleton.h"
#include "core/time/date_time.h"
#include "data/profile/profile.h"
#include "data/progress/user_progress.h"

/// A mirror of the player's progress to look at while debugging, made on first use and kept for the run. Plain values
/// are copies taken by `Load`, and show that moment only; the maps, lists, notifiers and observable values are read
/// from the live progress whenever they are asked for, so they show every later change, and they follow the progress
/// when the start-up loads it anew. Make it only once the start-up has loaded the progress.
class DataMonitor final : public Corvane::MonoSingleton<DataMonitor> {
public:
    using Progress = Quarn::Data::UserProgress;

    /// Copies the plain values anew.
    void Load();

    /// The live stored profile and progress.
    static Quarn::Backend::Profile& ServiceProfile();
    static const Progress& UserProgress();

    std::string UserID;
    int SessionIndex = 0;
    int ADCounter = 0;
    int TtlStars = 0;
    std::string PlayerName;
    std::string ActiveCompanyMissionID;
    Quarn::DateTime ServerGMTTime;
    Quarn::TimeSpan DeltaTime{};
    bool HasFirstMissionOnly = false;

    static const Progress::Missions& CompanyMissions() { return UserProgress().CompanyMissions().Value(); }
    static const Progress::Ids& AvailablePilotSkins() { return UserProgress().AvailablePilotSkins().Value(); }
    static const Progress::Outfit& PilotSkin() { return UserProgress().PilotSkin().Value(); }
    static const Progress::Numbers& TutorialSteps() { return UserProgress().TutorialSteps().Value(); }
    static const Progress::Ids& OpenedHints() { return UserProgress().OpenedHints().Value(); }
    static const Progress::Ids& ViewedHints() { return UserProgress().ViewedHints().Value(); }
    static const Progress::Ids& SeemedParts() { return UserProgress().SeemedParts().Value(); }
    static const Progress::Numbers& OpenedUpdateRewards() { return UserProgress().OpenedUpdateRewards().Value(); }
    static const Quarn::Backend::StoredRover& Garage_1() { return UserProgress().Garage_1(); }
    static const Progress::Ids& AllInApps() { return UserProgress().AllInApps().Value(); }
    static const Progress::ById<Quarn::DateTime>& AvailablePartPacks() {
        return UserProgress().AvailablePartPacks().Value();
    }
    static const Progress::Numbers& OpenedStarsRewards() { return UserProgress().OpenedStarsRewards().Value(); }
    static const Progress::Numbers& OpenedStarsPremRewards() { return UserProgress().OpenedStarsPremRewards().Value(); }
    static const Progress::ById<Quarn::DateTime>& ShownOffers() { return UserProgress().ShownOffers().Value(); }
    static const Quarn::UI::INotifier& HintsNotifier() { return UserProgress().HintsNotifier(); }
    static const Quarn::UI::INotifier& StarRoadNotifier() { return UserProgress().StarRoadNotifier(); }
    static const Quarn::UI::INotifier& GlobalMissionsNotifier() { return UserProgress().GlobalMissionsNotifier(); }
    static const Progress::ById<Progress::Notifier>& BiomNotifiers() { return UserProgress().BiomNotifiers(); }
    static const Progress::ById<Progress::Notifier>& MissionsNotifiers() { return UserProgress().MissionsNotifiers(); }
    static const Quarn::UI::INotifier& GlobalPartsNotifier() { return UserProgress().GlobalPartsNotifier(); }
    static const auto& PartCategoriesNotifiers() { return UserProgress().PartCategoriesNotifiers(); }
    static const auto& PartsNotifiers() { return UserProgress().PartsNotifiers(); }
    /// Null: the shop has no badge of its own.
    static const Quarn::UI::INotifier* GlobalShopNotifier() { return UserProgress().GlobalShopNotifier(); }
    static const Progress::ById<Progress::Notifier>& OffersNotifiers() { return UserProgress().OffersNotifiers(); }
    static const Progress::ById<Progress::Notifier>& DailyDealsNotifiers() {
        return UserProgress().DailyDealsNotifiers();
    }
    static const Engine::Observable<int>& CollectedStars() { return UserProgress().CollectedStars(); }
    static const Quarn::Backend::StoredRover& ActiveRoverConstruction() {
        return UserProgress().ActiveRoverConstruction();
    }
    /// Null outside the campaign.
    static const Quarn::Data::ProfileItems::UserMission* CurrentMission() { return UserProgress().CurrentMission(); }

private:
    void Init() override;
};
