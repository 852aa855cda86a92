/*
 * Declares the panel that lists public sessions. Enabling it follows the lobby of a newly spawned
 * runner, and disabling it drops the connection to that lobby.
 */
#pragma once

#include "engine/scene/singleton.h"
#include "kit/style/style.h"
#include "relay/session_info.h"
#include "session/network_events_handler.h"

namespace Quorvane::Vantrel {

// Lists the lobby's sessions, and creates or joins one.
class PublicGamePanel final : public Singleton<PublicGamePanel> {
public:
    void RefreshList();
    void CreateSession();

    Object* sessionInfoContainer = nullptr;
    Utilities::UI::UIButton* createSessionButton = nullptr;
    Text* errorText = nullptr;
    Object* emptyNote = nullptr;  // holds the status line and the advice
    Text* adviceText = nullptr;

private:
    void OnWake() override { BecomeInstance(); }
    void OnEnable() override;
    void OnDisable() override { Unsubscribe(); }
    void OnFrame() override;

    // The argument is only the text to log when there is no live runner; the lobby is followed in
    // either case.
    void FollowLobby(const char* missingRunnerTrace);
    void Unsubscribe();
    void ShowList(const std::vector<SessionInfo>& list);
    void AddedSessionInfoListUIItem_OnJoinSession(const SessionInfo& info);
    Routine RefrenshListAfterTime();

    // The source followed last, kept so that Unsubscribe() can disconnect from it. Empty until the
    // first FollowLobby().
    Handle<NetworkEventsHandler> lobby;
};

}  // namespace Quorvane::Vantrel
