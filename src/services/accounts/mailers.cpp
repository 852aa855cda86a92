#include "services/accounts/mailers.h"

#include <curl/curl.h>
#include <fmt/chrono.h>

#include <memory>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "services/secrets.h"

namespace Quorvane::Vantrel {
namespace {

constexpr long kSmtpSeconds = 10;

std::string Compose(const Mail& mail, const std::string& sender) {
    std::string message = fmt::format(
        "Date: {:%a, %d %b %Y %H:%M:%S} +0000\r\nFrom: Vantrel <{}>\r\nTo: <{}>\r\nSubject: {}\r\n"
        "Message-ID: <{}.{}>\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n",
        fmt::gmtime(mail.written.UnixSeconds()), sender, mail.to, mail.subject, RandomToken(8), sender);
    for (const std::string_view line : Split(mail.text, '\n')) message += fmt::format("{}\r\n", line);
    return message;
}

std::size_t ReadMessage(char* buffer, std::size_t, std::size_t room, void* source) {
    auto& unsent = *static_cast<std::string_view*>(source);
    const std::size_t count = unsent.copy(buffer, room);
    unsent.remove_prefix(count);
    return count;
}

CURLcode SendBySmtp(const std::string& url, const std::string& sender, const Mail& mail) {
    const std::string message = Compose(mail, sender);
    std::string_view unsent = message;
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(
        curl_slist_append(nullptr, mail.to.c_str()), curl_slist_free_all);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(curl.get(), option, value); };

    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    set(CURLOPT_USE_SSL, long{Contains(url, "@") ? CURLUSESSL_ALL : CURLUSESSL_TRY});
    set(CURLOPT_MAIL_FROM, sender.c_str());
    set(CURLOPT_MAIL_RCPT, recipients.get());
    set(CURLOPT_UPLOAD, 1L);
    set(CURLOPT_READFUNCTION, ReadMessage);
    set(CURLOPT_READDATA, &unsent);
    set(CURLOPT_TIMEOUT, kSmtpSeconds);
    set(CURLOPT_NOSIGNAL, 1L);
    return curl_easy_perform(curl.get());
}

}  // namespace

Mailer SmtpMailer(std::string url, std::string sender) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return [url = std::move(url), sender = std::move(sender)](const Mail& mail) {
        const CURLcode result = SendBySmtp(url, sender, mail);
        if (result != CURLE_OK) LogError("A mail was not sent: {}", curl_easy_strerror(result));
        return result == CURLE_OK;
    };
}

Mailer FolderMailer(std::filesystem::path folder, std::string sender) {
    return [folder = std::move(folder), sender = std::move(sender)](const Mail& mail) {
        std::error_code reportedBelow;
        std::filesystem::create_directories(folder, reportedBelow);
        const auto file = folder / fmt::format("{}-{}.eml", mail.written.UnixSeconds(), RandomToken(4));
        const bool written = ReplaceFile(file, Compose(mail, sender));
        LogInfo("A mail {} to {}", written ? "was written" : "could not be written", file.string());
        return written;
    };
}

}  // namespace Quorvane::Vantrel
