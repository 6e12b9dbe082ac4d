/*
 * Gathers shapes into a list of batches and passes it to the pipeline at a flush. The draw methods
 * hand their vertices to `State::Add`, which converts them to pixels, drops what cannot be seen
 * and picks a batch by style; the indices are added after that. View, transform, material, light,
 * clips and masks apply to what is drawn after they are set. Flush must follow the last shape,
 * since destroying a painter draws nothing.
 */
#include "engine/draw/painter.h"

#include <limits>

#include "engine/draw/backend/pipeline.h"
#include "engine/draw/display.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

constexpr std::array<std::uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
/// From this many pixels on, not blending an opaque sprite saves more than its own draw call costs.
constexpr float kUnblendedArea = 200 * 200;

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    // Keeps the result from turning inside out: 0 to 10 and 20 to 30 give 20 to 20, with no width.
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

std::array<Vertex, 4> Quad(const Rect& area, const Rect& uv) {
    return {{{area.min, uv.min},
             {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}},
             {area.max, uv.max},
             {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}}}};
}

Slices Slice(const Sprite& sprite, const Rect& area, float borderScale) {
    const SpriteBorder border = borderScale > 0 ? sprite.Border() : SpriteBorder();
    const Vec2 low(border.left, border.bottom);
    const Vec2 high(border.right, border.top);
    const Vec2 room = glm::max(area.Size(), 0.0f) / glm::max(low + high, 1e-6f);
    // Both axes shrink alike, which keeps round corners round.
    float scale = borderScale;
    for (const int axis : {0, 1}) {
        // Borders of 20 and 20 in an area 30 wide are scaled to 0.75 at most. An axis without
        // borders sets no limit.
        if (low[axis] + high[axis] > 0) scale = std::min(scale, room[axis]);
    }
    const Vec2 pixels = glm::max(sprite.Size(), 1.0f);
    // The lines in the picture do not depend on the scale, so a shrunk border still shows the
    // whole of its corner.
    return {{area.min, area.min + low * scale, area.max - high * scale, area.max},
            {sprite.Uv().min, sprite.UvAt(low / pixels), sprite.UvAt(1.0f - high / pixels), sprite.Uv().max}};
}

// Red at half alpha packs to 128, 0, 0, 128, or to 128, 0, 0, 0 when additive.
std::array<std::uint8_t, 4> Pack(Color color, bool additive) {
    const float alpha = Clamp01(color.a) * 255;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, so adding a half rounds.
    const auto byte = [alpha](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * alpha + 0.5f); };
    // Premultiplied colour without alpha adds up under the normal blend, so glows need no draw call of their own.
    return {byte(color.r), byte(color.g), byte(color.b), byte(additive ? 0 : 1)};
}

/// Whether more than two texels fall on a pixel, judged between each vertex and the next.
bool IsShrunk(std::span<const PackedVertex> vertices, const Texture& texture) {
    const Vec2 texels(texture.Size());
    const auto shrinks = [&texels](const PackedVertex& a, const PackedVertex& b) {
        return glm::distance(a.uv * texels, b.uv * texels) > 2 * glm::distance(a.position, b.position);
    };
    return std::ranges::adjacent_find(vertices, shrinks) != vertices.end();
}

}  // namespace

struct Painter::State {
    struct Shape {
        const Texture& texture;
        std::span<const Vertex> vertices;
        Color tint;
        bool opaque = false;
        /// Set for glyphs.
        std::optional<Vec2> ramp;
    };
    /// The vertices of an added shape start at `first`. Its indices go to `indices`, which is null when it is unseen.
    struct Placement {
        std::vector<std::uint32_t>* indices = nullptr;
        std::uint32_t first = 0;
    };

    Placement Add(const Shape& shape) {
        // Opaque drawing replaces what is there even where it is transparent, so it cannot be
        // skipped.
        if (shape.tint.a <= 0 && material.BlendMode() != Blend::Opaque) return {};
        const std::size_t first = list.vertices.size();
        const Rect bounds = AddVertices(shape);
        const Rect shown = Limited(Intersection(bounds, clips.back()));
        // A shape without vertices ends up here too, as its bounds have no width once they are
        // clipped. The vertices are taken back, so that an unseen shape leaves no trace in the
        // list.
        if (!(shown.Width() > 0 && shown.Height() > 0)) {
            list.vertices.resize(first);
            return {};
        }
        Batch& batch = list.BatchFor(StyleOf(shape, bounds, shown), shown);
        batch.needsMipmaps = batch.needsMipmaps || IsShrunk(std::span(list.vertices).subspan(first), shape.texture);
        // The pointer leads into the list, so the indices have to be added before the next flush.
        return {&batch.indices, static_cast<std::uint32_t>(first)};
    }

