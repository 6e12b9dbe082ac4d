/*
 * Turns a recorded run into packed text and back. Encode writes the stream as JSON, checks its
 * size, packs it and checks again; Decode unpacks, parses and checks the values against the game's
 * catalogues before it hands out a stream. The two must agree on every key, so a field added to
 * one has to be added to the other.
 */
#include "world/ghost/replay_file.h"

#include <nlohmann/json.hpp>

#include "core/packing/zip_base64_utils.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/catalogue/skins_manager.h"
#include "data/profile/profile_json.h"
#include "engine/base/json_reader.h"

namespace Quarn::ReplaySystem::ReplayFile {

using namespace Engine;

namespace {

/// More than the garage's grid can hold.
constexpr std::size_t kMostParts = 256;

std::vector<Backend::SubclassRoverModelElement> ReadRover(const JsonReader& list) {
    const auto rover = Backend::ProfileJson::ReadRover(list.Required());
    // Counted before the lookups, so an oversized list is refused without searching the catalogue
    // for each part.
    if (rover.size() > kMostParts) list.Fail("too many parts");
    for (const auto& part : rover) {
        if (!Data::RoverPartsManager::Instance().Find(part.ID)) list.Fail("there is no part \"" + part.ID + "\"");
    }
    return rover;
}

}  // namespace

std::string Encode(const ReplayStream& stream) {
    Json skin = Json::object();
    // Slots are stored by name, which Decode turns back with ParseEnum; renaming an enumerator
    // would make older files unreadable.
    for (const auto& [slot, id] : stream.PilotSkin) skin[EnumName(slot)] = id;
    Json checkpoints = Json::array();
    for (const Checkpoint& marker : stream.Checkpoints) {
        checkpoints.push_back({{"delay", marker.DelayRecordNum}, {"posX", marker.PosX}, {"posY", marker.PosY}});
    }
    const Json record{{"rover", Backend::ProfileJson::WriteRover(stream.Rover)},
                      {"fixed_delta_time", stream.FixedDeltaTime},
                      {"location", stream.Location},
                      {"seed", stream.Seed},
                      {"stream", stream.Stream},
                      {"posX", stream.PosX},
                      {"posY", stream.PosY},
                      {"skin", skin},
                      {"checkpoints", checkpoints}};
    const std::string json = record.dump();
    // Checked before packing, because a long but monotonous record could pack to well under the
    // other limit and still be too long to unpack.
    if (json.size() > kLongestRecord) throw TooLong("The run is too long to be kept as a ghost");
    std::string packed = Utils::ZipBase64Utils::ZipAndCodeString(json);
    // Base64 spends four characters on three bytes, so the limit of 8 MiB of text leaves about 6
    // MiB for the zipped data.
    if (packed.size() > kSizeLimit) throw TooLong("The run is too long to be kept as a ghost");
    return packed;
}

ReplayStream Decode(std::string_view text) {
    const auto record = JsonReader::Parse(Utils::ZipBase64Utils::DecodeAndUnzipString(text), "ghost");
    ReplayStream stream{.Rover = ReadRover(record["rover"]),
                        .FixedDeltaTime = record["fixed_delta_time"].Int(),
                        .Location = record["location"].String(),
                        .Seed = record["seed"].Int(),
                        .Stream = record["stream"].String(),
                        .PosX = record["posX"].Int(),
                        .PosY = record["posY"].Int()};
    // The length of a step has to be above zero, as time cannot advance otherwise.
    if (stream.FixedDeltaTime <= 0) record["fixed_delta_time"].Mismatch("a positive number");
    for (const auto& [name, id] : record["skin"].Members()) {
        const auto slot = ParseEnum<SkinPartClothes>(name);
        // Both halves are checked: the slot must be a known enumerator and the id must be in the
        // skin catalogue.
        if (!slot || !Data::SkinsManager::Instance().Find(id.String())) id.Fail("there is no such skin");
        stream.PilotSkin[*slot] = id.String();
    }
    for (const JsonReader& marker : record["checkpoints"].Items()) {
        stream.Checkpoints.push_back({marker["delay"].Int(), marker["posX"].Int(), marker["posY"].Int()});
    }
    return stream;
}

}  // namespace Quarn::ReplaySystem::ReplayFile
