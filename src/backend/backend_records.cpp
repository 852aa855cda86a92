/*
 * Joins an error's parts into lines of text: a detail of "Email" and "taken" adds "Email: taken"
 * below the message.
 */
#include "backend/backend_records.h"

namespace Quorvane::Vantrel {

std::string BackendError::Shown() const {
    std::string shown = errorMessage;
    for (const auto& [member, message] : errorDetails) shown += "\n" + member + ": " + message;
    return shown;
}

std::string BackendError::Report() const {
    return connectionFault.empty() ? Shown() : Shown() + "\nConnection: " + connectionFault;
}

}  // namespace Quorvane::Vantrel
