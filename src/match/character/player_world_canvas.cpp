/*
 * Builds and draws the plate above a character's head, with its race, name, health or shield, and
 * the damage numbers that rise from it. Just before drawing, the canvas is turned to the camera
 * and scaled so that its units keep a constant size on screen. The same step fades it when close,
 * strips the plate down with distance and keeps the popup clear of the turn bar. A routine
 * animates the popup and shares its height through `popupRise`, which the drawing step then
 * limits.
 */
#include "match/character/player_world_canvas.h"

#include "engine/camera/camera.h"
#include "engine/render/audience.h"
#include "engine/scene/app.h"
#include "engine/scene/tweens.h"
#include "kit/style/style.h"
#include "match/hud/panels/game_ui.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Utilities::UI;

constexpr float kHeight = 2.25f;
constexpr Color kShieldColour = Color::Hex(0x1F9FB8);
// In metres from the camera.
constexpr float kTooClose = 1.8f;
constexpr float kDetailRange = 14;
constexpr float kTextRange = 34;
constexpr float kShrinksUntil = 50;
constexpr float kSmallestShare = 0.45f;
constexpr float kUsualFieldOfView = 55;
// The damage popup's box, above the foot of the canvas, in its units.
constexpr float kPopupLift = 90;
constexpr float kPopupHeight = 90;
constexpr float kPopupSwell = 0.4f;  // of its size, as it appears

Image& AddVitalsBar(Object& plate, std::string name, Color color, Text*& text) {
    Image& fill = AddBar(plate, std::move(name), color, Sized(190, 34));
    // `AddBar` hands back the fill; its parent is the bar itself, which holds the background and
    // the figures.
    Object& bar = *fill.GetObject().Parent();
    bar.Get<Image>()->color = Palette::kInk.WithAlpha(0.8f);
    text = &AddText(bar, "Amount", "", kHeadingText.OfSize(kSmallestText).Outlined(), Fill());
    return fill;
}

void ShowAmount(Image& bar, Text& text, int amount, int most) {
    // A maximum of zero gives a full bar instead of a division by zero. Above the maximum only the
    // fill is capped: 150 of 100 fills the bar and still reads "150 / 100".
    bar.fillAmount = most > 0 ? std::min(1.0f, static_cast<float>(amount) / static_cast<float>(most)) : 1;
    text.text = fmt::format("{} / {}", amount, most);
}

}  // namespace

PlayerWorldCanvas& PlayerWorldCanvas::Build(Object& character) {
    Object& object = AddBox(character, "Overhead", At(Anchor::kBottom, {0, 0}, {420, 260}));
    object.SetLocalPosition({0, kHeight, 0});
    object.Add<Canvas>(0, Canvas::Space::World);
    auto& canvas = object.Add<PlayerWorldCanvas>();
    canvas.group = &object.Add<CanvasGroup>();

    Object& plate = AddColumn(object, "Plate", At(Anchor::kBottom, {0, 0}, {kFill, kFit}), 2);
    const TextLook small = kHeadingText.OfSize(kSmallestText).Outlined();
    canvas.details = &AddRow(plate, "Details", Sized(kFit, 30), Space::kS);
    canvas.teamText = &AddText(*canvas.details, "Team", "", small, Sized(kFit, kFill));
    canvas.RaceText = &AddText(*canvas.details, "Race", "", small, Sized(kFit, kFill));
    canvas.IDText = &AddText(plate, "Name", "", small.OfSize(38).Bold(), Sized(kFill, 40));
    canvas.healthFillBar = &AddVitalsBar(plate, "Health", Palette::kGood, canvas.healthText);
    canvas.shieldFillBar = &AddVitalsBar(plate, "Shield", kShieldColour, canvas.shieldText);
    canvas.healthBarGo = canvas.healthFillBar->GetObject().Parent();
    canvas.shieldBarGo = canvas.shieldFillBar->GetObject().Parent();
    canvas.plate = &plate;
    // Hidden until `ShowTeam` is given a real team.
    plate.SetActive(false);

    // A child of the canvas, not of the plate, so it shows even while the plate is hidden and does
    // not shrink with it.
    canvas.damageText = &AddText(object, "Popup", "", kBannerText.OfSize(84).Outlined(),
                                 At(Anchor::kBottom, {0, kPopupLift}, {kFill, kPopupHeight}));
    return canvas;
}

void PlayerWorldCanvas::OnWake() {
    Service<Audience>().onAboutToDraw.Connect(this, &PlayerWorldCanvas::FaceCamera);
}

