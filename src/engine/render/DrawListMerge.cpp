/*
 * Regroups the batches of a finished frame so that fewer draw calls remain. `AssignCalls` numbers
 * the calls so that overlapping batches keep their order, and sorts the batches by that number.
 * `MergeBatches` then rebuilds the arrays in the new order, where `Extend` joins neighbours of the
 * same texture and clip.
 */
#include "engine/render/DrawList.h"

#include <limits>

namespace Orbek {
namespace {

/// The part of the screen that a batch can touch.
Rect AreaOf(const DrawList::Batch& batch, std::span<const DrawList::Vertex> vertices) {
    // Starts inside out, so that the first vertex sets both corners.
    Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const DrawList::Vertex& vertex : vertices.subspan(batch.firstVertex, batch.vertexCount))
        area = {glm::min(area.min, vertex.position), glm::max(area.max, vertex.position)};
    return area.Intersection({{batch.clip.left, batch.clip.top}, {batch.clip.right, batch.clip.bottom}});
}

bool Alike(const DrawList::Batch& a, const DrawList::Batch& b) {
    return a.texture == b.texture && a.clip == b.clip;
}

struct Piece {
    DrawList::Batch batch;
    Rect area;
    /// The draw call that it goes into.
    std::size_t call = 0;
};

/// Puts each batch into the earliest call that suits it and is not drawn before something that the batch covers.
std::vector<Piece> AssignCalls(const DrawList& list) {
    std::vector<Piece> pieces;
    std::vector<DrawList::Batch> calls;
    for (const DrawList::Batch& batch : list.Batches()) {
        Piece piece{batch, AreaOf(batch, list.Vertices())};
        // Sharing a call with an overlapped batch is allowed, as order within a call is kept. With
        // plates in call 0 and letters in call 1, a plate that overlaps no letter joins call 0,
        // while one that covers a letter starts its search at 1 and opens call 2.
        for (const Piece& earlier : pieces)
            if (earlier.call > piece.call && !earlier.area.Intersection(piece.area).Empty())
                piece.call = earlier.call;
        while (piece.call < calls.size() && !Alike(calls[piece.call], batch))
            ++piece.call;
        if (piece.call == calls.size())
            calls.push_back(batch);
        pieces.push_back(piece);
    }
    // Has to be stable: pieces of one call may overlap and must stay back to front.
    std::ranges::stable_sort(pieces, {}, &Piece::call);
    return pieces;
}

} // namespace

void DrawList::MergeBatches() {
    const std::vector<Piece> pieces = AssignCalls(*this);
    // The pieces hold copies of the batches, whose offsets now refer to the swapped-out arrays.
    vertices.swap(unmergedVertices);
    indices.swap(unmergedIndices);
    batches.clear();
    vertices.clear();
    indices.clear();
    for (const Piece& piece : pieces) {
        const Batch& batch = piece.batch;
        const int first = Extend(batch.texture, batch.clip, batch.vertexCount, batch.indexCount);
        const auto corners = std::span(unmergedVertices).subspan(batch.firstVertex, batch.vertexCount);
        vertices.insert(vertices.end(), corners.begin(), corners.end());
        for (const int index : std::span(unmergedIndices).subspan(batch.firstIndex, batch.indexCount))
            indices.push_back(first + index);
    }
}

} // namespace Orbek
