#pragma once

#include "LibSxkit/ContainerNode.h"

/// The root of every dialog and menu: a box that passes each touch on to the one registered child on
/// which it began, so that a single surface node serves all of a dialog's buttons.
class Panel : public ContainerNode {
public:
    /// An empty panel, anchored at its centre.
    static Panel* create(engine::Size size);
    bool init() override;

protected:
    Panel() = default;
};
