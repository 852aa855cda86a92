/*
 * Builds the backdrop, dialog frame and form rows that the sample's screens share. Each helper
 * adds its objects to the parent it is given and hands back what the caller still has to fill or
 * wire; AddFormField builds on AddFormRow.
 */
#include "wallet_sample/ui/sample_style.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI {
namespace {

void AddGlow(Object& parent, Vec2 corner, Color color) {
    Placement placement = At(corner, {0, 0}, {1100, 1100});
    // Pivoting on the centre puts the middle of the circle at `corner`, so part of the glow lies
    // beyond the edge.
    placement.pivot = Anchor::kCenter;
    AddBox(parent, "Glow", placement).Add<Image>(color, Image::kRound).blur = 420;
}

}  // namespace

void AddBackdrop(Object& canvas) {
    Object& backdrop = AddBox(canvas, "Backdrop");
    backdrop.Add<Image>(Color::Hex(0x272055)).bottomTint = Color::Hex(0x6A90A0);
    AddGlow(backdrop, {0.1f, 0.95f}, Palette::kDeepViolet.WithAlpha(0.35f));
    AddGlow(backdrop, {0.95f, 0}, Color::Hex(0x2BC4C9, 0.18f));
}

// The close button comes back without a handler, which the caller has to connect.
PopupParts AddPopup(Object& root, std::string title, float width) {
    Object& body = AddDialog(root, "Dialog", width).body;
    Object& heading = AddRow(body, "Heading", Sized(kFill, kTouchSize));
    Text& titleText = AddText(heading, "Title", std::move(title), kTitleText.Left());
    return {body, titleText, *AddIconButton(heading, "Close", "close", ButtonKind::Secondary).button};
}

Object& AddFormRow(Object& body, std::string label) {
    // The row's name is made before the next statement moves the label away.
    Object& row = AddRow(body, label + " row", Sized(kFill, kFit), Space::kM, Anchor::kLeft);
    AddText(row, "Label", std::move(label), kBodyText.Left().In(Palette::kMuted), Sized(200, kFit));
    return row;
}

TextField& AddFormField(Object& body, const std::string& label, std::string placeholder) {
    return *AddInputField(AddFormRow(body, label), label, std::move(placeholder)).inputField;
}

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI
