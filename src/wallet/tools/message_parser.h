#pragma once

#include "base/task.h"
#include "wallet/tools/serializer.h"

namespace Quorvane::Tools {

// The envelope that the wallet page sends.
template <class TPayloadData>
struct Payload {
    bool HasError() const { return !error.empty(); }

    static void Members(auto& self, auto&& member) {
        member("error", self.error);
        member("data", self.data);
    }

    std::string error;
    std::optional<TPayloadData> data;
};

// Reads the page's result message: "...result?action=...&payload=" and the Base64 of an envelope.
class MessageParser {
public:
    // The task is already done.
    template <class TPayloadData>
    static Task<TPayloadData> ParseMessage(std::string_view rawMessage) {
        const TaskSource<TPayloadData> source;
        try {
            source.SetResult(*Serializer::Deserialize<Payload<TPayloadData>>(SuccessfulEnvelope(rawMessage)).data);
        } catch (const std::runtime_error&) {
            source.SetFailure(std::current_exception());
        }
        return source.GetTask();
    }

private:
    // The JSON of an envelope that has data and no error. Throws for any other message.
    static std::string SuccessfulEnvelope(std::string_view rawMessage);
};

}  // namespace Quorvane::Tools
