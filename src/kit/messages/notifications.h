#pragma once

#include "engine/scene/singleton.h"
#include "engine/ui/text.h"

namespace Quorvane::Utilities::UI {

enum class NotifColor { red, yellow, green, white, black };

// One toast. It hides itself a while after it is shown.
class NotifRow final : public Component {
public:
    explicit NotifRow(Text& notifText) : notifText(&notifText) {}

    Text* const notifText;

private:
    void OnEnable() override;
};

// Shows short toasts, reusing the rows that have hidden themselves.
class NotificationManager final : public Singleton<NotificationManager> {
public:
    NotificationManager(Template rowTemplate, Object& notifContainer)
        : rowTemplate(std::move(rowTemplate)), notifContainer(notifContainer) {}

    void ShowNotification(std::string msg, NotifColor notifColor);
    void ShowNotification(std::string msg, Color color);
    // Goes to the top, in the colour that its row last had.
    void ShowNotification(std::string msg);

private:
    void OnWake() override { BecomeInstance(); }
    NotifRow& ShowRow(std::string msg);

    Template rowTemplate;
    Object& notifContainer;
};

// Announces with a toast whenever the `UIText` on its object is copied.
class TextCopyNotification final : public Component {
    void OnEnable() override;
};

// A column of toasts at the top of the screen, on a canvas of its own.
NotificationManager& AddToasts(Object& parent);

}  // namespace Quorvane::Utilities::UI
