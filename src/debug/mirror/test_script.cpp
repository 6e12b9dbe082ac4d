/*
 * Opens one fixed window for each handler through the shared `UIManager`, passing a null second
 * argument and both flags false.
 */
#include "debug/mirror/test_script.h"

#include "ui/windows/ui_manager.h"

using Quarn::UI::UIManager;
using Quarn::UI::UiWindows;

void TestScript::OpenFirstPack() {
    UIManager::Instance()->OpenWindow(UiWindows::PopUpFirstPack, nullptr, false, false);
}

void TestScript::OpenNewPeoplePack() {
    UIManager::Instance()->OpenWindow(UiWindows::PopUpNewPeoplePack, nullptr, false, false);
}
