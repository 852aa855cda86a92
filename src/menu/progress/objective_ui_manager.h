#pragma once

#include <map>

#include "menu/page.h"
#include "menu/progress/objective_row.h"
#include "profile/objectives/objective_manager.h"

namespace Quorvane::Vantrel {

// The daily and the all-time objectives, on two tabs.
class ObjectiveUIManager final : public ObjectiveScreen {
public:
    static ObjectiveUIManager& Build(const Page& page);

    static std::string GetObjectiveDisplayText(const Objective& objective) {
        return objective.ObjectiveData->Description;
    }
    static std::string GetObjectiveRewardString(const Objective& objective);
    static void RefreshUI() { ObjectiveManager::Instance()->RefreshUI(); }

    // Works while it is hidden, too.
    void LoadUI() override;
    void OpenDailyObjectivesPanel();
    void OpenAllTimeObjectivesPanel() { Open(allTime); }
    void UpdateObjectiveUI(const Objective& objective);
    void UpdateResetTimerText() const;

    // After every load: whether a reward waits to be claimed.
    Signal<bool> onClaimable;

private:
    struct List {
        // Whether any of them can be claimed.
        bool Load(const std::vector<Objective>& objectives);

        Utilities::UI::UIButton* tab = nullptr;
        Object* tabBadge = nullptr;
        Object* panel = nullptr;
        Object* container = nullptr;
        Object* emptyNote = nullptr;
        std::map<std::string, Handle<ObjectiveRow>> rows;  // by objective ID
    };

    static List AddList(const Page& page, Object& sheet, const std::string& name, std::string caption,
                        std::string whyEmpty);

    void OnEnable() override { OpenDailyObjectivesPanel(); }
    void OnStart() override { LoadUI(); }
    void OnFrame() override { UpdateResetTimerText(); }

    void Open(const List& opened) const;

    List daily, allTime;
    Text* resetTimerText = nullptr;
};

// A gold mark on a button's corner, for something that waits behind it. It starts hidden.
Object& AddAttentionBadge(Object& button);

}  // namespace Quorvane::Vantrel
