/*
 * Passes on only real changes of the flag, so repeating a value neither starts nor stops the
 * rover's boost sound a second time.
 */
#include "rover/parts/boost_sound.h"

#include "rover/ports.h"
#include "rover/race/rover_black_box.h"

namespace Quarn::Physics {

bool BoostSound::Set(bool on) {
    if (on == _isOn) return false;
    _isOn = on;
    if (const Engine::Ref<RoverBlackBox> blackBox = RoverBlackBox::Instance()) {
        if (on) {
            blackBox->AudioController().BoostStart();
        } else {
            blackBox->AudioController().BoostStop();
        }
    }
    return true;
}

}  // namespace Quarn::Physics
