#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <ranges>
#include <set>
#include <string>
#include <vector>

#include "data/catalogue/game_locations_manager.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/currency/currency_manager.h"
#include "data/game_state/game_mode_manager.h"
#include "data/profile/profile_json.h"
#include "data/progress_test.h"
#include "data/service/local_service.h"
#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/draw/display.h"
#include "engine/input/input.h"
#include "engine/input/key.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/storage/content.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/pointers.h"
#include "engine/ui/running.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "flow/tutorial/tutorial_manager.h"
#include "flow/tutorial/tutorial_pointers_controller.h"
#include "play/player.h"
#include "sdk/toast/toast_gui.h"
#include "ui/menus/missions/planet_bookmark_ui.h"
#include "ui/menus/road_progress.h"
#include "ui/tips/ui_tip.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/grayscale_buttons.h"
#include "ui/windows/ui_manager.h"
#include "world/audio/audio_manager.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

// Plays the whole game at random, as an impatient player would: taps, drags, keys, new window sizes and lost focus, in
// races and menus alike. After each action nothing may have been logged as an error; whenever the garage is idle, the
// balances that the screens show agree with what is stored; a tap on a control that the player can see and use gets
// an answer; and at the end the back key must bring the player home.
//
// MONKEY_SEED picks the run (a new one each time by default) and MONKEY_ACTIONS its length for each profile. A failure
// prints the seed and the last actions, so that the run can be played again; MONKEY_VERBOSE=1 prints every action.
// A control that answered nothing fails the run, but the run goes on, so that one run lists every silent control.

namespace Testing {
namespace {

using namespace Quarn;
using enum GameModes::GameModeState;
using Engine::Key;
using Engine::Vec2;

/// How many of the last actions a failure report shows.
constexpr std::size_t kTrailLength = 40;
/// Presses of the back key that must be enough to leave any screen.
constexpr int kBackPresses = 12;
/// How many of the last actions the report of a silent control shows.
constexpr std::size_t kSilenceTrail = 8;
/// How long a player waits for a tapped control to answer, in looks a little apart.
constexpr int kLooksForAnAnswer = 4;
constexpr double kBetweenLooks = 0.4;
/// The frames that a tap takes, from the press to the frame after the release.
constexpr float kFramesOfATap = 2;
/// How far, in pixels, a corner of a graphic may stray in a tap's frames from where its motion would carry it, before
/// the tap is seen to have moved it.
constexpr float kLeap = 8;
/// How far its alpha may stray in the same way.
constexpr float kAlphaLeap = 0.1f;
/// A graphic fainter than this is not seen.
constexpr float kUnseen = 0.02f;

/// A control that answers a tap with nothing a player could notice, as it should, while a mark on it shows: one that
/// must stay in sight for what it shows, so that hiding it would be wrong.
struct SilentControl {
    /// The end of its object path.
    std::string_view path;
    /// The child whose showing marks the silent state; empty when it may be silent at any time.
    std::string_view mark;
};
constexpr SilentControl kSilentByDesign[] = {
    // A premium stage of the star road shows its goods under a lock until the star pass is bought; the lock ignores
    // taps.
    {"Premium/Reward/Plate", "Lock"},
    // A piece of clothing that is locked, or already worn, stays as it is when chosen.
    {"Body/Plate", "Locked"},
    {"Body/Plate", "Selected"},
    // The wardrobe's dice draw each piece at random among those owned, and may draw what is worn; they show at every
    // opening.
    {"Clothes/Actions/Random", ""},
};
/// The shade behind a window takes the taps meant for what lies below it; it is no control of its own.
constexpr std::string_view kBackdrop = "Backdrop";

std::uint64_t EnvironmentNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

/// The last actions, kept where a sanitizer's report can still reach them.
std::deque<std::string>& Trail() {
    static std::deque<std::string> trail;
    return trail;
}
std::uint64_t& TrailSeed() {
    static std::uint64_t seed = 0;
    return seed;
}

void PrintTrail() {
    std::fprintf(stderr, "\nThe monkey's seed: MONKEY_SEED=%llu. Its last actions, oldest first:\n",
                 static_cast<unsigned long long>(TrailSeed()));
    for (const std::string& action : Trail()) std::fprintf(stderr, "  %s\n", action.c_str());
    std::fflush(stderr);
}

// The monkey only looks: asking for a manager before the game has made its own would make a bare one.

/// Null until the game has built its interface.
UI::UIManager* Windows() {
    return UI::UIManager::Find().Get();
}

GameModes::GameModeState GameState() {
    const auto manager = GameModes::GameModeManager::Find();
    return manager ? manager->State() : NONE;
}

/// The wallet as the store holds it: in its flushed text, and in the service's record.
int StoredInText(CurrencyTypes type) {
    const std::string text = Engine::Preferences::GetString(Backend::LocalService::KEY_SERVICE_PROFILE);
    const Backend::Profile stored = Backend::ProfileJson::Read(text, "the stored profile");
    const std::string id = GameCurrency::CurrencyTypesExtension::ToID(type);
    for (const auto& entry : stored.wallet) {
        if (entry.ID == id) return entry.count;
    }
    return 0;
}
int StoredInRecord(CurrencyTypes type) {
    const std::string id = GameCurrency::CurrencyTypesExtension::ToID(type);
    for (const auto& entry : Backend::LocalService::ProfileService().wallet) {
        if (entry.ID == id) return entry.count;
    }
    return 0;
}
int Live(CurrencyTypes type) {
    return GameCurrency::CurrencyManager::GetCurrency(type).Balance().Value();
}

/// A sound that plays: which voice, what, and how far in.
struct Voice {
    const Engine::AudioSource* source;
    const Engine::AudioClip* clip;
    std::int64_t sample;
};

std::vector<Voice> PlayingVoices() {
    std::vector<Voice> voices;
    for (const Engine::AudioSource* source : Engine::Scenes::FindAll<Engine::AudioSource>()) {
        if (source->IsPlaying()) voices.push_back({source, source->Clip().get(), source->TimeSamples()});
    }
    return voices;
}

/// The clips that a control plays by itself when pressed: they show only that the tap arrived.
std::vector<const Engine::AudioClip*> ClicksOf(const Engine::Object& control) {
    using Audio::AudioClipsEnum;
    std::vector<AudioClipsEnum> sounds{AudioClipsEnum::BaseClick};
    if (const auto* button = control.Get<UI::CustomButton>()) sounds.push_back(button->OnClickAudioEffect);
    std::vector<const Engine::AudioClip*> clips;
    const auto audio = Audio::AudioManager::Find();
    if (!audio || !audio->AudioClipsData) return clips;
    for (const AudioClipsEnum sound : sounds) {
        // A sound of several clips is clamped to its last one.
        for (int index = 0; index < 8; ++index) {
            if (const auto* slot = audio->AudioClipsData->GetClip(sound, index); slot && slot->Clip())
                clips.push_back(slot->Clip().get());
        }
    }
    return clips;
}

/// A voice that was silent, or that started again, or that took another clip, and that plays no click.
bool StartedSound(const std::vector<Voice>& before, const std::vector<const Engine::AudioClip*>& clicks) {
    for (const Voice& now : PlayingVoices()) {
        if (std::ranges::find(clicks, now.clip) != clicks.end()) continue;
        const bool wentOn = std::ranges::any_of(before, [&](const Voice& then) {
            return then.source == now.source && then.clip == now.clip && then.sample <= now.sample;
        });
        if (!wentOn) return true;
    }
    return false;
}

class Monkey : public Player {
protected:
    Monkey() : _seed(EnvironmentNumber("MONKEY_SEED", std::random_device{}())) {
        _random.seed(_seed);
        TrailSeed() = _seed;
        Trail().clear();
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(PrintTrail);
#endif
    }
    ~Monkey() override {
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(nullptr);
#endif
    }

