#include "app/game.h"

#include "app/scenes.h"
#include "core/port.h"
#include "core/presets/sorting_presets.h"
#include "core/settings.h"
#include "core/texts/text_presets.h"
#include "core/texts/translate.h"
#include "data/documents/shipped_documents.h"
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

void TellAboutSaves(std::string_view text) {
    Lumo::LumoSdk::Instance().ShowToast(Translate(text), false, kSavesNoticeSeconds);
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

/// Tells the player why their progress went back, once the profile is loaded: by then both the store and the profile
/// in it have been looked at, and one message says what became of them. The store is looked at once in a run, the
/// profile again at each reload.
struct DamagedSavesNotice {
    bool storeTold = false;
    Engine::Subscription loaded = Backend::LocalService::Loaded().Subscribe([this](Engine::Preferences::Found profile) {
        using Engine::Preferences::Found;
        const Found store = std::exchange(storeTold, true) ? Found::Whole : Engine::Preferences::HowFound();
        switch (profile == Found::Whole ? store : profile) {
            case Found::Whole: return;
            case Found::Backup: return TellAboutSaves(kBackupTookItsPlace);
            case Found::Missing: return TellAboutSaves("存档不见了，改用上次正常启动时的备份。");
            case Found::Afresh: return TellAboutSaves("损坏的存档已另存，没有可用的备份，游戏重新开始。");
        }
    });
};

/// Tells the player when a period of the economy (the week's tasks, the day's sales, the adverts' offers) went back
/// because its save was damaged.
struct DamagedPeriodNotice {
    Engine::Subscription replaced = SavedPeriod::Replaced().Subscribe([](bool fromBackup) {
        TellAboutSaves(fromBackup ? kBackupTookItsPlace : "损坏的活动存档已另存，没有可用的备份，本期重新开始。");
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
    Engine::Scenes::Load(SceneNames::kSplash, Engine::Scenes::LoadMode::Alone);
}

}  // namespace Brassmoor
