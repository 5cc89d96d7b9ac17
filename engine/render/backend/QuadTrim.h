// QuadTrim: cuts quads back to the area a draw call may touch. Mesa's software
// rasteriser sends a whole run of vertices through its slow clipping stages as
// soon as one of them lies outside the window, even where nothing would be
// clipped; a quad trimmed to its scissor area, its texture coordinates moved
// with its edges, covers the same pixels with the same texels.
//
// Only quads laid out as DrawList::AddQuad lays them out are trimmed: four
// vertices a..a+3, triangles (a, a+1, a+2) and (a, a+2, a+3), sides parallel
// to the window's, u following x and v following y, one colour. Anything else
// is left as it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

struct SDL_Vertex;
struct SDL_Rect;

namespace engine {

class QuadTrim {
public:
    // `indices` index the `count` vertices; `area` is in their pixels and
    // should lie on whole pixels, as a scissor rectangle does.
    static void ToArea(SDL_Vertex* vertices, std::size_t count, std::span<const uint32_t> indices,
                       const SDL_Rect& area);
};

}  // namespace engine