    void AddQuads(const Shape& shape) {
        const auto [indices, first] = Add(shape);
        // A null `indices` ends the loop at once. With `first` at 100, quad 2 adds 108, 109, 110
        // and 108, 110, 111.
        for (std::uint32_t quad = 0; indices && quad < shape.vertices.size() / 4; ++quad) {
            for (const std::uint32_t corner : kQuadIndices) indices->push_back(first + 4 * quad + corner);
        }
    }

    Rect AddVertices(const Shape& shape) {
        const Color tint = shape.tint * light;
        const bool additive = material.BlendMode() == Blend::Additive;
        const Vec2 ramp = shape.ramp.value_or(Vec2());
        // Starts inside out, so that the first vertex sets both corners.
        Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        // Neighbours mostly have one colour.
        Color color;
        // Stands for vertices that have the default colour, so it holds only as long as
        // multiplying by that colour leaves the tint unchanged.
        auto packed = Pack(tint, additive);
        for (const Vertex& vertex : shape.vertices) {
            if (vertex.color != color) packed = Pack((color = vertex.color) * tint, additive);
            const Vec2 position = toPixels.Point(vertex.position);
            bounds = bounds.Union({position, position});
            list.vertices.push_back({position, vertex.uv, ramp, packed});
        }
        return bounds;
    }

    DrawStyle StyleOf(const Shape& shape, const Rect& bounds, const Rect& shown) const {
        DrawStyle style{shape.texture, shape.ramp.has_value(), material, lightMap, masks.back()};
        // The clip enters the style only if it cuts off something that the target's own edge would
        // not. Shapes that lie wholly inside their clips can then share a batch whatever those
        // clips are.
        if (shown != Limited(Intersection(bounds, clips.front()))) style.clip = clips.back();
        // The camera has turned this into the light already, so it must not keep shapes apart.
        style.material.SetLightingMode(Lighting::Full);
        // Vertex colours are not looked at, so `opaque` may be set only for shapes whose vertices
        // leave the tint as it is.
        const bool hidesAll =
            shape.opaque && shape.tint.a * light.a >= 1 && !style.mask && style.material == Material();
        // The visible part counts, not the whole shape: 100x100 pixels stay blended, while 400x100
        // reach the limit.
        if (hidesAll && shown.Width() * shown.Height() >= kUnblendedArea) style.material.SetBlendMode(Blend::Opaque);
        // Goes together with Pack, which has already given these vertices an alpha of 0.
        if (material.BlendMode() == Blend::Additive) style.material.SetBlendMode(Blend::Normal);
        return style;
    }

    Rect Limited(const Rect& area) const { return limit ? Intersection(area, *limit) : area; }

    Texture target;
    DrawList list;
    std::optional<Rect> limit;
    int drawCalls = 0;

    Affine view;
    glm::mat4 transform{1};
    Affine toPixels;
    Material material;
    Color light;
    Texture lightMap;
    /// In pixels. The first is the whole target.
    std::vector<Rect> clips;
    /// The first is null.
    std::vector<std::shared_ptr<const Mask>> masks{nullptr};
};

Painter::Painter(const Texture& target) : _state(std::make_unique<State>()) {
    _state->target = target;
    // An empty texture stands for the screen, so its size is taken from the display.
    _state->clips = {Rect{{}, target ? Vec2(target.Size()) : Display::Size()}};
}

Painter::~Painter() = default;

Vec2 Painter::TargetSize() const {
    return _state->clips.front().max;
}

void Painter::Clear(Color color) {
    // Shapes that were gathered but not flushed are dropped and never counted as draw calls. The
    // limit stays.
    _state->list = {.background = color, .limit = _state->limit};
}

void Painter::Flush() {
    const DrawList list = std::exchange(_state->list, {.limit = _state->limit});
    // A background alone is still worth drawing, though it adds nothing to the count.
    if (list.batches.empty() && !list.background) return;
    PerRun<Pipeline>().Draw(list, _state->target, TargetSize(), _state->view.Inverse());
    _state->drawCalls += static_cast<int>(list.batches.size());
}

void Painter::LimitTo(const Rect& pixels) {
    // Cuts the limit that is already there, so it can only shrink. It holds for the list being
    // gathered and for those after it.
    _state->limit = _state->Limited(pixels);
    _state->list.limit = _state->limit;
}

int Painter::DrawCalls() const {
    return _state->drawCalls;
}

void Painter::SetView(const glm::mat4& view) {
    // Shaders find their place in the world through the view, so a list has only one.
    if (Affine(view) != _state->view && !_state->list.batches.empty()) Flush();
    // Must follow the flush, which passes on the view that the gathered shapes were drawn with.
    _state->view = Affine(view);
    // Works out `toPixels` afresh, as it is the product of the view and the transform.
    SetTransform(_state->transform);
}

