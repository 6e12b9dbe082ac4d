/*
 * Registers with `Content` the loaders that turn track and background names into templates: a
 * track is read and parsed from its document, a background is built from its planet's look.
 */
#include "world/layout/world_templates.h"

#include "engine/storage/content.h"
#include "world/layout/background_builder.h"
#include "world/layout/track_builder.h"

using namespace Engine;

namespace Quarn::Track {

std::string TrackKey(const std::string& name) {
    return "Assets/GameData/AAResources/Tracks/" + name;
}

// A background's key begins with the tracks' prefix as well as its own.
std::string BackgroundKey(const std::string& name) {
    return TrackKey("Backgrounds/" + name);
}

void RegisterWorldTemplates() {
    // An empty name leaves just the prefix. The return type is spelled out because a deduced one
    // would drop the reference.
    Content::RegisterLoader(TrackKey(""), [](const std::string& name) -> Object& {
        const std::string key = "tracks/" + name;
        const std::string text = Content::ReadText(key);
        return Content::Reading(Content::PathOf(key), [&]() -> Object& {
            return TrackBuilder::Build(name, JsonReader::Parse(text, key + ".json"));
        });
    });
    Content::RegisterLoader(BackgroundKey(""), [](const std::string& name) -> Object& {
        return Content::Reading(Content::PathOf("planets/" + name),
                                [&]() -> Object& { return BuildBackground(PlanetLook(name)); });
    });
}

}  // namespace Quarn::Track
