#include "app/shipped_files.h"

#include <filesystem>

#include "data/catalogue/game_missions_manager.h"
#include "data/catalogue/rover_parts_manager.h"
#include "data/documents/shipped_documents.h"
#include "engine/base/json_reader.h"
#include "engine/storage/content.h"
#include "flow/startup/init_audio_manager_command.h"
#include "rover/pilot/pilot_template.h"
#include "rover/templates/part_templates.h"
#include "ui/fx/ui_fx_config_storage.h"
#include "world/audio/audio_clips_storage.h"
#include "world/camera/camera_manager.h"
#include "world/layout/background_builder.h"
#include "world/layout/hazard_kinds.h"
#include "world/layout/planet_look.h"
#include "world/layout/track_builder.h"

namespace Brassmoor {

using namespace Engine;
using namespace Quarn;

namespace {

/// Each label that the splash may ask for, on one channel or another.
const std::vector<std::string> kSplashLabels = {"cdn", "cdn_hint", "cdn_sound"};

/// A track is built as its race loads, long after the saves were opened; here each is read whole by the same builder
/// and its rules, only without laying the ground, so that a track the race would refuse stops the start instead.
void CheckTracks() {
    for (const auto& [id, mission] : Data::GameMissionsManager::Instance().GameDataItems()) {
        const std::string name = mission->PrefabName();
        const std::string key = "tracks/" + name;
        const std::string text = Content::ReadText(key);
        Content::Reading(Content::PathOf(key), [&] {
            const JsonReader document = JsonReader::Parse(text, key + ".json");
            document.Members();
            Track::TrackBuilder::Check(name, document);
        });
    }
}

/// A planet's background is built as the menu loads its mission, once the saves are open; here each is built by the
/// same builder and let go, so that a sky or a layer that the menu would refuse stops the start instead.
void CheckPlanet(const std::string& planet) {
    Content::Reading(Content::PathOf("planets/" + planet),
                     [&] { Track::BuildBackground(Track::PlanetLook(planet)).DestroyNow(); });
}

/// Each shipped file of `folder` whose name ends in `extension`, by its key.
std::vector<std::string> KeysIn(const std::string& folder, const std::string& extension) {
    std::vector<std::string> keys;
    for (const auto& entry : std::filesystem::directory_iterator(Content::PathOf(folder, ""))) {
        if (entry.path().extension() == extension) keys.push_back(folder + "/" + entry.path().stem().string());
    }
    return keys;
}

}  // namespace

void CheckShippedFiles() {
    Content::CheckLabels(kSplashLabels);
    Data::ShippedDocuments::CheckAll();
    CheckTracks();
    for (const auto& [id, part] : Data::RoverPartsManager::Instance().GameDataItems()) PartTemplates::Document(*part);
    CheckPilotDocument();
    CameraManagment::CameraManager::CheckDocument();
    for (const std::string& planet : KeysIn("planets", ".json")) CheckPlanet(planet.substr(planet.find('/') + 1));
    // A shader compiles only once there is a window, as it first draws; here it is only read.
    for (const std::string& shader : KeysIn("shaders", ".glsl")) Content::ReadText(shader, ".glsl");
    Track::CheckHazardsDocument();
    UI::Fx::UIFxConfigStorage::Shipped();
    const std::string clips = InitAudioManagerCommand::PATH_DEFAULT;
    Audio::AudioClipsStorage::Load(clips);
}

}  // namespace Brassmoor
