/*
 * Builds GL programs from fragment shaders and keeps them by their source, so that equal sources
 * share one program. compile looks the source up and links it on the first request; load reads the
 * source from a file and passes it on. Each ShaderProgram holds its own uniform values, which
 * setUniform stores and use sends once the program is current.
 */
#include "engine/graphics/shader_program.h"

#include <array>
#include <unordered_map>

#include <GLES2/gl2.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr const char* kVertexSource = R"(
uniform mat4 u_projection;
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    gl_Position = u_projection * a_position;
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // Only logged here: linking then fails, and link gives up the program.
    if (!compiled) {
        std::array<char, 512> reason{};
        glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
        logLine("%s", reason.data());
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

/// 0 on failure.
GLuint link(const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexSource);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentSource.c_str());
    // Locations take effect at the next link, so they are bound before it. The renderer's vertex
    // pointers rely on them.
    glBindAttribLocation(program, ShaderProgram::kPosition, "a_position");
    glBindAttribLocation(program, ShaderProgram::kTexCoord, "a_texCoord");
    glBindAttribLocation(program, ShaderProgram::kColor, "a_color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        logWarning("cannot build a shader");
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace

RefPtr<ShaderProgram> ShaderProgram::compile(const std::string& fragmentSource) {
    static Immortal<std::unordered_map<std::string, GLuint>> programs;
    // A new entry starts at 0, and a source that fails keeps it, so later requests get null
    // without another try.
    const auto [entry, isNew] = programs->try_emplace(fragmentSource);
    if (isNew) {
        entry->second = link(fragmentSource);
    }
    return entry->second == 0 ? nullptr : makeRef<ShaderProgram>(entry->second);
}

RefPtr<ShaderProgram> ShaderProgram::load(const std::string& path) {
    const std::optional<std::string> source = files::read(path);
    if (!source) {
        logWarning("cannot load the shader %s", path.c_str());
        return nullptr;
    }
    return compile(*source);
}

ShaderProgram::ShaderProgram(unsigned program)
    : program_(program), projectionLocation_(glGetUniformLocation(program, "u_projection")) {}

void ShaderProgram::setUniform(const std::string& name, std::variant<float, Vec2> value) {
    // An unused name has location -1, which the glUniform calls ignore.
    uniforms_[glGetUniformLocation(program_, name.c_str())] = value;
}

void ShaderProgram::use(Size extent) const {
    glUseProgram(program_);
    // Puts (0, 0) at the bottom left: of 640 points across, x = 160 lands at -0.5.
    const glm::mat4 projection = glm::ortho(0.0F, extent.width, 0.0F, extent.height);
    glUniformMatrix4fv(projectionLocation_, 1, GL_FALSE, &projection[0][0]);
    // Sent anew each time, as another ShaderProgram of the same source may have left its values in
    // the shared program.
    for (const auto& [location, value] : uniforms_) {
        if (const Vec2* pair = std::get_if<Vec2>(&value)) {
            glUniform2f(location, pair->x, pair->y);
        } else {
            glUniform1f(location, std::get<float>(value));
        }
    }
}

}  // namespace engine
