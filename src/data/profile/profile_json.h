#pragma once

#include <string>
#include <string_view>

#include "data/profile/profile.h"
#include "engine/base/json.h"

namespace Engine {
class JsonReader;
}

/// The profile's stored form.
namespace Quarn::Backend::ProfileJson {

/// Compact, with every field, in the order of their declaration.
std::string Write(const Profile& profile);
/// Unknown keys are ignored. Every field that the game reads must be there, with a value of its kind, and null only
/// where the game writes null; the fields that it only carries along may be absent, and keep their defaults. A profile
/// without a mission, with a balance below zero, or with a rover that the garage's grid cannot hold, is damaged too.
/// Throws `Engine::DocumentError`, which names the document and the entry.
Profile Read(std::string_view text, std::string documentName);

/// The rover alone, for the other documents that hold one.
Engine::Json WriteRover(const StoredRover& rover);
StoredRover ReadRover(const Engine::JsonReader& list);

}  // namespace Quarn::Backend::ProfileJson
