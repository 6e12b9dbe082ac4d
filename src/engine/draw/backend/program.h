#pragma once

#include <string>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/draw/backend/draw_list.h"

namespace Engine {

/// A compiled shader for one kind of batch. Each kind has its own, so that no pixel pays for what it does not use.
class Program {
public:
    struct Kind {
        std::string shader;
        bool textured = false;
        bool glyphs = false;
        bool lit = false;
        bool masked = false;

        auto operator<=>(const Kind&) const = default;
    };

    /// Throws when the shader is missing or does not compile.
    explicit Program(const Kind& kind);

    /// Makes it current, with the batch's textures and values. `white` stands in for empty textures.
    void Use(const Batch& batch, Vec2 targetSize, const Affine& pixelsToWorld, const Texture& white) const;

private:
    struct MaterialUniform {
        std::string name;
        GLint location;
        GLenum type;
    };

    void FindUniforms();
    void SetMask(const Mask& mask, const Texture& white) const;
    void SetMaterial(const Material& material, const Texture& white) const;

    GLuint _name = 0;
    GLint _targetSize = -1;
    GLint _toWorld = -1;
    GLint _toMask = -1;
    GLint _maskPlaces = -1;
    GLint _maskUvs = -1;
    GLint _maskInverted = -1;
    std::vector<MaterialUniform> _materialUniforms;
};

}  // namespace Engine
