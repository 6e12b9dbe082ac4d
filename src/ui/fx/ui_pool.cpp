/*
 * Keeps switched-off copies of a component for reuse and clones another when none is free. An
 * object moves from the free list to the in-use list when requested, stands on neither between its
 * release and the next frame, and then becomes free again.
 */
#include "ui/fx/ui_pool.h"

#include "core/time/timer_manager.h"
#include "core/tools/type_name.h"
#include "engine/base/format.h"
#include "engine/base/log.h"

namespace Quarn::UI::Fx {

using namespace Engine;

namespace {

void Reset(Component& object) {
    dynamic_cast<UIPool::IPoolObject&>(object).ResetObject();
}

Component& CopyBeside(const Component& original) {
    return Instantiate(original, original.Owner().Parent(), [](Object& copy) { copy.SetActive(false); });
}

}  // namespace

UIPool::IPool::IPool(Component& original, const std::type_info& type, int cache)
    : _type(type), _prototype(CopyBeside(original)) {
    for (int i = 0; i < cache; ++i) AddAny();
    original.Owner().SetActive(false);
}

Component& UIPool::IPool::AddAny() {
    Component& object = CopyBeside(*_prototype);
    Reset(object);
    _freeObjects.emplace_back(object);
    return object;
}

Component& UIPool::IPool::GetAny() {
    // The cache size is no upper limit: an empty list is refilled from the prototype.
    if (_freeObjects.empty()) _freeObjects.emplace_back(CopyBeside(*_prototype));
    Component& object = *_inUseObjects.emplace_back(_freeObjects.front());
    _freeObjects.erase(_freeObjects.begin());
    Reset(object);
    return object;
}

void UIPool::IPool::ReleaseAny(Component& object) {
    // Leaving the list at once means that a second release in the same frame finds nothing and
    // ends in the error.
    if (std::erase_if(_inUseObjects, [&](const Ref<Component>& used) { return used == &object; }) == 0) {
        return Log::Error(Format("{0} not part of {1} Pool", object.Name(), CoreToolkit::ShortTypeName(_type)));
    }
    // Not at once, because an object is often released from one of its own callbacks.
    Corvane::TimerManager::Instance().WaitFrameToDo(1, [pool = weak_from_this(), released = Ref(&object)] {
        // Does nothing if the pool or the object was destroyed during the wait.
        if (const auto alive = pool.lock(); alive && released) alive->TakeBack(*released);
    });
}

void UIPool::IPool::TakeBack(Component& object) {
    _freeObjects.emplace_back(object);
    Reset(object);
    // The borrower may have moved it elsewhere.
    object.Owner().SetParent(_prototype->Owner().Parent(), false);
    object.Owner().SetActive(false);
}

}  // namespace Quarn::UI::Fx
