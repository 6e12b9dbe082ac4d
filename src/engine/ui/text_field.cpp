/*
 * Runs a line editor while the field is selected, and mirrors it into a label, a caret and a
 * placeholder. OnSelected saves the old text and subscribes Edit to the input phase. EndEdit
 * merely clears the selection; OnDeselected drops the subscriptions and raises EditEnded, so
 * Enter, a press on another control and hiding the field take the same path.
 */
#include "engine/ui/text_field.h"

#include "engine/runtime.h"
#include "engine/ui/image.h"

namespace Engine {
namespace {

constexpr float kCaretWidth = 3;

}  // namespace

void TextField::SetLabel(Text& label) {
    _label = label;
    TextStyle style = label.Style();
    style.rich = style.wrap = false;
    label.SetStyle(style);
    // A second call would otherwise leave the former caret behind.
    if (_caret) _caret->Owner().DestroyNow();
    _caret = label.Owner().AddChild("Caret").Add<Image>(style.color);
    _caret->SetHitTarget(false);
    WatchLabel();
}

void TextField::OnCreate() {
    WatchLabel();
}

void TextField::WatchLabel() {
    // This runs for each new label and again on creation, so an older subscription must go first.
    _labelSize.Clear();
    if (_label) _labelSize += _label->Box().SizeChanged.Subscribe([this] { Show(); });
    Show();
}

void TextField::SetPlaceholder(Graphic* placeholder) {
    _placeholder = placeholder;
    Show();
}

void TextField::SetText(std::string text) {
    _editor.SetText(std::move(text));
    Show();
}

void TextField::SetCharacterLimit(int limit) {
    _editor.SetLimit(limit);
    Show();
}

void TextField::SetMasked(bool masked) {
    _editor.SetMasked(masked);
    Show();
}

void TextField::EndEdit() {
    if (IsSelected()) Select(nullptr);
}

void TextField::OnSelected() {
    _textBeforeEdit = GetText();
    _editing += Input::BeginTyping();
    // In this phase, so that Escape is consumed before any component looks for the back key.
    _editing += Runtime::Current().On(Phase::Input, [this] { Edit(); });
    SetText(GetText());
}

void TextField::OnDeselected() {
    // Cleared before the rest, so that IsEditing is already false when Show hides the caret and
    // listeners are called.
    _editing.Clear();
    Show();
    EditEnded.Raise(std::string(GetText()));
}

void TextField::Edit() {
    if (!IsInteractable()) return EndEdit();
    for (const InputEvent& event : Input::Events()) {
        if (_editor.Apply(event)) Changed.Raise(std::string(GetText()));
        if (event.kind != InputEvent::Kind::KeyDown || (event.key != Key::Enter && event.key != Key::Escape)) continue;
        // Put back before EndEdit, so EditEnded carries the former text. Changed is not raised for
        // it.
        if (event.key == Key::Escape) _editor.SetText(_textBeforeEdit);
        Input::Consume(event.key);
        // Events after the ending key in the same batch are not applied to the line.
        return EndEdit();
    }
    Show();
}

void TextField::Show() {
    if (_placeholder) _placeholder->SetEnabled(GetText().empty());
    if (!_label || !_caret) return;
    const TextStyle style = _label->Style();
    const LineEditor::View view = _editor.ViewIn(_label->Box().Width(), style);
    // Edit comes here repeatedly while typing, but the same text costs no new layout, as
    // Text::SetText returns early.
    _label->SetText(view.text);
    _caret->SetEnabled(IsEditing() && LineEditor::IsCaretLit());
    _caret->Box().Place(Anchor::kLeft, {view.caretX, 0}, {kCaretWidth, style.size});
}

}  // namespace Engine
