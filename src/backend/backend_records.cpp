#include "backend/backend_records.h"

namespace Quorvane::Vantrel {

std::string BackendError::Report() const {
    std::string report = errorMessage;
    for (const auto& [member, message] : errorDetails) report += "\n" + member + ": " + message;
    return report;
}

}  // namespace Quorvane::Vantrel
