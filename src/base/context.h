#pragma once

#include "base/clock.h"
#include "base/log.h"
#include "base/random.h"
#include "base/scheduler.h"
#include "base/signal.h"

namespace Quorvane {

class Dispatcher;

// What even the lowest floors need of the device that is being stepped: its time, chance, log and coroutines.
class Context {
public:
    // Makes a context the current one of this thread for as long as it lives.
    class Scope {
    public:
        explicit Scope(Context& context);
        Scope(const Scope&) = delete;
        ~Scope();

    private:
        Context* previous;
    };

    Context(std::uint64_t seed, DateTime now);

    static Context* Find();     // empty outside any scope
    static Context& Current();  // aborts outside any scope

    Clock clock;
    Random random;
    Signal<const LogEntry&> onLog;
    // Shared, so that a thread may outlive the device; what it posts then is never run.
    const std::shared_ptr<Dispatcher> mainThread;
    Scheduler scheduler;
};

}  // namespace Quorvane
