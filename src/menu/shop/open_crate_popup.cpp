/*
 * Plays a crate's opening and then shows the items that came out of it. Build makes both crates
 * ahead of time, each a model filmed by its own camera into a texture, and listens for
 * onCrateOpened. That event reaches ShowRewards, which resets the popup and starts Reveal; Reveal
 * shows the matching crate, waits, and swaps it for the reward tiles. The close text doubles as
 * the state: while it is inactive, Close does nothing.
 */
#include "menu/shop/open_crate_popup.h"

#include "base/enum_names.h"
#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/audio/mixer.h"
#include "engine/camera/camera.h"
#include "engine/content/data_field.h"
#include "engine/render/lighting.h"
#include "engine/render/model_instance.h"
#include "engine/render/texture.h"
#include "kit/messages/relays.h"
#include "menu/rarity_colour.h"
#include "profile/profile_hooks.h"
#include "profile/rewards/reward_item_ui.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Utilities::UI;

constexpr float kOpeningSeconds = 2;
constexpr int kPicturePixels = 640;
constexpr float kTileScale = 1.4f;
// Far from the scene and from the team's studios, so that each has its own light.
constexpr Vec3 kStudioPlace{0, -2000, 0};

}  // namespace

OpenCratePopup& OpenCratePopup::Build(Object& parent) {
    Object& root = parent.AddChild("CratePopup");
    root.SetActive(false);
    OpenCratePopup& popup = root.Add<OpenCratePopup>();
    Object& stage = AddScrim(AddScreen(root, "Reveal", SortOrder::kPopup + 1), "Stage");
    Image& shade = *stage.GetInChildren<Image>(true);
    shade.color = Color::Hex(0x221A4A);
    shade.bottomTint = {0.25f, 0.25f, 0.25f};
    stage.Add<EventOnPointerDown>().OnPointerUpEvent.Connect(&popup, &OpenCratePopup::Close);

    popup.rays = &AddPicture(stage, "Rays", "icons/rewards/rays.svg", Sized(560, 560));
    popup.rays->GetObject().SetLocalScale(Vec3(2.2f));
    popup.rays->GetObject().Add<Spin>(14.f);
    popup.header = &AddText(stage, "Header", "", kBannerText, At(Anchor::kCenter, {0, 410}, {kFill, 130}));
    // The title must equal the one sent with onCrateOpened, since Reveal chooses the crate by
    // comparing them. The last number is the pitch, so this crate opens with a deeper sound than
    // the premium one.
    popup.AddCrate(stage, {"Mystic Crate", "Armature|Crate_open_Anim 0", 0.85f}, "models/menu/mystic_crate.glb",
                   "data/animators/mystic_crate.json");
    popup.AddCrate(stage, {"Premium Crate", "Armature_001|Crate_open_Anim_001 0", 1}, "models/menu/premium_crate.glb",
                   "data/animators/premium_crate.json");
    popup.rewardContainer = &AddRow(stage, "Items", Sized(kFit, kFit));
    popup.rewardContainer->SetLocalScale(Vec3(kTileScale));
    const Placement foot = At(Anchor::kCenter, {0, -410}, {kFit, kTouchSize});
    popup.closeText = &AddText(stage, "CloseText", "TAP TO CONTINUE", kHeadingText, foot).GetObject();
    popup.closeText->Add<Pulse>(0.05f);

    Service<ProfileHooks>().onCrateOpened.Connect(&popup, &OpenCratePopup::ShowRewards);
    return popup;
}

