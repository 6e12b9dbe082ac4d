/*
 * Builds a shader program for one kind of batch and feeds it the values of each batch drawn. The
 * source is put together from a preamble of switches, a fixed head, a `Shade` function from the
 * material's file or the built-in one, and a fixed main that adds tint, light and mask. After
 * linking, the uniforms are looked up once: the engine's own into fields, the material's into a
 * list. `Use` then makes the program current before it sets anything, since uniforms go to the
 * current program.
 */
#include "engine/draw/backend/program.h"

#include <stdexcept>

#include "engine/draw/backend/texture_data.h"
#include "engine/runtime.h"
#include "engine/storage/content.h"
#include "engine/storage/files.h"

namespace Engine {
namespace {

// The first three units have fixed uses. A material's own textures count up from the last value,
// so it must stay at the end.
enum TextureUnit { kImageUnit, kLightUnit, kMaskUnit, kFirstMaterialUnit };

// The engine's own uniforms start with "e_", and all others but `image` are the material's.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec2 a_ramp;
layout(location = 3) in vec4 a_color;
uniform vec2 e_targetSize;
uniform mat3x2 e_toWorld;
uniform mat3x2 e_toMask;
out vec2 v_uv, v_ramp, v_screen, v_mask, world;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_ramp = a_ramp;
    v_color = a_color;
    v_screen = a_position / e_targetSize;
    v_mask = e_toMask * vec3(a_position, 1.0);
    world = e_toWorld * vec3(a_position, 1.0);
    gl_Position = vec4(v_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Stands before the material's code, which can therefore use all these names. The closing #line
// makes compile errors count from the first line of the shader file.
constexpr const char* kFragmentHead = R"(
in vec2 v_uv, v_ramp, v_screen, v_mask, world;
in vec4 v_color;
uniform sampler2D image, e_light, e_mask;
uniform vec2 e_maskPlaces[4], e_maskUvs[4];
uniform float e_maskInverted;
out vec4 result;
#line 1
)";

// The bias takes the sharper of the two nearest mipmaps.
constexpr const char* kPlainShade = R"(
vec4 Shade(vec2 uv) {
#if GLYPHS
    return vec4(clamp(texture(image, uv).r * v_ramp.x + v_ramp.y, 0.0, 1.0));
#elif TEXTURED
    return texture(image, uv, -0.5);
#else
    return vec4(1.0);
#endif
}
)";

// Light scales only the colour, while the mask scales alpha too, as premultiplied colours need.
// The mask's uv adds up the covered share of three spans: with places 0, 10, 90, 100 and uvs 0,
// 0.25, 0.75, 1, position 50 gives 0.25 + 0.5 * 0.5 = 0.5. The 1e-6 keeps a span of no width from
// dividing by zero. Outside the places the mask counts as 0, which hides the pixel, or shows it in
// full when inverted.
constexpr const char* kFragmentMain = R"(
void main() {
    result = Shade(v_uv) * v_color;
#if LIT
    result.rgb *= texture(e_light, v_screen).rgb;
#endif
#if MASKED
    vec2 maskUv = e_maskUvs[0];
    for (int i = 0; i < 3; ++i) {
        vec2 along = (v_mask - e_maskPlaces[i]) / max(e_maskPlaces[i + 1] - e_maskPlaces[i], 1e-6);
        maskUv += (e_maskUvs[i + 1] - e_maskUvs[i]) * clamp(along, 0.0, 1.0);
    }
    vec2 within = step(e_maskPlaces[0], v_mask) * step(v_mask, e_maskPlaces[3]);
    result *= abs(e_maskInverted - textureLod(e_mask, maskUv, 0.0).a * within.x * within.y);
#endif
}
)";

std::filesystem::path ShaderPath(const std::string& shader) {
    return Runtime::Current().Options().contentFolder / "shaders" / (shader + ".glsl");
}

// The text must define `vec4 Shade(vec2 uv)`, which the fixed main calls.
std::string ReadShade(const std::string& shader) {
    if (shader.empty()) return kPlainShade;
    const auto path = ShaderPath(shader);
    // A shader ships with the game: without it, or with one cut short, a look would be drawn as nothing.
    const std::optional<std::string> text = Content::Reading(path, [&] { return Files::Read(path); });
    if (!text) throw Content::Missing(path);
    return *text;
}

// The version has to be the very first line, so this precedes all other source. Each switch is
// defined even when off, because GLSL ES does not accept an undefined name in #if.
std::string Preamble(const Program::Kind& kind) {
    const auto define = [](const std::string& name, bool on) { return "#define " + name + (on ? " 1\n" : " 0\n"); };
    return "#version 300 es\nprecision highp float;\n" + define("TEXTURED", kind.textured) +
           define("GLYPHS", kind.glyphs) + define("LIT", kind.lit) + define("MASKED", kind.masked);
}

/// Returns what the compiler had to say.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    std::array<char, 1024> remarks{};
    glGetShaderInfoLog(shader, remarks.size(), nullptr, remarks.data());
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on while it is attached to the program.
    glDeleteShader(shader);
    return remarks.data();
}

