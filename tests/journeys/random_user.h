#pragma once

#include <map>
#include <string>

#include "journeys/dice.h"
#include "journeys/journey_test.h"

namespace test {

/// Does whatever a person could, in no sensible order. Each step is noted in the log.
class RandomUser {
public:
    RandomUser(JourneyTest& test, unsigned seed) : test_(test), dice_(seed) {}

    /// One gesture or key. The finger may stay down into the next step.
    void step();

    /// Lifts the finger and brings the window back.
    void comeToRest();

private:
    void tapControl();
    void doubleTapControl();
    void tapAnywhere();
    void holdControl();
    void swipe();
    void turnWheel();
    void typeText();
    void pressEditKey();
    void fillInForm();
    void pressBack();
    void leaveOrReturn();
    void watchAWhile();

    engine::Vec2 pointIn(engine::Rect area);
    engine::Vec2 pointOnAControl();
    void tap(engine::Vec2 point);

    /// In frames far longer than the real ones, which makes minutes cheap.
    void letPass(double seconds);

    JourneyTest& test_;
    Dice dice_;
    std::map<std::string, int> usesByKind_;
    bool isFingerDown_ = false;
    bool isAway_ = false;
};

}  // namespace test
