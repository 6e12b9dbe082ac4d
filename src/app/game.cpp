#include "app/game.h"

#include <algorithm>
#include <deque>
#include <functional>

#include "app/scenes.h"
#include "core/port.h"
#include "core/presets/sorting_presets.h"
#include "core/settings.h"
#include "core/texts/text_presets.h"
#include "core/texts/translate.h"
#include "data/documents/shipped_documents.h"
#include "data/progress/user_progress.h"
#include "data/service/local_service.h"
#include "data/wiring.h"
#include "debug/wiring.h"
#include "economy/saved_period.h"
#include "economy/wiring.h"
#include "engine/draw/sprite.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "flow/loading/scene_names.h"
#include "flow/wiring.h"
#include "sdk/lumo_sdk.h"
#include "sdk/toast/toast_gui.h"
#include "sdk/wiring.h"
#include "ui/popups/pop_up_unsaved_progress.h"
#include "ui/race/wiring.h"
#include "ui/wiring.h"
#include "world/wiring.h"

namespace Brassmoor {

using namespace Quarn;

namespace {

/// Long enough to read twice: the player should not miss what happened to their progress.
constexpr float kSavesNoticeSeconds = 8;
/// Said of the profile's store and of the economy's saves alike, when the backup took a damaged one's place.
constexpr std::string_view kBackupTookItsPlace = "损坏的存档已另存，改用上次正常启动时的备份。";

/// The notices about the saves, one after another, each for its whole time, so that none hides another.
class SavesNotices {
public:
    /// In the player's language of the moment it shows. `told` runs once it has been on screen for its whole time; a
    /// notice that another one of the game's took the place of is not told. A notice that is waiting or showing is not
    /// asked for twice.
    void Tell(std::string_view text, std::function<void()> told = {}) {
        if (text == _showingText || std::ranges::any_of(_waiting, [&](const Waiting& w) { return w.text == text; })) {
            return;
        }
        _waiting.push_back({std::string(text), std::move(told)});
    }

private:
    struct Waiting {
        std::string text;
        std::function<void()> told;
    };

    void Step() {
        if (_showing != 0) {
            const Lumo::ToastGUI& toasts = Lumo::ToastGUI::Instance();
            if (toasts.IsPlaying() && toasts.LastId() == _showing) return;
            const bool wholeTime = toasts.LastId() == _showing;
            _showing = 0;
            _showingText.clear();
            if (auto told = std::exchange(_told, {}); told && wholeTime) told();
        }
        if (_waiting.empty()) return;
        Waiting next = std::move(_waiting.front());
        _waiting.pop_front();
        _showing = Lumo::LumoSdk::Instance().ShowToast(Translate(next.text), false, kSavesNoticeSeconds);
        _showingText = std::move(next.text);
        _told = std::move(next.told);
    }

