/*
 * Gives each kind of advert a handler with two sides, one that the game listens to and one that
 * the channel SDK reports to. A report runs from an Invoke method through Report, which logs it
 * and raises the matching event. A shared listener holds the handlers, so both sides meet at the
 * same objects.
 */
#pragma once

#include <string>

#include "engine/reactive/event.h"
#include "engine/runtime.h"

namespace Lumo {

/// The side of a handler that the game listens to.
class IADResultHandler {
public:
    virtual ~IADResultHandler() = default;
    virtual const Engine::Event<>& OnShowSuccess() const = 0;
    virtual const Engine::Event<>& OnShowFail() const = 0;
    virtual const Engine::Event<>& OnAdClicked() const = 0;
    virtual const Engine::Event<>& OnAdClosed() const = 0;
};

/// The side that a channel SDK reports to.
class IADResultHandlerInvoker {
public:
    virtual ~IADResultHandlerInvoker() = default;
    virtual void InvokeOnShowSuccess() = 0;
    virtual void InvokeOnShowFail() = 0;
    virtual void InvokeOnAdClicked() = 0;
    virtual void InvokeOnAdClosed() = 0;
};

/// Logs and announces what became of one kind of advert.
class ADResultHandler : public IADResultHandler, public IADResultHandlerInvoker {
public:
    explicit ADResultHandler(std::string name) : _name(std::move(name)) {}

    const Engine::Event<>& OnShowSuccess() const override { return _showSuccess; }
    const Engine::Event<>& OnShowFail() const override { return _showFail; }
    const Engine::Event<>& OnAdClicked() const override { return _adClicked; }
    const Engine::Event<>& OnAdClosed() const override { return _adClosed; }

    // The leading space parts the outcome from the handler's name, so the log reads "VideoHandler
    // OnShowSuccess".
    void InvokeOnShowSuccess() override { Report(" OnShowSuccess", _showSuccess); }
    void InvokeOnShowFail() override { Report(" OnShowFail", _showFail); }
    void InvokeOnAdClicked() override { Report(" OnAdClicked", _adClicked); }
    void InvokeOnAdClosed() override { Report(" OnAdClosed", _adClosed); }

private:
    void Report(const char* what, Engine::Event<>& event) const;

    // Tells the handlers apart in the log, as they are otherwise alike.
    std::string _name;
    Engine::Event<> _showSuccess;
    Engine::Event<> _showFail;
    Engine::Event<> _adClicked;
    Engine::Event<> _adClosed;
};

/// One handler for each kind of advert.
struct LumoADListener {
    // Both sides have to come through here: a listener built separately would have events of its
    // own, which no report to this one would raise.
    static LumoADListener& Instance() { return Engine::PerRun<LumoADListener>(); }

    ADResultHandler BannerHandler{"BannerHandler"};
    ADResultHandler VideoHandler{"VideoHandler"};
    ADResultHandler InterHandler{"InterHandler"};
    ADResultHandler BigNativeHandler{"BigNativeHandler"};
    ADResultHandler FloatIconHandler{"FloatIconHandler"};
};

}  // namespace Lumo
