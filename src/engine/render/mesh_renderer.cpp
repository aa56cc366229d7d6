/*
 * Hands a mesh to the draw list at its object's place: the first sub-mesh as the body, the others
 * as decals over it.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/render_switches.h"
#include "engine/scene/scene_object.h"

namespace engine {

Bounds MeshRenderer::WorldBounds() const {
    return (_mesh ? _mesh->LocalBounds() : Bounds()).Transformed(Node().LocalToWorld());
}

void MeshRenderer::Submit(DrawList& list, const Camera&) const {
    constexpr Material kSolid, kDecal{.lit = false, .transparent = true, .order = -1};
    if (!_mesh) return;
    const Mat4& transform = Node().LocalToWorld();
    list.Add(_mesh, 0, _material ? *_material : kSolid, transform, _tint);
    // Leaves out every sub-mesh but the first, whatever material the others have been given.
    if (!Global<RenderSwitches>().shadows) return;
    for (size_t subMesh = 1; subMesh < _mesh->SubMeshCount(); ++subMesh) {
        list.Add(_mesh, subMesh, _decalMaterial ? *_decalMaterial : kDecal, transform, _tint);
    }
}

} // namespace engine
