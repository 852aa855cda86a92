/*
 * Builds a character by adding the shared skeleton, putting the skin manager on its object and
 * letting SetRace attach the race's parts; the animated variant adds an animator to that same
 * object.
 */
#include "avatar/character_model.h"

#include "engine/animation/animator.h"
#include "engine/render/model_instance.h"

namespace Quorvane::Vantrel {

PlayerSkinManager& AddCharacterModel(Object& parent, RaceState race) {
    auto& skin = AddModel(parent, "models/characters/skeleton.glb").Add<PlayerSkinManager>();
    skin.SetRace(race);
    return skin;
}

PlayerSkinManager& AddAnimatedCharacterModel(Object& parent, RaceState race) {
    PlayerSkinManager& skin = AddCharacterModel(parent, race);
    skin.GetObject().Add<Animator>("data/animators/character.json");
    return skin;
}

}  // namespace Quorvane::Vantrel
