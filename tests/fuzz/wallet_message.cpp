#include "support/wallet_page.h"
#include "wallet/atomic_hub/ferrowyn_asset_data.h"
#include "wallet/rest_client/response.h"
#include "wallet/tools/message_parser.h"
#include "wallet/wax/payload.h"

using namespace Quorvane;

namespace {

// Whatever is accepted must also survive being stored and read back.
template <class T>
void Parse(std::string_view message) {
    std::optional<T> record;
    try {
        record = Tools::MessageParser::ParseMessage<T>(message).Result();
    } catch (const std::runtime_error&) {
        return;
    }
    Tools::Serializer::Deserialize<T>(Tools::Serializer::Serialize(*record));
}

}  // namespace

// The input is tried as a whole message, and as the envelope inside a well-formed one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Assets =
        RestClient::Response::UserAssetsResponse<Samples::TallowgrinWallet::Scripts::Data::FerrowynAssetData>;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string wrapped = Testing::WalletPage::Message(input);
    Parse<Wax::Payload::TransferTokenPayloadData>(input);
    Parse<Wax::Payload::AuthenticationPayloadData>(wrapped);
    Parse<Assets>(wrapped);
    return 0;
}
