#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "base/date_time.h"

namespace Quorvane::Vantrel {

struct Mail {
    std::string to;
    std::string subject;
    std::string text;
    DateTime written;
};

// Delivers a mail, on any thread. When it cannot, it logs why and gives false.
using Mailer = std::function<bool(const Mail&)>;

// `url` is "smtp://[user:password@]host[:port]" or "smtps://...". A password is only ever sent encrypted.
Mailer SmtpMailer(std::string url, std::string sender);

// Leaves each mail in `folder` as a file of its own.
Mailer FolderMailer(std::filesystem::path folder, std::string sender);

}  // namespace Quorvane::Vantrel
