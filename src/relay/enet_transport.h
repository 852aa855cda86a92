#pragma once

#include "relay/transport.h"

namespace Quorvane::Relay {

// Links over UDP. Both throw when no socket can be had.
std::unique_ptr<Transport> OpenUdpClient();
std::unique_ptr<Transport> OpenUdpServer(const Address& address);

}  // namespace Quorvane::Relay
