#include "rover/templates/part_templates.h"

#include <filesystem>
#include <map>

#include "data/catalogue/rover_part_data_item.h"
#include "engine/storage/content.h"
#include "rover/layer_helper.h"
#include "rover/ports.h"
#include "rover/templates/part_template.h"
#include "rover/templates/race_template.h"

namespace Quarn::PartTemplates {

using namespace Engine;
using Data::DataItem::RoverPartDataItem;

namespace {

struct Library {
    Library() { LayerHelper::ApplyLayerMatrix(); }

    std::map<std::string, JsonReader> documents;
    std::map<std::pair<const RoverPartDataItem*, PartTemplate::Use>, Ref<Object>> templates;
};

const Object* FindOrBuild(const RoverPartDataItem& record, PartTemplate::Use use, const char* section) {
    Ref<Object>& kept = PerRun<Library>().templates[{&record, use}];
    if (kept) return kept;
    const std::optional<JsonReader> document = Document(record);
    if (!document || !(*document)[section].IsPresent()) return nullptr;

    const PartTemplate part(record, *document, use);
    const bool races = use == PartTemplate::Use::Race;
    if (races) AssembleRacePart(part);
    RoverGhostsPort->AddShadowItems(part);
    if (races) PartEffectsPort->AddEffects(part);
    return kept = part.Root();
}

/// The garage, the ghost and the race build a part from its file when they first show it, long after the start: a
/// file of another shape is refused as it is read.
void RequireWhatAPartIsBuiltFrom(const JsonReader& document) {
    document["art"].Required().String();
    document["order"].Int();
    document["kinds"].Required().Strings();
    for (const JsonReader& node : document["nodes"].Required().Items()) node["name"].Required().String();
    for (const char* section : {"garage", "race", "ghost"}) document[section].Required().Members();
}

}  // namespace

std::optional<JsonReader> Document(const RoverPartDataItem& part) {
    const std::string& key = part.Templates();
    auto& documents = PerRun<Library>().documents;
    if (!documents.contains(key)) {
        // A part without a file has no look; a folder in the file's place is damage, which reading it tells.
        if (key.empty() || !std::filesystem::exists(Content::PathOf(key))) return std::nullopt;
        const std::string text = Content::ReadText(key);
        documents.emplace(key, Content::Reading(Content::PathOf(key), [&] {
                              JsonReader document = JsonReader::Parse(text, key);
                              RequireWhatAPartIsBuiltFrom(document);
                              return document;
                          }));
    }
    return documents.at(key);
}

const Object* Race(const RoverPartDataItem& part) {
    return FindOrBuild(part, PartTemplate::Use::Race, "race");
}

const Object* Ghost(const RoverPartDataItem& part) {
    return FindOrBuild(part, PartTemplate::Use::Ghost, "ghost");
}

Vec2 CenterOfElement(const RoverPartDataItem& part) {
    const std::optional<JsonReader> document = Document(part);
    return document ? (*document)["garage"]["centre"].Vector() : Vec2(0);
}

}  // namespace Quarn::PartTemplates