    void TearDown() override {
        if (HasFailure()) PrintTrail();
    }

    /// The number of random actions for each profile.
    static int Actions() { return static_cast<int>(EnvironmentNumber("MONKEY_ACTIONS", 300)); }

    // The profiles

    /// The campaign's missions in order, as far as their tracks are built: a profile that stands on a mission without
    /// a track could not race.
    static std::vector<std::string> PlayableMissions() {
        std::vector<std::string> missions;
        for (const std::string& id : Data::GameLocationsManager::Instance().MissionIdMappingLocation().Keys()) {
            if (!Engine::Content::Exists("tracks/" + id)) break;
            missions.push_back(id);
        }
        return missions;
    }
    static std::size_t AllMissions() {
        return Data::GameLocationsManager::Instance().MissionIdMappingLocation().size();
    }

    /// Wins the first `count` missions; the player then stands on the next.
    void WinMissions(std::size_t count, int coins) {
        const auto missions = PlayableMissions();
        count = std::min(count, missions.size() == AllMissions() ? missions.size() : missions.size() - 1);
        for (std::size_t i = 0; i < count; ++i) WinMission(missions[i], 5000, coins);
        std::printf("The profile has won %zu of the %zu missions\n", count, AllMissions());
    }

    /// A player who has come halfway, with coins, crystals and a few parts bought and upgraded.
    void MakeMiddleProfile() {
        WaitForState(WAITING_RUN);
        WinMissions(AllMissions() / 2, 40);
        GiveReward("r_coins 4000-r_crystals 120-r_keycards 4");
        int owned = 0;
        for (const auto& [id, part] : Data::RoverPartsManager::Instance().AllRoverParts()) {
            if (owned == 6) break;
            if (id.starts_with(Data::RoverPartsManager::PrefixPackage) || Progress().IsRoverPartOwn(id)) continue;
            OwnPart(id, 1);
            ++owned;
        }
        Restart();
    }

