// One of the direct network's banners or its rectangle: its loading, and the time it has spent on screen, after which
// it is due to be replaced. The state is the driver's own fields, held here by reference, so that the driver shows
// each view's state under its own names while the three share this logic.
#pragma once

#include "platform/scene/Routine.h"
#include "platform/services/AdNetwork.h"

namespace brontar {

class RenewingView {
public:
    struct Fields {
        std::unique_ptr<AdView>& view;
        bool& loaded;
        bool& loading;
        /// The last call was `show`, not `hide`. It survives renewals and failures.
        bool& wanted;
        /// Shown, with its time counted.
        bool& shown;
        /// The time on screen is being counted.
        bool& counting;
        /// No counting routine runs.
        bool& noRoutine;
        /// Whole seconds on screen since the last renewal, and as they stood when it was last hidden.
        int& secondsOnScreen;
        int& savedSeconds;
        /// The seconds after which it is renewed, read afresh each time counting starts.
        int& limitSeconds;
    };
    /// Starts the driver's counting routine by its name.
    struct Counter {
        std::function<void()> start;
    };

    RenewingView(Fields fields, Counter counter) : f_(fields), counter_(std::move(counter)) {}

    /// Replaces the view with a new one, unless it is loaded or loading. The events come after the state has changed.
    void request(AdNetwork& network, const std::string& unit, AdView::Layout layout, AdEvents events);
    /// When `allowed` and loaded, shows it and counts its time. Throws if the time limit is not a number.
    void show(bool allowed);
    void hide();
    void moveTo(AdPosition position);
    void destroy();
    /// Makes way for a new request, leaving the old view on screen until then.
    void forget() { f_.loaded = f_.shown = f_.loading = false; }

    /// Puts the count aside, to go on from there at the next show.
    void stopCounting();
    /// The body of the driver's counting routine: a second at a time, in real time. `due` tells whether the view has
    /// used up its time; the count then starts again from nothing at the next show.
    Routine countOnScreen(bool& due);

private:
    void startCounting();

    Fields f_;
    Counter counter_;
};

} // namespace brontar
