#include "match/character/buffs/buff_icons.h"

#include "base/enum_names.h"
#include "kit/style/style.h"
#include "match/character/buffs/buff_debuff_manager.h"
#include "match/character/player_world_canvas.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Utilities::UI;

constexpr float kIconSize = 52;

Color BackingOf(BuffDebuffType type) {
    return (type == BuffDebuffType::Buff ? Palette::kGood : Palette::kAlert).WithAlpha(0.85f);
}

}  // namespace

BuffIcons& BuffIcons::Build(PlayerWorldCanvas& canvas, BuffDebuffManager& manager) {
    Object& plate = *canvas.GetObject().Find("Plate");
    Object& row = AddRow(plate, "Buffs", Sized(kFit, kIconSize + 8), Space::kS);
    auto& icons = row.Add<BuffIcons>();
    icons.manager = &manager;
    for (const BuffDebuff& buff : BuffCatalog::Get().buffs) {
        Object& slot = AddBox(row, std::string(EnumName(buff.effectType)), Sized(kIconSize + 8, kIconSize + 8));
        DressAsPanel(slot, (kIconSize + 8) / 2).color = BackingOf(buff.type);
        AddPicture(slot, "Icon", buff.icon, At(Anchor::kCenter, {0, 0}, {kIconSize, kIconSize}), Palette::kInk);
        slot.SetActive(false);
        icons.slots.emplace_back(&slot, static_cast<int>(buff.effectType));
    }
    return icons;
}

void BuffIcons::OnWake() {
    manager->onChanged.Connect(this, &BuffIcons::Show);
    Show();
}

void BuffIcons::Show() {
    for (auto& [slot, type] : slots) {
        const bool shown = manager->IsBuffDebuffActive(static_cast<BuffDebuffEffectType>(type));
        if (shown && !slot->IsActive()) Bump(*slot, 0.4f);
        slot->SetActive(shown);
    }
}

}  // namespace Quorvane::Vantrel
