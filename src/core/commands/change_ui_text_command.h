/*
 * Sets a label's text and completes within the same `Execute`, so a queue goes straight on to its
 * next step.
 */
#pragma once

#include <string>

#include "core/commands/command.h"
#include "engine/ui/text.h"

namespace CoreToolkit::Command {

/// Writes a text into a label.
class ChangeUITextCommand : public BaseCommand {
public:
    ChangeUITextCommand(Engine::Text& targetTextObject, std::string targetText)
        : _targetTextObject(targetTextObject), _targetText(std::move(targetText)) {}

protected:
    void ExecInternal() override {
        _targetTextObject->SetText(_targetText);
        // Last, since the completion may release the command, and its members with it.
        NotifyComplete();
    }

private:
    Engine::Ref<Engine::Text> _targetTextObject;
    std::string _targetText;
};

}  // namespace CoreToolkit::Command
