/*
 * Stands in for a cloud archive by holding all entries in memory and writing them as one JSON text
 * under a single preferences key. StartServer has to come first, because it replaces the entries
 * in memory with the saved ones. After that SetData changes the map and saves it, while GetData
 * and GetKeys answer from memory before they return.
 */
#include "sdk/archive/local_host_cloud_archive_server.h"

#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "sdk/lumo_sdk.h"
#include "sdk/records/orvik_json.h"

namespace Lumo {

using namespace Engine;

namespace {

constexpr int kDefaultSyncSeconds = 5;

// Blank text, as on a first run, gives an empty archive without a warning; text that cannot be
// parsed gives one with a warning.
LocalHostCloudArchive Load() {
    const std::string saved = Preferences::GetString(LocalHostCloudArchiveServer::kPrefsKey);
    if (Trim(saved).empty()) return {};
    try {
        return {OrvikJson::FromJson<decltype(LocalHostCloudArchive::Data)>(saved)};
    } catch (const std::exception& error) {
        Log::Warning(std::string("The local cloud archive cannot be read: ") + error.what());
        return {};
    }
}

}  // namespace

void LocalHostCloudArchiveServer::Init() {
    Owner().SetName("本地云存档模拟");
    Owner().KeepAcrossScenes();
}

void LocalHostCloudArchiveServer::StartServer(int autoSyncTime) {
    _cloud = Load();
    // A copy, so later SetData calls leave it as it was.
    _cache = _cloud;
    // Zero and negative times fall back to the default: 0 gives 5 seconds, 1 stays 1.
    _autoSyncTime = static_cast<float>(autoSyncTime >= 1 ? autoSyncTime : kDefaultSyncSeconds);
    _started = true;
}

void LocalHostCloudArchiveServer::SetData(const std::string& key, std::int64_t version, const std::string& content) {
    // Replaces the whole entry without comparing versions, so a lower version overwrites a higher
    // one.
    _cloud.Data[key] = {key, version, content};
    Save();
}

void LocalHostCloudArchiveServer::GetData(const std::string& key, const ActionOf<CloudArchiveGetDateResult>& success,
                                          const FailAction&) const {
    Call(success, _cloud.Data.ValueOr(key, {.Key = key}));
}

void LocalHostCloudArchiveServer::GetKeys(const ActionOf<CloudArchiveGetKeysResult>& success, const FailAction&) const {
    CloudArchiveGetKeysResult result;
    for (const auto& [key, item] : _cloud.Data) result.KeyVersion.push_back({key, item.Version});
    Call(success, result);
}

void LocalHostCloudArchiveServer::UploadSync() {
    // Listeners still get the begin and end pair, both within this call.
    LumoSdk::InvokeOnCloudArchiveSyncBegin();
    LumoSdk::InvokeOnCloudArchiveSyncEnd();
    Save();
}

void LocalHostCloudArchiveServer::Save() const {
    Preferences::SetString(kPrefsKey, OrvikJson::ToJson(_cloud.Data));
    Preferences::Flush();
}

}  // namespace Lumo
