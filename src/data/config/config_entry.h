#pragma once

#include <string>

#include "data/config/paths.h"
#include "engine/base/format.h"
#include "engine/base/json_reader.h"

namespace Quarn::Data {

/// Hands each entry of a section of the game configuration to `apply`, with its key. An error comes out as a
/// `DocumentError` that names the document and the entry.
template <class Section, class Apply>
void ForEachConfigEntry(const char* sectionName, const Section& section, Apply apply) {
    for (const auto& [key, entry] : section) {
        try {
            apply(key, entry);
        } catch (const std::exception& error) {
            throw Engine::DocumentError(
                Engine::Format("{0}: {1}.{2}: {3}", Paths::game_config_json, sectionName, key, error.what()));
        }
    }
}

}  // namespace Quarn::Data