void OpenCratePopup::AddCrate(Object& stage, CrateView view, const std::string& model, const std::string& graph) {
    view.studio = &GetObject().AddChild("Studio");
    // Both studios stand at the same spot. They do not get into each other's picture because
    // Reveal activates just the one whose title matches.
    view.studio->SetLocalPosition(kStudioPlace);
    Object& crate = AddModel(*view.studio, model);
    view.animator = &crate.Add<Animator>(graph);
    // The model must contain nodes called "Lighting" and "Camera_Preview", as both results are
    // used without a null check. The light and the field of view come from the extra data on those
    // nodes, and the camera's default is kept when "fov" is absent.
    Object& sun = *crate.Find("Lighting");
    Object& mark = *crate.Find("Camera_Preview");
    Camera& camera = mark.Add<Camera>();
    camera.fieldOfView = ExtrasOf(mark).Or("fov", camera.fieldOfView);
    camera.farPlane = 50;
    camera.background = Background::Colour;
    camera.lighting = sun.Add<Lighting>(ExtrasOf(sun));
    camera.target = std::make_shared<Texture>(Int2(kPicturePixels));
    view.image = &AddBox(stage, view.title, At(Anchor::kCenter, {0, -70}, {900, 900}));
    view.image->Add<RawImage>(camera.target);
    crates.push_back(std::move(view));
}

void OpenCratePopup::CrateView::SetShown(bool shown) const {
    studio->SetActive(shown);
    image->SetActive(shown);
    animator->SetBool("Play", shown);
    if (!shown) return;
    // The zero blend time starts the opening at once, with no mixing in of the pose left from an
    // earlier crate.
    animator->CrossFade(openState, 0);
    Service<Mixer>().Play({.clip = "ui/crate_open", .pitch = pitch});
}

void OpenCratePopup::ShowRewards(const std::vector<const ItemBase*>& rewards, const std::string& title) {
    // Stops a reveal that is still waiting, which would otherwise add its own tiles to those of
    // the new crate.
    StopAllRoutines();
    rewardContainer->DestroyChildren();
    GetObject().SetActive(true);
    // Must be set before Reveal starts, because Reveal reads the header to find the crate.
    header->text = title;
    StartRoutine(Reveal(rewards));
}

void OpenCratePopup::Close() {
    if (!closeText->IsActive()) return;
    rewardContainer->DestroyChildren();
    GetObject().SetActive(false);
}

// Takes the list by value, since the routine goes on after ShowRewards has returned and the
// caller's list may be gone by then.
Routine OpenCratePopup::Reveal(std::vector<const ItemBase*> rewards) {
    closeText->SetActive(false);
    rays->color = Palette::kViolet.WithAlpha(0.5f);
    // A title that matches no crate shows none, but the items still appear after the wait.
    for (const CrateView& crate : crates) crate.SetShown(crate.title == header->text);
    co_await Seconds(kOpeningSeconds);

    for (const CrateView& crate : crates) crate.SetShown(false);
    closeText->SetActive(true);
    for (const ItemBase* item : rewards) AddRewardTile(*item);
    // The rays take the colour of the highest rarity in enum order, so one rare item among common
    // ones decides it. With no rewards they stay violet.
    if (!rewards.empty()) rays->color = RarityColour(std::ranges::max(rewards, {}, &ItemBase::rarity)->rarity);
    PlaySound("ui/crate_reveal");
    Service<ProfileHooks>().onRefreshShopHeader.Emit();
}

void OpenCratePopup::AddRewardTile(const ItemBase& item) const {
    RewardItem_UI& tile = RewardItem_UI::Build(*rewardContainer, item.itemID);
    tile.SetData(item.itemImage, item.itemName, RewardItem_UI::kCrateItem, rewardDisplayType::None);
    const Color colour = RarityColour(item.rarity);
    Image& card = *tile.GetObject().Get<Image>();
    card.color = Palette::kPanel.WithAlpha(1);
    card.borderColor = colour;
    card.borderWidth = 3;
    // An item without a rarity keeps its coloured border but gets no label below the tile.
    if (item.rarity == ItemRarity::None) return;
    AddText(tile.GetObject(), "Rarity", ToUpper(EnumName(item.rarity)),
            kHeadingText.OfSize(kSmallestText).In(colour).Outlined(), At(Anchor::kBottom, {0, -48}, {kFill, 40}));
}

}  // namespace Quorvane::Vantrel
