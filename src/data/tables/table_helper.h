#pragma once

#include <string>
#include <string_view>

#include "data/tables/all_tables.h"
#include "engine/scene/operation.h"

namespace Corvane::TableTool {

enum class LoadMode { Resource, Addressable };
enum class JsonFileType { Json, Base64 };

/// How the design tables are shipped.
struct Config {
    static Config& Current();

    TableTool::LoadMode LoadMode = TableTool::LoadMode::Resource;
    JsonFileType FileType = JsonFileType::Json;
    std::string Address;
};

}  // namespace Corvane::TableTool

/// Holds the game's design tables, which are loaded once in a run.
namespace Corvane::Excel2Json::Export::TableHelper {

/// Loads them on first use.
const Export::AllTables& AllTables();
/// Loads the shipped document, unless tables are loaded already.
void Build();
/// The same on the next frame.
Engine::Operation BuildAsync();
/// Makes `json` the game's tables.
void CreateAllTable(std::string_view json, bool base64);

}  // namespace Corvane::Excel2Json::Export::TableHelper
