#pragma once

#include "core/ports.h"

namespace Quarn {

/// Runs each time the garage opens, before anyone else hears of it. At the first opening of a run it shows the
/// new-player offer, while that is still to be had at its discount and no tutorial step is in the way. It is not tried
/// again in the same run.
class PopUpPackUICommand final : public IPopUpPackCommand {
public:
    void Execute(const std::any& data) override;
    /// No tutorial step is running.
    static bool CanTryPopUp();
};

}  // namespace Quarn
