/*
 * Plays one-shot sounds and caller-controlled ones through three pools of voices, and passes mute
 * switches and mix levels on to the mixer, the music and the engine sound. `OnCreate` builds the
 * child objects and the templates; `Init` needs the clip table and makes the pools, and until then
 * requests find no voice. A request goes from sound id to clip slot, then to a pool picked by its
 * type or its position. Handles given to callers are also kept in a list that is watched and
 * pruned on every late update.
 */
#include "world/audio/audio_manager.h"

#include "data/config/game_config.h"
#include "data/prefs/player_prefs.h"
#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/draw/camera.h"
#include "world/audio/background_audio_controller.h"
#include "world/audio/engine_audio_controller.h"
#include "world/audio/mixer_groups.h"

namespace Quarn::Audio {

using namespace Engine;

namespace {

/// Leaves room for a crash on top of the music and the engine.
constexpr float kMasterVolume = 0.55f;
// As an amplitude this is 10^(-80/20), or 0.0001 of full level.
constexpr float kMutedDecibels = -80;
/// Whatever is on screen is heard in full, and nothing from much farther than a screen away.
const Rolloff kWorldRolloff{Rolloff::Mode::Linear, 16, 48};

AudioSource& AddTemplate(Object& parent, const char* name, const char* group, float spatialBlend) {
    Object& object = parent.AddChild(name);
    // The template stays inactive because it is a pattern, not a voice: `Init` builds a pool from
    // it, and `TemplateOf` lends its settings to voices with a handle.
    object.SetActive(false);
    auto& source = object.Add<AudioSource>();
    source.SetMixerGroup(group);
    source.SetSpatialBlend(spatialBlend);
    source.SetDistanceRolloff(kWorldRolloff);
    return source;
}

}  // namespace

void AudioManager::OnCreate() {
    _listener = Owner().AddChild("Listener").Add<AudioListener>().Owner();
    _engineController = Owner().AddChild("Engine").Add<Audio::EngineAudioController>();
    _backgroundController = Owner().AddChild("Music").Add<BackgroundAudioController>(*this);
    _interface.prefab = AddTemplate(Owner(), "Interface", MixerGroups::kInterface, 0);
    _sfx.prefab = AddTemplate(Owner(), "Sfx", MixerGroups::kWorld, 0);
    _sfx3D.prefab = AddTemplate(Owner(), "Sfx3D", MixerGroups::kWorld, 1);

    Mixer::SetMasterVolume(kMasterVolume);
    Mixer::SetVolume(MixerGroups::kMusic, 0.7f);
    Mixer::SetVolume(MixerGroups::kEngineUnderLoad, 0.5f);
    Mixer::SetVolume(MixerGroups::kEngineCoasting, 0.35f);
}

void AudioManager::OnLateUpdate() {
    _listener->SetPosition(CameraPosition());
    // By index and with a copy of each: whoever hears of an end may start another sound.
    for (std::size_t i = 0; i < _running.size(); ++i) {
        // A count of 1 means that only this list still holds the handle, so its caller has let go.
        // It must be read before the next line, whose copy raises the count to 2.
        const bool isAbandoned = _running[i].use_count() == 1;
        std::shared_ptr(_running[i])->Watch(isAbandoned);
    }
    // Handles without a source are removed after the loop, so that no index shifts while it runs.
    std::erase_if(_running, [](const auto& handle) { return !handle->Source(); });
}

void AudioManager::Init() {
    // Without its table the game runs silent, as it does before start-up has loaded one.
    if (!AudioClipsData) return Log::Error("AudioManager.Init: there is no table of clips");
    // The music controller reads `AudioClipsData` through the manager without a check of its own,
    // so the test above must come first.
    _backgroundController->Initialize();
    _engineController->Initialize(*AudioClipsData);
    // The preferences store "on" and the fields store "muted", hence the negation.
    _isMusicMute = !BoolPlayerPref::Get(BoolPrefKey::MusicOn);
    _isEffectsMute = !BoolPlayerPref::Get(BoolPrefKey::SoundOn);
    _engineController->SetIsEngineMute(_isEffectsMute);
    for (Voices* voices : {&_interface, &_sfx, &_sfx3D}) {
        // A second `Init` keeps the pools it finds, and with them the voices that are sounding or
        // held by handles.
        if (!voices->pool) voices->pool.emplace(*voices->prefab);
    }
}

void AudioManager::PlayAudioEffect(AudioClipTypes type, AudioClipsEnum clipId,
                                   const std::optional<AudioClipConfig>& config) {
    if (clipId == AudioClipsEnum::None || _isEffectsMute) return;
    if (type == AudioClipTypes::Music && GameConfig::UseH5Audio()) return;
    const AudioClipConfig request = config.value_or(AudioClipConfig());
    const ClipSlot* slot = ClipOf(clipId, request.ClipListIndex);
    // `Init` makes the three pools together, so once this type has a template, the `Sfx3D` pool
    // used below for a request with a position exists too.
    if (!slot || !TemplateOf(type)) return Log::Info("[AudioManager] AudioClip or AudioSource is null !");

    // This only reports the mistake. The sound still plays, at the camera's position.
    if (type == AudioClipTypes::Sfx3D && !config) {
        Log::Error("PlayAudioEffect: Error, 3d sound Config is null, you'd better assign global position of sound");
    }
    // A position overrides the type. The request's volume is clamped before the slot's gain is
    // applied: 1.5 with a gain of 0.8 plays at 0.8.
    GetAudioSourcePool(request.GlobalPosition ? AudioClipTypes::Sfx3D : type)
        ->PlayAtPoint(slot->Clip(), request.GlobalPosition.value_or(CameraPosition()),
                      Clamp01(request.Volume) * slot->Gain());
}

std::shared_ptr<MBAudioClip> AudioManager::PlayEffectWithManualStop(AudioClipTypes type, AudioClipsEnum clipId,
                                                                    const std::optional<Vec3>& position) {
    if (_isEffectsMute) return nullptr;
    const ClipSlot* slot = ClipOf(clipId, -1);
    const AudioSource* prefab = TemplateOf(type);
    if (!slot || !prefab) return nullptr;

    AudioSource& source = GetAudioSourcePool(position ? AudioClipTypes::Sfx3D : type)->GetSource();
    // Voices are reused, so whatever an earlier sound may have changed is written again here. For
    // `Music` the voice comes from the interface pool, but its mixer group, volume and rolloff
    // come from the current music voice.
    source.SetClip(slot->Clip());
    source.SetMixerGroup(prefab->MixerGroup());
    source.SetPlayOnEnable(prefab->PlaysOnEnable());
    source.SetVolume(prefab->Volume() * slot->Gain());
    source.SetDistanceRolloff(prefab->DistanceRolloff());
    source.SetLoop(false);
    source.SetTime(0);
    source.SetSpatialBlend(position ? 1 : 0);
    source.Owner().SetPosition(position.value_or(CameraPosition()));
    source.Owner().SetName("AudioSource_ManualStop_" + slot->Clip()->Name());

    // Two owners share the handle, this list and the caller. It is copied out of the vector
    // because a reference would dangle once the vector grows.
    const auto handle = _running.emplace_back(std::make_shared<MBAudioClip>(source));
    handle->GlobalPosition = position;
    return handle;
}

void AudioManager::StopAllMBAudioClips() {
    // The handles stay in the list here; `OnLateUpdate` takes out those that have no source left.
    for (const auto& handle : _running) handle->Stop(true);
}

// Each snapshot sets just the music and world groups, so `Pause` silences the world and lowers the
// music to 0.35 while the interface group keeps its level.
void AudioManager::SetSnapshot(SnapshotTypes snapType) {
    const auto glide = [](float music, float world) {
        Mixer::TransitionTo({{MixerGroups::kMusic, music}, {MixerGroups::kWorld, world}}, SnapshotDefaultTimeToReach);
    };
    switch (snapType) {
        case SnapshotTypes::Default: return glide(1, 1);
        case SnapshotTypes::Pause: return glide(0.35f, 0);
        case SnapshotTypes::RaceStatsScreen: return glide(0.45f, 0);
    }
}

void AudioManager::SwitchAudioTypeState(VolumeTypes type, bool isMute, bool /*withSave*/) {
    if (type == VolumeTypes::Music) {
        // `isMute` only tells whether anything changes; the new state is read from the preference,
        // which must already be stored. The field is set before `FollowMute`, which reads it back.
        if (isMute == _isMusicMute) return;
        _isMusicMute = !BoolPlayerPref::Get(BoolPrefKey::MusicOn);
        _backgroundController->FollowMute();
    } else if (isMute != _isEffectsMute) {
        _isEffectsMute = !BoolPlayerPref::Get(BoolPrefKey::SoundOn);
        _engineController->SetIsEngineMute(isMute);
        // Runs when effects are switched on as well as off.
        StopAllMBAudioClips();
    }
}

void AudioManager::SetMute(bool isMute) {
    // Works on the master level alone and leaves the music and effects switches as they are.
    Mixer::OverrideMasterDecibels(isMute ? std::optional(kMutedDecibels) : std::nullopt);
}

BackgroundAudioController& AudioManager::BackgroundController() const {
    return *_backgroundController;
}

EngineAudioController& AudioManager::EngineAudioController() const {
    return *_engineController;
}

AudioSourcePool* AudioManager::GetAudioSourcePool(AudioClipTypes type) {
    Voices* voices = VoicesOf(type);
    return voices && voices->pool ? &*voices->pool : nullptr;
}

Vec3 AudioManager::CameraPosition() {
    const Camera* camera = Camera::Main();
    // The camera's depth is dropped, so (12, 5, -10) gives (12, 5, 0) and does not count as
    // distance from a sound. Without a camera it is the origin.
    return camera ? Vec3(Vec2(camera->Owner().Position()), 0) : Vec3();
}

AudioManager::Voices* AudioManager::VoicesOf(AudioClipTypes type) {
    switch (type) {
        case AudioClipTypes::Interface:
        case AudioClipTypes::Music: return &_interface;
        case AudioClipTypes::Sfx: return &_sfx;
        case AudioClipTypes::Sfx3D: return &_sfx3D;
    }
    return nullptr;
}

const AudioSource* AudioManager::TemplateOf(AudioClipTypes type) {
    // A pool also proves that `VoicesOf` is not null for this type, so the next line may
    // dereference it.
    if (!GetAudioSourcePool(type)) return nullptr;
    return type == AudioClipTypes::Music ? &_backgroundController->CurrentSource() : VoicesOf(type)->prefab.Get();
}

const ClipSlot* AudioManager::ClipOf(AudioClipsEnum clipId, int index) const {
    return AudioClipsData ? AudioClipsData->GetClip(clipId, index) : nullptr;
}

}  // namespace Quarn::Audio