    /// Every mission won.
    void MakeFinishedProfile() {
        WaitForState(WAITING_RUN);
        WinMissions(AllMissions(), 60);
        GiveReward("r_coins 20000-r_crystals 400-r_keycards 10");
        Restart();
    }

    // The run

    void Play() {
        std::printf("The monkey plays %d actions with MONKEY_SEED=%llu\n", Actions(),
                    static_cast<unsigned long long>(_seed));
        int nextWayHome = Uniform(20, 150);
        for (int action = 0; action < Actions() && !HasFatalFailure(); ++action) {
            Act();
            AfterAction();
            // Now and then, from wherever the player is, the back key must lead home.
            if (action == nextWayHome && !HasFatalFailure()) {
                ExpectBackLeadsHome();
                nextWayHome += Uniform(20, 150);
            }
        }
        if (!HasFatalFailure()) ExpectBackLeadsHome();
    }

    void Note(const std::string& action) {
        Trail().push_back(Engine::Format("{0}: {1} (in {2})", _actions++, action, Engine::EnumName(GameState())));
        if (_verbose) std::printf("  %s\n", Trail().back().c_str());
        if (Trail().size() > kTrailLength) Trail().pop_front();
    }

    int Uniform(int low, int high) { return std::uniform_int_distribution(low, high)(_random); }
    float Uniform(float low, float high) { return std::uniform_real_distribution(low, high)(_random); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(_random); }

    Vec2 AnyPoint() {
        const Vec2 size = Engine::Display::Size();
        return {Uniform(0.0f, size.x - 1), Uniform(0.0f, size.y - 1)};
    }

    /// A control that takes pointers and that a player can see and reach now, with the point to press it at.
    std::optional<std::pair<Engine::Object*, Vec2>> AnyControl() {
        std::vector<Engine::Object*> controls;
        for (Engine::Component* component : Engine::Scenes::FindAll<Engine::Component>()) {
            if (!component->IsEnabled()) continue;
            if (dynamic_cast<Engine::PointerClickHandler*>(component) ||
                dynamic_cast<Engine::PointerDownHandler*>(component) || dynamic_cast<Engine::DragHandler*>(component))
                controls.push_back(&component->Owner());
        }
        // An object with several handlers is still one control.
        std::ranges::sort(controls);
        controls.erase(std::ranges::unique(controls).begin(), controls.end());
        for (int attempt = 0; attempt < 30 && !controls.empty(); ++attempt) {
            const std::size_t index = Uniform(0, static_cast<int>(controls.size()) - 1);
            Engine::Object& control = *controls[index];
            if (CanTap(control)) {
                if (const auto point = Engine::Pointers::FindOpenPoint(control)) return std::pair{&control, *point};
            }
            controls.erase(controls.begin() + static_cast<std::ptrdiff_t>(index));
        }
        return std::nullopt;
    }

    static std::string Describe(Vec2 point) { return Engine::Format("({0}, {1})", int(point.x), int(point.y)); }

