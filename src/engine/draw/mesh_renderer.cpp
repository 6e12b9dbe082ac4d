/*
 * Hands the triangles of a shared mesh to the painter. SetMesh checks the indices and measures the
 * bounds once, and Draw relies on that check, as it passes the indices on unexamined.
 */
#include "engine/draw/mesh_renderer.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, Texture texture) : _texture(std::move(texture)) {
    SetMesh(std::move(mesh));
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
    _bounds = {};
    if (mesh && !mesh->indices.empty()) {
        // The largest index speaks for all: with four vertices it may be at most 3.
        if (std::ranges::max(mesh->indices) >= mesh->vertices.size()) {
            throw std::invalid_argument("MeshRenderer: an index has no vertex");
        }
        // Starts at a vertex rather than at zero, so that the origin is not drawn into the bounds.
        _bounds = {mesh->vertices[0].position, mesh->vertices[0].position};
        for (const Vertex& vertex : mesh->vertices) _bounds = _bounds.Union({vertex.position, vertex.position});
    }
    _mesh = std::move(mesh);
    ShapeChanged();
}

void MeshRenderer::Draw(Painter& painter) const {
    if (!_mesh) return;
    if (_textureOffset == Vec2()) return painter.DrawIndexed(_texture, _mesh->vertices, _mesh->indices, Tint());
    // The mesh is shared and constant, so the offset goes into a copy, which costs time in each
    // draw.
    std::vector<Vertex> shifted = _mesh->vertices;
    for (Vertex& vertex : shifted) vertex.uv += _textureOffset;
    painter.DrawIndexed(_texture, shifted, _mesh->indices, Tint());
}

}  // namespace Engine
