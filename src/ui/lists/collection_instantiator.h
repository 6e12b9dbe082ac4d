#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/object.h"

/// Fills a container with one view for each model. A view is a component on a child of the container.
///
///     CollectionInstantiator::Update<PartCard>(row, parts, [](PartCard& card, const Part& part) { card.Show(part); });
namespace Quarn::CollectionInstantiator {

namespace Detail {

struct ConnectNothing {
    void operator()(const auto& /*view*/, const auto& /*model*/) const {}
};

/// Throws `std::invalid_argument` when there are none.
std::vector<Engine::Object*> UsableChildren(const Engine::Object& container,
                                            const std::vector<Engine::Object*>& ignored = {});
/// An active copy whose name ends in `index`.
std::function<void(Engine::Object&)> NumberAndShow(std::size_t index);

template <class TV>
TV& ViewOf(const Engine::Object& child) {
    TV* view = child.Get<TV>();
    if (!view) throw std::invalid_argument(child.Path() + " is not a view of its list.");
    return *view;
}

/// Shows and connects one of `views` for each model, and hides the rest.
template <class TV, class Models, class Connector>
std::vector<TV*> Assign(std::vector<TV*> views, const Models& models, Connector& connector) {
    for (std::size_t i = std::size(models); i < views.size(); ++i) views[i]->Owner().SetActive(false);
    views.resize(std::size(models));
    auto view = views.begin();
    for (auto&& model : models) {
        (*view)->Owner().SetActive(true);
        connector(**view++, model);
    }
    return views;
}

}  // namespace Detail

/// Adds `count` active copies of `original`, numbered from 0.
template <class T>
std::vector<T*> Generate(Engine::Object& container, const T& original, int count) {
    std::vector<T*> copies;
    copies.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        copies.push_back(&Engine::Instantiate(original, &container, Detail::NumberAndShow(copies.size())));
    }
    return copies;
}

/// Adds a new view for each model, and calls `connector(view, model)`.
template <class TV, class Models, class Connector>
std::vector<TV*> Append(Engine::Object& container, const TV& original, const Models& models, Connector connector) {
    return Detail::Assign(Generate(container, original, static_cast<int>(std::size(models))), models, connector);
}

/// Hides the present children, then adds a copy of `selector(model)` for each model and calls `connector(model, view)`.
template <class TV, class Models, class Selector, class Connector>
std::vector<TV*> GenerateFromSelector(Engine::Object& container, const Models& models, Selector selector,
                                      Connector connector) {
    for (Engine::Object* child : container.Children()) child->SetActive(false);
    std::vector<TV*> views;
    for (auto&& model : models) {
        const TV& original = selector(model);
        views.push_back(&Engine::Instantiate(original, &container, Detail::NumberAndShow(views.size())));
        connector(model, *views.back());
    }
    return views;
}

/// Reuses the container's children in order, copies the first for the views that are missing, and hides those left
/// over. Nothing is ever destroyed. Throws `std::invalid_argument` when there is no child to copy.
template <class TV, class Models, class Connector = Detail::ConnectNothing>
std::vector<TV*> Update(Engine::Object& container, const Models& models, Connector connector = {},
                        const std::vector<Engine::Object*>& ignoreChilds = {}) {
    std::vector<TV*> views;
    for (Engine::Object* child : Detail::UsableChildren(container, ignoreChilds)) {
        if (views.size() < std::size(models)) {
            views.push_back(&Detail::ViewOf<TV>(*child));
        } else {
            child->SetActive(false);
        }
    }
    if (const int missing = static_cast<int>(std::size(models) - views.size()); missing > 0) {
        for (TV* copy : Generate(container, *views.front(), missing)) views.push_back(copy);
    }
    return Detail::Assign(std::move(views), models, connector);
}

/// The same over a fixed set of views. Throws `std::invalid_argument` when there are none, or too few.
template <class TV, class Models, class Connector = Detail::ConnectNothing>
std::vector<TV*> Update(const std::vector<Engine::Ref<TV>>& fixViews, const Models& models, Connector connector = {}) {
    if (fixViews.empty()) throw std::invalid_argument("Container is empty. Need at least one child element.");
    if (fixViews.size() < std::size(models)) {
        throw std::invalid_argument("Container have small elements. (Parameter 'fixViews')");
    }
    return Detail::Assign(std::vector<TV*>(fixViews.begin(), fixViews.end()), models, connector);
}

}  // namespace Quarn::CollectionInstantiator
