/*
 * Draws batches of textured or plain quads through OpenGL ES 2, to the window or into a texture.
 * The constructor fills one index buffer and describes one vertex layout, and both stay bound for
 * all later draws. Each pass starts with beginScreen() or beginTexture(), which choose the
 * framebuffer and let beginPass() set the mapping that later drawQuads() calls depend on. Every
 * draw then sets stencil, scissor, texture and blending anew from its DrawState, so no draw
 * inherits these from the one before.
 */
#include "engine/gl/GlDevice.h"

#include "engine/gl/GlTexture.h"

#include <GLES2/gl2.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace engine {

namespace {

constexpr std::size_t QUAD_VERTICES = 4;
// The triangles share the diagonal from corner 0 to corner 2, so a quad's vertices must come in
// order around its edge.
constexpr std::array<GLushort, 6> QUAD_TRIANGLES = {0, 1, 2, 0, 2, 3};

void setEnabled(GLenum capability, bool enabled)
{
    if (enabled)
        glEnable(capability);
    else
        glDisable(capability);
}

/// The buffer stays bound for good, and goes with the context.
void bindNewBuffer(GLenum role)
{
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(role, buffer);
}

// Quad 1 gets the indices 4, 5, 6, 4, 6, 7. They are 16 bits wide, so MAX_QUADS times four may not
// exceed 65536, or later quads would wrap round to the first vertices.
void setUpIndices()
{
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < Device::MAX_QUADS; ++quad) {
        for (const GLushort corner : QUAD_TRIANGLES)
            indices.push_back(static_cast<GLushort>(quad * QUAD_VERTICES + corner));
    }
    bindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()),
                 indices.data(), GL_STATIC_DRAW);
}

