#pragma once

#include "support/EngineHarness.h"

#include <gtest/gtest.h>

namespace test {

inline constexpr engine::Rgba RED{255, 0, 0, 255};
inline constexpr engine::Rgba GREEN{0, 255, 0, 255};
inline constexpr engine::Rgba BLUE{0, 0, 255, 255};
inline constexpr engine::Rgba PAPER{255, 255, 255, 255};
inline constexpr engine::Rgba NOTHING{0, 0, 0, 255};

/// A sheet's property list with the given `frames` entries.
std::string sheetText(const std::string& frameEntries, const std::string& textureFileName = "sheet.png");
std::string frameEntry(const std::string& name, const std::string& rect);

/// An engine with an empty scene and a loaded sheet of four frames, each 40 x 40:
/// "quarters" (red and green above, blue and white below), "veil" (red at half opacity),
/// "dot" (a white square of 10 x 10, 5 from the frame's left and top) and "blank".
class PictureTest : public testing::Test {
protected:
    explicit PictureTest(Drawing drawing = Drawing::None, engine::PixelSize screen = {1334, 750});

    template <class T>
    T* add(T* node, engine::Vec2 position = {}, engine::Node* parent = nullptr)
    {
        node->setPosition(position);
        (parent ? parent : root)->addChild(node);
        return node;
    }

    TempFolder resources;
    EngineHarness harness;
    engine::Node* root = nullptr;
};

/// Whether two points are the same but for rounding.
testing::AssertionResult near(engine::Vec2 actual, engine::Vec2 expected);

} // namespace test