    void Act() {
        const int roll = Uniform(0, 109);
        if (roll < 45) {
            if (const auto control = AnyControl()) {
                Note("tap " + control->first->Path() + " at " + Describe(control->second));
                return TapExpectingAnAnswer(control->second);
            }
        }
        if (roll < 52) {
            const Vec2 point = AnyPoint();
            Note("tap at " + Describe(point));
            return TapAt(point);
        }
        if (roll < 62) {
            const auto control = AnyControl();
            const Vec2 from = control && Chance(0.7) ? control->second : AnyPoint();
            const Vec2 to = Chance(0.5) ? AnyPoint() : from + Vec2(Uniform(-300.0f, 300.0f), Uniform(-300.0f, 300.0f));
            const double seconds = Uniform(0.05f, 0.8f);
            Note("drag from " + Describe(from) + " to " + Describe(to) + Engine::Format(" in {0} s", seconds));
            return DragAt(from, to, seconds);
        }
        if (roll < 74) {
            static constexpr std::pair<Key, const char*> kKeys[] = {
                {Key::Escape, "Escape"}, {Key::Escape, "Escape"}, {Key::Enter, "Enter"},         {Key::Space, "Space"},
                {Key::D, "D"},           {Key::A, "A"},           {Key::Left, "Left"},           {Key::Right, "Right"},
                {Key::Up, "Up"},         {Key::Down, "Down"},     {Key::Backspace, "Backspace"}, {Key::Tab, "Tab"},
                {Key::W, "W"},           {Key::Delete, "Delete"}};
            const auto& [key, name] = kKeys[Uniform(0, static_cast<int>(std::size(kKeys)) - 1)];
            Note(std::string("key ") + name);
            return TapKey(key);
        }
        if (roll < 84) {
            // Races need time on the pedals to come to an end.
            const bool throttle = Chance(0.8);
            const Key key = throttle ? Key::D : (Chance(0.5) ? Key::A : Key::Space);
            const double seconds = Uniform(0.5f, 8.0f);
            Note(Engine::Format("hold {0} for {1} s", throttle ? "D" : key == Key::A ? "A" : "Space", seconds));
            return HoldKey(key, seconds);
        }
        if (roll < 87) {
            static const char* const kTexts[] = {
                "a", "GIFT2024", "😀", "  ", "x;DROP TABLE", "ññ", "12345678901234567890"};
            const std::string text = kTexts[Uniform(0, static_cast<int>(std::size(kTexts)) - 1)];
            Note("type \"" + text + "\"");
            return Type(text);
        }
        if (roll < 90) {
            static constexpr Engine::Pixels kSizes[] = {{1280, 720},  {960, 720}, {1680, 720}, {800, 600},
                                                        {1920, 1080}, {640, 960}, {1024, 768}};
            const Engine::Pixels size = kSizes[Uniform(0, static_cast<int>(std::size(kSizes)) - 1)];
            Note(Engine::Format("resize to {0}x{1}", size.x, size.y));
            return Resize(size.x, size.y);
        }
        if (roll < 94) {
            const double away = Uniform(0.0f, 3.0f);
            Note(Engine::Format("take the focus away for {0} s", away));
            Focus(false);
            RunFor(away);
            return Focus(true);
        }
        if (roll < 96) {
            if (const auto control = AnyControl()) {
                const float notches = Uniform(-5.0f, 5.0f);
                Note("turn the wheel over " + control->first->Path() + Engine::Format(" by {0}", notches));
                MoveTo(control->second);
                Engine::Input::Post({.kind = Engine::InputEvent::Kind::Wheel, .wheel = {0, notches}});
                return RunFrames();
            }
        }
        if (roll >= 100 && roll < 104) {
            // Twice as fast as a frame allows, as on a purchase that seems slow to answer.
            if (const auto control = AnyControl()) {
                Note("double tap " + control->first->Path() + " at " + Describe(control->second));
                TapAt(control->second);
                return TapAt(control->second);
            }
        }
        if (roll >= 104 && roll < 107) {
            const auto first = AnyControl();
            const Vec2 one = first ? first->second : AnyPoint();
            const auto second = AnyControl();
            const Vec2 other = second ? second->second : AnyPoint();
            const double seconds = Uniform(0.0f, 2.0f);
            Note("two fingers at " + Describe(one) + " and " + Describe(other) + Engine::Format(" for {0} s", seconds));
            PressAt(one, 0);
            PressAt(other, 1);
            RunFor(seconds);
            Release(1);
            return Release(0);
        }
        if (roll >= 107 && roll < 109) {
            const int hours = Uniform(0, 30);
            Note(Engine::Format("close the game and come back {0} hours later", hours));
            return Restart(std::chrono::hours(hours));
        }
        const double seconds = Uniform(0.1f, 3.0f);
        Note(Engine::Format("wait {0} s", seconds));
        RunFor(seconds);
    }

    /// What a player could notice of the game at a moment, but for sounds and log lines.
    struct Glance {
        GameModes::GameModeState state;
        bool quitting;
        std::vector<std::string> views;
        std::vector<std::string> texts;
        std::vector<std::string> pictures;
        std::string profile;
        /// The last toast shown; one shown again in the same words still answers.
        int toast;
        bool operator==(const Glance&) const = default;
    };

    Glance TakeGlance() {
        Glance glance{.state = GameState(),
                      .quitting = Engine::Runtime::Current().IsQuitRequested(),
                      .texts = VisibleTexts(),
                      .pictures = VisiblePictures(),
                      .profile = Engine::Preferences::GetString(Backend::LocalService::KEY_SERVICE_PROFILE),
                      .toast = Lumo::ToastGUI::HasInstance() ? Lumo::ToastGUI::Instance().LastId() : 0};
        // The open screens and windows, those below marked, and the windows still waiting to open.
        for (const UI::ViewUI* view : Engine::Scenes::FindAll<UI::ViewUI>())
            glance.views.push_back(view->Owner().Name() + (view->IsMinimize() ? " below" : ""));
        if (Windows()) glance.views.push_back(std::to_string(Windows()->ProcessingWindowsCount()) + " queued");
        // Counters that tick by themselves, such as a countdown or the race's distance, would hide a silent control;
        // what a tap buys or spends shows in the stored profile.
        for (std::string& text : glance.texts) {
            std::ranges::replace_if(text, [](char c) { return c >= '0' && c <= '9'; }, '#');
        }
        std::ranges::sort(glance.texts);
        std::ranges::sort(glance.pictures);
        return glance;
    }

