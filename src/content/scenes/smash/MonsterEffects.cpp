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

class MonsterVoice : public Component {
public:
    Ref<SoundSource> voice;

    void Footfall() { voice->playOnce(sounds::kMonsterStep, 0.6f); }
    void Swing() { voice->playOnce(sounds::kWhoosh, 0.6f); }
};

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
    MonsterVoice& effects = rig.add<MonsterVoice>();
    effects.voice = sounds::addSource(rig);

    art::MonsterFlair& flair = art::MonsterFlair::addTo(body, animator, profile.glow, fireReach);
    flair.breathing = [&monster] { return monster.fireBreath->object().activeSelf(); };
    flair.raging = [&monster] { return monster.raging(); };
    flair.flameLit.subscribe(effects, [voice = effects.voice] { voice->playOnce(sounds::kFireBreath); });
    flair.rageChanged.subscribe(effects, [voice = effects.voice, hide = body.model->material](bool raging) {
        hide->emissive = raging;
        if (raging) voice->playOnce(sounds::kRoar);
    });

    abilitySound& cues = rig.add<abilitySound>();
    cues.audioSource = effects.voice;
    cues.roarVombra = sounds::kRoar;
    cues.chestBeatSound = sounds::kChestBeat;
    cues.trailFxL = addClawTrail(*body.leftHand, profile.glow);
    cues.trailFxR = addClawTrail(*body.rightHand, profile.glow);

    animator.on(art::kFootstepEvent).add(action<&MonsterVoice::Footfall>(effects));
    animator.on(art::kRoarEvent) = action<&abilitySound::playSound>(cues);
    animator.on(art::kChestBeatEvent) = action<&abilitySound::playChestBeatSound>(cues);
    animator.on(art::kSwingStartEvent) = {action<&abilitySound::FxPlay>(cues), action<&MonsterVoice::Swing>(effects)};
    animator.on(art::kSwingEndEvent) = action<&abilitySound::FxStop>(cues);
    // A swing that is cut short never reaches its end.
    animator.stateLeft.subscribe(cues, [&cues](const std::string&) { cues.FxStop(); });
}

} // namespace brontar::smash
