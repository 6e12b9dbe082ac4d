#pragma once

#include "engine/scene/component.h"

/// Handlers for the buttons of a test screen: each opens one of the offer pop-ups as any window opens, queued behind
/// those already open.
class TestScript final : public Engine::Component {
public:
    void OpenFirstPack();
    void OpenNewPeoplePack();
};
