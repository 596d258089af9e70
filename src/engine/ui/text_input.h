#pragma once

#include <string>

#include "engine/input/pointer_target.h"
#include "engine/scene/event.h"

namespace pan {

class Label;

/// One line of text that the player types. A tap gives it the keyboard.
class TextInput : public PointerTarget {
 public:
  /// In UTF-8.
  const std::string& Value() const { return value; }
  /// Cut to the limit. A change raises `onValueChanged`.
  void SetValue(std::string_view text);

  void Focus();
  bool HasFocus() const;

  bool IsInteractable() const override { return interactable && PointerTarget::IsInteractable(); }

  Event<std::string> onValueChanged;
  /// The Enter key.
  Event<std::string> onSubmit;
  /// It has lost the keyboard, in whatever way.
  Event<std::string> onEndEdit;
  /// In characters; 0 is none.
  int limit = 0;
  bool interactable = true;

 private:
  void Awake() override { ShowValue(); }
  void OnDisable() override;
  void LateUpdate() override;
  void OnPointerClick(const Pointer&) override { Focus(); }
  void OnText(std::string_view text) override;
  void OnKey(Key key) override;
  void OnFocusLost() override;

  void Replace(size_t from, size_t to, std::string_view text);
  void MoveCursor(size_t to);
  void ShowValue();
  void PlaceCaret();

  std::string value;
  Ref<Label> label;
  /// Shown while the text is empty.
  Ref<Node> placeholder;
  /// Blinks where the next character goes.
  Ref<Node> caret;
  FIELDS(value, label, placeholder, caret, limit, interactable, onValueChanged, onSubmit, onEndEdit)

  /// In bytes, always at the start of a character.
  size_t cursor = 0;
  double cursorMovedAt = 0;
};

}  // namespace pan
