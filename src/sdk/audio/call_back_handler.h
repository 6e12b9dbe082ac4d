#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "sdk/callbacks.h"

namespace Lumo {

/// Waits for one answer of the hosting page, which names it by an id.
class CallBackHandler {
public:
    virtual ~CallBackHandler() = default;

    /// Keeps the handler under a new id, which counts from 1.
    static void Register(std::unique_ptr<CallBackHandler> handler);
    /// Of the handler that was registered last.
    static std::int64_t GetCallBackID();
    /// Runs the handler with its own kind of `ResultData`, and forgets it. An unknown id is ignored.
    static void Run(std::int64_t callbackId, const std::any& data);

private:
    virtual void Execute(const std::any& data) = 0;
};

class PreDownloadAudioFilesResultHandler : public CallBackHandler {
public:
    struct ResultData {
        bool Success = false;
        std::string Error;
    };

    PreDownloadAudioFilesResultHandler(Action success, FailAction fail)
        : _success(std::move(success)), _fail(std::move(fail)) {}

private:
    void Execute(const std::any& data) override;

    Action _success;
    FailAction _fail;
};

class GetCacheSizeResultHandler : public CallBackHandler {
public:
    struct ResultData {
        std::int64_t Size = 0;
    };

    explicit GetCacheSizeResultHandler(ActionOf<std::int64_t> complete) : _complete(std::move(complete)) {}

private:
    void Execute(const std::any& data) override { Call(_complete, std::any_cast<ResultData>(data).Size); }

    ActionOf<std::int64_t> _complete;
};

}  // namespace Lumo
