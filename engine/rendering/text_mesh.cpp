/*
 * Describes the text, its sizes, placement and colour to the type builder, tying each field name
 * to its member by pointer.
 */
#include "engine/rendering/text_mesh.h"

#include "engine/core/color_codec.h"

namespace engine {

void TextMesh::Describe(TypeBuilder<TextMesh>& type) {
    type.Field("text", &TextMesh::text)
        .Field("fontSize", &TextMesh::fontSize)
        .Field("characterSize", &TextMesh::characterSize)
        .Field("anchor", &TextMesh::anchor)
        .Field("alignment", &TextMesh::alignment)
        .Field("color", &TextMesh::color);
}

}  // namespace engine
