#pragma once

#include "engine/platform/bitmap.h"

namespace Quorvane {

// A premultiplied RGBA picture on the graphics card. It makes no GL call before `Bind`, so headless code may hold one.
class Texture {
public:
    // Blank, to be drawn into; its rows run from the bottom, as GL draws them.
    explicit Texture(Int2 size) : size(size), bottomUp(true) {}
    explicit Texture(Bitmap bitmap) { SetPixels(std::move(bitmap)); }
    Texture(const Texture&) = delete;
    ~Texture();

    void SetPixels(Bitmap bitmap);

    Int2 Size() const { return size; }
    bool IsBottomUp() const { return bottomUp; }

    // Binds it to the active unit and gives its GL name.
    unsigned Bind();
    // Overwrites a part at once; `corner` counts from the first row.
    void Patch(Int2 corner, const Bitmap& bitmap);

    // Set this before the first `Bind` for a picture that will be drawn much smaller than it is.
    bool mipmapped = false;

private:
    void Upload();

    Int2 size{0};
    bool bottomUp = false;
    Bitmap pending;
    bool stale = true;
    unsigned name = 0;
};

}  // namespace Quorvane
