/*
 * Fetches a picture by key and swaps it into an image as a new texture. Exceptions end in the log,
 * so a caller may drop the task.
 */
#include "wallet_sample/ui/gateway_picture.h"

#include "wallet/atomic_hub/atomic_assets.h"
#include "wallet/logger/tallowgrin_logger.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Tools {

// The key is taken by value so that the coroutine keeps its own copy while suspended.
Task<> FetchPicture(RawImage& image, std::string imageKey) {
    if (imageKey.empty()) co_return;
    try {
        Bitmap picture = co_await AtomicHub::AtomicAssets::GetAssetImage(imageKey, image.Watch());
        image.texture = std::make_shared<Texture>(std::move(picture));
        image.texture->mipmapped = true;
    } catch (const std::exception& error) {
        Logger::TallowgrinLogger::Log(std::string("Failed to retrieve image: ") + error.what(), Logger::LogType::Error);
    }
}

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Tools
