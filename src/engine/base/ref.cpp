/*
 * An object and its handles share a counted Life, so a handle can still be tested after its target
 * is gone.
 */
#include "engine/base/ref.h"

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace pan {

Object::~Object() {
  Expire();
  // Gives up the object's own hold, the 1 that holders starts from.
  RefBase::Release(life);
}

void RefBase::Release(Object::Life* life) {
  if (--life->holders == 0) delete life;
}

void RefBase::ThrowDead(const std::type_info& type) const {
  throw Error("used a handle to a {} that {}", TypeName(type), life ? "is gone" : "was never set");
}

}  // namespace pan
