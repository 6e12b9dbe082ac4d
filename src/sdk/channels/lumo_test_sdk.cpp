/*
 * Logs each call and reports success before returning, without asking any service. The callbacks
 * for failure and cancelling stay unnamed, since no path here uses them.
 */
#include "sdk/channels/lumo_test_sdk.h"

#include "engine/base/log.h"

namespace Lumo {

namespace {

void Say(const std::string& line) {
    Engine::Log::Info("[LumoTestSdk] " + line);
}

}  // namespace

void LumoTestSdk::OnCreate() {
    Say("OnCreate...");
    Say("OnCreate Done!");
}

void LumoTestSdk::InitSdk(const Action& success, const Action&) {
    Say("InitSdk 成功！");
    Call(success);
}

void LumoTestSdk::Login(const Action& success, const Action&) {
    Say("Login 成功！");
    Call(success);
}

// Nothing is shown and `LumoADListener` is not told, unlike in `DovikSdk`, so `success` is the
// only sign that the video is over. It runs inside this call.
void LumoTestSdk::ShowVideo(const std::string&, const Action& success, const Action&) {
    Say("ShowVideo 成功！");
    Call(success);
}

bool LumoTestSdk::HasVideo() {
    Say("HasVideo 返回true");
    return true;
}

bool LumoTestSdk::CanShareRecord() {
    Say("CanShareRecord 返回true");
    return true;
}

void LumoTestSdk::ShareRecord(const Action& success, const FailAction&, const Action&, const std::string&,
                              const std::vector<std::string>&) {
    Say("ShareRecord 分享成功!");
    Call(success);
}

void LumoTestSdk::ShareApp(const std::string&, const std::string&, const std::string&, const Action& result) {
    Say("ShareApp 分享成功!");
    Call(result);
}

}  // namespace Lumo
