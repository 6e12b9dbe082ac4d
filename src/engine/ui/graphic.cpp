/*
 * Works out the tint from real time whenever it is asked for, so a fade needs no update per frame.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/time.h"

namespace Engine {

Color Graphic::Tint() const {
    if (_fade.duration <= 0) return _fade.to;
    return Lerp(_fade.from, _fade.to, static_cast<float>(Time::Real() - _fade.start) / _fade.duration);
}

void Graphic::FadeTint(Color tint, float realSeconds) {
    // Starting from the current blend keeps an interrupted fade from jumping.
    _fade = TintFade{Tint(), tint, Time::Real(), realSeconds};
}

}  // namespace Engine
