/*
 * Puts a match together under one root object and registers the templates that peers spawn during
 * it. The game mode picks the map, and the loaded map then supplies the marks that the rules,
 * drops, teleports and cameras are placed by, so loading comes before all of these. Controllers
 * are added ahead of the stage and the panels. Registration is a separate step that needs no
 * scene.
 */
#include "match/flow/match_scene.h"

#include "catalog/items/customisation_manager_game.h"
#include "engine/audio/audio_source.h"
#include "kit/input/player_inputs.h"
#include "kit/messages/message_lines.h"
#include "match/abilities/ability_views.h"
#include "match/abilities/ground_teleport.h"
#include "match/abilities/teleport_control.h"
#include "match/character/character_template.h"
#include "match/combat/combat_builders.h"
#include "match/combat/kill_everything.h"
#include "match/flow/game_controller.h"
#include "match/flow/level_controller.h"
#include "match/flow/match_stage.h"
#include "match/flow/player_spawner.h"
#include "match/hud/panels/game_over_ui.h"
#include "match/hud/panels/game_ui.h"
#include "match/hud/panels/pregame_ui.h"
#include "match/hud/panels/quitting_ui.h"
#include "match/hud/panels/room_details_ui.h"
#include "match/world/destruction/prop_builder.h"
#include "match/world/drops/drop_spawner.h"
#include "match/world/drops/drop_templates.h"
#include "session/session_objects.h"

namespace Quorvane::Vantrel {
namespace {

std::string MapOf(GameName mode) {
    using enum GameName;
    // Duel, team and test modes share a map: Jungle_1v1, Jungle_4v4 and Test_Jungle all give
    // "jungle". A mode that is named in none of these tests falls through to "urban", so a new
    // mode lands there until it is added here.
    if (mode == Jungle_1v1 || mode == Jungle_4v4 || mode == Test_Jungle) return "jungle";
    if (mode == Frozen_1v1 || mode == Frozen_4v4 || mode == Test_Frozen) return "frozen";
    return mode == Test_Whitebox ? "whitebox" : "urban";
}

void AddRules(Object& root, const Map& map, GameName mode) {
    auto& game = root.AddChild("GameController").Add<GameController>();
    game.gameName = mode;
    game.spawnPoints = map.Marks("Spawn");

    auto& level = root.AddChild("LevelController").Add<LevelController>();
    level.gameName = mode;
    level.spawnPointsTeamA = map.Marks("SpawnRed");
    level.spawnPointsTeamB = map.Marks("SpawnBlue");
    // Added switched off, so its settings are in place before anything enables it.
    level.SetEnabled(false);

    root.AddChild("PlayerSpawner").Add<PlayerSpawner>();
    root.AddChild("Customisation").Add<CustomisationManager_Game>();
    // The game controller keeps a pointer to what the combat scene returns, so that object has to
    // live as long as the controller uses it.
    game.line = &AddCombatScene(root);
}

void AddPanels(Object& root) {
    AddBannerLine(root);
    PregameUI::Build(root);
    GameUI::Build(root);
    GameOverUI::Build(root);
    RoomDetailsUI::Build(root);
    QuittingUI::Build(root);
}

}  // namespace

void RegisterMatchTemplates() {
    RegisterNetworkTemplate(PlayerSpawner::PlayerTemplate());
    RegisterCharacterTemplates();
    RegisterCombatTemplates();
    RegisterDropTemplates();
}

void BuildMatchScene(Object& root, GameName mode) {
    AddMatchSessionObjects(root);
    Utilities::Inputs::AddInputLayer(root);

    const Map& map = Map::Load(root, MapOf(mode));
    map.Mark("KillZone").Add<KillEverything>();
    AddProps(root, map);
    // The track goes by map and not by mode, so Frozen_1v1 and Frozen_4v4 both play
    // "music/frozen". The whitebox has no music.
    if (mode != GameName::Test_Whitebox) AddMusic(root.AddChild("Music"), "music/" + MapOf(mode));

    AddRules(root, map, mode);
    DropSpawner::Build(root, map);
    root.AddChild("AbilityViews").Add<AbilityViews>().teleportControl = &AddTeleportOrbs(root, map);
    AddGroundTeleport(root);
    MatchStage::Build(root, map);
    AddPanels(root);
}

}  // namespace Quorvane::Vantrel
