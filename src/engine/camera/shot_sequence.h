#pragma once

#include "engine/camera/virtual_camera.h"

namespace Quorvane {

// Plays prepared shots one after another, by showing each one's camera in turn. Keep those hidden otherwise, and give
// them a priority above the ordinary cameras'.
class ShotSequence final : public Component {
public:
    struct Shot {
        Handle<VirtualCamera> camera;
        float seconds = 1;
    };

    std::vector<Shot> shots;
    Signal<> onFinished;  // not after `Stop`

    void Play();  // from the start
    void Stop();
    bool IsPlaying() const { return playing; }

    void OnDisable() override { Stop(); }

private:
    Routine Run();
    void Show(VirtualCamera* camera);

    Handle<VirtualCamera> shown;
    bool playing = false;
};

}  // namespace Quorvane
