/*
 * Keeps handlers in a table of the current run until their answer comes. The caller registers a
 * handler, reads its id with GetCallBackID before registering another, and passes that id along;
 * Run later finds the handler by it.
 */
#include "sdk/audio/call_back_handler.h"

#include <map>

#include "engine/runtime.h"

namespace Lumo {

namespace {

struct Registry {
    std::map<std::int64_t, std::unique_ptr<CallBackHandler>> handlers;
    std::int64_t counter = 0;
};

}  // namespace

void CallBackHandler::Register(std::unique_ptr<CallBackHandler> handler) {
    Registry& registry = Engine::PerRun<Registry>();
    registry.handlers[++registry.counter] = std::move(handler);
}

std::int64_t CallBackHandler::GetCallBackID() {
    return Engine::PerRun<Registry>().counter;
}

void CallBackHandler::Run(std::int64_t callbackId, const std::any& data) {
    // Taken out of the table before it runs, so a repeated answer with the same id finds nothing.
    if (const auto entry = Engine::PerRun<Registry>().handlers.extract(callbackId)) entry.mapped()->Execute(data);
}

void PreDownloadAudioFilesResultHandler::Execute(const std::any& data) {
    // Data of another type makes any_cast throw std::bad_any_cast.
    const auto result = std::any_cast<ResultData>(data);
    result.Success ? Call(_success) : Call(_fail, result.Error);
}

}  // namespace Lumo
