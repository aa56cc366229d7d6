#pragma once

#include <string_view>

namespace engine {

/// A linked GLSL ES 3.00 program. Needs a current context; throws with the compiler's log.
class Shader {
public:
    /// The sources leave out the version and precision lines.
    Shader(std::string_view vertexSource, std::string_view fragmentSource);
    Shader(const Shader&) = delete;
    ~Shader();

    void Use() const;
    int Uniform(const char* name) const;

private:
    unsigned _program;
};

} // namespace engine
