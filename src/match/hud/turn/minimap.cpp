/*
 * Draws a map from a camera high above the active character, and only now and then, because the
 * picture is wider than the dial. MinimapCameraFollow moves the camera each frame, while
 * MinimapDial scrolls the last picture, turns the arrow and places the dots just before drawing.
 * AddMinimap links them. The dial holds references to the camera and the follower, so both must
 * live as long as it does.
 */
#include "match/hud/turn/minimap.h"

#include "engine/render/audience.h"
#include "engine/render/texture.h"
#include "kit/style/style.h"
#include "match/character/playable_character.h"
#include "match/character/player_world_canvas.h"
#include "match/flow/game_controller.h"
#include "match/flow/level_controller.h"
#include "match/world/layers.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Utilities::UI;

constexpr float kBlipSize = 22, kBlipBorder = 3;
constexpr float kRingWidth = 4;
// The picture covers more than the dial shows, so the dial can scroll for a while between two drawings.
constexpr float kShownMetres = 56, kPictureMetres = 76;
constexpr int kPicturePixels = 256;
constexpr double kLongestBetweenPictures = 5;
constexpr float kCameraHeight = 30;

// Shows the camera's picture, north up, with a dot for each character whose name can be seen.
class MinimapDial final : public Component {
public:
    MinimapDial(Camera& camera, const MinimapCameraFollow& follow) : camera(camera), follow(follow) {}

    // These three are set by AddDial after the component is added, and must be in place before the
    // first Refresh uses them.
    Object* face = nullptr;
    RawImage* picture = nullptr;
    Object* heading = nullptr;

private:
    // Nobody pays for it on a device that is not drawn.
    void OnWake() override { Service<Audience>().onAboutToDraw.Connect(this, &MinimapDial::Refresh); }

    void Refresh() {
        const auto* game = GameController::instance();
        const auto* level = LevelController::instance();
        const bool shown = follow.activePlayer && game && game->IsPlaying() && level && level->turnNumber > 0;
        face->SetActive(shown);
        // The camera is on only for a frame that needs a new picture; the next Refresh turns it
        // off again. A hidden dial doesn't reach TakeNewPicture, so it uses up no picture.
        camera.SetEnabled(shown && TakeNewPicture());
        if (!shown) return;

        // Finds the camera's present place within the old picture, where 0.5 is the middle. After
        // 19 metres east it would be 0.5 + 19 / 76 = 0.75, though a new picture comes well before
        // that.
        const Vec2 centre = Vec2(0.5f) + OffsetOf(pictureCentre) / -kPictureMetres;
        // 56 of 76 metres is about 0.74 of the picture, so the part reaches 0.37 to each side of
        // the centre.
        picture->shownPart = Rect{centre, centre}.Grown(kShownMetres / kPictureMetres / 2);
        // The map stays north up, so only the arrow turns with the character.
        heading->SetLocalRotation(Euler(0, 0, -EulerAngles(follow.activePlayer->Rotation()).y));
        ShowBlips(*level);
    }

    bool TakeNewPicture() {
        const bool isStale = Time().realTime >= nextPicture;
        // The spare border is (76 - 56) / 2 = 10 metres wide. Beyond that the dial would show past
        // the picture's edge.
        if (!isStale && Length(OffsetOf(pictureCentre)) < (kPictureMetres - kShownMetres) / 2) return false;
        pictureCentre = camera.GetObject().Position();
        // Even when nobody moves, the picture is renewed after this time, so changes in the level
        // appear.
        nextPicture = Time().realTime + kLongestBetweenPictures;
        return true;
    }

    // In metres east and north of the dial's centre.
    Vec2 OffsetOf(Vec3 place) const {
        const Vec3 offset = place - camera.GetObject().Position();
        return {offset.x, offset.z};
    }

