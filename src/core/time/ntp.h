#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/singletons/mono_singleton.h"
#include "core/time/date_time.h"

/// The game's calendar clock: a moment taken once from a web server's Date header, plus the real time since. Setting
/// the device's clock while the game runs does not move it.
class NTP : public Corvane::MonoSingleton<NTP> {
public:
    /// The address that is asked for the time: the setting "ntp.url".
    static std::string Url();
    /// Whether synchronising reads the device's clock instead. It starts true when there is no address.
    static bool& UseLocalDateTime();

    /// Calls exactly one of the two. With `errorUseLocal` a failure falls back on the device's clock and completes.
    void SynchronizationTime(std::function<void()> complete, std::function<void()> fail, bool errorUseLocal);

    /// What the time was when the game started.
    Quarn::DateTime SynchronizationDateTime() const { return _synchronizationDateTime; }
    Quarn::DateTime Now() const;
    /// The local midnight at which this day began.
    Quarn::DateTime Today() const;
    /// `Now` in the form of `DateTimeExtension::TotalSeconds`.
    double NowTimeStamp() const;

    /// Reads a Date header. One that cannot be read is logged as an error, and gives the earliest moment.
    static bool TryFormattingGMT(std::string_view gmt, Quarn::DateTime& localTime);

private:
    void Init() override;
    void SetNow(Quarn::DateTime now);

    Quarn::DateTime _synchronizationDateTime;
};
