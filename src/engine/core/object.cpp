/*
 * Throws when a Ref is dereferenced without a living target.
 */
#include "engine/core/object.h"

#include "engine/core/errors.h"

namespace engine {

void ThrowMissingObject() {
    throw NullReferenceError("The object is missing or has been destroyed");
}

} // namespace engine
