#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/draw/painter.h"
#include "engine/draw/renderer.h"

namespace Engine {

struct Mesh {
    std::vector<Vertex> vertices;
    /// Three to a triangle, wound either way.
    std::vector<std::uint32_t> indices;
};

/// Draws triangles in its object's coordinates. A mesh is drawn whole or not at all, so cut a long one into pieces of
/// about a screen. Where it hides what lies behind, `Blend::Opaque` makes it cheaper.
class MeshRenderer : public Renderer {
public:
    /// The texture is usually the `Page` of a repeating sprite. Without one, the vertices' colours are all there is.
    explicit MeshRenderer(std::shared_ptr<const Mesh> mesh = nullptr, Texture texture = {});

    /// Call it again after changing the mesh in place. Throws for an index without a vertex.
    void SetMesh(std::shared_ptr<const Mesh> mesh);

    /// Added to every vertex's uv.
    Vec2 TextureOffset() const { return _textureOffset; }
    void SetTextureOffset(Vec2 offset) { _textureOffset = offset; }

    Rect ShapeBounds() const override { return _bounds; }
    void Draw(Painter& painter) const override;

private:
    std::shared_ptr<const Mesh> _mesh;
    Rect _bounds;
    Texture _texture;
    Vec2 _textureOffset;
};

}  // namespace Engine
