#pragma once

#include "engine/scene/object.h"

namespace Corvane {

/// A component that `BuildBind` hands its parameters to.
template <class... Parameters>
class IBuildBind {
public:
    virtual ~IBuildBind() = default;
    virtual void OnBuildBindSuccess(Parameters... parameters) = 0;
};

namespace ComponentBuilder {

/// The `T` on `target`. Only one that has to be added gets the parameters.
template <class T, class... Parameters>
    requires std::derived_from<T, IBuildBind<Parameters...>>
T& BuildBind(Engine::Object& target, Parameters... parameters) {
    if (T* present = target.Get<T>()) return *present;
    T& added = target.Add<T>();
    added.OnBuildBindSuccess(std::move(parameters)...);
    return added;
}

}  // namespace ComponentBuilder
}  // namespace Corvane
