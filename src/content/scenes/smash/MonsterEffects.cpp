#include "content/scenes/smash/MonsterEffects.h"

#include "content/art/Effects.h"
#include "content/sounds/Banks.h"
#include "platform/animation/Animator.h"
#include "platform/render/CameraKick.h"
#include "platform/render/Particles.h"
#include "smash/monster/FireAbility.h"
#include "smash/monster/Player_Controller.h"
#include "smash/monster/abilitySound.h"

namespace brontar::smash {
namespace {

/// Follows the rules' state, and changes none of it.
class MonsterEffects : public Component {
public:
    Ref<Player_Controller> monster;
    Ref<SoundSource> voice;
    Ref<Particles> flame, aura, rageRing, footDust;
    MaterialPtr hide;

    void Footfall() {
        voice->playOnce(sounds::kMonsterStep, 0.6f);
        footDust->play();
        CameraKick::kick(raging_ ? 0.25f : 0.08f);
    }
    void Swing() { voice->playOnce(sounds::kWhoosh, 0.6f); }
    void EndFlame() { flame->stop(); }

    void onFrame() override {
        const bool breathing = monster->fireBreath->object().activeSelf();
        if (std::exchange(breathing_, breathing) != breathing) showFlame();
        if (std::exchange(raging_, monster->raging()) != monster->raging()) showRage();
    }

private:
    void showFlame() {
        if (!breathing_) return flame->stop();
        flame->play();
        voice->playOnce(sounds::kFireBreath);
    }
    void showRage() {
        hide->emissive = raging_;
        if (!raging_) return aura->stop();
        aura->play();
        rageRing->play();
        voice->playOnce(sounds::kRoar);
        CameraKick::kick(0.7f);
    }

    bool breathing_ = false, raging_ = false;
};

/// The rig is scaled to the monster's height, so the effects below it are sized in heights.
Ref<Particles> addDormant(Object& parent, const Template& effect, Vec3 place = kZero) {
    Object& holder = parent.create(effect.name, place);
    effect.build(holder);
    const auto particles = holder.get<Particles>();
    particles->playsOnEnable = false;
    return particles;
}

Object& addClawTrail(Object& hand, Color color) {
    Object& trail = hand.create("ClawTrail");
    trail.setActive(false);
    art::streak(0.12f * hand.scale().x, color).build(trail);
    return trail;
}

} // namespace

void addMonsterEffects(Player_Controller& monster, const art::Monster& body, const art::MonsterProfile& profile,
                       float fireReach) {
    using art::Afterwards;
    Object& rig = *body.root;
    MonsterEffects& effects = rig.add<MonsterEffects>();
    effects.monster = monster;
    effects.voice = sounds::addSource(rig);
    effects.hide = body.model->material;
    effects.flame = addDormant(*body.mouth, art::fireBreath(fireReach));
    effects.aura = addDormant(rig, art::rageAura(1, profile.glow));
    effects.rageRing = addDormant(rig, art::shockwave(3, profile.glow, Afterwards::Stay), kUp * 0.03f);
    effects.footDust = addDormant(rig, art::dustBurst(0.22f, rgb(0xD9CBB4), Afterwards::Stay));

    abilitySound& cues = rig.add<abilitySound>();
    cues.audioSource = effects.voice;
    cues.roarVombra = sounds::kRoar;
    cues.chestBeatSound = sounds::kChestBeat;
    cues.trailFxL = addClawTrail(*body.leftHand, profile.glow);
    cues.trailFxR = addClawTrail(*body.rightHand, profile.glow);

    Animator& animator = *monster.object().get<Animator>();
    animator.on(art::kFootstepEvent) = action<&MonsterEffects::Footfall>(effects);
    animator.on(art::kBreathEndEvent) = action<&MonsterEffects::EndFlame>(effects);
    animator.on(art::kRoarEvent) = action<&abilitySound::playSound>(cues);
    animator.on(art::kChestBeatEvent) = action<&abilitySound::playChestBeatSound>(cues);
    animator.on(art::kSwingStartEvent) = {action<&abilitySound::FxPlay>(cues), action<&MonsterEffects::Swing>(effects)};
    animator.on(art::kSwingEndEvent) = action<&abilitySound::FxStop>(cues);
    // A swing that is cut short never reaches its end.
    animator.stateLeft.subscribe(cues, [&cues](const std::string&) { cues.FxStop(); });
}

} // namespace brontar::smash
