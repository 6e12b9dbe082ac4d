/*
 * Replays a draw list as OpenGL calls. The constructor binds one vertex layout and one pair of
 * buffers, and every later upload and draw relies on them staying bound. Drawing picks the
 * framebuffer, clears, uploads the whole list at once and then walks the batches in order, each
 * with the program that fits its style. Programs are built on first use and kept.
 */
#include "engine/draw/backend/pipeline.h"

#include <cstddef>

#include "engine/base/log.h"
#include "engine/draw/backend/gpu.h"
#include "engine/draw/backend/texture_data.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

// With a buffer bound, OpenGL reads its pointer argument as a byte offset into that buffer.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Records the array buffer bound at this moment, so the buffer must be bound first. Anything but
// floats is normalised: a colour byte of 255 reaches the shader as 1.0.
void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(PackedVertex), BufferOffset(offset));
}

template <class T>
void FillBuffer(GLenum buffer, const std::vector<T>& items) {
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

// Colours carry premultiplied alpha, hence GL_ONE for the source. Multiply gives source * target +
// target * (1 - alpha): an opaque 0.5 over 0.8 leaves 0.4.
void SetBlend(Blend blend) {
    if (blend == Blend::Opaque) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    glBlendFunc(blend == Blend::Multiply ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

/// A batch's own clip within the list's limit.
std::optional<Rect> Within(const std::optional<Rect>& clip, const std::optional<Rect>& limit) {
    if (!clip || !limit) return clip ? clip : limit;
    const Vec2 min = glm::max(clip->min, limit->min);
    // The outer max keeps rectangles that do not meet from turning inside out: 0..10 within 20..30
    // becomes the empty 20..20.
    return Rect{min, glm::max(min, glm::min(clip->max, limit->max))};
}

void SetClip(const std::optional<Rect>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    // Both corners are rounded, not the size, so clips that share an edge at 10.4 meet at pixel 10
    // without a gap or overlap.
    const Pixels corner(glm::round(clip->min));
    const Pixels size = glm::max(Pixels(glm::round(clip->max)) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

Pipeline::Pipeline() : _white(Pixels(1)) {
    PerRun<Gpu>();
    _white.Update({}, Pixels(1), std::array<std::uint8_t, 4>{255, 255, 255, 255});

    // There is one vertex layout, so these stay bound for good.
    GLuint layout = 0;
    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    // The layout remembers this binding, so it has to be bound before the index buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(PackedVertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(PackedVertex, uv));
    DescribeAttribute(2, 2, GL_FLOAT, offsetof(PackedVertex, ramp));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color));
}

void Pipeline::Draw(const DrawList& list, const Texture& target, Vec2 targetSize, const Affine& pixelsToWorld) {
    if (target) {
        TextureData::Of(target)->BindAsTarget();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, static_cast<GLsizei>(targetSize.x), static_cast<GLsizei>(targetSize.y));
    if (const auto& color = list.background) {
        // Clearing ignores the viewport but obeys the scissor, so this keeps what lies outside the
        // limit.
        SetClip(list.limit);
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    Upload(list);
    std::size_t first = 0;
    for (const Batch& batch : list.batches) {
        if (const Program* program = ProgramFor(batch.style)) {
            program->Use(batch, targetSize, pixelsToWorld, _white);
            SetBlend(batch.style.material.BlendMode());
            SetClip(Within(batch.style.clip, list.limit));
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                           BufferOffset(first * sizeof(std::uint32_t)));
        }
        // Advances for a skipped batch too, or later ones would read the wrong indices. After
        // batches of 6 and 12, the third starts at index 18, byte 72.
        first += batch.indices.size();
    }
    SetClip({});
}

const Program* Pipeline::ProgramFor(const DrawStyle& style) {
    const auto [entry, isNew] = _programs.try_emplace({.shader = style.material.Shader(),
                                                       .textured = static_cast<bool>(style.texture),
                                                       .glyphs = style.glyphs,
                                                       .lit = static_cast<bool>(style.lightMap),
                                                       .masked = style.mask != nullptr});
    auto& slot = *entry;
    // A build that fails leaves the slot empty, and the entry itself stops another try at the next
    // batch. Map entries do not move, so returned pointers outlast later insertions.
    if (isNew) Log::Guard([&] { slot.second.emplace(slot.first); });
    return slot.second ? &*slot.second : nullptr;
}

// Joins the indices in batch order, which the running offset in `Draw` depends on. They count from
// the start of the list's vertices, as no base is added when drawing.
void Pipeline::Upload(const DrawList& list) {
    _indices.clear();
    for (const Batch& batch : list.batches) _indices.insert(_indices.end(), batch.indices.begin(), batch.indices.end());
    FillBuffer(GL_ARRAY_BUFFER, list.vertices);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
}

}  // namespace Engine