    std::deque<Waiting> _waiting;
    int _showing = 0;
    std::string _showingText;
    std::function<void()> _told;
    Engine::Subscription _frames = Engine::Runtime::Current().On(Engine::Phase::EndOfFrame, [this] { Step(); });
};

void TellAboutSaves(std::string_view text, std::function<void()> told = {}) {
    Engine::PerRun<SavesNotices>().Tell(text, std::move(told));
}

/// Tells the player when their progress stops reaching the disk, and why, as the log does. The store says so once for
/// each spell of failures.
struct SavingFailedNotice {
    Engine::Subscription failed =
        Engine::Preferences::SavingFailed().Subscribe([](Engine::Preferences::SaveFailure failure) {
            const std::string text =
                Presets::TextPresets::GetLocalization("saving_failed", UI::SaveFailureText(failure));
            Lumo::LumoSdk::Instance().ShowToast(text, false, kSavesNoticeSeconds);
        });
};

std::string_view WordsFor(Engine::Preferences::Found found) {
    using Engine::Preferences::Found;
    switch (found) {
        case Found::Backup: return kBackupTookItsPlace;
        case Found::Missing: return "存档不见了，改用上次正常启动时的备份。";
        case Found::Afresh:
        case Found::Whole: break;
    }
    return "损坏的存档已另存，没有可用的备份，游戏重新开始。";
}

/// Tells the player why their progress went back, once the profile is loaded: by then both the store and the profile
/// in it have been looked at, and one message says what became of them (the log has said it already). What is to be
/// told is noted in the store with the change itself, by a start that may be killed before the player saw it, and
/// forgotten only once the notice has had its whole time on screen; so a start that finds such a note tells it,
/// whatever became of the one that made it.
struct DamagedSavesNotice {
    Engine::Subscription loaded = Backend::LocalService::Loaded().Subscribe([](Engine::Preferences::Found profile) {
        using Engine::Preferences::Found;
        const Found found = profile == Found::Whole ? Engine::Preferences::HowFound() : profile;
        if (found == Found::Whole) return;
        TellAboutSaves(WordsFor(found), [] {
            Engine::Preferences::ForgetNote(Engine::Preferences::kStoreNote);
            Engine::Preferences::ForgetNote(Backend::LocalService::kProfileNote);
            Engine::Preferences::Flush();
        });
    });
};

/// Tells the player when the stored rover cannot be used, at each start until they leave the garage with the first
/// rover that took its place and so store it.
struct ReplacedRoverNotice {
    Engine::Subscription replaced =
        Data::UserProgress::RoverReplaced().Subscribe([] { TellAboutSaves("存档中的车无法使用，改用初始的车。"); });
};

/// Tells the player when a period of the economy (the week's tasks, the day's sales, the adverts' offers) went back
/// because its save was damaged.
struct DamagedPeriodNotice {
    Engine::Subscription replaced = SavedPeriod::Replaced().Subscribe([](bool fromBackup) {
        TellAboutSaves(fromBackup ? kBackupTookItsPlace : "损坏的活动存档已另存，没有可用的备份，本期重新开始。",
                       [fromBackup] {
                           SavedPeriod::Told(fromBackup);
                           Engine::Preferences::Flush();
                       });
    });
};

/// A quit that would lose progress which could not be saved waits for the player's answer. The window that asks says
/// all that the saving toast said and more, and stands where the toast would cover it, so the toast makes way.
bool MayQuit() {
    if (UI::PopUpUnsavedProgress::MayQuit()) return true;
    if (Lumo::ToastGUI::HasInstance()) Lumo::ToastGUI::Instance().Stop();
    return false;
}

void WirePorts() {
    WireSdk();
    WireData();
    WireWorld();
    WireUi();
    WireFlow();
    WireEconomy();
    WireRaceUi();
    WireDebug();
    RequireAllPortsWired();
}

}  // namespace

void ApplySettings(const LaunchOptions& options) {
    Settings::Load();
    if (!options.settingsFile.empty()) Settings::LoadOverrides(options.settingsFile);
}

void StartGame(const LaunchOptions&) {
    Presets::SortingPresets::Install();
    WirePorts();
    // Start-up loads them again, but the splash and the windows' layouts come before that.
    Data::ShippedDocuments::LoadTexts();
    RegisterScenes();
    // The garage's first frame draws from these two pages: reading them while the splash waits saves it about 0.15 s
    // of decoding.
    for (const char* folder : {"ui", "parts"}) Engine::Sprite::Prefetch(folder);
    Engine::PerRun<SavingFailedNotice>();
    Engine::Runtime::Current().SetQuitGuard(&MayQuit);
    Engine::PerRun<DamagedSavesNotice>();
    Engine::PerRun<DamagedPeriodNotice>();
    Engine::PerRun<ReplacedRoverNotice>();
    Engine::Scenes::Load(SceneNames::kSplash, Engine::Scenes::LoadMode::Alone);
}

}  // namespace Brassmoor
