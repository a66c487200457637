#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/touch.h"

namespace engine {
class Action;
class Button;
class ColorLayer;
class Label;
class Layout;
class Node;
class ScrollView;
class Sprite;
class VideoPlayer;
enum class PlaybackEvent;
}  // namespace engine

namespace velunar {

class CustomVideoPlayer;
class TavrikDotsLoader;
enum class CustomVideoEvent;
struct MyWordStruct;
struct PreviewInfo;
struct WordInfo;
struct WordQueryParams;

/// The steps of the font scale, from the base size to four times that.
enum class FontSize { Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9 };

/// Nodes that several screens need. Each lives to the end of the frame unless the caller adds it somewhere.
class NodeUtils {
public:
    using FontSize = velunar::FontSize;
    using Callback = std::function<void()>;
    using SpriteCallback = std::function<void(engine::Sprite* picture)>;
    using DataCallback = std::function<void(const char* bytes, std::size_t length)>;
    using VideoListener = std::function<void(engine::VideoPlayer* sender, engine::PlaybackEvent event)>;
    using CustomVideoListener = std::function<void(CustomVideoPlayer* sender, CustomVideoEvent event)>;

    /// In both records `position` counts from the top-left corner of the screen, downwards.
    struct ButtonParams {
        std::string title{};
        std::string image{};
        std::string font{};
        engine::Color3B color = engine::kWhite;
        FontSize fontSize = FontSize::Step0;
        engine::Vec2 anchor = engine::anchor::kCenter;
        engine::Vec2 position{};
        engine::Size size{};
    };
    struct LabelParams {
        std::string text{};
        std::string font{};
        engine::Color3B color = engine::kWhite;
        FontSize fontSize = FontSize::Step0;
        engine::Vec2 anchor = engine::anchor::kCenter;
        engine::Vec2 position{};
    };

    // Text.

    /// In points. It follows the longer side of the screen.
    static int getFontSize(FontSize step);

    static engine::Button* createButton(const ButtonParams& params);
    static engine::Label* createLabel(const LabelParams& params);

    /// Dots under the button's title, which is taken to end in a space.
    static void underlineDotslabel(engine::Button* button, engine::Color4B color);

    /// Cuts a text that is too wide and ends it in "...". It goes by the mean width of a character, so the
    /// result can be a little too wide still.
    static void fixLabelWidth(engine::Label* label, float maxWidth);

    // Small nodes.

    static engine::ScrollView* createScrollView(engine::Axis direction, engine::Size size,
                                                engine::Size innerSize, bool bounce);

    /// Scaled to fit into `size`.
    static engine::Sprite* createSprite(const std::string& picture, engine::Size size);

    /// The scale at which the whole of `picture` fits into `box`.
    static float scaleToFit(engine::Size picture, engine::Size box);

    /// Parents before their children. `task` must not add or remove nodes.
    static void recursiveNodeTask(engine::Node* node, const std::function<void(engine::Node*)>& task);

    static engine::Action createSequenceRemoveAfterAction(engine::Node* node, engine::Action action);

    /// A smoothly sampled picture of the node, anchored at its lower-left corner.
    static engine::Sprite* antialiasNode(engine::Node* node);
    static engine::Sprite* antialiasNode2x(engine::Node* node);

    /// A faint veil over the screen, with a loader at that share of its height.
    static engine::ColorLayer* createLoader(float heightFraction);
    static TavrikDotsLoader* createDotsLoader();

    // Pictures from URLs.

    /// An empty sprite of `size`, anchored at its top-left corner. The picture comes from memory, the disk or
    /// the network, and is fitted into it as the child "downloaded_sprite", aligned at `anchor`.
    /// `onPicture` may run before this returns, and never runs on a failure; `onData` only after a download.
    static engine::Sprite* getSpriteFromURL(const std::string& url, engine::Size size,
                                            SpriteCallback onPicture = {},
                                            engine::Vec2 anchor = engine::anchor::kCenter,
                                            DataCallback onData = {});

    /// Always downloads, and writes nothing to the disk.
    static engine::Sprite* getSpriteFromURL_no_cache(const std::string& url, engine::Size size,
                                                     engine::Vec2 anchor);

    /// The user's photo in a circle, loaded like any picture from a URL.
    static engine::Sprite* getUserAvatar(const std::string& userId, float radius, bool big,
                                         SpriteCallback onPicture = {});
    static void setCircleShaderToAvatar(engine::Sprite* sprite);
    static engine::Sprite* createCircleAvatar(const std::string& picture, float size);

    // Blur.

    static void setupBlurShader(engine::Sprite* sprite, float blurRadius, float sampleCount);

    /// Covers the node's area with a picture that is `scale` times smaller.
    static engine::Sprite* createBlurSpriteFromNode(engine::Node* node, float blurRadius, float sampleCount,
                                                    float scale);
    static engine::Sprite* blurScreen();

    /// A loader over a pale, blurred picture of the screen.
    static engine::Layout* createBlurLoader();

    // Video.

    /// Shows a loader until the picture covers it. `source` is a URL or a file. The caller places the player
    /// and starts it. Either callback may be empty.
    static engine::VideoPlayer* createVideoPlayerWithPreloader(const std::string& source, engine::Size size,
                                                               Callback onCompleted, bool removeWhenCompleted,
                                                               bool noBackground,
                                                               VideoListener listener = {});

    /// The same in a video view of the host.
    static CustomVideoPlayer* createAVVideoPlayerWithPreloader(const std::string& url, engine::Size size,
                                                               CustomVideoListener listener = {});

    // Ready-made balloons. Their callbacks never run once `parent` is gone or being destroyed.

    /// Plays the video in a balloon that points at `anchorNode`. A tap on the video pauses and resumes it.
    static void showVideoExplanationBaloon(engine::Node* parent, engine::Node* anchorNode,
                                           const std::string& url, Callback onClosed);

    /// Either button calls back once and closes the balloon.
    static void showNotificationBaloon_inner(const std::string& text, const std::string& firstButtonText,
                                             const std::string& secondButtonText, Callback onFirst,
                                             Callback onSecond, engine::Node* parent);

    // Ready-made layouts.

    /// A screen gets it through `VelunarBaseScene::showNoConnection`.
    static engine::Layout* createNoConnectionLayout(engine::Size size, Callback retry,
                                                    engine::Color3B titleColor, engine::Color3B messageColor,
                                                    engine::Color3B iconColor);

    /// Holds the place of the similar titles, with a loader, until `showSimilarPreviews` fills it.
    static engine::Layout* createSimilarLayout(float width);

    /// Fades the content out as it leaves at the lower edge. It takes the view's scroll listener.
    static void addTransparentEffectToScroll(engine::ScrollView* scrollView);

    // These are defined in the folders that they reach into: screens, vocabulary and account.

    /// Replaces what the layout holds with a heading and a grid of tiles, and gives it their height.
    static void showSimilarPreviews(engine::Layout* layout, std::vector<PreviewInfo> previews, float rowGap);

    /// What is saved when the user adds the word of a card.
    static MyWordStruct createMyWordStruct(const WordInfo& info, const WordQueryParams& query);

    /// After a sign-in: uploads the words that were collected without an account.
    static void authorizedUserAction();
};

}  // namespace velunar
