/*
 * Keeps one set of design tables for each run and loads it on first use. `AllTables` calls
 * `Build`, which reads the shipped text, has `CreateAllTable` parse and store it, and then checks
 * the content. A null pointer in `Loaded` means that nothing is loaded yet.
 */
#include "data/tables/table_helper.h"

#include "data/config/paths.h"
#include "engine/base/codec.h"
#include "engine/runtime.h"
#include "engine/storage/content.h"

using namespace Engine;
using namespace Corvane::TableTool;

Config& Config::Current() {
    return PerRun<Config>();
}

namespace Corvane::Excel2Json::Export::TableHelper {
namespace {

struct Loaded {
    std::shared_ptr<const Export::AllTables> tables;
};

}  // namespace

const Export::AllTables& AllTables() {
    if (!Runtime::Exists()) throw std::logic_error("TableTool未构建,请先构建！");
    Build();
    return *PerRun<Loaded>().tables;
}

void Build() {
    // Tables already stored through `CreateAllTable` win: the shipped document is not read, and
    // the load mode is not looked at.
    if (PerRun<Loaded>().tables) return;
    const Config& config = Config::Current();
    if (config.LoadMode != LoadMode::Resource)
        throw std::logic_error("Addressable模式下请调用异步方法：BuildAsync()主动构建");
    const std::string text = Content::ReadText(Quarn::Paths::tables_json);
    Content::Reading(Content::PathOf(Quarn::Paths::tables_json), [&] {
        CreateAllTable(text, config.FileType == JsonFileType::Base64);
        PerRun<Loaded>().tables->RequireWhatTheGameReads();
    });
}

Operation BuildAsync() {
    // The test runs on the next frame, so tables stored in the meantime count. The load itself
    // then happens within that one frame.
    return Operation::NextFrame([] {
        if (!PerRun<Loaded>().tables && Config::Current().LoadMode != LoadMode::Resource) {
            throw std::logic_error("请重新导表生成对应的TableTool");
        }
        Build();
    });
}

void CreateAllTable(std::string_view json, bool base64) {
    // The assignment follows a successful `Build`, so if that throws, `Loaded` keeps what it held.
    PerRun<Loaded>().tables = Export::AllTables::Build(base64 ? Codec::FromBase64(json) : std::string(json));
}

}  // namespace Corvane::Excel2Json::Export::TableHelper
