#pragma once

#include "engine/ui/line_editor.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace Engine {

/// One line that the player can edit. A press begins the edit; Enter, a press elsewhere or hiding the field ends it.
/// Escape ends it too, brings the former text back, and does not count as the back key.
class TextField : public Selectable {
public:
    /// The text that shows the line. The field turns its tags and wrapping off, and puts a caret under it.
    void SetLabel(Text& label);
    /// Shown while the line is empty.
    void SetPlaceholder(Graphic* placeholder);

    const std::string& GetText() const { return _editor.GetText(); }
    /// Raises nothing.
    void SetText(std::string text);
    /// In characters; 0 for none.
    void SetCharacterLimit(int limit);
    void SetMasked(bool masked);

    bool IsEditing() const { return !_editing.IsEmpty(); }
    void EndEdit();

    Event<const std::string&> Changed;
    Event<const std::string&> EditEnded;

protected:
    void OnSelected() override;
    void OnDeselected() override;
    void OnCreate() override;

private:
    void WatchLabel();
    void Edit();
    void Show();

    LineEditor _editor;
    std::string _textBeforeEdit;
    Ref<Text> _label;
    Ref<Graphic> _placeholder;
    Ref<Graphic> _caret;
    Subscriptions _labelSize;
    Subscriptions _editing;
};

}  // namespace Engine