// GL ties each attribute to the array buffer bound at that moment, so the buffer is bound first.
// drawQuads() later refills the same buffer, and the description still holds.
void setUpVertices()
{
    const auto describe = [](GlProgram::Attribute attribute, int count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        // Whatever is not a float is normalised: a colour byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));
    };
    bindNewBuffer(GL_ARRAY_BUFFER);
    describe(GlProgram::POSITION, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(GlProgram::TEXEL, 2, GL_FLOAT, offsetof(Vertex, texel));
    describe(GlProgram::COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

/// A software renderer allocates and frees megabytes in every frame. Left to itself, the C library
/// gives them back to the kernel each time, and faulting them in again costs milliseconds.
void keepFreedMemory()
{
#ifdef __GLIBC__
    constexpr int MEGABYTE = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 64 * MEGABYTE);
    mallopt(M_MMAP_THRESHOLD, 4 * MEGABYTE);
#endif
}

int nearest(float pixels)
{
    return static_cast<int>(std::lround(pixels));
}

} // namespace

GlDevice::GlDevice(std::unique_ptr<GlWindow> window) : window(std::move(window))
{
    keepFreedMemory();
    setUpIndices();
    setUpVertices();
    glDisable(GL_DITHER);
    // Colours must come already multiplied by their alpha: half-transparent white is 0.5 in all
    // four channels, and over black gives 0.5.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

// The texture gets the window as a weak pointer, by which it can tell later whether its context is
// still there.
std::shared_ptr<Texture> GlDevice::createTexture(const Image& image)
{
    return std::make_shared<GlTexture>(image, window);
}

std::shared_ptr<Texture> GlDevice::createBlankTexture(PixelSize size)
{
    return createTexture(Image(size));
}

// The clearing comes after beginPass() because glClear obeys the scissor and the colour mask,
// which an earlier draw may have left set. It ignores the GL viewport, so the surface around the
// picture turns black too.
void GlDevice::beginScreen(const Viewport& screen)
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    beginPass(screen, false);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlDevice::beginTexture(Texture& target)
{
    static_cast<GlTexture&>(target).bindAsTarget();
    // A texture's first row is its top one, but GL draws the first row at the bottom.
    beginPass({target.getSize(), target.getSize().toSize()}, true);
}

// Maps the picture to GL's square from -1 to 1. For a picture 600 high, y = 0 goes to -1 and y =
// 600 to 1; upside down, the two change places, so the picture's top lands in the texture's first
// row.
void GlDevice::beginPass(const Viewport& target, bool upsideDown)
{
    viewport = target;
    flipped = upsideDown;
    const float up = flipped ? -1 : 1;
    toClip =
        Transform::place({-1, -up}, 0, {2 / target.getPicture().width, 2 * up / target.getPicture().height});

    const Rect& area = target.getArea();
    glViewport(nearest(area.origin.x), nearest(area.origin.y), nearest(area.size.width),
               nearest(area.size.height));
    stencilCleared = false;
    applyStencil({});
    applyScissor({});
}

// Takes whole quads of four vertices, at most MAX_QUADS of them: 8 vertices make 8 / 4 * 6 = 12
// indices. The stencil comes before the scissor, since applyStencil() may switch the scissor off
// to clear.
void GlDevice::drawQuads(std::span<const Vertex> vertices, const DrawState& state)
{
    applyStencil(state.stencil);
    applyScissor(state.scissor);
    applyTexture(state.texture, state.filtered);
    setEnabled(GL_BLEND, state.blended);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES,
                   static_cast<GLsizei>(vertices.size() / QUAD_VERTICES * QUAD_TRIANGLES.size()),
                   GL_UNSIGNED_SHORT, nullptr);
}

// While a clip shape is being written, colours are masked off and the shape's pixels put `value`
// into the bits of `mask`. Otherwise only pixels whose stencil bits equal `value` are drawn.
void GlDevice::applyStencil(const StencilState& stencil)
{
    const bool seen = !stencil.writing;
    glColorMask(seen, seen, seen, seen);
    setEnabled(GL_STENCIL_TEST, stencil.mask != 0);
    if (stencil.mask == 0)
        return;
    // Most frames clip nothing, and are spared the clearing.
    if (!std::exchange(stencilCleared, true)) {
        applyScissor({});
        // Clearing obeys the stencil's write mask, so all bits are opened first.
        glStencilMask(~0u);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    glStencilFunc(stencil.writing ? GL_ALWAYS : GL_EQUAL, stencil.value, stencil.mask);
    glStencilOp(GL_KEEP, GL_KEEP, stencil.writing ? GL_REPLACE : GL_KEEP);
    glStencilMask(stencil.mask);
}

// Both edges are rounded and then subtracted, so areas that share an edge meet without gap or
// overlap. GL counts rows from the first: in a flipped target 100 high, rows 10 to 30 become 20
// rows from row 70.
void GlDevice::applyScissor(const std::optional<Rect>& scissor)
{
    setEnabled(GL_SCISSOR_TEST, scissor.has_value());
    if (!scissor)
        return;
    const Vec2 low = viewport.toPixel(scissor->origin);
    const Vec2 high = viewport.toPixel(scissor->farCorner());
    const int firstRow = flipped ? viewport.getSurface().height - nearest(high.y) : nearest(low.y);
    glScissor(nearest(low.x), firstRow, nearest(high.x) - nearest(low.x), nearest(high.y) - nearest(low.y));
}

void GlDevice::applyTexture(const Texture* texture, bool filtered)
{
    if (!texture) {
        // The plain formula reads no texture; the size of 1 merely keeps use() from dividing by
        // zero.
        plain.use(toClip, {1, 1});
        return;
    }
    static_cast<const GlTexture*>(texture)->bind(filtered);
    textured.use(toClip, texture->getSize().toSize());
}

Image GlDevice::readScreen()
{
    Image image(window->getSurfaceSize());
    const auto [width, height] = image.size;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL delivers the bottom row first, so rows are swapped from both ends. Of five rows, 0 and 4
    // then 1 and 3 change places, and row 2 stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + width, &image.at(0, height - 1 - y));
    return image;
}

} // namespace engine
