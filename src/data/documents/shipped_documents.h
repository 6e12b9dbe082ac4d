#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/operation.h"

/// The steps that bring the shipped documents into a run, in the order that start-up takes them. All of them may run
/// again after a change of language or a reset. A malformed document fails its step, and the error names the document
/// and the entry.
namespace Quarn::Data::ShippedDocuments {

/// Empties the catalogue and loads its five collections side by side. `complete` is called once, when the last has
/// arrived, and never when one of the operations fails.
std::vector<Engine::Operation> LoadCollections(std::function<void()> complete);
/// Gives `CoreData` a new `ServerConfig` and a new `UserProfile`.
void CreateCoreData();
/// The player's choice among `TextPresets::kLanguages`. Without one, Chinese on a Chinese system and else English.
std::string CurrentLanguage();
/// Applies that language.
void LoadTexts();
/// Reads the game configuration into `CoreData`, by way of the preferences store.
void ReadGameConfig();
/// Lays that configuration over the catalogue.
void ApplyGameConfig();

/// All of the above at once, for callers without a loading screen.
void LoadAll();

/// Reads every document above, each language's texts, the design tables and the first player's profile, as the
/// game would, without the preferences store: a start calls it before it opens the saves. It leaves the catalogue
/// filled. Throws `Log::Fatal`, naming the file and the entry, for one that the game cannot use.
void CheckAll();

}  // namespace Quarn::Data::ShippedDocuments
