#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Quarn::UI {

/// The headline of a race's end: two coloured bands shoot in from opposite sides, and the words slam down on them.
class HeaderWithLinesAnimationUI final : public Engine::Component {
public:
    enum class HeaderType { Success, Fail, Restart, FarmingRecord };

    /// Lays the header out in `box`, which looks best at about 1400 by 190. Nothing shows until it is animated.
    static HeaderWithLinesAnimationUI& Create(Engine::UiRect& box);

    /// Puts everything into its start state now.
    Engine::Tween GetAnimation(const std::string& headerText, HeaderType headerType);
    /// The bands withdraw, and the words leave upward.
    Engine::Tween GetAnimationBackward();

    /// When the star of a record bursts.
    Engine::Event<> OnStarExplosion;

private:
    void OnDisable() override;
    void SetGlow(Engine::Color color);
    void Prepare(HeaderType headerType);
    Engine::Tween BurstStar();

    Engine::Ref<Engine::Object> _uiContainerHeader;
    Engine::Ref<Engine::Text> _uiTextHeader;
    Engine::Ref<Engine::Image> _uiImageBackgroundLower;
    Engine::Ref<Engine::Image> _uiImageBackgroundUpper;
    Engine::Ref<Engine::Image> _uiImageTextExtraGlow;
    Engine::Ref<Engine::Image> _starImage;
};

}  // namespace Quarn::UI
