/*
 * Each path empties `_end` before the callback is called, so a token ends at most once.
 */
#include "engine/reactive/subscription.h"

namespace Engine {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    const Subscription previous(std::exchange(_end, std::exchange(other._end, nullptr)));
    return *this;
}

void Subscription::End() {
    if (const auto end = std::exchange(_end, nullptr)) end();
}

}  // namespace Engine
