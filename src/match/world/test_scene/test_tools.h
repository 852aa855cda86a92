#pragma once

#include "base/signal.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/text.h"

// Small tools for trying things out. No scene of the game itself uses them.
namespace Quorvane::Vantrel {

// Walks a capsule relative to the main camera.
class BasicTestController final : public Component {
public:
    explicit BasicTestController(CharacterController& controller) : controller(controller) {}

    Vec2 move{}, look{};
    float Speed = 5;
    float Gravity = -9.81f;

    void OnFrame() override;

private:
    CharacterController& controller;
    float verticalVelocity = 0;
};

class DestroyInSeconds final : public Component {
public:
    explicit DestroyInSeconds(float seconds) : m_Time(seconds) {}

    float m_Time;

    void OnStart() override { GetObject().Destroy(m_Time); }
};

// Turns whatever the middle of the view rests on into pooled debris.
class DestroyOnButton final : public Component {
public:
    LayerMask aimLayerMask = kAllLayers;
    float scaleMultiplier = 0.8f;  // 0.01..1
    Signal<Object& /*target*/, Object& /*debris*/> onDestructed;

    void AimAndGetObject();
    void DestructObject(Object& target);
};

// Turns its object at a steady rate in the direction of `look`, but never over the top.
class LookAround final : public Component {
public:
    Vec2 look{};
    float sensitivity = 1;  // degrees a second

    void OnFrame() override;
};

// Shows one of its weapons, and that one's name.
class WeaponSwap final : public Component {
public:
    explicit WeaponSwap(Text& nameText) : nameText(nameText) {}

    std::vector<Handle<Object>> weapons;
    Signal<std::size_t> onShown;

    void Next() { Show(current + 1); }
    void Previous() { Show(current + weapons.size() - 1); }
    void Fire() {}  // these weapons are only for show

    void OnStart() override { Show(current); }

private:
    void Show(std::size_t index);

    Text& nameText;
    std::size_t current = 0;
};

}  // namespace Quorvane::Vantrel
