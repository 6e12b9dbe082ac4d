/*
 * Loads the template for a track or background slot and hands it to the caller's callback, with
 * the subscription kept beside the handle so that the next load into that slot clears it.
 */
#include "flow/loading/resources_manager.h"

#include "world/layout/world_templates.h"

namespace Quarn::ResourcesManagment {

using namespace Engine;

void ResourcesManager::LoadTrackAsync(const std::string& trackName, Callback callback) {
    Load(_track, Track::TrackKey(trackName), std::move(callback));
}

void ResourcesManager::LoadBackgroundAsync(const std::string& backgroundName, Callback callback) {
    Load(_background, Track::BackgroundKey(backgroundName), std::move(callback));
}

void ResourcesManager::Load(Slot& slot, std::string key, Callback callback) {
    if (slot.handle.IsValid()) slot.handle.Release();
    slot.handle = Content::LoadTemplate(std::move(key));
    slot.loading.Clear();
    // With no callback the template still loads and stays in its slot.
    if (!callback) return;
    slot.loading +=
        slot.handle.Loading().OnDone([&slot, callback = std::move(callback)] { callback(slot.handle.Template()); });
}

void ResourcesManager::UnloadUnused(std::function<void()> callback) {
    _unloading.Clear();
    _unloading += Content::UnloadUnused().OnDone(std::move(callback));
}

}  // namespace Quarn::ResourcesManagment
