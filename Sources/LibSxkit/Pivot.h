#pragma once

#include "LibSxkit/ContainerNode.h"
#include "LibSxkit/Directions.h"
#include "plib/Enumerable.h"

#include <vector>

namespace sxlib {

/// A carousel: a clipped row or column of equal items that a finger drags, and that then snaps until one
/// of them is centred. A short flick moves on by one item. Taps go to the registered children.
///
/// Item i is centred when the scroll position along the axis is -i times the extent of an item.
class Pivot : public ContainerNode {
public:
    /// The items become its children, but the caller registers those that take touches. A `circular`
    /// carousel has no ends. It is anchored at its centre.
    static Pivot* create(engine::Size viewSize, engine::Size itemSize, Orientation orientation, int index,
                         bool circular, const plib::Enumerable<engine::Node*>& items);
    bool init() override;
    void update(float seconds) override;
    /// While it snaps to an item.
    bool hasWorkLeft() const override { return snapping; }

    /// The scroll position.
    engine::Vec2 getPivotPos() const { return offset; }
    /// From 0 at the first item to -1 at the last. Throws if the carousel is circular.
    float getPivotNormalizedPos() const;
    /// The item nearest the centre or, while it snaps, the one that it snaps to.
    int getPivotIndex() const { return getPivotIndex(snapping ? snapTarget : offset); }
    /// The item nearest the centre at a scroll position.
    int getPivotIndex(engine::Vec2 position) const;
    /// Centres an item at once. A snap in progress goes on from there.
    void setPivotIndex(int index);

    /// Where the lower left corner of an item belongs now.
    engine::Vec2 getChildPosition(int index) const;
    void updateChildrenPos();
    /// Begins to snap, for a drag that ends at `position`.
    void finalizeTouch(engine::Vec2 position);

protected:
    Pivot(engine::Size itemSize, Orientation orientation, bool circular);

private:
    void beginDrag(engine::Vec2 position);
    void drag(engine::Vec2 position);
    void wrapOffset();
    /// The place of an item in the row, which in a circular carousel may lie beyond either end.
    int getSlot(int index) const;

    int itemCount() const { return static_cast<int>(items.size()); }
    int lastIndex() const { return items.empty() ? 0 : itemCount() - 1; }
    /// The length of so many items along the axis.
    float extentOf(int count) const;
    /// The room beside a centred item.
    engine::Vec2 margin() const { return getSize().center() - itemSize.center(); }

    engine::Vec2 dragStartOffset;
    engine::Vec2 snapTarget;
    engine::Vec2 offset;
    bool circular = false;
    bool snapping = false;
    bool dragging = false;
    engine::Size itemSize;
    engine::Vec2 touchStart;
    /// The coordinate along which the items run.
    float engine::Vec2::*axis = &engine::Vec2::x;
    std::vector<engine::Node*> items;
};

} // namespace sxlib
