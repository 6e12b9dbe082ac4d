#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/catalogue/game_data_item.h"
#include "engine/base/ordered_map.h"

namespace Quarn::Backend {
struct SubGameConfig;
}

namespace Quarn::Data {

/// A part of the catalogue that the game configuration tunes.
class IConfigurableByServer {
public:
    virtual ~IConfigurableByServer() = default;

    /// Lays the document's values over the authored ones. Throws for an entry that cannot be used, and names it.
    virtual void ApplyGameConfig(const Backend::SubGameConfig& config) = 0;
};

/// Holds the catalogue's items of one kind, by id and in the order they were added.
template <class T>
class ItemManager : public IConfigurableByServer {
public:
    using Item = T;
    using ItemMap = Engine::OrderedMap<std::string, const Item*>;

    void AddGameItem(Item item) {
        if (_items.contains(item.ID())) {
            throw std::invalid_argument("ItemManager.AddGameItem: duplicate items (" + item.ID() + ")");
        }
        const Item& added = *_storage.emplace_back(std::make_unique<Item>(std::move(item)));
        _items.Add(added.ID(), &added);
    }

    /// Null for an unknown id.
    const Item* Find(const std::string& id) const { return _items.ValueOr(id); }
    /// Throws `std::out_of_range` for an unknown id.
    const Item& GetGameItemByID(const std::string& id) const {
        if (const Item* item = Find(id)) return *item;
        throw std::out_of_range("ItemManager.GetGameItemByID: items not found (" + id + ")");
    }
    const ItemMap& GameDataItems() const { return _items; }
    /// By sort position.
    std::vector<std::string> GetAllItemsID() const {
        std::vector<std::string> ids = _items.Keys();
        std::ranges::stable_sort(
            ids, [](const Item* a, const Item* b) { return a->CompareTo(b) < 0; },
            [this](const std::string& id) { return Find(id); });
        return ids;
    }

    /// The items are no longer found, but whoever still points to one from before a reload may go on reading it.
    void Clear() { _items.clear(); }
    void ApplyGameConfig(const Backend::SubGameConfig&) override {}

protected:
    /// The item that an entry of the game configuration tunes.
    Item& ItemToConfigure(const std::string& id, const std::string& managerName) {
        if (!Find(id)) throw std::out_of_range(managerName + ".ApplyGameConfig: not found key " + id);
        return const_cast<Item&>(*Find(id));
    }

    /// The id in a reward's key, which is the key without its marker.
    std::string IdInRewardKey(const std::string& key, std::string_view marker, const std::string& kind) const {
        std::string id = key.substr(std::min(marker.size(), key.size()));
        if (Find(id)) return id;
        throw std::out_of_range("Failed to convert configId id to " + kind + " id: configId " + key + ", id " + id);
    }

private:
    ItemMap _items;
    std::vector<std::unique_ptr<Item>> _storage;
};

}  // namespace Quarn::Data
