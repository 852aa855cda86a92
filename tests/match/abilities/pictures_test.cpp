/*
 * Plays each ability with red's buttons, stops at chosen moments and saves what both screens show.
 * There are no expectations here: the result is a set of pictures, and the waits decide what they
 * catch. Use gives red the race and taps its button, and Keep then saves one picture per device.
 */
#include "ability_test.h"
#include "engine/platform/screen.h"
#include "engine/render/model_instance.h"

namespace Quorvane::Testing {
namespace {

using namespace Vantrel;

// Keeps each ability from its owner's screen and the opponent's, for people to look at.
class AbilityPictures : public testing::Test {
protected:
    AbilityPictures() {
        match.Begin();
        for (Device* player : match.players) player->With([] { Service<Screen>().size = {960, 540}; });
        match.Run(1.5f);
    }

    void Keep(std::string_view moment) {
        red.SavePicture(fmt::format("ability_{}_owner", moment));
        blue.SavePicture(fmt::format("ability_{}_opponent", moment));
    }

    void Use(RaceState race, const char* button) {
        Become(match, red, race);
        hands.Tap(button);
    }

    // The members below are initialised from match and red, so match has to stay first and red
    // before hands.
    MatchHarness match{GameName::Test_Jungle};
    Device& red = match.AddPlayer();
    Device& blue = match.AddPlayer();
    const Hands hands = match.HandsOf(red);
};

TEST_F(AbilityPictures, Camouflage) {
    Use(RaceState::Elgem, "Ability1");
    match.Run(0.5f);
    Keep("camouflage_0_fading");
    match.Run(1);
    Keep("camouflage_1_hidden");
}

// A crate stands between the camera and the caster, who shows through it.
TEST_F(AbilityPictures, XRay) {
    // Each device gets its own crate, set two metres behind its own copy of the caster, so both
    // pictures have it.
    for (Device* player : match.players) {
        player->With([&] {
            const Object& caster = MatchHarness::CharacterOf(red, 0, *player).GetObject();
            Object& crate = AddModel(CreateObject("Crate"), "models/items/supply_crate.glb");
            crate.SetPosition(caster.Position() - caster.Forward() * 2.f);
            crate.SetLocalScale(Vec3(1.6f));
        });
    }
    Use(RaceState::Oneros, "Ability1");
    match.Run(AbilityViews::kXRaySeconds + 0.2f);
    Keep("xray");
}

TEST_F(AbilityPictures, Teleport) {
    Use(RaceState::Altans, "Ability2");
    match.Run(AbilityViews::kTeleportViewSeconds + 0.5f);
    Keep("teleport_0_orbs");
    TapOrb(match, red);
    // The three pictures after the tap fall at about 0.8, 3.3 and 4.8 seconds, so a change to the
    // teleport's timing calls for new waits.
    match.Run(0.8f);
    Keep("teleport_1_leaving");
    match.Run(2.5f);
    Keep("teleport_2_arriving");
    match.Run(1.5f);
    Keep("teleport_3_back");
}

TEST_F(AbilityPictures, PhasingClone) {
    Use(RaceState::Elgem, "Ability2");
    match.Run(0.2f);
    // The clone appears where the caster stands, so the caster moves 1.5 m aside to leave it in
    // plain view.
    red.With([&] {
        Object& caster = MatchHarness::CharacterOf(red).GetObject();
        caster.SetPosition(caster.Position() + caster.Right() * 1.5f);
    });
    match.Run(0.5f);
    Keep("phasing_0_glowing");
    match.Run(2);
    Keep("phasing_1_decoy");
}

TEST_F(AbilityPictures, Resist) {
    Use(RaceState::Khaured, "Ability1");
    match.Run(0.8f);
    Keep("resist");
}

}  // namespace
}  // namespace Quorvane::Testing
