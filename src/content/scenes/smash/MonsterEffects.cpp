/*
 * Connects an already built monster to its looks and noises. The flair asks the controller about
 * flame and rage through two callbacks, while animation events drive one set of cues that holds
 * the sound source and a trail for each hand. The callbacks keep references to the monster and the
 * cues, so both have to last as long as the flair and the animator that call them.
 */
#include "content/scenes/smash/MonsterEffects.h"

#include "content/art/Effects.h"
#include "content/art/MonsterFlair.h"
#include "content/sounds/Banks.h"
#include "platform/animation/Animator.h"
#include "smash/monster/FireAbility.h"
#include "smash/monster/Player_Controller.h"
#include "smash/monster/abilitySound.h"

namespace brontar::smash {
namespace {

// Starts switched off, so that nothing trails before a swing. The streak is sized at 12% of the
// hand's scale: 0.24 for a scale of 2.
Object& addClawTrail(Object& hand, Color color) {
    Object& trail = hand.create("ClawTrail");
    trail.setActive(false);
    art::streak(0.12f * hand.scale().x, color).build(trail);
    return trail;
}

} // namespace

void addMonsterEffects(Player_Controller& monster, const art::Monster& body, const art::MonsterProfile& profile,
                       float fireReach) {
    Object& rig = *body.root;
    Animator& animator = *monster.object().get<Animator>();
    // It is heard only in the flame and in what the animations call for.
    const Ref<SoundSource> voice = sounds::addSource(rig);

    art::MonsterFlair& flair = art::MonsterFlair::addTo(body, animator, profile.glow, fireReach);
    // Looked up afresh at each call: the flame counts as lit while the fire breath's own object is
    // switched on.
    flair.breathing = [&monster] { return monster.fireBreath->object().activeSelf(); };
    flair.raging = [&monster] { return monster.raging(); };
    abilitySound& cues = rig.add<abilitySound>();
    flair.flameLit.subscribe(cues, [voice] { voice->playOnce(sounds::kFireBreath); });
    flair.rageChanged.subscribe(cues, [hide = body.model->material](bool raging) { hide->emissive = raging; });
    cues.audioSource = voice;
    cues.roarVombra = sounds::kRoar;
    cues.chestBeatSound = sounds::kChestBeat;
    cues.trailFxL = addClawTrail(*body.leftHand, profile.glow);
    cues.trailFxR = addClawTrail(*body.rightHand, profile.glow);

    animator.on(art::kRoarEvent) = action<&abilitySound::playSound>(cues);
    animator.on(art::kChestBeatEvent) = action<&abilitySound::playChestBeatSound>(cues);
    animator.on(art::kSwingStartEvent) = action<&abilitySound::FxPlay>(cues);
    // FxStop is also called whenever a state is left, so it runs again after a swing that ended
    // normally and has to bear repeated calls.
    animator.on(art::kSwingEndEvent) = action<&abilitySound::FxStop>(cues);
    // A swing that is cut short never reaches its end.
    animator.stateLeft.subscribe(cues, [&cues](const std::string&) { cues.FxStop(); });
}

} // namespace brontar::smash
