/*
 * Shows toasts in rows that are built from one template and used again. A message goes into a
 * hidden row, or into a new one if none is hidden; activating the row starts the timer that hides
 * it, which frees it for a later message. Copying a text takes the same path, through whichever
 * manager is the instance at that moment.
 */
#include "kit/messages/notifications.h"

#include "kit/style/style.h"

namespace Quorvane::Utilities::UI {
namespace {

constexpr float kToastSeconds = 3;
// Indexed by the value of `NotifColor`, so the two lists must keep the same order: `green` is 2,
// the third colour here.
constexpr Color kToastColors[] = {Color::Bytes(255, 100, 100), Color::Bytes(255, 210, 100), Color::Bytes(150, 255, 100),
                                  kWhite, kBlack};

void BuildToast(Object& toast) {
    toast.Add<Box>(Sized(kFit, 80));
    DressAsPanel(toast, Image::kRound).blocksPointer = false;
    toast.Add<LineLayout>(LineLayout::kRow, 0, Insets::Sides(Space::kL, 0));
    toast.Add<Entrance>();
    toast.Add<NotifRow>(AddText(toast, "Message", "", kBodyText, Sized(kFit, kFill)));
}

}  // namespace

void NotifRow::OnEnable() {
    After(kToastSeconds, [this] { GetObject().SetActive(false); });
}

void NotificationManager::ShowNotification(std::string msg, NotifColor notifColor) {
    const auto index = static_cast<std::size_t>(notifColor);
    // A value with no colour in the table shows no toast at all.
    if (index < std::size(kToastColors)) ShowNotification(std::move(msg), kToastColors[index]);
}

void NotificationManager::ShowNotification(std::string msg, Color color) {
    ShowRow(std::move(msg)).notifText->color = color;
}

void NotificationManager::ShowNotification(std::string msg) {
    ShowRow(std::move(msg)).GetObject().SetSiblingIndex(0);
}

NotifRow& NotificationManager::ShowRow(std::string msg) {
    const auto rows = notifContainer.GetAllInChildren<NotifRow>(true);
    const auto hidden = std::ranges::find_if(rows, [](const NotifRow* row) { return !row->GetObject().IsActive(); });
    // A new row goes under the container, where later calls find it. Nothing caps the number: a
    // fourth message while three rows are showing makes a fourth row.
    NotifRow& row = hidden != rows.end() ? **hidden : *InstantiateHidden(rowTemplate, &notifContainer).Get<NotifRow>();
    row.notifText->text = std::move(msg);
    row.GetObject().SetActive(true);
    return row;
}

void TextCopyNotification::OnEnable() {
    UIText* text = GetObject().Get<UIText>();
    if (!text || !text->canCopyText) return;
    // This runs at each enabling. Without the clearing, a second enabling would add a second
    // handler, and one copy would show two toasts. It also drops handlers that others have
    // connected.
    text->onCopied.Clear();
    text->onCopied.Connect([](UIText& copied) {
        if (auto* toasts = NotificationManager::instance())
            toasts->ShowNotification("text copied " + copied.text->text);
    });
}

NotificationManager& AddToasts(Object& parent) {
    Object& screen = AddScreen(parent, "Toasts", SortOrder::kMessages);
    Object& column = AddColumn(screen, "Rows", At(Anchor::kTop, {0, -150}, {kFill, kFit}), Space::kS);
    return screen.Add<NotificationManager>(Template{"Toast", BuildToast}, column);
}

}  // namespace Quorvane::Utilities::UI
