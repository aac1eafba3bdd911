#pragma once

#include "platform/view/gesturerecognizer.h"
#include "platform/view/view.h"

#include <functional>
#include <memory>
#include <vector>

// What one recogniser reported: its states in order and the value read at each.
struct GestureLog
{
    std::vector<GestureState> states;
    std::vector<double> values;
};

// Adds a recogniser to the view that writes every report into `log`, with the value `read`
// takes from the recogniser at that moment (none without `read`).
template<typename Recognizer>
std::shared_ptr<Recognizer> attachLogged(
    View& view, GestureLog& log, std::function<double(Recognizer&)> read = {})
{
    auto recognizer = std::make_shared<Recognizer>();
    recognizer->setAction([&log, read](GestureRecognizer& base) {
        log.states.push_back(base.state());
        if (read)
            log.values.push_back(read(static_cast<Recognizer&>(base)));
    });
    view.addGestureRecognizer(recognizer);
    return recognizer;
}
