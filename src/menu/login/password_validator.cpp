/*
 * Checks the characters of a password and the rough shape of an email address before either is
 * sent for a registration.
 */
#include "menu/login/password_validator.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"

namespace Quorvane::Vantrel {

bool PasswordValidator::ValidatePassword(std::string_view password) const {
    // Printable ASCII passes, except the space and the double quote: "ab1!" is valid, "a b" is
    // not. An empty password passes too, so the length needs its own check.
    if (std::ranges::all_of(password, [](char c) { return c > ' ' && c <= '~' && c != '"'; })) {
        LogInfo("Password is valid.");
        return true;
    }
    LogError(
        "Password contains invalid characters (e.g., emojis). Please use only letters, numbers, and allowed symbols.");
    return false;
}

bool PasswordValidator::IsEmailValid(std::string_view email) const {
    const std::vector<std::string_view> parts = Split(email, '@');
    if (parts.size() != 2 || parts[0].empty() || email.find_first_of(" \t\n\v\f\r") != email.npos) return false;
    const std::string_view domain = parts[1];
    // The dot may be neither first nor last in the domain: "a.b" passes, ".com" and "com." do not.
    // The size test also keeps the subtraction from wrapping around.
    return domain.size() >= 3 && Contains(domain.substr(1, domain.size() - 2), ".");
}

}  // namespace Quorvane::Vantrel
