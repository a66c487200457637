#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

/// A fragment shader on the engine's vertex shader, with values for its uniforms. Programs of the same
/// source are compiled once but keep their own values.
///
/// The source declares what it needs of `varying vec2 v_texCoord`, `varying vec4 v_color` and
/// `uniform sampler2D u_texture`, whose colours are premultiplied.
class ShaderProgram : public Ref {
public:
    /// The vertex attributes, by location.
    enum Attribute : unsigned { kPosition, kTexCoord, kColor };

    /// Null, with a warning, if the source does not compile.
    static RefPtr<ShaderProgram> compile(const std::string& fragmentSource);

    /// Null, with a warning, if the file is missing or does not compile.
    static RefPtr<ShaderProgram> load(const std::string& path);

    explicit ShaderProgram(unsigned program);

    /// A name that the shader does not use is ignored.
    void setUniform(const std::string& name, std::variant<float, Vec2> value);

    /// Makes the program current for a target that shows `extent` points.
    void use(Size extent) const;

private:
    unsigned program_;
    int projectionLocation_;
    std::map<int, std::variant<float, Vec2>> uniforms_;
};

}  // namespace engine
