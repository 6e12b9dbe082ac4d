#pragma once

#include <algorithm>
#include <utility>

#include "engine/reactive/observable_list.h"
#include "engine/reactive/observable_map.h"
#include "ui/lists/collection_instantiator.h"

namespace Quarn {

namespace CollectionInstantiator {
/// What a live list is doing while its connector runs.
enum class ReactiveModifyState { None, Add, Replace };
}  // namespace CollectionInstantiator

/// Keeps the views in a container in step with an observable list or map. It grows at its end only.
template <class TV, class TM>
class LiveCollectionInstantiator {
public:
    using ReactiveModifyState = CollectionInstantiator::ReactiveModifyState;
    /// Connects a view to a model, and returns the token of that connection.
    using Connector = std::function<Engine::Subscription(TV&, const TM&)>;
    using List = Engine::ObservableList<TM>;
    using Map = Engine::ObservableMap<std::string, TM>;

    struct Link {
        /// Throws `std::logic_error` when there is no connection to end.
        void Dispose() {
            if (!connection) throw std::logic_error("Already disposed: " + View->Name());
            connection.End();
        }

        Engine::Ref<TV> View;
        TM Model;
        Engine::Subscription connection;
    };

    LiveCollectionInstantiator() = default;
    LiveCollectionInstantiator(const LiveCollectionInstantiator&) = delete;

    /// In the order of the models.
    const std::vector<Link>& Links() const { return _links; }
    ReactiveModifyState ModifyState() const { return _modifyState; }

    template <class Models>
    void Append(Engine::Object& container, const TV& original, const Models& models, const Connector& connector) {
        for (const TM& model : models) CreateAndAddLink(container, original, model, connector);
    }

    /// Makes a new view for each model, now and as models come, and destroys it when its model goes.
    template <class Collection>
    void AppendAndSubscribeReactive(Engine::Object& container, TV& original, const Collection& models,
                                    const Connector& connector) {
        const auto add = [this, connector, container = Engine::Ref(&container), original = Engine::Ref(&original)](
                             const TM& model) { CreateAndAddLink(*container, *original, model, connector); };
        Follow(models, {add, &LiveCollectionInstantiator::RemoveLink, connector, ReactiveModifyState::None});
    }

    /// The same with the container's own children, of which the first is the template and the last one left is kept.
    template <class Collection>
    void UpdateAndSubscribeReactive(Engine::Object& container, const Collection& models, const Connector& connector) {
        using namespace CollectionInstantiator::Detail;
        const std::vector<Engine::Object*> children = UsableChildren(container);
        const auto add = [this, connector, container = Engine::Ref(&container)](const TM& model) {
            ReuseAndAddLink(*container, ViewOf<TV>(container->Child(0)), model, connector);
        };
        Follow(models,
               {add, &LiveCollectionInstantiator::RemoveLinkForUpdate, connector, ReactiveModifyState::Replace});
        for (std::size_t i = _links.size(); i < children.size(); ++i) children[i]->SetActive(false);
    }

    /// Takes the first child that has no model yet, or else makes a view.
    void ReuseAndAddLink(Engine::Object& container, const TV& original, const TM& model, const Connector& connector) {
        const Engine::Subscription state = Enter(ReactiveModifyState::Add);
        const auto linked = static_cast<int>(_links.size());
        if (linked >= container.ChildCount()) return CreateAndAddLink(container, original, model, connector);
        int free = 0;
        while (free < linked && &LinkAt(free).View->Owner() == &container.Child(free)) ++free;
        AddLink(CollectionInstantiator::Detail::ViewOf<TV>(container.Child(free)), model, connector);
    }

    void CreateAndAddLink(Engine::Object& container, const TV& original, const TM& model, const Connector& connector) {
        AddLink(Engine::Instantiate(original, &container), model, connector);
    }

    /// Destroys the view at once.
    void RemoveLink(int position) {
        Engine::Object& view = LinkAt(position).View->Owner();
        DropLink(position);
        view.DestroyNow();
    }

    /// Only hides the last view, which is the template of the next.
    void RemoveLinkForUpdate(int position) {
        if (_links.size() > 1) return RemoveLink(position);
        LinkAt(position).View->Owner().SetActive(false);
        DropLink(position);
    }