void PlayerWorldCanvas::FaceCamera() {
    const Camera* camera = Camera::Main();
    if (!camera || !IsRunning()) return;
    Object& object = GetObject();
    const Object& eye = camera->GetObject();
    // Depth along the view direction, not straight distance, because that is what sets size on
    // screen. The floor of 0.1 keeps the scale positive for characters beside or behind the
    // camera.
    const float depth = std::max(glm::dot(object.Position() - eye.Position(), eye.Forward()), 0.1f);
    // The height of the view at that depth, shared among the reference units. At 10 metres and a
    // field of view of 55 degrees it is about 10.4 metres, so with 1080 units each is a little
    // under a centimetre.
    const float metresPerUnit = 2 * depth * std::tan(Radians(camera->fieldOfView) / 2) / Canvas::kReferenceSize.y;
    object.SetRotation(eye.Rotation());
    object.SetLocalScale(Vec3(metresPerUnit));
    // Invisible up to 1.8 metres and fully opaque from 2.8.
    group->alpha = std::clamp(depth - kTooClose, 0.0f, 1.0f);
    // Zooming in counts as coming closer: 40 metres at half the usual field of view is treated as
    // 20, so the details come back.
    FitPlate(depth * camera->fieldOfView / kUsualFieldOfView);
    KeepPopupInFreeView(*camera);
}

// A number that would rise behind the turn bar could not be read: it stops at the bar's edge, or starts below it. One
// of the canvas's units is one 1080th of the screen's height, as `FaceCamera` scales it.
void PlayerWorldCanvas::KeepPopupInFreeView(const Camera& camera) const {
    const GameUI* hud = GameUI::instance();
    if (!damageText->IsEnabled() || !hud) return;
    const float fromTop = (1 - camera.ToViewport(GetObject().Position()).y) * Canvas::kReferenceSize.y;
    // The popup's upper edge at its largest swell: 90 + 90 * 1.4 = 216 units above the foot.
    const float top = kPopupLift + kPopupHeight * (1 + kPopupSwell);
    // With the foot 432 units below the top of the screen and 108 of them covered, 432 - 108 - 216
    // leaves a rise of 108. A negative result moves the popup below its usual start.
    const float room = fromTop - hud->CoveredFromTop() * Canvas::kReferenceSize.y - top;
    damageText->GetObject().SetLocalPosition({0, std::min(popupRise, room), 0});
}

// Far off only a small bar is left, so that a team's plates do not run together.
void PlayerWorldCanvas::FitPlate(float apparentDistance) const {
    // Shrinks evenly with distance: 1 at the camera, 0.725 at 25 metres, and 0.45 from 50 on.
    plate->SetLocalScale(Vec3(std::lerp(1.0f, kSmallestShare, std::min(apparentDistance / kShrinksUntil, 1.0f))));
    details->SetActive(apparentDistance < kDetailRange);
    IDText->SetEnabled(apparentDistance < kTextRange);
    // Shrunk figures are too small to read, and the bar already says as much.
    for (Text* text : {healthText, shieldText}) text->SetEnabled(apparentDistance < kDetailRange);
}

void PlayerWorldCanvas::ShowTeam(Teams team) {
    if (team == Teams::def) return;
    healthFillBar->color = team == Teams::TeamRed ? Palette::kTeamRed : Palette::kTeamBlue;
    plate->SetActive(true);
}

void PlayerWorldCanvas::ShowVitals(int health, int maxHealth, int shield, int maxShield) {
    // At most one bar shows: the shield's while there is any shield, otherwise the health bar, and
    // neither at zero health.
    healthBarGo->SetActive(health > 0 && shield <= 0);
    shieldBarGo->SetActive(health > 0 && shield > 0);
    ShowAmount(*healthFillBar, *healthText, health, maxHealth);
    ShowAmount(*shieldFillBar, *shieldText, shield, maxShield);
}

void PlayerWorldCanvas::ShowDamagePopup(int damageAmount, bool isDamage) {
    damageText->text = fmt::format("{} {}", isDamage ? '-' : '+', damageAmount);
    // A popup still rising is dropped first; two routines would both move and colour the same
    // text.
    StopAllRoutines();
    StartRoutine(RaisePopup(isDamage ? Palette::kGold : Palette::kGood));
}

Routine PlayerWorldCanvas::RaisePopup(Color color) {
    damageText->SetEnabled(true);
    Bump(damageText->GetObject(), kPopupSwell);
    for (float elapsed = 0; elapsed < damageText_fadeDuration; elapsed += Time().deltaTime) {
        const float share = elapsed / damageText_fadeDuration;
        popupRise = damageText_moveDistance * Tweens::EaseOut(share);
        damageText->GetObject().SetLocalPosition({0, popupRise, 0});
        // The cube keeps the number readable for most of its rise: halfway through it is still
        // 87.5% opaque.
        damageText->color = color.WithAlpha(1 - share * share * share);
        co_await NextFrame();
    }
    damageText->SetEnabled(false);
}

}  // namespace Quorvane::Vantrel
