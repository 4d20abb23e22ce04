/*
 * Ends a target's life by marking its lifeline dead before dropping one hold, so remaining handles
 * can still read it.
 */
#include "platform/scene/Ref.h"

#include "platform/scene/Names.h"

#include <stdexcept>

namespace brontar {

void releaseLifeline(Lifeline* lifeline) {
    if (--lifeline->holders == 0) delete lifeline;
}

void throwEmptyRef(const std::type_info& handleType) { throw std::logic_error("empty " + typeName(handleType)); }

Referable::~Referable() {
    expire();
    releaseLifeline(lifeline_);
}

} // namespace brontar
