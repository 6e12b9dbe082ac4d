#pragma once

#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Quarn::ReplaySystem {

/// An object of a part that the ghost follows. On the race rover it writes its place into records; on the ghost, the
/// item of the same name turns each record into a short motion.
class RoverShadowBaseItem : public Engine::Component {
public:
    using Params = Engine::OrderedMap<std::string, std::string>;

    static constexpr char PREF_X_COORD[] = "x";
    static constexpr char PREF_Y_COORD[] = "y";
    static constexpr char PREF_ROTATION[] = "r";
    static constexpr char PREF_STATE[] = "s";

    /// For an item below the part's own object, `parent` is that object.
    explicit RoverShadowBaseItem(Engine::Object* parent = nullptr);

    std::string ItemName() const;
    /// The items of the cockpit stay in sight when it breaks.
    bool IsCockpit() const { return _isCockpit; }
    void SetIsCockpit(bool isCockpit) { _isCockpit = isCockpit; }

    /// The entries of a record of this moment. A subclass adds its own after these.
    virtual Params TakeParams() const;
    static std::string ParamsToString(const Params& params);

    /// The motion toward one record, which lasts `stepTimer` seconds. Throws for a value that is no whole number.
    virtual Engine::Tween MakeSequence(const std::vector<std::string>& data, float stepTimer);
    Engine::Tween MakeSequence(const std::string& frameData, float stepTimer);
    /// When the item's playback has ended.
    virtual void OnSequenceComplete() {}

private:
    Engine::Ref<Engine::Object> _parent;
    bool _isCockpit = false;
};

}  // namespace Quarn::ReplaySystem
