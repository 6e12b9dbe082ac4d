/*
 * Ties two buttons to the LOG_MODE flag: one handler tells them apart by address, sets the flag
 * and shows a toast.
 */
#include "debug/cheat_sdk_content.h"

#include "engine/ui/button.h"
#include "sdk/lumo_sdk.h"

namespace Quarn::Cheat {

using namespace Engine;

void CheatSdkContent::LoadComponentsInScene() {
    Btn_OpenLog = ButtonAt(Owner(), "Btn_OpenDebug");
    Btn_CloseLog = ButtonAt(Owner(), "Btn_CloseDebug");
}

void CheatSdkContent::OnCreate() {
    for (const Ref<Button>& button : {Btn_OpenLog, Btn_CloseLog}) {
        Keep(button->Clicked.Subscribe([this, button] { OnBtnClick(*button); }));
    }
}

void CheatSdkContent::OnBtnClick(const Button& button) {
    if (&button == Btn_OpenLog.Get()) {
        // LOG_MODE() returns a reference, so this assignment changes the facade's own flag.
        Lumo::LumoSdk::LOG_MODE() = true;
        TesterToast("sdk open log success");
    } else if (&button == Btn_CloseLog.Get()) {
        Lumo::LumoSdk::LOG_MODE() = false;
        TesterToast("sdk close log");
    }
}

}  // namespace Quarn::Cheat
