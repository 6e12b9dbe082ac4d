#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Text;
}

namespace Quarn::UI {

namespace Kit {
class Stars;
}

/// Names the mission that the play button starts, and shows the stars earned in it.
class MainMenuPlanetSelectUI final : public Engine::Component {
public:
    MainMenuPlanetSelectUI(Engine::Text& missionName, Kit::Stars& stars);

    void Init();

private:
    Engine::Ref<Engine::Text> _missionName;
    Engine::Ref<Kit::Stars> _starsList;
};

}  // namespace Quarn::UI
