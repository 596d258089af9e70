/*
 * Keeps a value within its range and mirrors it in the fill and the handle. Pointer downs and
 * drags go through OnDrag to SetValue, which clamps, redraws and then emits onValueChanged if the
 * value has changed. LateUpdate redraws when the node's size has changed, because a resized fill
 * is measured from its parent.
 */
#include "engine/ui/slider.h"

#include "engine/render/image.h"
#include "engine/scene/registry.h"

namespace pan {

REGISTER_COMPONENT(Slider, PointerTarget);

void Slider::SetValue(float newValue) {
  const float former = value;
  SetValueSilently(newValue);
  if (value != former) onValueChanged.Emit(value);
}

void Slider::SetValueSilently(float newValue) {
  if (wholeNumbers) newValue = std::round(newValue);
  // Written so that a quotient of zeros gives an empty bar.
  value = newValue > minValue ? std::min(newValue, maxValue) : minValue;
  ShowValue();
}

void Slider::SetRange(float min, float max) {
  minValue = min;
  maxValue = std::max(min, max);
  // Fits the value to the new range, and emits only if that changes it.
  SetValue(value);
}

float Slider::Fraction() const { return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0; }

void Slider::LateUpdate() {
  if (node.Size() != shownSize) ShowValue();
}

void Slider::OnDrag(const Pointer& pointer) {
  const Node& track = handle ? *handle->Parent() : node;
  const Rect rect = track.ContentRect();
  const Vec2 offset = track.WorldTransform().Inverse().Apply(pointer.position) - rect.min;
  // A pointer beyond the track still gives a value in range, as SetValue clamps it.
  SetValue(Lerp(minValue, maxValue, vertical ? offset.y / rect.Size().y : offset.x / rect.Size().x));
}

void Slider::ShowValue() {
  shownSize = node.Size();
  if (handle) handle->SetAnchor(vertical ? handle->anchor.WithY(Fraction()) : handle->anchor.WithX(Fraction()));
  if (!fill) return;
  if (fill->stretch == Stretch::None) {
    fill->Require<Image>().fill = Fraction();
  } else {
    ResizeFill();
  }
}

void Slider::ResizeFill() {
  const auto along = vertical ? &Vec2::y : &Vec2::x;
  const Vec2 full = fill->inset.Shrink(fill->Parent()->LocalRect()).Size();
  fill->SetStretch(vertical ? Stretch::X : Stretch::Y);
  Anchor anchor = fill->anchor;
  Anchor pivot = fill->pivot;
  Vec2 position = fill->position;
  Vec2 size = fill->size;
  anchor.*along = pivot.*along = 0;
  position.*along = vertical ? fill->inset.bottom : fill->inset.left;
  // It is never shorter than it is thick, so that its round ends stay whole.
  size.*along = std::max(full.*along * Fraction(), std::min(full.x, full.y));
  fill->SetAnchor(anchor);
  fill->SetPivot(pivot);
  fill->SetPosition(position);
  fill->SetSize(size);
  // At 0 that least length would still show.
  fill->SetActive(Fraction() > 0);
}

}  // namespace pan
