/*
 * A material points to a shared block of shader name and values that is never edited in place: Set
 * puts a changed copy in its stead. Lookups try this block first and then the values that are
 * global to the run.
 */
#include "engine/draw/material.h"

#include "engine/runtime.h"

namespace Engine {
namespace {

struct GlobalValues {
    OrderedMap<std::string, Material::Value> values;
};

template <class T>
T ValueAs(const Material::Value* value) {
    // A value of another type counts as not set, so GetFloat on a vector gives 0.
    const T* found = std::get_if<T>(value);
    return found ? *found : T();
}

}  // namespace

Material::Material(std::string shader, Blend blend)
    : _shading(std::make_shared<Shading>(Shading{.shader = std::move(shader)})), _blend(blend) {}

const std::string& Material::Shader() const {
    static const std::string plain;
    return _shading ? _shading->shader : plain;
}

Material& Material::Set(const std::string& name, Value value) {
    // Copies the whole block, because other materials may share it.
    auto changed = std::make_shared<Shading>(_shading ? *_shading : Shading());
    changed->values[name] = std::move(value);
    _shading = std::move(changed);
    return *this;
}

const Material::Value* Material::Find(const std::string& name) const {
    const Value* own = _shading ? _shading->values.Find(name) : nullptr;
    return own ? own : PerRun<GlobalValues>().values.Find(name);
}

float Material::GetFloat(const std::string& name) const {
    return ValueAs<float>(Find(name));
}

Vec4 Material::GetVector(const std::string& name) const {
    return ValueAs<Vec4>(Find(name));
}

void Material::SetGlobal(const std::string& name, Value value) {
    PerRun<GlobalValues>().values[name] = std::move(value);
}

bool Material::operator==(const Material& other) const {
    if (_blend != other._blend || _lighting != other._lighting) return false;
    // A shared block is equal without comparing its values. A material without a block equals only
    // others without one.
    return _shading == other._shading || (_shading && other._shading && *_shading == *other._shading);
}

}  // namespace Engine
