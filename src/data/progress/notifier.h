#pragma once

namespace Quarn::UI {

/// The source of a badge. It answers afresh each time, and announces nothing.
class INotifier {
public:
    virtual ~INotifier() = default;

    virtual bool HasNew() const = 0;
    /// Whether something free can be taken.
    virtual bool HasFree() const = 0;
    /// How many things wait.
    virtual int TargetsCount() const = 0;
};

}  // namespace Quarn::UI
