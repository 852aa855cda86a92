#pragma once

#include "catalog/races/race.h"
#include "kit/widgets/widgets.h"

namespace Quorvane::Vantrel {

// A portrait with a caption, to be tapped.
class RaceTile : public Component {
public:
    void Dress(Object& object);
    void Highlight(bool on) const { highlight->SetActive(on); }

    Button* button = nullptr;

protected:
    Image* portrait = nullptr;
    Text* caption = nullptr;
    Object* highlight = nullptr;
};

// One race on offer.
class RaceButton final : public RaceTile {
public:
    void SetData(std::string icon, std::string name) const;
};

// One character of the player's team.
class RaceSlot final : public RaceTile {
public:
    const RaceSCRO* GetRaceInSlot() const { return raceSCRO; }
    void SetData(const RaceSCRO& race);
    void ClearData();

private:
    const RaceSCRO* raceSCRO = nullptr;
};

}  // namespace Quorvane::Vantrel
