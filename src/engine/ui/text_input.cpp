/*
 * Edits UTF-8 text held in value, with cursor as a byte offset that the keys step by whole
 * characters. Typing, deleting and SetValue all go through Replace, which updates the label, moves
 * the cursor and emits onValueChanged last, so that listeners find all of it settled. The caret
 * shows only with focus, blinking from the last cursor move.
 */
#include "engine/ui/text_input.h"

#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"

namespace pan {
namespace {

constexpr double kBlinkSeconds = 1;

// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool ContinuesCharacter(char byte) { return (byte & 0xc0) == 0x80; }
bool IsControl(char byte) { return static_cast<unsigned char>(byte) < ' ' || byte == '\x7f'; }

size_t NextCharacter(std::string_view text, size_t at) {
  if (at < text.size()) ++at;
  while (at < text.size() && ContinuesCharacter(text[at])) ++at;
  return at;
}

size_t PreviousCharacter(std::string_view text, size_t at) {
  if (at > 0) --at;
  while (at > 0 && ContinuesCharacter(text[at])) --at;
  return at;
}

int CountCharacters(std::string_view text) { return text.size() - std::ranges::count_if(text, ContinuesCharacter); }

size_t BytesOfFirst(int characters, std::string_view text) {
  size_t end = 0;
  while (characters-- > 0) end = NextCharacter(text, end);
  return end;
}

}  // namespace

REGISTER_COMPONENT(TextInput, PointerTarget);

void TextInput::SetValue(std::string_view text) { Replace(0, value.size(), text); }

void TextInput::Focus() {
  Input::Focus(this);
  // After taking the focus, since MoveCursor places the caret only with it.
  MoveCursor(value.size());
}

bool TextInput::HasFocus() const { return Input::Focused() == this; }

void TextInput::OnDisable() {
  if (Input::Find() && HasFocus()) Input::Focus(nullptr);
}

void TextInput::LateUpdate() {
  // Counted from the last move, so that the caret is visible for half a second after each.
  const double phase = std::fmod(Time::Now(Clock::Real) - cursorMovedAt, kBlinkSeconds);
  if (caret) caret->SetActive(HasFocus() && phase < kBlinkSeconds / 2);
}

void TextInput::OnText(std::string_view text) { Replace(cursor, cursor, text); }

void TextInput::OnKey(Key key) {
  switch (key) {
    case Key::Backspace: return Replace(PreviousCharacter(value, cursor), cursor, "");
    case Key::Delete: return Replace(cursor, NextCharacter(value, cursor), "");
    case Key::Left: return MoveCursor(PreviousCharacter(value, cursor));
    case Key::Right: return MoveCursor(NextCharacter(value, cursor));
    case Key::Home: return MoveCursor(0);
    case Key::End: return MoveCursor(value.size());
    case Key::Enter: onSubmit.Emit(value); return Input::Focus(nullptr);
    case Key::Back:
    case Key::Tab: return Input::Focus(nullptr);
    default: return;  // Letters arrive as text.
  }
}

void TextInput::OnFocusLost() { onEndEdit.Emit(value); }

void TextInput::Replace(size_t from, size_t to, std::string_view text) {
  std::string inserted(text);
  std::erase_if(inserted, IsControl);
  std::string changed = std::string(value).erase(from, to - from);
  // With limit 5 and "abcd" left, "xyz" is cut to "x"; the cut falls between characters, and a
  // text already at the limit takes nothing.
  if (limit > 0) inserted.resize(BytesOfFirst(limit - CountCharacters(changed), inserted));
  changed.insert(from, inserted);

  const bool differs = std::exchange(value, changed) != changed;
  ShowValue();
  MoveCursor(from + inserted.size());
  if (differs) onValueChanged.Emit(value);
}

void TextInput::MoveCursor(size_t to) {
  cursor = to;
  cursorMovedAt = Time::Now(Clock::Real);
  if (caret && label && HasFocus()) PlaceCaret();
}

void TextInput::ShowValue() {
  if (label) label->SetText(value);
  if (placeholder) placeholder->SetActive(value.empty());
}

void TextInput::PlaceCaret() {
  // The label itself measures the text before the cursor, then gets the whole back; the caret goes
  // that far from the whole's left edge, so that centred text works too.
  label->SetText(value.substr(0, cursor));
  const float before = label->TextRect().Size().x;
  label->SetText(value);
  const Rect whole = label->TextRect();
  const Vec2 point = label->node.WorldTransform().Apply({std::min(whole.min.x + before, whole.max.x), 0});
  caret->SetWorldPosition({point.x, caret->WorldPosition().y});
}

}  // namespace pan
