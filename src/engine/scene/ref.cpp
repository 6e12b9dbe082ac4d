/*
 * Implements the counted identities that let weak references outlive their entity. An entity and
 * its references share one Identity, whose entity pointer is cleared on destruction. During
 * cloning, copies are redirected to the twin identity, which the new entity adopts as its own.
 */
#include "engine/scene/ref.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {
namespace {

int NextInstanceId() {
    static int last = 0;
    return ++last;
}

}  // namespace

namespace Detail {

IdentityPointer::IdentityPointer(Identity* identity) : _identity(identity) {
    if (_identity) ++_identity->holders;
}

// Without a twin, the copy shares the original's identity, so references to entities outside the
// clone keep their target.
IdentityPointer::IdentityPointer(const IdentityPointer& other)
    : IdentityPointer(other._identity && other._identity->twin ? other._identity->twin : other._identity) {}

IdentityPointer::~IdentityPointer() {
    if (_identity && --_identity->holders == 0) delete _identity;
}

void ThrowAbsent(const char* signature) {
    // The compiler spells the signature "... [with T = Type]", which names the type even where it is incomplete.
    std::string_view type = signature;
    // Skips "= " and then drops the closing bracket: "[with T = Engine::Object]" yields
    // "Engine::Object".
    type = type.substr(type.rfind('=') + 2);
    type.remove_suffix(1);
    throw std::logic_error("A reference to " + std::string(type) + " is unset, or its target was destroyed");
}

}  // namespace Detail

Entity::Entity() : _identity(new Detail::Identity), _instanceId(NextInstanceId()) {
    _identity.Get()->entity = this;
}

// A copy never shares the original's identity or instance id.
Entity::Entity(const Entity& original) : _instanceId(NextInstanceId()) {
    Detail::Identity* twin = original._identity.Get()->twin;
    _identity = Detail::IdentityPointer(twin ? twin : new Detail::Identity);
    _identity.Get()->entity = this;
}

}  // namespace Engine
