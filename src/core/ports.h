#pragma once

#include "core/events/global_command.h"
#include "core/port.h"

/// What the core needs from the libraries above it.
namespace Quarn {

/// Decides, each time the garage opens, whether an offer pops up.
class IPopUpPackCommand : public Corvane::Event::ICommand {};

inline const Port<IPopUpPackCommand> PopUpPackCommandPort{"PopUpPackCommand"};

}  // namespace Quarn
