/*
 * Does the parts of MBSingleton that need no template: reporting an instance found in the scenes
 * and building an object for one that is missing. The template passes in the type and a callback
 * that adds the component and stores the reference, so nothing is stored here.
 */
#include "core/singletons/mb_singleton.h"

#include "core/tools/type_name.h"
#include "engine/base/log.h"

namespace CoreToolkit::Detail {

using namespace Engine;

void ReportFoundSingleton(const std::type_info& type, const Component& first, std::size_t count) {
    // Duplicates are only logged; the caller goes on with the first.
    if (count > 1) Log::Error("MBSingleton: Critical Error! There are more than one instance of" + FullTypeName(type));
    Log::Debug("MBSingleton: Using instance already created: " + first.Name());
}

void CreateSingleton(const std::type_info& type, SingletonLife life, const std::function<void(Object&)>& add) {
    const std::string name = FullTypeName(type);
    const bool kept = life == SingletonLife::Run;
    // Built inactive, so that the instance is stored before its `OnCreate` can ask for it.
    Object& object = Object::Build(name, nullptr, add);
    if (kept) object.KeepAcrossScenes();
    Log::Debug("MBSingleton: An instance of " + name + " is needed in the scene, so it was created" +
               (kept ? " with DontDestroyOnLoad." : "."));
}

}  // namespace CoreToolkit::Detail
