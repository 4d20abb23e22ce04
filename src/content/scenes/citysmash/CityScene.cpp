/*
 * Assembles a playable city level: the look, the monster with its camera, the town, the HUD, the
 * windows and the rules that end the level. buildScene creates the objects in the order in which
 * they need one another, and its helpers attach one rule each (countdown, intro, goal) to the
 * level controller's object. Effects such as the final explosion and the confetti are built
 * switched off and wait for a rule to show them. Only Globalscript::currentlevel tells one level's
 * look from another's here, so the same builder serves them all.
 */
#include "content/scenes/citysmash/CityScene.h"

#include "content/art/Effects.h"
#include "content/art/Looks.h"
#include "content/scenes/citysmash/Panels.h"
#include "content/scenes/citysmash/Town.h"
#include "content/scenes/loading/LoadingScreen.h"
#include "content/scenes/smash/Destructibles.h"
#include "content/scenes/smash/Enemies.h"
#include "content/scenes/smash/FollowCamera.h"
#include "content/scenes/smash/Hud.h"
#include "content/scenes/smash/Monster.h"
#include "content/scenes/smash/Wreckage.h"
#include "content/services/SceneAds.h"
#include "content/sounds/Banks.h"
#include "content/widgets/Widgets.h"
#include "frame/Globalscript.h"
#include "frame/SharedKeys.h"
#include "platform/Platform.h"
#include "smash/citysmash/EnableDisableEvent.h"
#include "smash/citysmash/LevelGoal.h"
#include "smash/citysmash/LevelTable.h"
#include "smash/citysmash/Levels_Statement.h"
#include "smash/citysmash/SceneHelpers.h"
#include "smash/citysmash/TimeHandler.h"

