#pragma once

#include "sdk/channels/base_sdk.h"

namespace Lumo {

/// For a channel that has no binding: it lets the game start, and supports nothing.
class DemoSdk : public BaseSdk {
public:
    void OnCreate() override {}
    void InitSdk(const Action& success, const Action&) override {
        LumoSdk::Log("[DEMO_SDK] InitSdk 直接成功");
        Call(success);
    }
    void Login(const Action& success, const Action&) override {
        LumoSdk::Log("[DEMO_SDK] Login 直接成功");
        Call(success);
    }
};

}  // namespace Lumo
