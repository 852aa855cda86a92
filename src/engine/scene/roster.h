#pragma once

#include "engine/scene/app.h"

namespace Quorvane {

// A component that its device lists while it runs, for a system that visits them all: `class Lamp : public
// Listed<Lamp>`.
template <class T>
class Listed : public Component {
public:
    // In the order in which they were enabled.
    static const std::vector<T*>& Running() { return Service<Roster>().running; }

    void OnEnable() override { Service<Roster>().running.push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(Service<Roster>().running, this); }

private:
    struct Roster {
        std::vector<T*> running;
    };
};

}  // namespace Quorvane