    /// Destroys the views and disposes.
    void Clear() {
        while (!_links.empty()) RemoveLink(0);
        Dispose();
    }

    /// Ends every connection and leaves the views. Throws `std::logic_error` the second time.
    void Dispose() {
        if (std::exchange(_disposed, true)) throw std::logic_error("Already disposed: CollectionInstantiator");
        _disposables.Clear();
        for (Link& link : std::exchange(_links, {})) link.Dispose();
    }

private:
    struct Binding {
        std::function<void(const TM&)> add;
        void (LiveCollectionInstantiator::*remove)(int);
        Connector connector;
        ReactiveModifyState whileReplacing;
    };

    void Follow(const List& list, const Binding& binding) {
        for (const TM& model : list) binding.add(model);
        _disposables += list.Added.Subscribe([binding](int, const TM& model) { binding.add(model); });
        _disposables += list.Removed.Subscribe([this, binding](int at, const TM&) { (this->*binding.remove)(at); });
        _disposables += list.Moved.Subscribe([this](int from, int to) { MoveLink(from, to); });
        _disposables += list.Replaced.Subscribe([this, binding](int at, const TM& model) {
            const Engine::Subscription state = Enter(binding.whileReplacing);
            Reconnect(at, model, binding.connector);
        });
        _disposables += list.Cleared.Subscribe([this, binding] { RemoveAll(binding); });
    }

    void Follow(const Map& map, const Binding& binding) {
        const auto add = [this, binding](const std::string& key, const TM& model) {
            _keys.push_back(key);
            binding.add(model);
        };
        for (const auto& [key, model] : map) add(key, model);
        _disposables += map.Added.Subscribe(add);
        _disposables += map.Removed.Subscribe([this, binding](const std::string& key, const TM&) {
            const int position = PositionOf(key);
            _keys.erase(_keys.begin() + position);
            (this->*binding.remove)(position);
        });
        _disposables += map.Replaced.Subscribe([this, binding](const std::string& key, const TM& model) {
            Reconnect(PositionOf(key), model, binding.connector);
        });
        _disposables += map.Cleared.Subscribe([this, binding] { RemoveAll(binding); });
    }

    void AddLink(TV& view, const TM& model, const Connector& connector) {
        view.Owner().SetActive(true);
        Engine::Subscription connection = connector(view, model);
        view.Owner().SetName(std::to_string(_links.size()));
        _links.push_back({view, model, std::move(connection)});
    }

    void DropLink(int position) {
        Link link = std::move(LinkAt(position));
        _links.erase(_links.begin() + position);
        link.Dispose();
    }

    /// Moved as the list moves its model, not swapped, so that link i stays the view of model i.
    void MoveLink(int from, int to) {
        Link link = std::move(LinkAt(from));
        link.View->Owner().SetSiblingIndex(to);
        _links.erase(_links.begin() + from);
        _links.insert(_links.begin() + std::clamp(to, 0, static_cast<int>(_links.size())), std::move(link));
    }

    void Reconnect(int position, const TM& model, const Connector& connector) {
        LinkAt(position).Dispose();
        TV& view = *LinkAt(position).View;
        LinkAt(position) = {view, model, connector(view, model)};
    }

    void RemoveAll(const Binding& binding) {
        _keys.clear();
        while (!_links.empty()) (this->*binding.remove)(0);
    }

    /// The state lasts as long as the token.
    Engine::Subscription Enter(ReactiveModifyState state) {
        _modifyState = state;
        return Engine::Subscription([this] { _modifyState = ReactiveModifyState::None; });
    }

    Link& LinkAt(int position) { return _links.at(static_cast<std::size_t>(position)); }
    int PositionOf(const std::string& key) const {
        return static_cast<int>(std::ranges::find(_keys, key) - _keys.begin());
    }

    std::vector<Link> _links;
    /// Of a bound map, in the order of the links.
    std::vector<std::string> _keys;
    Engine::Subscriptions _disposables;
    ReactiveModifyState _modifyState = ReactiveModifyState::None;
    bool _disposed = false;
};

}  // namespace Quarn
