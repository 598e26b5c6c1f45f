#pragma once

#include "plib/Point.h"
#include "plib/Segment.h"

#include <array>
#include <memory>

struct CharacterObject;

/// A cell of which two opposite sides are part of the paths. A quarter turn closes those and opens
/// the other two, and so joins the paths at its four corners the other way round.
class BridgeObject {
public:
    /// The values of `orientation`.
    static constexpr int LEFT_AND_RIGHT_OPEN = 0;
    static constexpr int TOP_AND_BOTTOM_OPEN = 1;

    /// Right, top, left and bottom.
    using Edges = std::array<plib::Segment, 4>;

    /// The bridge over the cell between two parallel edges, which start open.
    BridgeObject(const plib::Segment* first, const plib::Segment* second);

    const Edges& getEdges() const { return *edges; }
    const plib::Segment* right() const { return &getEdges()[0]; }
    const plib::Segment* top() const { return &getEdges()[1]; }
    const plib::Segment* left() const { return &getEdges()[2]; }
    const plib::Segment* bottom() const { return &getEdges()[3]; }
    std::array<const plib::Segment*, 2> openSides() const;
    /// Where a quarter turn takes one of the bridge's own sides.
    const plib::Segment* turnedSide(const plib::Segment* side, bool anticlockwise) const;

    /// Whether `path`, which may be null, lies on one of the four sides.
    bool containsPath(const plib::Segment* path) const;
    /// The corner nearest to the character: 0 upper right, and on anticlockwise. A tie goes to the later.
    int getEntryDirection(const CharacterObject& character) const;

    int index = 0; ///< in the board's list
    int orientation = LEFT_AND_RIGHT_OPEN;
    std::array<plib::Point<float>, 4> corners;
    plib::Point<float> centre;

private:
    /// A side is known by its address, which must be the same in every copy of the board.
    std::shared_ptr<const Edges> edges;
};
