// The game's particle effects, as templates. Spawn one, or build it into an object of a scene:
//     world.spawn(art::explosion(12), position);
//     art::fireBreath(40).build(mouth.create("Fire"));
// Each puts one `Particles` on its root, and also follows that object's scale. Sizes are in world units.
#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Template.h"

namespace brontar::art {

// These play once, each time their object is switched on.

/// What becomes of the object when the effect is over.
enum class Afterwards { Destroy, Stay };

/// `size` is about the width of the cloud, ball or spray.
Template dustBurst(float size, Color color = rgb(0xD9CBB4), Afterwards afterwards = Afterwards::Destroy);
/// Rolls out over the ground from the foot of a falling building that is `size` wide.
Template collapseDust(float size, Color color = rgb(0xEFE4D0), Afterwards afterwards = Afterwards::Destroy);
/// A flash, a fireball, sparks and smoke.
Template explosion(float size, Afterwards afterwards = Afterwards::Destroy);
/// A ring that races over the ground, for stamps and roars.
Template shockwave(float size, Color color = kWhite, Afterwards afterwards = Afterwards::Destroy);
/// Points along z.
Template muzzleFlash(float size, Afterwards afterwards = Afterwards::Destroy);
Template bulletImpact(float size, Afterwards afterwards = Afterwards::Destroy);
Template waterSplash(float size, Afterwards afterwards = Afterwards::Destroy);
Template confetti(float size, Afterwards afterwards = Afterwards::Destroy);
Template pickupSparkle(float size, Color color = rgb(0xFFE066), Afterwards afterwards = Afterwards::Destroy);

// These go on while their object is on, or until `Particles::stop`.

/// `size` is the width of what burns; the flames are about twice as tall.
Template fire(float size);
/// `size` is its width at the foot.
Template smokeColumn(float size);
/// A stream along z.
Template fireBreath(float length, Color color = rgb(0xFF7A1A));
/// Flame and smoke left behind by something that flies along z; `size` is the width of the smoke.
Template missileTrail(float size);
/// Around a creature of that height standing on the object.
Template rageAura(float height, Color color = rgb(0xFF4A1C));
/// Along z: a `Line` in the object's own space, with sparks where it ends.
Template laserBeam(float length, float width, Color color = rgb(0xFF3050));
/// An upright disc that faces along z, centred on the object.
Template portalSwirl(float diameter, Color color = rgb(0xA45CFF));
/// A `Trail` and no particles: the streak behind a claw or a shot.
Template streak(float width, Color color = kWhite);

} // namespace brontar::art