    /// Where each drawn graphic stands and what each drawn text says, at one frame.
    struct Still {
        std::string path;
        Engine::Rect bounds;
        float alpha;
        std::string text;
    };
    using Frame = std::map<const Engine::Graphic*, Still>;

    static Frame TakeFrame() {
        const Engine::GraphicStack stack =
            Engine::PerRun<Engine::CanvasStack>().Collect(Engine::CanvasStack::Faded::Skip);
        Frame frame;
        for (const Engine::StackedGraphic& entry : stack.graphics) {
            const float alpha = entry.alpha * entry.graphic->Alpha() * entry.graphic->Tint().a;
            if (alpha < kUnseen) continue;
            const auto* text = dynamic_cast<const Engine::Text*>(entry.graphic);
            frame[entry.graphic] = {entry.graphic->Owner().Path(), stack.UncutBounds(entry), alpha,
                                    text ? text->GetText() : ""};
        }
        return frame;
    }

    /// Whether something leapt in the frames of a tap: a text that had stood still and then changed, or a graphic that
    /// moved, grew or faded further than its own motion would have carried it. This is how an animation that the tap
    /// brings to its end shows, which a glance a moment later cannot tell from its running on by itself. The control's
    /// own dip under the finger only shows that the tap arrived; and a control that was moving, as in a list that
    /// glides, stops it and all that moves with it by being pressed.
    static bool Leapt(const Frame& earlier, const Frame& before, const Frame& after, const std::string& path) {
        const auto same = [](const Frame& frame, const Frame::value_type& each) {
            const auto found = frame.find(each.first);
            // The same address may hold another graphic by now.
            return found != frame.end() && found->second.path == each.second.path ? &found->second : nullptr;
        };
        // By paths only: the control, and a graphic of the frames before, may be gone by now.
        const auto isOwn = [&](const Still& still) { return still.path == path || still.path.starts_with(path + "/"); };
        for (const auto& each : before) {
            const Still* first = same(earlier, each);
            if (isOwn(each.second) && first &&
                (first->bounds.min != each.second.bounds.min || first->bounds.max != each.second.bounds.max))
                return false;
        }
        for (const auto& each : after) {
            const Still* then = same(before, each);
            const Still* first = same(earlier, each);
            if (!then || !first || isOwn(each.second)) continue;
            const Still& now = each.second;
            if (first->text == then->text && then->text != now.text) return true;
            for (const auto corner : {&Engine::Rect::min, &Engine::Rect::max}) {
                const Vec2 expected =
                    then->bounds.*corner + (then->bounds.*corner - first->bounds.*corner) * kFramesOfATap;
                if (glm::distance(now.bounds.*corner, expected) > kLeap) return true;
            }
            if (std::abs(now.alpha - (then->alpha + (then->alpha - first->alpha) * kFramesOfATap)) > kAlphaLeap)
                return true;
        }
        return false;
    }

    /// A control that the player can see, and that is not grey, promises to do something when tapped. An invisible
    /// one, such as the catcher that closes tips, is a tap on the screen. A button that only looks grey may still
    /// say why it refuses, but need not.
    bool IsUsable(Engine::Object& control) {
        const auto* selectable = control.Get<Engine::Selectable>();
        const auto* grey = control.Get<UI::CustomButtonWithGrayscale>();
        const bool clickable = std::ranges::any_of(control.GetAll<Engine::Component>(), [](const auto* component) {
            return component->IsEnabled() && dynamic_cast<const Engine::PointerClickHandler*>(component);
        });
        if (!clickable || (selectable && !selectable->IsInteractable()) || (grey && !grey->IsVisualActive) ||
            IsFadedOut(control) || control.Name() == kBackdrop)
            return false;
        const std::string path = control.Path();
        const bool drawn = std::ranges::any_of(VisiblePictures(), [&](const std::string& picture) {
            return picture.starts_with(path + ": ") || picture.starts_with(path + "/");
        });
        return drawn || std::ranges::any_of(control.GetAllInChildren<Engine::Text>(),
                                            [&](Engine::Text* text) { return IsVisible(*text); });
    }

    /// Whether an object of that name shows on or below `object`. A mark that a list has scrolled past the edge of its
    /// viewport still counts while it is drawn: the player sees the rest of the control, and the mark once it scrolls
    /// back.
    bool Shows(Engine::Object& object, std::string_view name) {
        if (object.Name() == name && (IsVisible(object) || IsDrawnEvenIfMasked(object))) return true;
        for (int i = 0; i < object.ChildCount(); ++i) {
            if (Shows(object.Child(i), name)) return true;
        }
        return false;
    }

