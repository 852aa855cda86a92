#pragma once

namespace Quorvane::Bench {

struct AccountsOptions {
    int players = 1024;
    int concurrency = 64;
    int saveBytes = 8192;
    double seconds = 10;
};

// Logged-in players take turns to write their cloud saves to a real server, through the game's own client.
void RunAccounts(const AccountsOptions& options);

}  // namespace Quorvane::Bench
