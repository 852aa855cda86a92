/*
 * Tracks the context each thread is running in, through which Time() and Chance() reach that
 * device's clock and random source.
 */
#include "base/context.h"

#include <cstdlib>
#include <utility>

#include "base/dispatcher.h"

namespace Quorvane {
namespace {

// The program's only mutable global.
thread_local Context* current = nullptr;

}  // namespace

// Remembers the context it replaces, so scopes can nest; they must end in reverse order, or a
// stale pointer is restored.
Context::Scope::Scope(Context& context) : previous(std::exchange(current, &context)) {}

Context::Scope::~Scope() {
    current = previous;
}

Context::Context(std::uint64_t seed, DateTime now)
    : clock{.now = now}, random(seed), mainThread(std::make_shared<Dispatcher>()) {}

Context* Context::Find() {
    return current;
}

Context& Context::Current() {
    if (!current) {
        LogError("Game code ran outside any App::Scope.");
        std::abort();
    }
    return *current;
}

Clock& Time() {
    return Context::Current().clock;
}

Random& Chance() {
    return Context::Current().random;
}

}  // namespace Quorvane
