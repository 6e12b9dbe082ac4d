#pragma once

#include "sdk/channels/base_sdk.h"

namespace Lumo {

/// The SDK of the channel `Test`, on which videos and sharing succeed at once.
class LumoTestSdk : public BaseSdk {
public:
    void OnCreate() override;
    void InitSdk(const Action& success, const Action& fail) override;
    void Login(const Action& success, const Action& fail) override;
    void ShowVideo(const std::string& sceneName, const Action& success, const Action& fail) override;
    bool HasVideo() override;
    bool CanShareRecord() override;
    void ShareRecord(const Action& success, const FailAction& fail, const Action& cancel, const std::string& title,
                     const std::vector<std::string>& topics) override;
    void ShareApp(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                  const Action& result) override;
};

}  // namespace Lumo
