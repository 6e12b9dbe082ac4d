/*
 * Puts a recording channel behind the SDK facade and gives tests callbacks that record too.
 * StartFakeChannel registers the fake under the class name the channel is bound to, starts the SDK
 * and returns the instance that the facade created. Advert calls then appear in its list, and the
 * test plays the channel's answers.
 */
#pragma once

#include <utility>

#include "engine/base/format.h"
#include "sdk/channels/class_registry.h"
#include "sdk/channels/demo_sdk.h"
#include "sdk/start_sdk.h"

namespace Testing {

/// A channel SDK that notes its advert calls, and answers nothing by itself.
struct FakeChannel : Lumo::DemoSdk {
    // The callbacks are dropped here; a test answers through the facade, which keeps its own.
    void ShowVideo(const std::string& scene, const Lumo::Action&, const Lumo::Action&) override {
        calls.push_back("video " + scene);
    }
    bool HasInters() override { return ready; }
    void ShowInters(const std::string& scene, const Lumo::Action&) override { calls.push_back("inters " + scene); }
    void ShowBanner(Lumo::BannerType type) override { calls.push_back("banner " + Engine::EnumName(type)); }
    void HideBanner() override { calls.push_back("hide banner"); }
    bool HasBigNative() override { return ready; }
    void ShowBigNative(const std::string& scene) override { calls.push_back("native " + scene); }
    void HideBigNative() override { calls.push_back("hide native"); }
    void ShowCustomAdPos(const std::string& scene, float pivotX, float pivotY, float x, float y) override {
        calls.push_back(Engine::Format("{0} {1} {2} {3} {4}", scene, pivotX, pivotY, x, y));
    }
    // Kept rather than called, so a test chooses when the answer comes and may give it again after
    // the wait has run out.
    void RequestRemoteConfig(const Lumo::ActionOf<std::string>& complete) override { answerConfig = complete; }

    std::vector<std::string> calls;
    bool ready = false;
    Lumo::ActionOf<std::string> answerConfig;
};

/// Starts the facade on `channel`, with a fake under the name of that channel's class.
inline FakeChannel& StartFakeChannel(Lumo::AppChannel channel = Lumo::AppChannel::WeChat) {
    // The factory runs later and may outlive this function, so both share the slot for the
    // pointer.
    const auto made = std::make_shared<FakeChannel*>();
    Lumo::ClassRegistry::Add({Lumo::LumoSdk::SdkBindings().at(channel).ClassFullName, [made] {
                                  auto fake = std::make_unique<FakeChannel>();
                                  *made = fake.get();
                                  // Ownership goes to whoever called the factory; the slot keeps a
                                  // plain pointer, valid as long as that owner keeps the fake.
                                  return fake;
                              }});
    StartSdk(channel);
    // Creates the channel and so fills the slot; without this call the next line would dereference
    // null.
    Lumo::LumoSdk::Instance();
    return **made;
}

/// Callbacks that note their names, and what they were given.
struct CallLog {
    Lumo::Action operator()(std::string name) {
        // The callback points at this log, so the log has to outlive whatever holds the callback.
        return [this, name = std::move(name)] { names.push_back(name); };
    }
    Lumo::ActionOf<std::string> Text(std::string name) {
        return [this, name = std::move(name)](const std::string& text) { names.push_back(name + ":" + text); };
    }
    std::vector<std::string> Take() { return std::exchange(names, {}); }

    std::vector<std::string> names;
};

}  // namespace Testing
