#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace Quorvane::Vantrel {

class PasswordValidator final : public Component {
public:
    // ASCII letters, digits and symbols, but no space and no double quote.
    bool ValidatePassword(std::string_view password) const;
    // One "@" with a "." inside what follows it, and no white space.
    bool IsEmailValid(std::string_view email) const;
};

}  // namespace Quorvane::Vantrel
