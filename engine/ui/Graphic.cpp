/*
 * Draws a rectangle from a mesh that is kept between draws. Draw rebuilds it through BuildMesh
 * only when it is marked dirty or the local rectangle differs from the one it was built for. The
 * tint is multiplied in per vertex afterwards, so fading leaves the kept mesh alone.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Batch.h"
#include "engine/scene/Fields.h"

namespace engine {

void Graphic::Describe(Fields& fields) {
    fields.Optional("color", color_);
    fields.Optional("material", material_);
    fields.Optional("catchesTouches", catchesTouches);
    fields.Optional("touchPadding", touchPadding);
}

void Graphic::BuildMesh(UiMesh& mesh) const {
    mesh.AddRect(Rectangle()->LocalRect(), color_);
}

void Graphic::Draw(Batch& batch, Color tint) {
    if (meshDirty_ || meshRect_ != Rectangle()->LocalRect()) {
        mesh_.Clear();
        BuildMesh(mesh_);
        meshRect_ = Rectangle()->LocalRect();
        meshDirty_ = false;
    }
    const auto corner = [&](std::size_t i) {
        const UiMesh::Vertex& vertex = mesh_.vertices.at(mesh_.indices[i]);
        return BatchVertex{{vertex.position, 0}, {}, vertex.color * tint};
    };
    // An incomplete last triple is dropped: with 7 indices, i takes 0 and 3.
    for (std::size_t i = 0; i + 2 < mesh_.indices.size(); i += 3)
        batch.AddTriangle(Batch::kNoImage, corner(i), corner(i + 1), corner(i + 2));
}

}  // namespace engine