namespace brontar::citysmash {
namespace {

using namespace widgets;
using smash::kMonsterHeight;

/// How far one can see, in units.
constexpr float kReach = 400;

/// Of every ten levels, two are played at dusk and the last at night.
Look lookOf(int level) {
    // The last digit decides: level 15 leaves 5 and level 29 leaves 9, both dusk, level 30 leaves
    // 0 and is night, and level 31 is back to day.
    switch (level % 10) {
    case 0: return art::nightLook(kReach);
    case 5:
    case 9: return art::duskLook(kReach);
    default: return art::dayLook(kReach);
    }
}

/// The monster's last hit point goes with the explosion that ends the level.
Object& addDeathEffect(GamePlay_Handler& level, Player_Controller& monster) {
    constexpr float kFatal = 1000;
    Object& effect = monster.object().create("DeathEffect", kUp);
    // Off before the event is attached below, so that the fatal damage waits until something
    // switches the effect on.
    effect.setActive(false);
    art::shockwave(kMonsterHeight * 4, kWhite, art::Afterwards::Stay).build(effect);
    effect.add<smash::Crash>(1.0f);
    effect.add<EnableDisableEvent>().OnEnableEvent = {action<&Player_Controller::DamageEffect>(monster, kFatal),
                                                      hide(*level.PauseButton)};
    return effect;
}

TimeHandler& addCountdown(GamePlay_Handler& level, Player_Controller& monster, Object& slot) {
    TimeHandler& countdown = level.object().add<TimeHandler>();
    countdown.timeToCompleteLevels = LevelTable::read(level.use<Folders>().assets).seconds;
    countdown.timeTM = counter(slot, "timeTM", centred({170, 56}), Icon::Clock, "0:00");
    countdown.time_panel = slot;
    countdown.game_controler = level.Controls;
    countdown.canvas_Panel = level.game_Canvas->parent();
    countdown.DeathEffect = addDeathEffect(level, monster);
    return countdown;
}

/// A view of each character from the front, alternately from its left and its right.
std::vector<Ref<Object>> addIntroCameras(Object& holder) {
    std::vector<Ref<Object>> cameras;
    for (int character = 0; character < kMonsterCount; ++character) {
        // In multiples of the monster's height: character 0 is seen from 0.75 to one side, 0.95 up
        // and 1.55 ahead, character 1 from the same distance on the other side. The view aims at
        // 0.55 of the height, since the direction is the target minus the place.
        const Vec3 place = Vec3{character % 2 ? -0.75f : 0.75f, 0.95f, 1.55f} * kMonsterHeight;
        cameras.emplace_back(
            holder.create("IntroCamera", place).setLocalRotation(facing(kUp * kMonsterHeight * 0.55f - place)));
    }
    return cameras;
}

Levels_Statement& addIntro(GamePlay_Handler& level, smash::Monster& monster, smash::Director& director,
                           Object& canvas) {
    Levels_Statement& intro = level.object().add<Levels_Statement>();
    Object& cameras = monster.controller.object().create("IntroCameras");
    intro.cameraendpos = addIntroCameras(cameras);
    // They go in front of the shots already there, so that shot 0 shows character 0 and the
    // director's own shots move up by kMonsterCount.
    director.shots.insert(director.shots.begin(), intro.cameraendpos.begin(), intro.cameraendpos.end());

    intro.controls = level.Controls;
    intro.All = level.game_Canvas->parent();
    // What lies under this canvas stays hidden during the intro. Showing it also ends the intro's
    // views, because the event attached below then hides the holder of the cameras; the Skip
    // button is one way to get there.
    intro.All->setActive(false);
    intro.All->add<EnableDisableEvent>().OnEnableEvent = hide(cameras);
    addStatementPanel(canvas, intro);
    return intro;
}

// Ties winning to the monster: the confetti is its child and moves with it, and once the goal is
// met the controls and the pause button go, so that the player can neither steer nor pause while
// it celebrates.
void addGoal(GamePlay_Handler& level, TimeHandler& countdown, smash::Monster& monster) {
    Object& confetti = monster.controller.object().create("Confetti", kUp * kMonsterHeight);
    confetti.setActive(false);
    art::confetti(kMonsterHeight * 2, art::Afterwards::Stay).build(confetti);

    LevelGoal& goal = level.object().add<LevelGoal>();
    goal.level = level;
    goal.countdown = countdown;
    goal.onMet = {hide(*level.Controls), hide(*level.PauseButton), show(confetti),
                  action<&Stance::Celebrate>(monster.stance)};
}

} // namespace

void buildScene(Scene& scene) {
    services::addGameplayAds(scene);
    scene.world().screen().setOrientation(Orientation::Automatic);
    smash::separateLayers(scene.world());
    AudioClipManager& bank = sounds::addBank(scene, sounds::kCityMusic);
    loading::addLoadingScreen(scene);
    const Look look = lookOf(Globalscript::currentlevel);
    scene.create("Environment").add<Environment>(look);

    // The order of the roots is the order of starting: the camera sets a time scale that the level overrides, and the
    // gas stations need the level's targets.
    Object& actors = scene.create("Actors");
    smash::Monster monster = smash::addMonster(actors);
    smash::exposeToHelicopters(monster.controller);
    const smash::FollowCamera view = smash::addFollowCamera(actors, monster.controller, kMonsterHeight, kReach);
    GamePlay_Handler& level = smash::addLevelController(scene.create("Level"), monster.controller);
    const Town town = addTown(scene, look.night > 0.5f);
    level.object().add<PlayerSpawnPosition>().spawnPositions = town.starts;

    // From here on the order follows the references: the helpers below dereference game_Canvas and
    // PauseButton, the countdown needs the HUD's timer slot, and both the goal and the panels need
    // the countdown.
    const smash::Hud hud = smash::addHud(screen(scene, "Hud"), level, monster.controller);
    Object& windows = screen(scene, "Windows", kWindowOrder);
    sounds::clickThroughBank(windows);
    TimeHandler& countdown = addCountdown(level, monster.controller, hud.timerSlot);
    Levels_Statement& intro = addIntro(level, monster, view.director, windows);
    intro.VehiclesTarget = town.vehicles;
    intro.UITarget = hud.counters;
    addGoal(level, countdown, monster);
    addPanels(windows, level, countdown, bank);
}

} // namespace brontar::citysmash
