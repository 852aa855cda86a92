#pragma once

// Everything that the header of a networked behaviour needs.
#include "net/network_runner.h"
#include "net/networked.h"
#include "net/networked_list.h"
#include "net/rpc.h"
#include "net/tick_timer.h"
