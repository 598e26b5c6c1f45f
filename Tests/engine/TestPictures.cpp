#include "engine/TestPictures.h"

namespace test {

using namespace engine;

namespace {

Image sheetImage()
{
    Image image({200, 40});
    const auto fill = [&](int left, int top, int side, Rgba color) {
        for (int y = top; y < top + side; ++y)
            std::fill_n(&image.at(left, y), side, color);
    };
    fill(0, 0, 20, RED);
    fill(20, 0, 20, GREEN);
    fill(0, 20, 20, BLUE);
    fill(20, 20, 20, PAPER);
    fill(50, 0, 40, RED.faded(128));
    fill(105, 5, 10, PAPER);
    return image;
}

} // namespace

std::string sheetText(const std::string& frameEntries, const std::string& textureFileName)
{
    return R"(<?xml version="1.0"?><plist version="1.0"><dict><key>frames</key><dict>)" + frameEntries +
           "</dict><key>metadata</key><dict><key>textureFileName</key><string>" + textureFileName +
           "</string></dict></dict></plist>";
}

std::string frameEntry(const std::string& name, const std::string& rect)
{
    return "<key>" + name + "</key>\n<dict><key>frame</key><string>" + rect + "</string></dict>\n";
}

PictureTest::PictureTest(Drawing drawing, PixelSize screen)
    : harness({.drawing = drawing, .screen = screen, .resourceRoot = resources.path()}),
      root(harness.show(Node::create()))
{
    savePng(sheetImage(), resources.file("sheet.png"));
    writeFile(resources.file("sheet.plist"),
              sheetText(frameEntry("quarters", "{{0,0},{40,40}}") + frameEntry("veil", "{{50,0},{40,40}}") +
                        frameEntry("dot", "{{100,0},{40,40}}") + frameEntry("blank", "{{150,0},{40,40}}")));
    images().loadSheet("sheet.plist");
}

testing::AssertionResult near(Vec2 actual, Vec2 expected)
{
    if ((actual - expected).length() < 0.01f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << testing::PrintToString(actual) << " is not " << testing::PrintToString(expected);
}

} // namespace test
