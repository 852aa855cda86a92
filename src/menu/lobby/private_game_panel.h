#pragma once

#include "kit/style/style.h"

namespace Quorvane::Vantrel {

// Creates or joins a hidden session under a code that friends share.
class PrivateGamePanel final : public Component {
public:
    void CreateServer();
    void JoinServer();

    Utilities::UI::UIInputField* nameInputField = nullptr;
    Text* errorText = nullptr;

private:
    void OnEnable() override;

    const std::string& Code() const { return nameInputField->inputField->GetText(); }
    bool CheckCode() const;
    void ShowResult(const std::string& result) const;
};

}  // namespace Quorvane::Vantrel
