#pragma once

namespace engine {
class Node;
}

/// Work that is slow only the first time, done at start-up so that no later frame stutters. Nothing of
/// it stays in the scene.
namespace warm_up {

void mathLibrary();
/// Needs the sheets, the fonts and the texts.
void dialogs();

// A driver compiles code for each way of drawing when it first meets it, and that takes a frame or more.

/// Paints an image file into a texture, as a laser is painted.
void painting(const char* fileName);
/// Draws a dim, the sky and a clipped frost for one frame, behind `cover`. Needs the sheets.
void drawing(engine::Node* cover);

} // namespace warm_up
