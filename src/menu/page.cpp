/*
 * Builds the frame that the menu's pages share, and the overlay for waiting. Both are made hidden
 * and are shown or hidden through their root object alone. Each page root carries a cover that
 * keeps the shared OpenPages count, so listeners learn of a page without knowing which one it is.
 */
#include "menu/page.h"

#include "profile/profile_hooks.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Utilities::UI;

constexpr int kPageOrder = SortOrder::kHud + 10;

// Ties the count to the page's visibility, so the back button, a logout or a direct SetActive all
// keep it right. With two pages open, closing one takes the count from 2 to 1 and still emits
// true; closing the other emits false.
class PageCover final : public Component {
    void OnEnable() override { Count(1); }
    void OnDisable() override { Count(-1); }

    static void Count(int change) {
        auto& pages = Service<OpenPages>();
        pages.count += change;
        pages.onCovered.Emit(pages.count > 0);
    }
};

}  // namespace

Page AddPage(Object& parent, std::string name, std::string title) {
    Object& root = parent.AddChild(std::move(name));
    // Hidden before the cover is added, so that building a page does not count as showing it.
    root.SetActive(false);
    root.Add<PageCover>();
    Service<ProfileHooks>().onHideMenu.Connect(&root, [&root] { root.SetActive(false); });

    Object& screen = AddScreen(root, "Page", kPageOrder);
    AddScrim(screen, "Scrim");
    Object& frame = AddColumn(screen, "Frame", Fill(Insets::All(kScreenMargin)));
    Object& bar = AddRow(frame, "Bar", Sized(kFill, kTouchSize));
    bar.Add<Entrance>(1.f, Vec2(-Space::kXL, 0));
    UIButton& back = AddIconButton(bar, "Back", "back", ButtonKind::Secondary);
    back.button->onClick.Connect([&root] { root.SetActive(false); });
    Text& heading = AddText(bar, "Title", std::move(title), kTitleText.Left(), Sized(kFit, kFill));
    AddSpring(bar);
    Object& content = AddBox(frame, "Sheet");
    content.Add<Entrance>(1.f, Vec2(0, -Space::kXL));
    return {root, bar, content, heading, back};
}

Object& AddLoadingOverlay(Object& parent, std::string name, std::string caption) {
    Object& root = parent.AddChild(std::move(name));
    root.SetActive(false);
    Object& scrim = AddScrim(AddScreen(root, "Overlay", SortOrder::kLoading), "Scrim");
    Object& column = AddColumn(scrim, "Wait", Sized(900, kFit));
    AddSpinner(column, "Spinner", Sized(140, 140));
    AddText(column, "Caption", std::move(caption), kHeadingText);
    return root;
}

}  // namespace Quorvane::Vantrel
