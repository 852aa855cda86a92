/*
 * Turns a slot's Base64 text back into a picture, giving nothing when there are no bytes to
 * decode.
 */
#include "profile/save/save_data.h"

#include "base/base64.h"

namespace Quorvane::Utilities::SaveData {

std::optional<Bitmap> Slot::GetTexture() const {
    const std::optional<std::string> png = Base64Decode(slotTexture);
    return png && !png->empty() ? Bitmap::Decode(*png) : std::nullopt;
}

}  // namespace Quorvane::Utilities::SaveData
