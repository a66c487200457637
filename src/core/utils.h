#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/touch.h"

namespace engine {
class Action;
class DrawNode;
class Node;
class ScrollView;
struct HttpResponse;
}  // namespace engine

namespace velunar {

class Utils {
public:
    // Requests.

    /// Percent-encodes every byte but the unreserved characters of RFC 3986.
    static std::string getURLEncoded(const std::string& text);
    static std::string getURLDecoded(const std::string& text);

    /// The body, byte for byte.
    static std::string responseDataToString(const engine::HttpResponse& response);

    // Text and numbers.

    /// A lenient check: no blanks, and after the at sign a dot with two characters behind it.
    static bool isEmailFormat(const std::string& text);

    /// Whether `second` is newer than `first`. "1.2.0" is newer than "1.2".
    static bool isVersionNewer(const std::string& first, const std::string& second);

    /// Keeps empty parts, except a last one. Only a separator of one byte separates anything.
    static std::vector<std::string> getPartedStringBy(const std::string& text, const std::string& separator);

    /// Splits at blanks. An expression, an explanation or a text in braces stays in one word and loses
    /// its marks.
    static std::vector<std::string> getWordsFromSubtitle(const std::string& text);

    /// Keeps English letters, in lower case, and digits, apostrophes, blanks and hyphens.
    static std::string clearString(const std::string& text);

    /// Halves go up; a negative number is cut towards zero.
    static int getRoundedNumber(float value);

    static std::pair<engine::Color3B, std::string> getUserLevelColorAndText(int level);

    // Files, by their full paths.

    static bool saveData(const std::string& data, const std::string& path);

    /// With "." and "..", in the system's order.
    static std::vector<std::string> filesInDirectory(const std::string& path);

    // Nodes.

    /// With inertia and bounce.
    static engine::ScrollView* createScrollView(engine::Axis direction, engine::Size size);

    /// A slice of a disc around the origin, of as many degrees as it has `segments`.
    static engine::DrawNode* createDrawNode(int segments, float radius, engine::Color4B color);

    /// These reach the whole subtree, children before their parents.
    static void pauseAllRecursive(engine::Node* node);
    static void resumeAllRecursive(engine::Node* node);
    static void runActionRecursive(engine::Node* node, const engine::Action& action);
    static void setOpacityRecursive(engine::Node* node, std::uint8_t opacity);
    static void stopAllActionsInParentAndChildrensRecursive(engine::Node* node);
    static void stopAllActionsInParentAndChildrensRecursiveByTag(engine::Node* node, int tag);
};

}  // namespace velunar
