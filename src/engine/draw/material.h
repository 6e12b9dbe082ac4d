#pragma once

#include <memory>
#include <string>
#include <variant>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/ordered_map.h"
#include "engine/draw/texture.h"

namespace Engine {

enum class Blend {
    Normal,
    /// Adds light to what is there.
    Additive,
    /// Darkens what is there.
    Multiply,
    /// Replaces what is there, alpha and all. The cheapest.
    Opaque,
};

/// What the scene's lights do to a renderer. In daylight all three look alike.
enum class Lighting {
    Full,
    /// Takes the global light only, which costs nothing: right for backgrounds.
    Ambient,
    /// Keeps its colours in the dark.
    Unlit,
};

/// How something is drawn: a shader, its named values and a blend mode. A cheap value; changing a copy leaves the
/// original alone, and equal materials share a draw call.
///
/// The shader "grey" is the file content/shaders/grey.glsl. It declares a uniform for each value that it reads, and
/// defines `vec4 Shade(vec2 uv)`, which returns a premultiplied colour. It can sample `image`, and read `world`, the
/// place of the pixel before the view is applied. Tint, light and masks are applied to its result.
class Material {
public:
    using Value = std::variant<float, Vec4, Texture>;

    /// Draws the picture as it is.
    Material() = default;
    explicit Material(Blend blend) : _blend(blend) {}
    explicit Material(Lighting lighting, Blend blend = Blend::Normal) : _blend(blend), _lighting(lighting) {}
    explicit Material(std::string shader, Blend blend = Blend::Normal);

    /// Empty for the plain one.
    const std::string& Shader() const;
    Blend BlendMode() const { return _blend; }
    void SetBlendMode(Blend blend) { _blend = blend; }
    Lighting LightingMode() const { return _lighting; }
    void SetLightingMode(Lighting lighting) { _lighting = lighting; }

    /// A vector also fills a `vec2` or `vec3` uniform. A colour arrives with straight alpha.
    Material& Set(const std::string& name, Value value);
    Material& Set(const std::string& name, Color color) { return Set(name, Vec4(color.r, color.g, color.b, color.a)); }
    /// The material's own value, else the global one, else null.
    const Value* Find(const std::string& name) const;
    /// These give zeros for a value that is not set.
    float GetFloat(const std::string& name) const;
    Vec4 GetVector(const std::string& name) const;

    /// For every material that has no value of that name itself.
    static void SetGlobal(const std::string& name, Value value);

    bool operator==(const Material& other) const;

private:
    struct Shading {
        std::string shader;
        OrderedMap<std::string, Value> values;

        bool operator==(const Shading&) const = default;
    };

    std::shared_ptr<const Shading> _shading;
    Blend _blend = Blend::Normal;
    Lighting _lighting = Lighting::Full;
};

}  // namespace Engine
