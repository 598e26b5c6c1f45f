/*
 * Uploads an image as a GL texture and, when first asked to, makes it a target for drawing. The
 * framebuffer and its stencil buffer are then kept for later passes and deleted with the texture.
 */
#include "engine/gl/GlTexture.h"

#include "engine/core/Error.h"

#include <GLES2/gl2.h>

namespace engine {

GlTexture::GlTexture(const Image& image, std::weak_ptr<void> context)
    : Texture(image.size, image.isOpaque()), context(std::move(context))
{
    glGenTextures(1, &name);
    // Binding comes first because the calls below act on the bound texture. It also replaces GL's
    // default filter, which expects smaller mipmap levels that are not uploaded here.
    bind(true);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.size.width, image.size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
}

GlTexture::~GlTexture()
{
    // The GL objects went with their context, and there may be none to call.
    if (context.expired())
        return;
    // A texture never drawn into has zeros here, which GL ignores.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &stencilBuffer);
    glDeleteTextures(1, &name);
}

void GlTexture::bind(bool filtered) const
{
    glBindTexture(GL_TEXTURE_2D, name);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, filtered ? GL_LINEAR : GL_NEAREST);
}

void GlTexture::bindAsTarget()
{
    if (framebuffer != 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        return;
    }
    glGenRenderbuffers(1, &stencilBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, stencilBuffer);
    // OpenGL ES 2 wants all attachments of a framebuffer to be of one size.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, getSize().width, getSize().height);

    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencilBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw Error("GlTexture::bindAsTarget() the graphics driver cannot draw into this texture.");
}

} // namespace engine