    static bool IsDrawnEvenIfMasked(const Engine::Object& object) {
        const auto* graphic = object.Get<Engine::Graphic>();
        return object.IsActive() && !IsFadedOut(object) && graphic && graphic->IsEnabled() &&
               graphic->Alpha() * graphic->Tint().a > 0;
    }

    bool IsSilentByDesign(Engine::Object& control) {
        // The planet whose missions the list shows already is chosen; its bookmark says so by its colours.
        if (const auto* bookmark = control.GetInParents<UI::PlanetBookmarkUI>();
            bookmark && bookmark->GetSelectedState())
            return true;
        const std::string path = control.Path();
        return std::ranges::any_of(kSilentByDesign, [&](const SilentControl& silent) {
            return path.ends_with(silent.path) && (silent.mark.empty() || Shows(control, silent.mark));
        });
    }

    /// Taps at the point; when that clicks a control that the player can see and use, something must answer within a
    /// moment: a window, the screen, the game's state, a shown text or picture, the stored profile, a sound other than
    /// its click, a page in the browser, or a line in the log. A control whose answer is nothing should not be there.
    void TapExpectingAnAnswer(Vec2 point) {
        // What is judged is the control that the tap clicks, which may lie inside the one aimed at.
        Engine::Object* over = Engine::Pointers::TopAt(point);
        Engine::Object* target = Engine::Pointers::PressTarget(over);
        if (!target || target != Engine::Pointers::FindHandler<Engine::PointerClickHandler>(over)) return TapAt(point);
        Engine::Object& control = *target;
        const std::string path = control.Path();
        const bool promises = IsUsable(control) && !IsSilentByDesign(control) && !_silent.contains(path);
        // A refusal that names what is lacking rises again in the same words; with the last one gone, its return is
        // seen.
        if (promises && Windows()) Windows()->CloseTooltip();
        const auto clicks = ClicksOf(control);
        // A frame apart before the tap, to tell what moves by itself.
        const Frame earlier = promises ? TakeFrame() : Frame{};
        if (promises) RunFrames();
        // In that frame the control may have gone, as a tip that ends its closing does, or come under something else,
        // by itself. The finger then comes down on whatever is there now, and what it does there is not the control's.
        const Engine::Ref<Engine::Object> aimed = control;
        if (promises && Engine::Pointers::PressTarget(Engine::Pointers::TopAt(point)) != aimed.Get())
            return TapAt(point);
        const Frame still = promises ? TakeFrame() : Frame{};
        const Glance before = promises ? TakeGlance() : Glance{};
        const auto voices = PlayingVoices();
        const int lines = _lines.load();
        const int pages = _pages;
        PressAt(point);
        // A tip or a window that grows over the point while the finger is down takes the release, and with it the
        // click: the control was pressed but never tapped.
        const Engine::Object* above = Engine::Pointers::TopAt(point);
        const bool taken = above && !above->IsInside(control);
        Release();
        if (!promises || taken || Leapt(earlier, still, TakeFrame(), path)) return;
        for (int look = 0; look < kLooksForAnAnswer; ++look) {
            if (look > 0) RunFor(kBetweenLooks);
            if (_lines.load() != lines || _pages != pages || StartedSound(voices, clicks) || TakeGlance() != before)
                return;
        }
        // Each silent control once, so that one run lists them all.
        _silent.insert(path);
        std::string lead;
        for (const std::string& action : Trail() | std::views::reverse | std::views::take(kSilenceTrail))
            lead.insert(0, "\n  " + action);
        const std::string report = Engine::Format(
            "A tap on {0} at {1} changed nothing that a player could notice (MONKEY_SEED={2}), after:{3}", path,
            Describe(point), _seed, lead);
        ADD_FAILURE() << report;
    }

    std::string FirstError() {
        const std::scoped_lock lock(_errorMutex);
        return _firstError;
    }

    void AfterAction() {
        if (const std::string error = FirstError(); !error.empty()) FAIL() << "An error was logged: " << error;
        if (Engine::Runtime::Current().IsQuitRequested()) {
            // A quit that the player confirmed ends the run; the player starts the game again.
            Note("the game quit; start it again");
            Restart();
            return;
        }
        if (IsGarageIdle()) ExpectBalancesAgree();
        if (AreWindowsSettled()) ExpectNothingInvisibleCatchesTaps();
        ExpectHintsAboveOnlyTheirOwnWindows();
    }

