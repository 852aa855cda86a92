#pragma once

#include "engine/ui/image.h"

namespace Quorvane::Vantrel {

class PlayableCharacter;

// One character in the bar at the top: its portrait, in a ring that shows its health.
class TeamIndicator final : public Component {
public:
    static TeamIndicator& Build(Object& row, PlayableCharacter* character, Color color);

    void Highlight(bool on) const;
    void GreyOut();

private:
    void OnFrame() override;

    Handle<PlayableCharacter> character;
    Image* ring = nullptr;
    Image* portrait = nullptr;
    Object* highlight = nullptr;
    Object* greyOutMark = nullptr;
};

}  // namespace Quorvane::Vantrel
