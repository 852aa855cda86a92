/*
 * Declares a list row that Build() creates, SetInformation() fills, and a signal connects to
 * whoever handles joining.
 */
#pragma once

#include "kit/style/style.h"
#include "relay/session_info.h"

namespace Quorvane::Vantrel {

// One row of the list of public games.
class SessionInfoListWidget final : public Component {
public:
    static void Build(Object& row);

    void SetInformation(const SessionInfo& info);

    // What OnJoinSession hands to its listeners.
    SessionInfo sessionInfo;
    Signal<const SessionInfo&> OnJoinSession;

private:
    // Set by Build(), so a widget added in another way cannot take SetInformation().
    Image* mapPicture = nullptr;
    Text* sessionId = nullptr;
    Text* playerCount = nullptr;
    Text* propertyText = nullptr;
    Object* joinButton = nullptr;
    Object* inProgressGo = nullptr;
};

}  // namespace Quorvane::Vantrel
