#pragma once

#include "services/service_context.h"
#include "services/wallet/ledger.h"

namespace Quorvane::Vantrel {

// What anybody may read of the sandbox: it plays the NFT indexer ("/atomicassets/v1/assets"), the picture gateway
// ("/ipfs/<key>") and the block explorer ("/transaction/<ID>").
class ChainViews {
public:
    ChainViews(ServiceContext& context, Ledger& ledger);
    ChainViews(const ChainViews&) = delete;

private:
    WebResponse Assets(const WebRequest& request) const;
    WebResponse TransactionPage(const WebRequest& request) const;

    ServiceContext& context;
    Ledger& ledger;
};

}  // namespace Quorvane::Vantrel
