#pragma once

#include <string>

#include "core/texts/in_game_text.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace Quarn::UI {

/// One section of the shop's strip, with its title. The shop opens and closes its sections with itself; a closed
/// section is hidden and gets no frames.
class ShopSubWindow : public Engine::Component {
public:
    virtual void Open();
    virtual void Close();
    /// "1时 2分 6秒" for 3725.2 seconds, in the current language; rounded up to whole seconds.
    static std::string FormatToHMS(float sec);

    Engine::Ref<Engine::Text> TextHeader;
    bool IsActive = false;

protected:
    /// Its title.
    virtual Presets::InGameText Title() const = 0;
    /// Once, when the shop is first opened: the item template hidden.
    virtual void OnInit() {}
    virtual void OnUpdateSection() {}
    /// After its items came or went: the strip measures each section by its items, all at once.
    void Relayout() const;

private:
    void OnCreate() final;
    void OnUpdate() final { OnUpdateSection(); }
};

}  // namespace Quarn::UI
