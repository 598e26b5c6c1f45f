/*
 * Builds a shader program from a fixed vertex shader and a pixel formula given as GLSL text, and
 * hands it its uniforms. The constructor compiles, links and looks up the uniforms, so it needs a
 * current GL context; use() then selects the program for the draws that follow.
 */
#include "engine/gl/GlProgram.h"

#include "engine/core/Error.h"

#include <GLES2/gl2.h>

#include <array>

namespace engine {

namespace {

constexpr const char* VERTEX_SHADER = R"(
    uniform vec4 projection;
    uniform vec2 texelSize;
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 tint;
    varying vec2 uv;
    varying vec4 color;
    void main()
    {
        gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
        uv = texel * texelSize;
        color = tint;
    })";

// Medium precision cannot tell the pixels of a large sheet apart.
constexpr const char* FRAGMENT_PRELUDE = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 uv;
    varying vec4 color;
)";

void attachShader(GLuint program, GLenum type, const std::string& source)
{
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is merely marked here, and goes when the program does.
    glDeleteShader(shader);
}

} // namespace

GlProgram::GlProgram(const char* pixelColor) : program(glCreateProgram())
{
    attachShader(program, GL_VERTEX_SHADER, VERTEX_SHADER);
    attachShader(program, GL_FRAGMENT_SHADER,
                 std::string(FRAGMENT_PRELUDE) + "void main() { gl_FragColor = " + pixelColor + "; }");
    // Locations take effect at linking, so they are bound before it. Being the same in each
    // program, they let one vertex layout serve all.
    glBindAttribLocation(program, POSITION, "position");
    glBindAttribLocation(program, TEXEL, "texel");
    glBindAttribLocation(program, COLOR, "tint");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that failed to compile makes linking fail too, so one check covers both.
    if (!linked) {
        std::array<char, 256> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        throw Error(std::string("Cannot draw: the graphics driver refuses a shader (") + reason.data() +
                    ").");
    }
    projection = glGetUniformLocation(program, "projection");
    texelSize = glGetUniformLocation(program, "texelSize");
}

GlProgram::~GlProgram()
{
    glDeleteProgram(program);
}

void GlProgram::use(const Transform& toClip, Size textureSize) const
{
    glUseProgram(program);
    // With a width of 800 the scale is 0.0025, so x = 800 ends at 800 * 0.0025 - 1 = 1.
    glUniform4f(projection, toClip.xAxis.x, toClip.yAxis.y, toClip.origin.x, toClip.origin.y);
    // Texture positions come in pixels: 16 in a texture 64 wide becomes 0.25.
    glUniform2f(texelSize, 1 / textureSize.width, 1 / textureSize.height);
}

} // namespace engine
