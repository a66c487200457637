/*
 * Draws pictures by assembling SVG text. Posters, stills, covers and video frames go through
 * scene, which picks a palette, draws the landscape and puts the foreground over it; portraits
 * skip that and go straight to document. Either way document adds the shared shape definitions, to
 * which the drawing refers by id. The constructor loads the palettes and shapes that the other
 * methods read.
 */
#include "sample_server/generator/artist.h"

#include <algorithm>
#include <array>

#include "sample_server/content/table.h"

namespace sample_server {
namespace {

constexpr int kPosterWidth = 300;
constexpr int kPosterHeight = 450;
constexpr int kStillWidth = 800;
constexpr int kStillHeight = 450;
constexpr int kCoverWidth = 1480;
constexpr int kCoverHeight = 300;
constexpr int kPortraitSide = 200;
constexpr const char* kLight = "#fff8ee";

// How one still is framed. The light is handed to paletteOf, where 0 keeps the setting's own
// palette.
struct StillPlan {
    double motifX;
    double ground;
    double scale;
    int light;
    /// Where the two people of the title's clip stand; 0 leaves one out.
    double leftX;
    double rightX;
};

// Still number 1 uses the first plan. Number 4, for example, shows both people, at 150 and 650.
constexpr std::array<StillPlan, kStillsPerTitle> kStillPlans{{{400, 380, 1.45, 0, 0, 0},
                                                              {570, 350, 1.1, 1, 210, 0},
                                                              {230, 330, 0.8, 2, 0, 0},
                                                              {400, 330, 0.9, 0, 150, 650},
                                                              {250, 360, 1.2, 3, 0, 600},
                                                              {480, 420, 1.75, 1, 0, 0},
                                                              {630, 340, 0.9, 2, 140, 370},
                                                              {540, 320, 0.7, 0, 0, 0}}};

// The variant tells apart the pictures of one title: 0 for the poster, 1 and up for stills,
// negative for covers. The frames of a clip share one seed, so that the landscape is requested
// alike for each pose.
unsigned seedOf(const std::string& name, int variant) {
    return static_cast<unsigned>(std::hash<std::string>()(concat(name, variant)));
}

std::string use(const std::string& shape, const std::string& color = "none") {
    return concat("<use href='#", shape, "' fill='", color, "'/>");
}

// The scale applies around the shape's own origin, and x and y say where that origin lands,
// whatever the scale.
std::string placed(double x, double y, double scale, const std::string& svg) {
    return concat("<g transform='translate(", x, ' ', y, ") scale(", scale, ")'>", svg, "</g>");
}

// Later shapes cover earlier ones: the back of the hair goes behind the head, its front over the
// head and body, and the face on top.
std::string figure(const Person& person, bool isMouthOpen = false) {
    return use(person.hairstyle + "-back", person.hair) + use("head", person.skin) +
           use("body", person.clothes) + use(person.hairstyle + "-front", person.hair) + use("face") +
           use(isMouthOpen ? "mouth-open" : "mouth-closed");
}

/// Beside the head of a figure: to its right if `side` is 1, to its left if it is -1.
std::string speechBubble(int side) {
    // A side of -1 mirrors the drawing, so the box from 84 to 168 lands between -168 and -84. The
    // three dots are lines of zero length, which show only because document sets round line caps.
    return concat("<g transform='scale(", side, " 1)' fill='#fff'><path d='M92-84L80-48L116-74Z'/>",
                  "<rect x='84' y='-122' width='84' height='52' rx='24'/><path d='M106-96h0m20 0h0m20 0h0' ",
                  "stroke='#2b2230' stroke-width='10'/></g>");
}

/// The name in capitals on two lines of about the same length, clear of the strip that a tile lays over the
/// bottom of its poster.
std::string posterLettering(std::string name, const Palette& palette) {
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::toupper(letter); });
    const auto longerLine = [&name](std::size_t gap) { return std::max(gap, name.size() - gap - 1); };
    std::size_t best = name.find(' ');
    // Tries each space as the line break and keeps the one whose longer line is shortest, the
    // earlier on a tie. "A WALK IN SPRING" has longer lines of 14, 9 and 9, so it breaks after
    // "WALK". A name without spaces stays on the first line.
    for (std::size_t gap = best; gap != std::string::npos; gap = name.find(' ', gap + 1)) {
        best = longerLine(gap) < longerLine(best) ? gap : best;
    }
    const std::string first = name.substr(0, best);
    const std::string second = best == std::string::npos ? "" : name.substr(best + 1);
    // Up to 10 characters get the full 33; a longer line of 12 gets 360 / 12 = 30. The second
    // baseline moves with the size.
    const double size = std::min(33.0, 360.0 / static_cast<double>(std::max(first.size(), second.size())));
    return concat("<g font-family='Roboto' font-weight='900' text-anchor='middle' letter-spacing='1.5' ",
                  "font-size='", size, "'><text x='150' y='358' fill='", kLight, "'>", first,
                  "</text><text x='150' y='", 359 + size, "' fill='", palette.horizon, "'>", second,
                  "</text></g>");
}

}  // namespace

