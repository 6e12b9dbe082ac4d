/*
 * Searches the loaded scenes anew at each call, hidden controls included, and returns the first
 * match; nothing is cached.
 */
#include "flow/tutorial/tutorial_target.h"

#include "engine/scene/scenes.h"

namespace Quarn::Tutorial {

using namespace Engine;

Object* TutorialTarget::Find(Kind kind) {
    for (const TutorialTarget* target : Scenes::FindAll<TutorialTarget>(Inactive::Include)) {
        if (target->_kind == kind) return &target->Owner();
    }
    return nullptr;
}

}  // namespace Quarn::Tutorial
