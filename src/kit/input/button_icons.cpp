/*
 * Finds the picture file for a control, to be shown in a prompt. `GetSprite` cuts the control's
 * name out of a binding path, looks it up in the table for the kind of device, and joins the
 * result to the folder of the scheme's picture set.
 */
#include "kit/input/button_icons.h"

#include "engine/content/data_field.h"

namespace Quorvane::Utilities::Inputs {
namespace {

// From a control's name to its picture's.
struct PictureNames {
    using Table = std::map<std::string, std::string, std::less<>>;

    // A device's table maps each control name in the JSON to a picture name without folder or
    // extension.
    static PictureNames Load(Content& content, const std::string& path) {
        const DataField data = DataField::Load(content, path);
        const auto read = [&](const char* device) {
            Table table;
            for (const auto& [control, picture] : data[device].Members()) table[control] = picture.As<std::string>();
            return table;
        };
        return {read("keyboardMouse"), read("gamepad")};
    }

    Table keyboardMouse, gamepad;
};

// The wheel's two directions are the only controls whose names have two segments.
std::string_view ControlName(std::string_view path) {
    // "<Mouse>/scroll/up" gives "scroll/up" and "<Keyboard>/space" gives "space". Without a slash,
    // `npos` plus 1 wraps to 0 and the whole path is kept.
    const auto wheel = path.rfind("scroll/");
    return path.substr(wheel != path.npos ? wheel : path.rfind('/') + 1);
}

}  // namespace

std::string ButtonIcons::GetSprite(std::string_view path, ControlScheme controlScheme) const {
    if (controlScheme == ControlScheme::Mobile) return {};
    const auto& names = LoadAsset<PictureNames>("data/control_pictures.json");
    const bool keyboard = controlScheme == ControlScheme::Keyboard;
    // Both gamepad schemes share one table and differ only in their folder.
    const auto& table = keyboard ? names.keyboardMouse : names.gamepad;
    const auto picture = table.find(ControlName(path));
    if (picture == table.end()) return {};
    return fmt::format("{}/{}.svg",
                       keyboard                                  ? keyboardMouse
                       : controlScheme == ControlScheme::Gamepad ? xbox
                                                                 : ps4,
                       picture->second);
}

}  // namespace Quorvane::Utilities::Inputs