// Keeps a reference to the content, which must outlive the artist.
Artist::Artist(const Content& content, const std::string& directory) : content_(content) {
    for (const Row& row : readTable(directory + "/palettes.txt", 8)) {
        palettes_[row[0]] = {row[1] == "night", row[2], row[3], row[4], row[5], row[6], row[7]};
    }
    const std::string file = readFile(directory + "/shapes.svg");
    const std::size_t start = file.find("<defs");
    // Cuts away the svg element around the definitions, because document writes its own. A file
    // without "<defs" makes substr throw.
    shapes_ = file.substr(start, file.rfind("</svg>") - start);
}

std::string Artist::poster(const Title& title) const {
    return scene(title.setting, 0, {kPosterWidth, kPosterHeight, 150, 292, 1.05, seedOf(title.slug, 0)},
                 posterLettering(title.name.en, palettes_.at(title.setting.palette)));
}

std::string Artist::still(const Title& title, int number) const {
    const StillPlan& plan = kStillPlans.at(static_cast<std::size_t>(number - 1));
    // The actors come from the first of the title's clips, even if it has several.
    const Clip& clip = content_.clips.at(title.clips.front());
    const auto actor = [this](double x, const std::string& key) {
        return x > 0 ? placed(x, 235, 1, figure(content_.people.at(key))) : "";
    };
    return scene(
        title.setting, plan.light,
        {kStillWidth, kStillHeight, plan.motifX, plan.ground, plan.scale, seedOf(title.slug, number)},
        actor(plan.leftX, clip.leftPerson) + actor(plan.rightX, clip.rightPerson));
}

std::string Artist::cover(const Title& title, int season) const {
    // Season 1 keeps the setting's own light, and each later season moves one step further through
    // the palettes.
    return scene(title.setting, season - 1,
                 {kCoverWidth, kCoverHeight, kCoverWidth / 2.0, 255, 1.05, seedOf(title.slug, -season)});
}

std::string Artist::portrait(const Person& person) const {
    return document(kPortraitSide, kPortraitSide,
                    concat("<rect width='100%' height='100%' fill='", person.backdrop, "'/>",
                           placed(kPortraitSide / 2.0, 94, 0.7, figure(person))));
}

std::string Artist::frame(const Clip& clip, const std::string& speaker, bool isMouthOpen) const {
    // The speaker stands higher and larger than the listener and has a bubble on the inner side.
    // An empty speaker matches neither key, so both stand back with closed mouths.
    const auto actor = [&](double x, const std::string& key, int bubbleSide) {
        const Person& person = content_.people.at(key);
        return key == speaker ? placed(x, 330, 1.5, figure(person, isMouthOpen) + speechBubble(bubbleSide))
                              : placed(x, 400, 1.2, figure(person));
    };
    return scene(clip.setting, 0,
                 {kVideoWidth, kVideoHeight, kVideoWidth / 2.0, 500, 1.5, seedOf(clip.name, 0)},
                 actor(230, clip.leftPerson, 1) + actor(kVideoWidth - 230, clip.rightPerson, -1));
}

std::string Artist::document(int width, int height, const std::string& body) const {
    return concat("<svg xmlns='http://www.w3.org/2000/svg' width='", width, "' height='", height,
                  "' stroke-linecap='round' stroke-linejoin='round'>", shapes_, body, "</svg>");
}

std::string Artist::scene(const Setting& setting, int light, const Shot& shot,
                          const std::string& foreground) const {
    const Palette palette = paletteOf(setting, light);
    // These classes give shapes that carry them the colours of this scene, so one set of
    // definitions can serve different palettes.
    const std::string style =
        concat("<style>.a{fill:", palette.accent, "}.d{fill:", palette.near, "}.l{fill:", kLight,
               "}.g{fill:#ffe08a}", ".as{fill:none;stroke:", palette.accent,
               "}.ds{fill:none;stroke:", palette.near, "}.ls{fill:none;stroke:", kLight, "}</style>");
    return document(shot.width, shot.height,
                    style + drawLandscape(setting.landscape, use(setting.motif), palette, shot) + foreground);
}

Palette Artist::paletteOf(const Setting& setting, int light) const {
    constexpr std::ptrdiff_t kStride = 5;
    const auto own = palettes_.find(setting.palette);
    // Steps through the palettes in order of their names, wrapping around: with 12 palettes, one
    // at position 9 and light 1, (9 + 5) % 12 gives position 2. Adding or renaming a palette can
    // therefore change other lights.
    const auto position = (std::distance(palettes_.begin(), own) + light * kStride) % std::ssize(palettes_);
    Palette palette = std::next(palettes_.begin(), position)->second;
    // The accent stays the setting's own in any light. An unknown palette name throws here.
    palette.accent = palettes_.at(setting.palette).accent;
    return palette;
}

}  // namespace sample_server
