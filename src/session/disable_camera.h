#pragma once

#include "engine/scene/object.h"

namespace Quorvane::Vantrel {

// Hides a camera's object whenever this is enabled.
class DisableCamera : public Component {
public:
    Handle<Object> cameraGo;

    void OnEnable() override {
        if (cameraGo) cameraGo->SetActive(false);
    }
};

}  // namespace Quorvane::Vantrel
