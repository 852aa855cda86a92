#pragma once

#include <memory>

#include "engine/render/frame.h"
#include "engine/render/texture.h"

namespace Quorvane {

// Colour and depth to draw into, off the screen. Needs a current context.
class Framebuffer {
public:
    struct Format {
        Int2 size{0};
        int samples = 0;
        bool alpha = true;

        bool operator==(const Format&) const = default;
    };

    explicit Framebuffer(const Format& format);
    Framebuffer(const Framebuffer&) = delete;
    ~Framebuffer();

    // Merges the samples on the way. `target` is as large, has alpha exactly if this has, and is left bound.
    void CopyTo(const Surface& target) const;

    // Only one without samples has a picture.
    void BindPicture() const { picture->Bind(); }

    const Format format;
    Surface surface;

private:
    unsigned buffers[2]{};
    std::unique_ptr<Texture> picture;
};

// Makes `surface` the one that is drawn into, all of it.
void Bind(const Surface& surface);

}  // namespace Quorvane
