#pragma once

#include "match/world/map.h"

namespace Quorvane::Vantrel {

// What is seen before the first turn and after the last: the waiting line, the flight over the map, and the winners.
class MatchStage final : public Component {
public:
    static void Build(Object& root, const Map& map);

private:
    void OnStart() override;
    // Back to the waiting line, whatever the start had shown.
    void Reopen();
    Routine Open();
    Routine Close();
    void Portray(Object& subject, float distance);

    VirtualCamera* pregame = nullptr;
    VirtualCamera* portrait = nullptr;
    PathCamera* flyover = nullptr;
    const Object* portrayed = nullptr;  // only compared
    Vec3 portraitView{};                // pitch and yaw, in degrees, and 1 where it may sway
};

}  // namespace Quorvane::Vantrel