void SetAffine(GLint location, const Affine& affine) {
    // Column by column: the x axis, the y axis, the origin. Axes (2, 0) and (0, 2) with origin (5,
    // 1) take the point (3, 4) to (11, 9).
    const float columns[] = {affine.x.x, affine.x.y, affine.y.x, affine.y.y, affine.origin.x, affine.origin.y};
    glUniformMatrix3x2fv(location, 1, GL_FALSE, columns);
}

void Bind(const Texture& texture, int unit, const Texture& white) {
    TextureData::Of(texture ? texture : white)->Bind(unit);
}

}  // namespace

Program::Program(const Kind& kind) {
    const std::string fragment = Preamble(kind) + kFragmentHead + ReadShade(kind.shader) + kFragmentMain;
    _name = glCreateProgram();
    std::string remarks = AttachStage(_name, GL_VERTEX_SHADER, Preamble(kind) + kVertexShader);
    remarks += AttachStage(_name, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    // A stage that did not compile shows up here as a failed link, with the remarks of both stages
    // to explain it.
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (!linked && kind.shader.empty()) throw std::runtime_error("The plain shader does not compile: " + remarks);
    if (!linked) throw Content::Damaged(ShaderPath(kind.shader), "it does not compile: " + remarks);
    FindUniforms();
}

// A uniform that this kind compiles out has location -1, and OpenGL silently ignores values set
// there. So the setters need not ask which switches are on.
void Program::FindUniforms() {
    const auto find = [this](const char* name) { return glGetUniformLocation(_name, name); };
    _targetSize = find("e_targetSize");
    _toWorld = find("e_toWorld");
    _toMask = find("e_toMask");
    _maskPlaces = find("e_maskPlaces");
    _maskUvs = find("e_maskUvs");
    _maskInverted = find("e_maskInverted");
    // The sampler units below go to the current program, and as they never change, setting them
    // once is enough.
    glUseProgram(_name);
    glUniform1i(find("image"), kImageUnit);
    glUniform1i(find("e_light"), kLightUnit);
    glUniform1i(find("e_mask"), kMaskUnit);

    GLint count = 0;
    glGetProgramiv(_name, GL_ACTIVE_UNIFORMS, &count);
    for (GLuint index = 0; index < static_cast<GLuint>(count); ++index) {
        std::array<char, 128> letters{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(_name, index, letters.size(), nullptr, &length, &type, letters.data());
        const std::string name = letters.data();
        // What is left belongs to the material, and is kept with its type so that `SetMaterial`
        // knows how to set it.
        if (name != "image" && !name.starts_with("e_")) _materialUniforms.push_back({name, find(name.c_str()), type});
    }
}

void Program::Use(const Batch& batch, Vec2 targetSize, const Affine& pixelsToWorld, const Texture& white) const {
    glUseProgram(_name);
    glUniform2f(_targetSize, targetSize.x, targetSize.y);
    SetAffine(_toWorld, pixelsToWorld);
    const DrawStyle& style = batch.style;
    TextureData::Of(style.texture ? style.texture : white)->Bind(kImageUnit, batch.needsMipmaps);
    if (style.lightMap) Bind(style.lightMap, kLightUnit, white);
    if (style.mask) SetMask(*style.mask, white);
    SetMaterial(style.material, white);
}

void Program::SetMask(const Mask& mask, const Texture& white) const {
    Bind(mask.page, kMaskUnit, white);
    SetAffine(_toMask, mask.pixelsToLocal);
    // Passes four points from the address of the first, so they must lie in memory as eight floats
    // in a row.
    glUniform2fv(_maskPlaces, 4, &mask.slices.places[0].x);
    glUniform2fv(_maskUvs, 4, &mask.slices.uvs[0].x);
    glUniform1f(_maskInverted, mask.inverted ? 1 : 0);
}

// Goes by what the shader declares, not by what the material holds.
void Program::SetMaterial(const Material& material, const Texture& white) const {
    int unit = kFirstMaterialUnit;
    for (const auto& [name, location, type] : _materialUniforms) {
        const Vec4 vector = material.GetVector(name);
        switch (type) {
            case GL_FLOAT: glUniform1f(location, material.GetFloat(name)); break;
            case GL_FLOAT_VEC2: glUniform2fv(location, 1, &vector.x); break;
            case GL_FLOAT_VEC3: glUniform3fv(location, 1, &vector.x); break;
            case GL_FLOAT_VEC4: glUniform4fv(location, 1, &vector.x); break;
            case GL_SAMPLER_2D: {
                // Null when the material has no such value or it is not a texture; white then
                // takes its place.
                const Texture* texture = std::get_if<Texture>(material.Find(name));
                Bind(texture ? *texture : white, unit, white);
                // Only samplers use up a unit: a shader with two of them gets units 3 and 4,
                // counted anew for each batch.
                glUniform1i(location, unit++);
                break;
            }
            default: break;  // A material sets no other kind.
        }
    }
}

}  // namespace Engine
