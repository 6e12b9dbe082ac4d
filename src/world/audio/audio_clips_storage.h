#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/kinds/audio_kinds.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/curve.h"

namespace Quarn::Audio {

enum class AudioListIDs { Single, Multi };
enum class EngineClipType { AccelerationLow, AccelerationHigh, DecelerationLow, DecelerationHigh };

/// One slot of the clip table. Its file is opened when it is first asked for.
class ClipSlot {
public:
    ClipSlot() = default;
    explicit ClipSlot(std::string key, float gain = 1) : _key(std::move(key)), _gain(gain) {}

    /// Null for an empty slot, and for a file that cannot be read, which is logged once.
    const Engine::AudioClipPointer& Clip() const;
    /// Its level in the mix, which every request's volume is multiplied by.
    float Gain() const { return _gain; }

private:
    mutable std::string _key;
    mutable Engine::AudioClipPointer _clip;
    float _gain = 1;
};

/// Says where the clips of a sound are.
struct AudioEffect {
    AudioClipsEnum ClipID = AudioClipsEnum::None;
    AudioListIDs ListID = AudioListIDs::Single;
    /// The place in the list that `ListID` names.
    int ValueID = 0;
};

/// The clips of a sound that has several.
class MultiValue {
public:
    explicit MultiValue(std::vector<ClipSlot> clips) : AudioList(std::move(clips)) {}

    /// A random one, and never the same twice in a row unless it is the only one.
    const ClipSlot& GetClip();

    /// Not empty.
    std::vector<ClipSlot> AudioList;

private:
    std::size_t _prevValue = 0;
};

/// One of the four loops that make the engine's sound, with its volume and pitch over the engine speed in 0..1.
struct EngineLayer {
    ClipSlot clip;
    Engine::Curve volume = Engine::Curve::Linear({{0, 0}, {1, 1}});
    Engine::Curve pitch = Engine::Curve::Linear({{0, 0}, {1, 1}});
};

/// The table from sound ids to clips: content/sound/clips.json.
class AudioClipsStorage {
public:
    AudioClipsStorage() = default;
    /// Throws, naming the entry, for a document that cannot be used.
    static AudioClipsStorage Load(const std::string& key);

    /// An `index` of -1 asks for a random one of several clips; any other is clamped. Null when the sound has no clip.
    const ClipSlot* GetClip(AudioClipsEnum clipEnumId, int index = -1);

    /// An empty table first gets an empty slot for every id.
    const std::vector<AudioEffect>& AudioKeys();
    const std::vector<ClipSlot>& AudioValues() const { return _serializedValues; }
    const std::vector<MultiValue>& AudioMultiValues() const { return _serializedMultyValues; }

    /// In the order of `EngineClipType`.
    std::array<EngineLayer, 4> EngineLayers;
    const ClipSlot& EngineAccelerationLowClip() const { return LayerOf(EngineClipType::AccelerationLow).clip; }
    const ClipSlot& EngineAccelerationHiClip() const { return LayerOf(EngineClipType::AccelerationHigh).clip; }
    const ClipSlot& EngineDecelerationLowClip() const { return LayerOf(EngineClipType::DecelerationLow).clip; }
    const ClipSlot& EngineDecelerationHiClip() const { return LayerOf(EngineClipType::DecelerationHigh).clip; }

private:
    void AddSingle(AudioClipsEnum id, ClipSlot slot);
    const EngineLayer& LayerOf(EngineClipType type) const { return EngineLayers.at(static_cast<std::size_t>(type)); }

    std::vector<AudioEffect> _serializedKeys;
    std::vector<ClipSlot> _serializedValues;
    std::vector<MultiValue> _serializedMultyValues;
};

}  // namespace Quarn::Audio
