/*
 * Puts evenly spaced dots into one draw node and makes it end at the last dot.
 */
#include "ui/dotted_line.h"

namespace velunar {
using namespace engine;
namespace {

constexpr double kDotRadius = 1;

// In pitches.
constexpr double kFirstDot = 0.75;
constexpr double kTrimmedEnd = 0.25;

}  // namespace

DrawNode* createDottedLine(float length, float pitch, Color4B color) {
    DrawNode* line = DrawNode::create();
    float covered = 0;
    while (pitch > 0 && covered + pitch < length) {
        line->drawDot({covered + kFirstDot * pitch, 0}, kDotRadius, color);
        covered += pitch;
    }
    // Length 10 and pitch 3 give dots at 2.25, 5.25 and 8.25, and a width of 8.25.
    line->setContentSize({covered - kTrimmedEnd * pitch, 1});
    return line;
}

}  // namespace velunar
