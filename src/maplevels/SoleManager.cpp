/*
 * Deals with the two ways the one-instance rule can fail: it logs an error for an absent manager
 * and destroys the object of a surplus one.
 */
#include "maplevels/SoleManager.h"

#include "maplevels/GamesManager.h"

namespace brontar::maplevels {

void reportMissing(const std::type_info& manager) {
    logError(typeName(manager) + " not present in the scene. Please add GamesManager object");
}

void dismissCopy(Component& copy) {
    if (!copy.object().get<Quaddle::GamesManager>())
        logWarning("More than one " + typeName(typeid(copy)) + " in the scene");
    copy.object().destroy();
}

} // namespace brontar::maplevels