    /// What a drawn tip bubble or lesson hand speaks for: the object that its tip was opened for, or that its hand
    /// points into. Null for a graphic of neither.
    static const Engine::Object* HintOwner(const Engine::Graphic& graphic) {
        if (const auto* tip = graphic.Owner().GetInParents<UI::UITip>())
            return tip->Options.Owner ? tip->Options.Owner.Get() : &tip->Owner();
        if (const auto* hand = graphic.Owner().GetInParents<Tutorial::TutorialPointersController>())
            return &hand->ShownFor();
        return nullptr;
    }

    /// A tip or a lesson's hand belongs to the screen or window that it speaks for. Drawn above another window, it
    /// points at what the player cannot reach: it must stay out of sight until that window has gone.
    void ExpectHintsAboveOnlyTheirOwnWindows() {
        if (!Windows()) return;
        const Engine::GraphicStack stack =
            Engine::PerRun<Engine::CanvasStack>().Collect(Engine::CanvasStack::Faded::Skip);
        // The windows drawn so far, bottom first, each with the place of its first graphic in the drawing order.
        std::vector<std::pair<const UI::WindowUI*, std::size_t>> drawn;
        const auto placeOf = [&](const UI::WindowUI* window) {
            const auto found = std::ranges::find_if(drawn, [&](const auto& each) { return each.first == window; });
            return found == drawn.end() ? std::optional<std::size_t>() : found->second;
        };
        for (std::size_t place = 0; place < stack.graphics.size(); ++place) {
            const Engine::StackedGraphic& entry = stack.graphics[place];
            const Engine::Graphic& graphic = *entry.graphic;
            if (entry.alpha * graphic.Alpha() * graphic.Tint().a <= 0) continue;
            const auto* window = graphic.Owner().GetInParents<UI::WindowUI>();
            if (window && !placeOf(window)) drawn.emplace_back(window, place);

            const Engine::Object* owner = HintOwner(graphic);
            if (!owner || !owner->GetInParents<UI::ViewUI>()) continue;
            // A screen lies below every window, and a window below those that are drawn after it.
            const auto* own = owner->GetInParents<UI::WindowUI>();
            const auto ownPlace = placeOf(own);
            for (const auto& [other, since] : drawn) {
                if (other != own && (!own || (ownPlace && since > *ownPlace))) {
                    FAIL() << graphic.Owner().Path() << ", a hint for " << owner->Path() << ", is drawn above "
                           << other->Owner().Path();
                }
            }
        }
    }

    static bool IsFadedOut(const Engine::Object& object) {
        for (const Engine::Object* each = &object; each; each = each->Parent()) {
            const auto* group = Engine::FindRunning<Engine::CanvasGroup>(*each);
            if (group && group->Alpha() < 0.02f) return true;
        }
        return false;
    }

    /// The faded-out control that a tap at the point would land on, if any.
    static Engine::Object* InvisibleCatcherAt(Vec2 point) {
        for (const Engine::PointerHit& hit : Engine::Pointers::CastAll(point)) {
            if (!IsFadedOut(*hit.object)) return nullptr;
            if (Engine::Object* target = Engine::Pointers::PressTarget(hit.object)) return target;
        }
        return nullptr;
    }

    /// Once the windows have settled, a tap lands on something that the player can see, or passes through. A control
    /// may still be fading in; so before it counts, the player waits a little, as if looking for it.
    void ExpectNothingInvisibleCatchesTaps() {
        for (int i = 0; i < 8; ++i) {
            const Vec2 point = AnyPoint();
            if (!InvisibleCatcherAt(point)) continue;
            Note("wait for what is at " + Describe(point) + " to show");
            RunFor(2);
            if (!AreWindowsSettled()) return;
            if (const Engine::Object* catcher = InvisibleCatcherAt(point))
                FAIL() << catcher->Path() << " is faded out, yet catches taps at " << Describe(point);
        }
    }

    /// No window is queued, opening or closing.
    static bool AreWindowsSettled() {
        if (!Windows() || Windows()->ProcessingWindowsCount() != 0 || GameState() == NONE) return false;
        return std::ranges::all_of(Engine::Scenes::FindAll<UI::WindowUI>(), [](const UI::WindowUI* window) {
            const auto* group = window->Owner().Get<Engine::CanvasGroup>();
            return !group || group->Alpha() == 1;
        });
    }
    /// No window is open, queued or still closing.
    static bool AreWindowsAtRest() {
        return Windows() && Windows()->OpenWindowsCount() == 0 && Windows()->ProcessingWindowsCount() == 0 &&
               Engine::Scenes::FindAll<UI::WindowUI>().empty();
    }
    static bool IsLessonRunning() {
        const auto tutorial = Tutorial::TutorialManager::Find();
        return tutorial && tutorial->CurrentActiveStep() != Tutorial::TutorialStep::None;
    }
    static bool IsGarageIdle() { return GameState() == IN_MAIN_MENU && AreWindowsAtRest(); }
    static bool IsInRace() { return (GameState() == WAITING_RUN || GameState() == GAME_RUNING) && AreWindowsAtRest(); }

