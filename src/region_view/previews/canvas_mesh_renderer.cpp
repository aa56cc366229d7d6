/*
 * Passes a mesh to the painter as one batch of triangles, tinted with a single colour.
 */
#include "region_view/previews/canvas_mesh_renderer.h"

#include "engine/ui/painter.h"

void CanvasMeshRenderer::Paint(ui::Painter& painter) {
    if (!Mesh) return;
    const auto& vertices = Mesh->Vertices();
    // Unless there is exactly one uv per vertex, none is read, which keeps the index below in
    // range.
    const bool mapped = Mesh->uv.size() == vertices.size();
    std::vector<ui::Painter::Point> points;
    for (size_t i = 0; i < vertices.size(); ++i)
        points.push_back({vertices[i].position, mapped ? Mesh->uv[i] : Vec2(), _color.Bytes()});

    std::vector<int> indices;
    for (size_t subMesh = 0; subMesh < Mesh->SubMeshCount(); ++subMesh)
        std::ranges::copy(Mesh->Triangles(subMesh), std::back_inserter(indices));
    painter.Triangles(points, indices, _sprite);
}