const glm::mat4& Painter::Transform() const {
    return _state->transform;
}

void Painter::SetTransform(const glm::mat4& transform) {
    _state->transform = transform;
    _state->toPixels = _state->view * Affine(transform);
}

float Painter::PixelsPerUnit() const {
    // The cross product is the area that a unit square covers in pixels. Scales of 4 and 9 give
    // the square root of 36, which is 6, and a mirrored transform needs the absolute value.
    return std::sqrt(std::abs(Cross(_state->toPixels.x, _state->toPixels.y)));
}

bool Painter::IsVisible(const Rect& area) const {
    // Tests the upright box around the area, so a turned shape may pass although it lies just
    // outside. The limit is not considered.
    return _state->toPixels.Box(area).Overlaps(_state->clips.back());
}

void Painter::SetMaterial(const Material& material) {
    _state->material = material;
}

void Painter::SetLight(Color tint, const Texture& lightMap) {
    _state->light = tint;
    _state->lightMap = lightMap;
}

void Painter::Reset() {
    // The view, the limit and the shapes gathered so far stay as they are.
    SetTransform(glm::mat4(1));
    SetMaterial({});
    SetLight({});
    _state->clips.resize(1);
    _state->masks.resize(1);
}

void Painter::PushClip(const Rect& area) {
    // Fixed in pixels at this moment, so later transforms do not move it. A turned area clips by
    // the upright box around it.
    _state->clips.push_back(Intersection(_state->toPixels.Box(area), _state->clips.back()));
}

void Painter::PopClip() {
    // The first clip is the whole target and has to stay, as the rest of the painter reads it.
    if (_state->clips.size() > 1) _state->clips.pop_back();
}

void Painter::PushMask(const Sprite& sprite, const Rect& area, float borderScale, MaskSide side) {
    if (side == MaskSide::Inside) {
        PushClip(area);
    } else {
        // Repeats the current clip, so that PopMask can take one away for either side.
        _state->clips.push_back(_state->clips.back());
    }
    // Keeps the way back from pixels to the current coordinates, so the mask stays put when the
    // transform changes. Only the innermost mask reaches a style, while the clips of outer ones go
    // on cutting.
    _state->masks.push_back(std::make_shared<Mask>(
        Mask{sprite.Page(), Slice(sprite, area, borderScale), _state->toPixels.Inverse(), side == MaskSide::Outside}));
}

void Painter::PopMask() {
    if (_state->masks.size() == 1) return;
    _state->masks.pop_back();
    PopClip();
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& area, Color color) {
    _state->AddQuads({sprite.Page(), Quad(area, sprite.Uv()), color, sprite.IsOpaque()});
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& area, Color color, float borderScale) {
    const auto [places, uvs] = Slice(sprite, area, borderScale);
    std::array<Vertex, 9 * 4> vertices;
    auto end = vertices.begin();
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            const Rect place = cell(places);
            // Cells without area are left out: a sprite without borders gives one quad instead of
            // nine.
            if (place.Width() > 0 && place.Height() > 0) end = std::ranges::copy(Quad(place, cell(uvs)), end).out;
        }
    }
    _state->AddQuads({sprite.Page(), {vertices.begin(), end}, color, sprite.IsOpaque()});
}

void Painter::DrawTriangles(const Texture& texture, std::span<const Vertex> vertices, Color tint) {
    const auto [indices, first] = _state->Add({texture, vertices, tint});
    // Left-over vertices make no triangle: of eight, the first six are used.
    for (std::uint32_t i = 0; indices && i < vertices.size() / 3 * 3; ++i) indices->push_back(first + i);
}

void Painter::DrawIndexed(const Texture& texture, std::span<const Vertex> vertices,
                          std::span<const std::uint32_t> indices, Color tint) {
    const auto [added, first] = _state->Add({texture, vertices, tint});
    // Nothing here checks an index against the vertices, so the caller must keep each below their
    // number.
    for (std::size_t i = 0; added && i < indices.size() / 3 * 3; ++i) added->push_back(first + indices[i]);
}

void Painter::DrawQuads(const Texture& texture, std::span<const Vertex> vertices, Color tint) {
    _state->AddQuads({texture, vertices, tint});
}

void Painter::DrawGlyphs(const Texture& field, std::span<const Vertex> vertices, float edge, float softness,
                         Color tint) {
    const float steepness = 1 / std::max(softness, 1e-3f);
    // Slope and offset of a line that passes 0.5 at `edge`. With an edge of 0.5 and a softness of
    // 0.1 they are 10 and -4.5, so it rises from 0 at 0.45 to 1 at 0.55.
    _state->AddQuads({field, vertices, tint, false, Vec2(steepness, 0.5f - edge * steepness)});
}

}  // namespace Engine