    void ExpectBalancesAgree() {
        if (IsVisible("LoadingScreen")) return;
        for (const CurrencyTypes type :
             {CurrencyTypes::COINS, CurrencyTypes::CRYSTALS, CurrencyTypes::KEYCARDS, CurrencyTypes::BIOME_TOKEN_NORMAL,
              CurrencyTypes::BIOME_TOKEN_SAND, CurrencyTypes::BIOME_TOKEN_SNOW, CurrencyTypes::HALLOWEEN_CANDY,
              CurrencyTypes::XMAS_BELL}) {
            const int live = Live(type);
            const int record = StoredInRecord(type);
            const int text = StoredInText(type);
            ASSERT_TRUE(live == record && record == text)
                << Engine::EnumName(type) << ": live " << live << ", in the service's record " << record
                << ", in the stored text " << text;
        }
    }

    /// From wherever the actions left the player, the back key alone leads to the garage or into the race.
    void ExpectBackLeadsHome() {
        for (int press = 0; press <= kBackPresses; ++press) {
            // Let windows finish opening or closing and scenes finish loading.
            RunFor(1.5);
            if (const std::string error = FirstError(); !error.empty()) FAIL() << "An error was logged: " << error;
            if (Engine::Runtime::Current().IsQuitRequested()) {
                Note("the game quit; start it again");
                Restart();
                WaitForState(IN_MAIN_MENU, 30);
                continue;
            }
            // A lesson locks the back key until its step is done: the way out is the lesson itself.
            if (IsLessonRunning()) {
                Note("a lesson runs; it leads on");
                return;
            }
            if ((IsGarageIdle() || IsInRace()) && !IsVisible("LoadingScreen")) {
                if (IsGarageIdle()) ExpectBalancesAgree();
                return;
            }
            Note("key Escape, on the way home");
            TapKey(Key::Escape);
        }
        const UI::WindowUI* top = Windows() ? Windows()->CurrentWindow() : nullptr;
        FAIL() << kBackPresses << " presses of the back key left the player in " << Engine::EnumName(GameState())
               << (top ? " under " + top->Owner().Name() : std::string(" with no window open"));
    }

private:
    std::uint64_t _seed;
    std::mt19937_64 _random;
    int _actions = 0;
    bool _verbose = EnvironmentNumber("MONKEY_VERBOSE", 0) != 0;
    /// An error fails the run at once, so that the trail ends where it came. Loads log from their own threads.
    std::mutex _errorMutex;
    std::string _firstError;
    /// Lines a player's tap may answer with; the chatter below them does not count.
    std::atomic<int> _lines = 0;
    Engine::Subscription _errors = Engine::Log::Listen([this](Engine::Log::Level level, const std::string& line) {
        if (level != Engine::Log::Level::Debug) ++_lines;
        const std::scoped_lock lock(_errorMutex);
        if (level == Engine::Log::Level::Error && _firstError.empty()) _firstError = line;
    });
    int _pages = 0;
    Engine::Subscription _urls = Engine::Device::UrlOpened().Subscribe([this](const std::string&) { ++_pages; });
    /// The controls found silent in this run.
    std::set<std::string> _silent;
};

// A tip that closes is tapped at each frame of its closing. In the last frame that shows it, the monkey has chosen it,
// but it is gone when the finger comes down: that tap touches nothing, and must not count as the tip's silence.
TEST_F(Monkey, JudgesATapOnlyByTheControlThatItReaches) {
    WaitForState(WAITING_RUN);
    EarnStarsOnFirstPlanet(6);
    Restart();
    WaitForState(IN_MAIN_MENU, 30);
    SettleInTheGarage();
    int tapped = 0;
    for (int frames = 0; frames < 60; ++frames) {
        Tap("Slot0/Add");
        RunFor(1);
        Windows()->CloseTips(false);
        RunFrames(frames);
        const auto tips = Engine::Scenes::FindAll<UI::UITip>();
        const auto point = tips.empty() ? std::nullopt : Engine::Pointers::FindOpenPoint(tips.front()->Owner());
        if (!point) break;
        TapExpectingAnAnswer(*point);
        ++tapped;
        RunFor(1);
    }
    EXPECT_GT(tapped, 1);
}

TEST_F(Monkey, PlaysFromANewProfile) {
    Play();
}

TEST_F(Monkey, PlaysFromAMiddleProfile) {
    MakeMiddleProfile();
    Play();
}

TEST_F(Monkey, PlaysFromAFinishedProfile) {
    MakeFinishedProfile();
    Play();
}

}  // namespace
}  // namespace Testing
