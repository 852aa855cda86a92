/*
 * Builds and fills one row of the public game list. Build() lays out the row once with blank texts
 * and hands the widget pointers to the parts that change; SetInformation() then writes a session
 * into them and can do so again when the row is reused. A tap on the join button sends out the
 * session stored last.
 */
#include "menu/lobby/session_info_list_widget.h"

#include "menu/home/game_mode_button.h"
#include "menu/lobby/listed_modes.h"

namespace Quorvane::Vantrel {

using namespace Utilities::UI;

void SessionInfoListWidget::Build(Object& row) {
    constexpr float kActionWidth = 260;
    // The height is one touch target plus the row's inset above and below it.
    BoxOf(row).Place(Sized(kFill, kTouchSize + 2 * Space::kS));
    DressAsCard(row);
    row.Add<LineLayout>(LineLayout::kRow, Space::kM, Insets::All(Space::kS));
    auto& widget = row.Add<SessionInfoListWidget>();
    widget.mapPicture = &AddPicture(row, "Map", "", Sized(170, kFill));
    widget.mapPicture->fit = Image::Fit::Cover;
    widget.mapPicture->cornerRadius = Space::kS;

    Object& names = AddColumn(row, "Names", Fill(), 0, Anchor::kLeft);
    widget.propertyText = &AddText(names, "Mode", "", kHeadingText.Left());
    widget.sessionId = &AddText(names, "Name", "", kCaptionText.Left());
    AddPicture(row, "Icon", IconPath("team"), Sized(48, 48), Palette::kMuted);
    widget.playerCount = &AddText(row, "Players", "", kHeadingText.Left(), Sized(120, kFill));

    UIButton& join = AddButton(row, "Join", "JOIN", ButtonKind::Primary, Sized(kActionWidth, kTouchSize));
    // The session is read at the moment of the tap, so a reused row offers the one it shows now,
    // not the one it was first filled with.
    join.button->onClick.Connect([&widget] { widget.OnJoinSession.Emit(widget.sessionInfo); });
    widget.joinButton = &join.GetObject();
    widget.inProgressGo = &AddText(row, "InProgress", "IN PROGRESS", kHeadingText.OfSize(34).In(Palette::kMuted),
                                   Sized(kActionWidth, kFill))
                               .GetObject();
}

void SessionInfoListWidget::SetInformation(const SessionInfo& info) {
    // A copy is kept because the join button needs the session long after this call.
    sessionInfo = info;
    // A mode is recognised by the presence of its key among the properties, whatever the value.
    // Should several match, the first in kListedModes counts.
    const auto isOfMode = [&info](const ListedMode& listed) { return info.properties.contains(listed.key); };
    const ListedMode* listed = std::ranges::find_if(kListedModes, isOfMode);
    // The white box has no key of its own, but its name.
    const auto mode = listed != std::end(kListedModes) ? listed->mode : NamedMode(info.properties);
    propertyText->text = mode ? ModeTitle(*mode) : "??";
    mapPicture->picture = PictureOf(mode.value_or(GameName::Test_Whitebox));
    sessionId->text = info.name;
    playerCount->text = fmt::format("{}/{}", info.playerCount, info.maxPlayers);
    // Exactly one of the two is shown. Both are kActionWidth wide, so the rest of the row does not
    // shift.
    joinButton->SetActive(info.CanBeJoined());
    inProgressGo->SetActive(!info.CanBeJoined());
}

}  // namespace Quorvane::Vantrel
