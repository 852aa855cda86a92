#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "services/router.h"

namespace Quorvane::Vantrel {

// A kind of failure of the account API, as clients know it.
struct Fault {
    int status;
    int code;
    std::string_view name;
    std::string_view message;
};

namespace Faults {
inline constexpr Fault kInvalidParams{400, 1000, "InvalidParams", "Invalid input parameters"};
inline constexpr Fault kAccountNotFound{400, 1001, "AccountNotFound", "User not found"};
inline constexpr Fault kInvalidTitleId{400, 1004, "InvalidTitleId", "Invalid title id"};
inline constexpr Fault kInvalidEmailAddress{400, 1005, "InvalidEmailAddress", "Invalid email address"};
inline constexpr Fault kEmailTaken{400, 1006, "EmailAddressNotAvailable", "Email address not available"};
inline constexpr Fault kUsernameTaken{400, 1009, "UsernameNotAvailable", "Username not available"};
inline constexpr Fault kNameTaken{400, 1058, "NameNotAvailable", "Name not available"};
inline constexpr Fault kNoTicket{401, 1074, "NotAuthenticated", "This API method does not allow anonymous callers"};
inline constexpr Fault kWalletNotProven{403, 1074, "NotAuthenticated", "Log in to the wallet first"};
inline constexpr Fault kBadTicket{401, 1100, "InvalidSessionTicket", "The session ticket is invalid or has expired"};
inline constexpr Fault kUnavailable{500, 1123, "ServiceUnavailable", "The service is unavailable"};
inline constexpr Fault kMailNotSent{503, 1123, "ServiceUnavailable", "The email could not be sent"};
inline constexpr Fault kWrongPassword{400, 1142, "InvalidEmailOrPassword", "Invalid email address or password"};
inline constexpr Fault kNotJson{400, 1144, "InvalidContentType", "The request must be a JSON object"};
inline constexpr Fault kKeyTooLong{400, 1145, "KeyLengthExceeded", "A key is too long"};
inline constexpr Fault kValueTooLong{400, 1146, "DataLengthExceeded", "A value is too long"};
inline constexpr Fault kTooManyKeys{400, 1147, "TooManyKeys", "Too many keys"};
inline constexpr Fault kTooOften{429, 1199, "APIClientRequestRateLimitExceeded",
                                 "Too many attempts. Try again shortly"};
inline constexpr Fault kDuplicateStatistic{400, 1253, "DuplicateStatisticName", "A statistic is named twice"};
}  // namespace Faults

// Thrown by a call to refuse it.
struct ApiError {
    // What is wrong with one member of the request.
    struct Detail {
        std::string member;
        std::string message;
    };

    static ApiError Invalid(std::string_view member, std::string message);
    // For a request that reached no call.
    static ApiError ForStatus(int status);

    WebResponse ToResponse() const;
    // The first detail's message, or else the fault's.
    std::string Message() const;

    Fault fault;
    std::vector<Detail> details;
    int retryAfterSeconds = 0;
};

// Reads several members and refuses the request once, naming each member that was invalid.
class InvalidMembers {
public:
    // Runs `read`, keeping what it throws for invalid input; any other failure goes on at once.
    void Read(const std::function<void()>& read);
    // What `read` returns, or an empty value when it found its member invalid.
    template <class Reader>
    std::invoke_result_t<Reader> Take(const Reader& read) {
        std::invoke_result_t<Reader> value{};
        Read([&] { value = read(); });
        return value;
    }
    void ThrowIfAny() const;

private:
    std::optional<ApiError> error;
};

}  // namespace Quorvane::Vantrel
