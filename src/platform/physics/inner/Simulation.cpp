/*
 * Runs a physics step and turns what it finds into calls on components. Last step's meetings are
 * merged against this step's, both sorted by key, and the differences become notices that point
 * into a table of hooks. These go out after both lists are stored and the space has closed its
 * step, so whatever a callback moves or switches is noted for the next one. Contacts announced
 * singly share the same two-sided telling.
 */
#include "platform/physics/inner/Simulation.h"

#include "platform/scene/Fault.h"

namespace brontar::physics {
namespace {

struct Hook {
    void (Component::*method)(const Contact&);
    const char* name;
};
struct Hooks {
    Hook enter, stay, leave;
};
constexpr Hooks kContactHooks{{&Component::onContactEnter, "contact enter"},
                              {&Component::onContactStay, "contact stay"},
                              {&Component::onContactLeave, "contact leave"}};
constexpr Hooks kTriggerHooks{{&Component::onTriggerEnter, "trigger enter"},
                              {&Component::onTriggerStay, "trigger stay"},
                              {&Component::onTriggerLeave, "trigger leave"}};

// Holds a copy of the meeting, since the list it came from is still to be filtered and moved.
struct Notice {
    Meeting meeting;
    const Hook* hook;
};

/// Compares two sorted lists, and drops from the new one those that have not really begun.
void compare(const std::vector<Meeting>& before, std::vector<Meeting>& now, const Hooks& hooks,
             std::vector<Notice>& notices) {
    auto old = before.begin();
    const auto leaveUpTo = [&](std::uint64_t key) {
        for (; old != before.end() && old->key() < key; ++old)
            if (old->bothOn()) notices.push_back({*old, &hooks.leave});
    };
    // With keys 5 and 8 before, and 8 and 9 now, 5 leaves, 8 stays and 9 enters.
    for (Meeting& meeting : now) {
        leaveUpTo(meeting.key());
        if (old != before.end() && old->key() == meeting.key()) {
            ++old;
            // Cleared so that the filter below keeps a pair that was already touching. A new
            // grazing pair keeps the flag, gets no enter and is dropped, so it still counts as new
            // next step.
            meeting.grazing = false;
            if (!meeting.dormant) notices.push_back({meeting, &hooks.stay});
        } else if (!meeting.grazing) {
            notices.push_back({meeting, &hooks.enter});
        }
    }
    leaveUpTo(UINT64_MAX);
    std::erase_if(now, [](const Meeting& meeting) { return meeting.grazing; });
}

void tell(Object& object, const Hook& hook, const Contact& contact) {
    // The count is taken once, so a component that a callback appends does not hear of this event.
    for (std::size_t i = 0, count = object.components().size(); i < count; ++i) {
        Component& component = *object.components()[i];
        guarded(typeid(component), hook.name, [&] { (component.*hook.method)(contact); });
    }
}

Object* bodyObjectOf(const Piece& piece) {
    return piece.mover && piece.mover->body ? &piece.mover->body->object() : nullptr;
}

/// Once one side has heard, so does the other, even if the first switched something off.
void tellBoth(const Hook& hook, const Contact& view, Object* ownBody, Object* otherBody) {
    const Contact reverse{view.ownCollider.object(), view.ownCollider, view.otherCollider, view.point, -view.normal,
                          -view.relativeVelocity};
    for (const auto& [contact, body] : {std::pair(&view, ownBody), std::pair(&reverse, otherBody)}) {
        Object& own = contact->ownCollider.object();
        tell(own, hook, *contact);
        if (body && body != &own) tell(*body, hook, *contact);
    }
}

void deliver(const Meeting& meeting, const Hook& hook) {
    Collider &a = *meeting.a->collider, &b = *meeting.b->collider;
    tellBoth(hook, {b.object(), b, a, meeting.point, meeting.normal, meeting.relativeVelocity},
             bodyObjectOf(*meeting.a), bodyObjectOf(*meeting.b));
}

// The other collider alone picks the table. No body is passed for the own side, so there just the
// collider's object is told.
void announce(const Contact& contact, Hook Hooks::*when) {
    const auto body = contact.otherCollider.body();
    tellBoth((contact.otherCollider.isTrigger() ? kTriggerHooks : kContactHooks).*when, contact, nullptr,
             body ? &body->object() : nullptr);
}

} // namespace

void announceEnter(const Contact& contact) { announce(contact, &Hooks::enter); }

void announceLeave(const Contact& contact) { announce(contact, &Hooks::leave); }

void Simulation::step() {
    space.beginStep();
    dynamics.step();

    std::vector<Notice> notices;
    std::vector<Meeting> touching = dynamics.contacts(), overlapping = overlaps;
    space.updateOverlaps(overlapping);
    // Comparing reads the serials of pieces that have gone off, so it must come before endStep
    // erases them.
    compare(overlaps, overlapping, kTriggerHooks, notices);
    compare(contacts, touching, kContactHooks, notices);
    contacts = std::move(touching);
    overlaps = std::move(overlapping);
    space.endStep();

    // An earlier callback may have switched a collider off; its piece lasts until the next
    // endStep, so it can still be asked.
    for (const Notice& notice : notices)
        if (notice.meeting.bothOn()) deliver(notice.meeting, *notice.hook);
}

} // namespace brontar::physics