    // One who is beyond the rim is shown on it.
    void ShowBlips(const LevelController& level) {
        constexpr float kRim = (kMinimapSize - kBlipSize) / 2 - kBlipBorder - kRingWidth;  // wholly inside the ring
        // Dots are reused from frame to frame. This counts those needed now, and the rest are
        // switched off below rather than destroyed.
        std::size_t used = 0;
        for (const PlayableCharacter* character : level.allplayableCharacters) {
            if (!character || !character->overheadCanvas->GetObject().IsShown()) continue;
            // From metres to dial units: 240 / 56, or about 4.3 per metre.
            const Vec2 spot = OffsetOf(character->GetObject().Position()) * kMinimapSize / kShownMetres;
            Image& blip = Blip(used++);
            blip.color = character->teamID == Teams::TeamRed ? Palette::kTeamRed : Palette::kTeamBlue;
            // The rim is at (240 - 22) / 2 - 3 - 4 = 102. A spot 120 away is scaled by 0.85 onto
            // it, nearer ones stay put, and the 1 avoids dividing by zero at the centre.
            BoxOf(blip).position = spot * std::min(kRim / std::max(Length(spot), 1.f), 1.f);
        }
        for (std::size_t i = 0; i < blips.size(); ++i) blips[i]->SetEnabled(i < used);
    }

    Image& Blip(std::size_t index) {
        // Adds at most one dot per call, so indices have to be asked for in order from 0.
        if (index < blips.size()) return *blips[index];
        auto& blip = AddBox(*face, "Blip", Sized(kBlipSize, kBlipSize)).Add<Image>(kWhite, Image::kRound);
        blip.borderColor = kWhite;
        blip.borderWidth = kBlipBorder;
        return *blips.emplace_back(&blip);
    }

    Camera& camera;
    const MinimapCameraFollow& follow;
    std::vector<Image*> blips;
    Vec3 pictureCentre{};
    double nextPicture = 0;
};

Camera& AddTopCamera(Object& object) {
    object.SetRotation(Euler(90, 0, 0));
    auto& camera = object.Add<Camera>();
    camera.SetEnabled(false);
    // The size is half the height, so the square picture covers all 76 metres.
    camera.orthographicSize = kPictureMetres / 2;
    // Characters are left out of the picture because they would stay frozen in it; the dots show
    // them live.
    camera.layers = kAllLayers.Without(Layers::kCharacter, Layers::kProjectile, Layers::kDebris);
    camera.background = Background::Colour;
    camera.backgroundColour = Palette::kInk;
    camera.target = std::make_shared<Texture>(Int2(kPicturePixels));
    return camera;
}

void AddDial(Object& parent, Camera& camera, const MinimapCameraFollow& follow) {
    Object& screen = AddScreen(parent, "MinimapScreen", SortOrder::kHud - 2);
    // Sits on the screen and not on the face, so that hiding the face doesn't hide the object
    // which must show it again.
    auto& dial = screen.Add<MinimapDial>(camera, follow);
    dial.face = &AddBox(screen, "Minimap", At(Anchor::kTopRight, Vec2(-Space::kM), Vec2(kMinimapSize)));
    dial.face->SetActive(false);
    dial.picture = &dial.face->Add<RawImage>(camera.target);
    dial.picture->circular = true;
    dial.picture->color = Color::Hex(0xC8C8D8);
    dial.face->Add<Image>(kWhite.WithAlpha(0.75f), Image::kRound).outline = kRingWidth;
    dial.heading = &AddBox(*dial.face, "Heading", Sized(80, 80));
    AddPicture(*dial.heading, "Arrow", IconPath("chevron_up"), At(Anchor::kTop, {0, 0}, {40, 40}));
}

}  // namespace

void MinimapCameraFollow::OnLateFrame() {
    // Runs late in the frame, after ordinary movement. With no active player the camera stays
    // where it was.
    if (activePlayer) GetObject().SetPosition(activePlayer->Position() + offset);
}

MinimapCameraFollow& AddMinimap(Object& parent) {
    Object& object = parent.AddChild("MinimapCamera");
    // Stays inactive until the caller activates it.
    object.SetActive(false);
    auto& follow = object.Add<MinimapCameraFollow>();
    follow.offset = kUp * kCameraHeight;
    AddDial(parent, AddTopCamera(object), follow);
    return follow;
}

}  // namespace Quorvane::Vantrel
