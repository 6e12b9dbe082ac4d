/*
 * Turns a JSON list of sounds into a lookup table and hands out clip slots from it. Loading checks
 * that the named files exist, while a slot opens its own file on the first call of `Clip`. A key
 * record says which of two vectors holds a sound, single slots or groups of variants, and at which
 * index, so a key and its value must be added together. The engine's four loops stay outside this
 * table, in a fixed array.
 */
#include "world/audio/audio_clips_storage.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/json_reader.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/storage/content.h"

namespace Quarn::Audio {

using namespace Engine;

namespace {

/// A curve that is not given is the straight line from (0, 0) to (1, 1).
Curve ReadCurve(const JsonReader& points) {
    if (!points.IsPresent()) return EngineLayer().volume;
    std::vector<Vec2> keys;
    for (const JsonReader& point : points.Required().Items()) keys.push_back(point.Vector());
    return Curve::Linear(keys);
}

/// A sound is decoded only when it first plays: a file that is not there, or a folder in its place, is found as the
/// list is read instead, and stops the game as any shipped file does.
std::string ShippedSound(const JsonReader& key) {
    std::string sound = key.Required().String();
    const std::filesystem::path file = Content::PathOf(sound, ".ogg");
    if (!std::filesystem::exists(file)) throw Content::Missing(file);
    if (!std::filesystem::is_regular_file(file)) throw Content::Damaged(file, "it is not a file");
    return sound;
}

EngineLayer ReadLayer(const JsonReader& engine, const char* clip, const char* volume, const char* pitch) {
    return {ClipSlot(ShippedSound(engine[clip])), ReadCurve(engine[volume]), ReadCurve(engine[pitch])};
}

}  // namespace

const AudioClipPointer& ClipSlot::Clip() const {
    // The key is emptied before the load begins, so a load that throws is not tried again: later
    // calls find no key and return the null clip.
    if (!_key.empty()) Log::Guard([this] { _clip = AudioClip::Load(std::exchange(_key, {})); });
    return _clip;
}

const ClipSlot& MultiValue::GetClip() {
    std::size_t index = 0;
    // With three clips and 1 played last, a draw of 1 is repeated until it gives 0 or 2. A single
    // clip skips the test, which would otherwise loop forever.
    do {
        index = CosmeticRandom().Index(AudioList.size());
    } while (AudioList.size() > 1 && index == _prevValue);
    return AudioList.at(_prevValue = index);
}

AudioClipsStorage AudioClipsStorage::Load(const std::string& key) {
    const std::string text = Content::ReadText(key);
    return Content::Reading(Content::PathOf(key), [&] {
        const JsonReader document = JsonReader::Parse(text, key);
        AudioClipsStorage storage;
        for (const auto& [name, entry] : document["sounds"].Required().Members()) {
            const std::optional<AudioClipsEnum> id = ParseEnum<AudioClipsEnum>(name);
            if (!id) entry.Fail("there is no such sound");
            const float gain = entry["volume"].Float(1);
            std::vector<ClipSlot> clips;
            for (const JsonReader& clip : entry["clips"].Items()) clips.emplace_back(ShippedSound(clip), gain);
            // A list with clips in it wins, and `clip` is then not read. Without one, `clip` is
            // required.
            if (clips.empty()) {
                storage.AddSingle(*id, ClipSlot(ShippedSound(entry["clip"]), gain));
            } else {
                // Taken before the append, so it is the index the new group will get.
                const int place = static_cast<int>(storage._serializedMultyValues.size());
                storage._serializedKeys.push_back({*id, AudioListIDs::Multi, place});
                storage._serializedMultyValues.emplace_back(std::move(clips));
            }
        }
        const JsonReader engine = document["engine"].Required();
        // The order must match `EngineClipType`, whose value `LayerOf` uses as the index.
        // Acceleration and deceleration share their volume curves, but not their pitch curves.
        storage.EngineLayers = {ReadLayer(engine, "accelerationLow", "lowVolume", "lowAccelerationPitch"),
                                ReadLayer(engine, "accelerationHigh", "highVolume", "highAccelerationPitch"),
                                ReadLayer(engine, "decelerationLow", "lowVolume", "lowDecelerationPitch"),
                                ReadLayer(engine, "decelerationHigh", "highVolume", "highDecelerationPitch")};
        return storage;
    });
}

const ClipSlot* AudioClipsStorage::GetClip(AudioClipsEnum clipEnumId, int index) {
    // `AudioKeys` may fill an empty table, so it has to run before the comparison with `end()`.
    const auto key = std::ranges::find(AudioKeys(), clipEnumId, &AudioEffect::ClipID);
    if (key == _serializedKeys.end()) return nullptr;
    const auto place = static_cast<std::size_t>(key->ValueID);

    const ClipSlot* slot = nullptr;
    if (key->ListID == AudioListIDs::Single) {
        slot = &_serializedValues.at(place);
    } else if (MultiValue& entry = _serializedMultyValues.at(place); index == -1) {
        slot = &entry.GetClip();
    } else {
        // With three clips, 5 becomes 2 and -4 becomes 0.
        slot = &entry.AudioList.at(std::min(static_cast<std::size_t>(std::max(index, 0)), entry.AudioList.size() - 1));
    }
    return slot->Clip() ? slot : nullptr;
}

const std::vector<AudioEffect>& AudioClipsStorage::AudioKeys() {
    if (_serializedKeys.empty()) {
        for (const AudioClipsEnum id : EnumValues<AudioClipsEnum>()) {
            _serializedKeys.push_back({id, AudioListIDs::Single, static_cast<int>(_serializedKeys.size())});
            _serializedValues.emplace_back();
        }
    }
    return _serializedKeys;
}

void AudioClipsStorage::AddSingle(AudioClipsEnum id, ClipSlot slot) {
    // The index counts single slots, not keys: after one single sound and one group there are two
    // keys, yet the next single gets 1.
    _serializedKeys.push_back({id, AudioListIDs::Single, static_cast<int>(_serializedValues.size())});
    _serializedValues.push_back(std::move(slot));
}

}  // namespace Quarn::Audio
