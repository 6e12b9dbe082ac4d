#pragma once

#include <functional>
#include <string>

#include "core/singletons/mb_singleton.h"
#include "engine/storage/content.h"

namespace Quarn::ResourcesManagment {

/// Keeps the template of one track and of one background loaded. A new load releases the one before.
class ResourcesManager final : public CoreToolkit::MBSingletonDD<ResourcesManager> {
public:
    /// Gets null for a template that failed to load. May be empty.
    using Callback = std::function<void(Engine::Object*)>;

    void LoadTrackAsync(const std::string& trackName, Callback callback);
    void LoadBackgroundAsync(const std::string& backgroundName, Callback callback);
    void UnloadUnused(std::function<void()> callback);

private:
    struct Slot {
        Engine::Content::TemplateHandle handle;
        Engine::Subscriptions loading;
    };

    static void Load(Slot& slot, std::string key, Callback callback);

    Slot _background;
    Slot _track;
    Engine::Subscriptions _unloading;
};

}  // namespace Quarn::ResourcesManagment
