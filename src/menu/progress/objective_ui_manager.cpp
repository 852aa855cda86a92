/*
 * Mirrors the objectives of ObjectiveManager in two lists of rows, of which one panel is open at a
 * time. A load rebuilds both lists and reports whether a reward waits, while an update rewrites
 * just the rows of one objective. Each frame also moves the countdown on, and once it has run out
 * the manager is asked to renew the daily objectives.
 */
#include "menu/progress/objective_ui_manager.h"

#include "kit/messages/message_lines.h"
#include "menu/progress/countdown.h"

namespace Quorvane::Vantrel {
namespace {

using namespace Utilities::UI;

// Completed and not yet claimed: the one state in which the claim button and the tab's badge are
// shown.
bool CanClaim(const Objective& objective) {
    return Objective::CheckIfCompleted(objective.Id()) && !Objective::CheckIfClaimed(objective.Id());
}

// Brings a row up to date from the objective's stored progress, for a fresh row and an existing
// one alike. Progress 2 of 5 reads "2/5"; once the objective is both completed and claimed, the
// word replaces the count, which also fills the bar.
void Describe(ObjectiveRow& row, const Objective& objective) {
    const std::string& id = objective.Id();
    const bool claimed = Objective::CheckIfCompleted(id) && Objective::CheckIfClaimed(id);
    const std::string count = fmt::format("{}/{}", Objective::ProgressOf(id), objective.ObjectiveData->TargetProgress);
    row.SetData(objective.ObjectiveData->Description, ObjectiveUIManager::GetObjectiveRewardString(objective),
                claimed ? ObjectiveRow::kClaimed : count, CanClaim(objective), id);
}

Text& AddResetTimer(Object& panel) {
    Object& line = AddRow(panel, "Title", Sized(kFill, 56), Space::kS);
    // AddList has already put the rows and the note into the panel, so the line is moved to the
    // front to stand above them.
    line.SetSiblingIndex(0);
    AddPicture(line, "Clock", IconPath("clock"), Sized(40, 40), Palette::kMuted);
    AddText(line, "Caption", "New objectives in", kBodyText.In(Palette::kMuted), Sized(kFit, kFill));
    return AddText(line, "ResetTimer", "", kHeadingText.Left(), Sized(290, kFill));
}

}  // namespace

// Expects a page that is still hidden, because OnEnable opens the daily list and needs the tabs
// and panels that are set here.
ObjectiveUIManager& ObjectiveUIManager::Build(const Page& page) {
    ObjectiveUIManager& screen = page.root.Add<ObjectiveUIManager>();
    Object& sheet = AddBox(page.content, "Lists", Sized(1500, kFill));
    screen.daily = AddList(page, sheet, "Daily", "DAILY", "All done for today. Come back tomorrow!");
    screen.allTime = AddList(page, sheet, "AllTime", "ALL TIME", "You have done it all. Well played!");
    screen.daily.tab->button->onClick.Connect(&screen, &ObjectiveUIManager::OpenDailyObjectivesPanel);
    screen.allTime.tab->button->onClick.Connect(&screen, &ObjectiveUIManager::OpenAllTimeObjectivesPanel);
    screen.resetTimerText = &AddResetTimer(*screen.daily.panel);
    return screen;
}

auto ObjectiveUIManager::AddList(const Page& page, Object& sheet, const std::string& name, std::string caption,
                                 std::string whyEmpty) -> List {
    UIButton& tab =
        AddButton(page.bar, name + "Tab", std::move(caption), ButtonKind::Secondary, Sized(300, kTouchSize));
    Object& panel = AddPanel(sheet, name, Sized(kFill, kFit));
    panel.Add<LineLayout>(LineLayout::kColumn, Space::kM, Insets::All(Space::kL));
    panel.Add<Entrance>(0.98f);
    Object& container = AddColumn(panel, "Rows", Sized(kFill, kFit), Space::kS);
    Text& note = AddText(panel, "Empty", std::move(whyEmpty), kHeadingText, Sized(kFill, 200));
    // The values follow the order of the fields in List, so a field added or moved there must be
    // matched here. The map of rows starts empty until the first load.
    return {&tab, &AddAttentionBadge(tab.GetObject()), &panel, &container, &note.GetObject(), {}};
}

// Amounts of zero or less and empty item IDs are left out. A reward of 50 XP, no credits and no
// items gives "+50 XP ", and a reward with nothing in it gives an empty text.
std::string ObjectiveUIManager::GetObjectiveRewardString(const Objective& objective) {
    const RewardSO& reward = objective.ObjectiveData->rewardSO;
    std::string text;
    if (reward.XPReward > 0) text += fmt::format("+{} XP ", reward.XPReward);
    if (reward.CreditsReward > 0) text += fmt::format("+{} Credits ", reward.CreditsReward);
    for (const std::string& id : reward.rewardItemID) {
        if (!id.empty()) text += fmt::format("+{} Reward", id);
    }
    return text;
}

void ObjectiveUIManager::LoadUI() {
    // Both results are stored before they are joined. Calling the loads inside the `||` would skip
    // the all-time list whenever a daily reward waits.
    const bool dailyWaits = daily.Load(ObjectiveManager::Instance()->DailyObjectives);
    const bool allTimeWaits = allTime.Load(ObjectiveManager::Instance()->AllTimeObjectives);
    onClaimable.Emit(dailyWaits || allTimeWaits);
}

bool ObjectiveUIManager::List::Load(const std::vector<Objective>& objectives) {
    // The handles go first, so that the map never refers to rows of the previous load.
    rows.clear();
    container->DestroyChildren();
    for (const Objective& objective : objectives) {
        Handle<ObjectiveRow>& row = rows[objective.Id()];
        // An ID that occurs twice in the list shares one row, which then shows the later
        // objective.
        if (!row) row = ObjectiveRow::Build(*container, objective.Id());
        Describe(*row, objective);
    }
    emptyNote->SetActive(objectives.empty());
    // The badge tells of rewards on its own tab; the returned value lets LoadUI combine both tabs
    // into one signal.
    tabBadge->SetActive(std::ranges::any_of(objectives, CanClaim));
    return tabBadge->IsActive();
}

void ObjectiveUIManager::OpenDailyObjectivesPanel() {
    Open(daily);
    WarningText::instance()->DisableText();
}

// `opened` must be one of the two members, since it is recognised by its address. A copy of a list
// would match neither and close both panels.
void ObjectiveUIManager::Open(const List& opened) const {
    for (const List* list : {&daily, &allTime}) {
        list->panel->SetActive(list == &opened);
        Restyle(*list->tab, list == &opened ? ButtonKind::Primary : ButtonKind::Secondary);
    }
}

// Both lists are searched, as the caller does not say where the objective belongs. An objective
// without a row, such as one from before the last load, is passed over. The badges and
// `onClaimable` are left as they are; they change with the next LoadUI.
void ObjectiveUIManager::UpdateObjectiveUI(const Objective& objective) {
    for (const List* list : {&daily, &allTime}) {
        if (const auto row = list->rows.find(objective.Id()); row != list->rows.end())
            Describe(*row->second, objective);
    }
}

void ObjectiveUIManager::UpdateResetTimerText() const {
    ObjectiveManager& manager = *ObjectiveManager::Instance();
    const std::chrono::duration<double> elapsed(Time().now.SecondsSince(manager.lastDailyRefresh));
    const auto remaining = ObjectiveManager::dailyRefreshInterval - elapsed;
    // At zero or below, the text keeps its last value and the manager is asked in every frame
    // until it sets a newer `lastDailyRefresh`. With 3723 seconds left, the text is " 01h 02m
    // 03s".
    if (remaining.count() <= 0) return manager.RefreshDailyObjectivesIfNeeded();
    resetTimerText->text = FormatTime(remaining);
}

// Hands back the bare object, so that the owner can switch the mark with SetActive or connect that
// to a signal.
Object& AddAttentionBadge(Object& button) {
    Object& badge = AddBox(button, "Badge", At(Anchor::kTopRight, {8, 8}, {44, 44}).Floating());
    badge.Add<Image>(Palette::kGold, Image::kRound).borderColor = Palette::kInk;
    AddText(badge, "Mark", "!", kHeadingText.OfSize(34).Bold().In(Palette::kInk), Fill());
    badge.Add<Pulse>(0.1f);
    badge.SetActive(false);
    return badge;
}

}  // namespace Quorvane::Vantrel
