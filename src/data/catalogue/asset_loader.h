#pragma once

#include <functional>
#include <string>

#include "data/catalogue/item_manager.h"
#include "engine/base/json_reader.h"
#include "engine/scene/operation.h"
#include "engine/storage/content.h"

/// Fills a manager from a collection: a document whose "Items" are the manager's items.
namespace Quarn::Data::AssetLoader {

/// Throws `Content::Damaged`, naming the document and the entry, for one that is malformed or whose id the manager
/// already has.
template <class Item>
void ReadDataItemAssets(const std::string& path, ItemManager<Item>& manager) {
    const std::string text = Engine::Content::ReadText(path);
    Engine::Content::Reading(Engine::Content::PathOf(path), [&] {
        const auto collection = Engine::JsonReader::Parse(text, path);
        for (const Engine::JsonReader& entry : collection["Items"].Required().Items()) {
            try {
                manager.AddGameItem(Item(entry));
            } catch (const std::invalid_argument& duplicate) {
                entry.Fail(duplicate.what());
            }
        }
    });
}

/// The same on the next frame. A failure is logged and fails the operation, and `complete` is not called.
template <class Item>
Engine::Operation LoadDataItemAssets(std::string path, ItemManager<Item>& manager,
                                     std::function<void()> complete = {}) {
    return Engine::Operation::NextFrame([path = std::move(path), &manager, complete = std::move(complete)] {
        ReadDataItemAssets(path, manager);
        if (complete) complete();
    });
}

}  // namespace Quarn::Data::AssetLoader
