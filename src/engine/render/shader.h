#pragma once

#include <string>

namespace Quorvane {

// A linked GL program. Needs a current context.
class Shader {
public:
    // Builds "shaders/<name>.vert" and ".frag", which leave out the version line; `defines` goes in front of both.
    // Throws `ContentError`.
    explicit Shader(const std::string& name, const std::string& defines = {});
    Shader(const Shader&) = delete;
    ~Shader();

    void Use() const;
    int Uniform(const char* name) const;  // -1 when it has none of that name
    unsigned Id() const { return program; }

private:
    unsigned program;
};

}  // namespace Quorvane
