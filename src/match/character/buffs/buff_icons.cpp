/*
 * Creates one hidden picture for each catalogue entry, then shows those whose effect type is
 * active whenever the manager reports a change. Build must set the manager before OnWake runs,
 * since that connects to its signal.
 */
#include "match/character/buffs/buff_icons.h"

#include "base/enum_names.h"
#include "kit/style/style.h"
#include "match/character/buffs/buff_debuff_manager.h"
#include "match/character/player_world_canvas.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Utilities::UI;

constexpr float kIconSize = 64;  // each icon is a badge of its own

}  // namespace

BuffIcons& BuffIcons::Build(PlayerWorldCanvas& canvas, BuffDebuffManager& manager) {
    Object& plate = *canvas.GetObject().Find("Plate");
    Object& row = AddRow(plate, "Buffs", Sized(kFit, kIconSize), Space::kXS);
    auto& icons = row.Add<BuffIcons>();
    icons.manager = &manager;
    for (const BuffDebuff& buff : BuffCatalog::Get().buffs) {
        Object& slot =
            AddPicture(row, std::string(EnumName(buff.effectType)), buff.icon, Sized(kIconSize, kIconSize)).GetObject();
        slot.SetActive(false);
        icons.slots.emplace_back(&slot, static_cast<int>(buff.effectType));
    }
    return icons;
}

void BuffIcons::OnWake() {
    manager->onChanged.Connect(this, &BuffIcons::Show);
    // Catches up with effects that began before the signal was connected.
    Show();
}

void BuffIcons::Show() {
    for (auto& [slot, type] : slots) {
        const bool shown = manager->IsBuffDebuffActive(static_cast<BuffDebuffEffectType>(type));
        // Tested before SetActive, so only an icon that was hidden bumps; those already on show
        // stay still when another effect changes.
        if (shown && !slot->IsActive()) Bump(*slot, 0.4f);
        slot->SetActive(shown);
    }
}

}  // namespace Quorvane::Vantrel
