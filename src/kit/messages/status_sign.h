#pragma once

#include "engine/ui/layout/box.h"
#include "engine/ui/text.h"

namespace Quorvane::Utilities::UI {

// A small sign that stays for as long as something is wrong, and a notice that stays until the player has read it and
// tapped OK. They stand over every screen, in the menu and in a match alike.
class StatusSign final : public Component {
public:
    StatusSign(Object& sign, Text& line, Object& notice, Text& noticeText)
        : sign(sign), line(line), notice(notice), noticeText(noticeText) {}

    void Show(std::string text);
    void Hide();
    bool IsShown() const;
    // Where it stands, by its own size: each screen has its own free corner.
    void Place(Vec2 anchor, Vec2 offset);

    void Tell(std::string text);
    void Dismiss();

private:
    Object& sign;
    Text& line;
    Object& notice;
    Text& noticeText;
};

// Kept across scenes when built into a lasting object. `name` names the sign; its notice is `name` + "Notice".
StatusSign& AddStatusSign(Object& parent, const std::string& name);

}  // namespace Quorvane::Utilities::UI
