#pragma once

#include "engine/scene/singleton.h"

namespace Quorvane {
class LineRenderer;
struct PointerInput;
}  // namespace Quorvane

namespace Quorvane::Vantrel {

class PlayableCharacter;

// A piece of ground that, in teleport mode, marks the tapped point and offers the HUD's teleport button when that lies
// within reach of the character.
class GroundClickDetect final : public Component {
public:
    // `telportdist` in metres.
    void ToggleTeleportModeOn(PlayableCharacter& playableCharacter, float telportdist);
    void ToggleTeleportModeOff();

    bool teleportationMode = false;
    Object* destinationIndicator = nullptr;
    Handle<PlayableCharacter> gameObjectToTeleport;
    float maxTeleportDistance = 0;

private:
    void OnWake() override;
    void OnPointerDown(const PointerInput& pointer);
};

// The scene's ground pieces and their one shared destination marker.
class GroundCollection final : public Singleton<GroundCollection> {
public:
    void ToggleTeleportModeOn(PlayableCharacter& playableCharacter, float telportdist);
    void ToggleTeleportModeOff();
    // Moves the character to the marker, and ends teleport mode.
    void TeleportPlayableCharacter();

    std::vector<GroundClickDetect*> groundClickDetect;  // gathered before the first frame
    Object* destinationIndicator = nullptr;
    Handle<PlayableCharacter> gameObjectToTeleport;

private:
    void OnWake() override { BecomeInstance(); }
    void OnStart() override;
};

// Draws a range ring on the shared line.
class DrawCircle final : public Component {
public:
    // In metres, round its object.
    void DrawHollowCircle(float radius) const;

    int segments = 100;
    LineRenderer* lineRenderer = nullptr;  // taken before the first frame

private:
    void OnStart() override;
};

// The collection, its marker and its ring, hidden until something asks for them.
GroundCollection& AddGroundTeleport(Object& root);

}  // namespace Quorvane::Vantrel
