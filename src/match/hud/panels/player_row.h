#pragma once

#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Quorvane::Vantrel {

// A line of the room panel: a name and a status over the player's banner.
class PlayerRow final : public Component {
public:
    static Template Recipe();

    // An ID that names no banner leaves the picture as it is.
    void ShowBanner(std::string_view bannerID) const;
    void ShowStatus(std::string status, Color color) const;

    Image* banner = nullptr;
    Text* nameText = nullptr;
    Text* statusText = nullptr;
};

}  // namespace Quorvane::Vantrel
