#pragma once

#include "core/singletons/mono_singleton.h"
#include "engine/base/ordered_map.h"
#include "sdk/archive/archive_results.h"
#include "sdk/callbacks.h"

namespace Lumo {

/// Named texts, each with a version.
struct LocalHostCloudArchive {
    using DataItem = CloudArchiveGetDateResult;

    Engine::OrderedMap<std::string, DataItem> Data;
};

/// The cloud archive of the channels that have none: it keeps the entries in the preferences. Every write is saved at
/// once, so there is never anything left to upload.
class LocalHostCloudArchiveServer : public Corvane::MonoSingleton<LocalHostCloudArchiveServer> {
public:
    static constexpr const char* kPrefsKey = "LUMO_SDK_KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_PLAYER_PREFS_KEY";

    /// Saved entries that cannot be read count as none.
    void StartServer(int autoSyncTime);
    void SetData(const std::string& key, std::int64_t version, const std::string& content);
    /// Neither ever fails: a missing key has version 0 and no content.
    void GetData(const std::string& key, const ActionOf<CloudArchiveGetDateResult>& success,
                 const FailAction& fail) const;
    void GetKeys(const ActionOf<CloudArchiveGetKeysResult>& success, const FailAction& fail) const;
    void UploadSync();

    const LocalHostCloudArchive& Cloud() const { return _cloud; }
    /// The entries as they were at the start.
    const LocalHostCloudArchive& Cache() const { return _cache; }
    /// Seconds between the uploads of a real service.
    float AutoSyncTime() const { return _autoSyncTime; }
    bool IsStarted() const { return _started; }

private:
    void Init() override;
    void Save() const;

    LocalHostCloudArchive _cloud;
    LocalHostCloudArchive _cache;
    float _autoSyncTime = 0;
    bool _started = false;
};

}  // namespace Lumo
