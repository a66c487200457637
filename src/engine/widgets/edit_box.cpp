/*
 * Edits UTF-8 text with a cursor that is a byte offset at the start of a code point or at the end.
 * Changes of the text go through `replace`, which limits what comes in, and then through
 * `moveCursor`, which has `refresh` lay out label, caret and scroll anew. `caretAt` turns an
 * offset into a place and `offsetNear` a place into an offset. In password mode the screen shows
 * dots, and `shownText` links the two kinds of offset. The delegate hears of a change once text,
 * cursor and layout agree.
 */
#include "engine/widgets/edit_box.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/base/utf8.h"
#include "engine/graphics/text_layout.h"
#include "engine/scene/layer.h"

namespace engine {
namespace {

constexpr double kDefaultFontSize = 20;
constexpr float kPadding = 10;
constexpr float kCaretWidth = 2;
constexpr double kBlinkSeconds = 0.5;
constexpr const char* kBlinkTimer = "blink";
constexpr std::string_view kPasswordDot = "•";

// A single line is one texture, which bounds what can be shown of it.
constexpr std::size_t kMaxLineBytes = 512;
constexpr std::size_t kMaxTextBytes = 16384;

Font& fontOf(const Label& label) {
    Font* font = Font::get(label.fontFile(), label.fontSize());
    return font ? *font : *Font::get(Font::kDefaultFile, label.fontSize());
}

/// The least change to `scroll` that brings the span from `begin` to `end` into a window of `room`.
float scrolledToShow(float scroll, float begin, float end, float contentEnd, float room) {
    // First takes back scroll that would leave empty room after the content, then moves just far
    // enough for the span. With scroll 50, a span from 180 to 182, content up to 200 and a room of
    // 100, the result is 182 - 100 = 82. If the span is wider than the room, its beginning wins.
    const float withoutSlack = std::min(scroll, std::max(0.0F, std::max(end, contentEnd) - room));
    return std::min(begin, std::max(withoutSlack, end - room));
}

}  // namespace

EditBox* EditBox::create(Size size, Mode mode) {
    auto* box = make<EditBox>(mode);
    box->setContentSize(size);
    return box;
}

EditBox::EditBox(Mode mode)
    : mode_(mode),
      label_(addChild(Label::create("", "", kDefaultFontSize))),
      placeholder_(addChild(Label::create("", "", kDefaultFontSize))),
      caret_(addChild(ColorLayer::create(kWhite))) {
    setAnchor(anchor::kCenter);
    setTouchEnabled(true);
    setClipsChildren(true);
    caret_->setVisible(false);
}

void EditBox::setText(std::string_view text) {
    // The delegate is set aside meanwhile, so a text set by the program does not come back as
    // `editBoxTextChanged`.
    EditBoxDelegate* delegate = std::exchange(delegate_, nullptr);
    replace(0, text_.size(), text);
    delegate_ = delegate;
}

void EditBox::setTextStyle(const std::string& fontFile, double fontSize, Color3B color) {
    label_->setFontFile(fontFile);
    label_->setFontSize(fontSize);
    label_->setColor(color);
    caret_->setColor(color);
    refresh();
}

void EditBox::setPlaceholder(const std::string& text, const std::string& fontFile, double fontSize,
                             Color3B color) {
    removeChild(std::exchange(placeholder_, addChild(Label::create(text, fontFile, fontSize, color), -1)));
    refresh();
}

void EditBox::closeKeyboard() {
    if (isEditing()) {
        Keyboard::get().setFocus(nullptr);
    }
}

void EditBox::setContentSize(Size size) {
    Widget::setContentSize(size);
    refresh();
}

void EditBox::onTouchEnded(const Touch& touch) {
    if (hitTest(touch.position)) {
        openKeyboard();
        const Vec2 point = toLocal(touch.position);
        // The label hangs from its top-left corner and nodes count y upwards, so y is turned
        // round: with the label at y 30, a touch at 12 is 18 below the top of the text.
        moveCursor(offsetNear({point.x - label_->x(), label_->y() - point.y}));
    }
    Widget::onTouchEnded(touch);
}

void EditBox::setEditing(bool editing) {
    // The cursor stays where it is; the call brings the caret and its blinking in line with
    // `isEditing`.
    moveCursor(cursor_);
    if (delegate_) {
        editing ? delegate_->editBoxEditingDidBegin(this) : delegate_->editBoxEditingDidEnd(this);
    }
}

void EditBox::insert(std::string_view text) {
    replace(cursor_, cursor_, text);
}

void EditBox::press(EditKey key) {
    const std::size_t before = previousCodePoint(text_, cursor_);
    const std::size_t after = nextCodePoint(text_, cursor_);
    const Rect caret = caretAt(cursor_);
    // The middle of the caret's height is used so that one line height up or down lands in the
    // middle of the neighbouring line, clear of the edges between lines.
    const Vec2 middle{caret.left(), caret.center().y};
    switch (key) {
        case EditKey::Left: return moveCursor(before);
        case EditKey::Right: return moveCursor(after);
        // On the first line this gives a negative y, which `offsetNear` moves back into that line.
        case EditKey::Up: return moveCursor(offsetNear(middle - Vec2{0, caret.size.height}));
        case EditKey::Down: return moveCursor(offsetNear(middle + Vec2{0, caret.size.height}));
        case EditKey::Home: return moveCursor(offsetNear({0, middle.y}));
        case EditKey::End: return moveCursor(offsetNear({label_->width(), middle.y}));
        case EditKey::Backspace: return replace(before, cursor_, "");
        case EditKey::Delete: return replace(cursor_, after, "");
        case EditKey::Enter: break;
    }
    if (mode_ == Mode::MultiLine) {
        return insert("\n");
    }
    // Outside multi-line mode, Enter adds nothing to the text and ends the editing.
    closeKeyboard();
    if (delegate_) {
        delegate_->editBoxReturn(this);
    }
}

void EditBox::replace(std::size_t begin, std::size_t end, std::string_view text) {
    std::string added = drawableText(text);
    if (mode_ != Mode::MultiLine) {
        std::erase(added, '\n');
    }
    // The bytes about to be replaced count as free. In a single line of 510 bytes, replacing 4
    // leaves room for 512 - 510 + 4 = 6.
    const std::size_t room =
        (mode_ == Mode::MultiLine ? kMaxTextBytes : kMaxLineBytes) - text_.size() + end - begin;
    if (added.size() > room) {
        // Cuts at the last start of a code point that is not beyond `room`. With a room of 4,
        // "ab€" has 5 bytes and is cut to "ab", since the three bytes of the last sign must not be
        // split.
        added.resize(previousCodePoint(added, room + 1));
    }
    if (begin == end && added.empty()) {
        return;
    }
    text_.replace(begin, end - begin, added);
    moveCursor(begin + added.size());
    if (delegate_) {
        // The delegate gets a copy, which stays as it is even if the handler changes the box's
        // text.
        delegate_->editBoxTextChanged(this, std::string(text_));
    }
}

void EditBox::moveCursor(std::size_t offset) {
    cursor_ = offset;
    refresh();
    // The caret shows at once after every move while editing, whatever phase the blinking was in.
    caret_->setVisible(isEditing());
    if (isEditing()) {
        schedule(kBlinkTimer, kBlinkSeconds, [this] { caret_->setVisible(!caret_->isVisible()); });
    } else {
        unschedule(kBlinkTimer);
    }
}

/// What stands on screen for the first `length` bytes of the text.
std::string EditBox::shownText(std::size_t length) const {
    if (mode_ != Mode::Password) {
        return text_.substr(0, length);
    }
    std::string dots;
    // Each code point gives one dot, however many bytes it has.
    for (std::size_t offset = 0; offset < length; offset = nextCodePoint(text_, offset)) {
        dots += kPasswordDot;
    }
    return dots;
}

/// Counted from the top-left corner of the text, with y pointing down.
Rect EditBox::caretAt(std::size_t offset) const {
    Font& font = fontOf(*label_);
    const std::string shown = shownText(text_.size());
    // In password mode the offset has to be converted, as a dot takes three bytes: after "aé"
    // offset 3 in the text is offset 6 in the dots.
    const std::size_t shownOffset = shownText(offset).size();
    const std::vector<TextLine> lines =
        breakIntoLines(shown, font, mode_ == Mode::MultiLine ? label_->width() : 0);
    // The last line that begins at or before the offset. With lines beginning at 0, 5 and 9,
    // offset 5 belongs to the second, so at a break the caret stands at the start of the new line.
    // This needs a first line beginning at 0, also for an empty text.
    const auto line = std::prev(std::ranges::upper_bound(lines, shownOffset, {}, &TextLine::begin));
    const int x = font.measure(std::string_view(shown).substr(line->begin, shownOffset - line->begin));
    // As y points down here, `bottom()` is the edge nearer the top of the text: the third line at
    // a line height of 20 runs from bottom 40 to top 60.
    return {{x, (line - lines.begin()) * font.lineHeight()}, {kCaretWidth, font.lineHeight()}};
}

/// `point` is counted as in `caretAt`. Carets are ordered like their offsets, so bisection finds it.
std::size_t EditBox::offsetNear(Vec2 point) const {
    std::vector<std::size_t> offsets{0};
    while (offsets.back() < text_.size()) {
        offsets.push_back(nextCodePoint(text_, offsets.back()));
    }
    // A point above or below the text counts as lying in the first or last line. With three lines
    // of height 20, y is kept between 1 and 59.
    const float y = std::clamp(point.y, 1.0F, std::max(1.0F, caretAt(text_.size()).top() - 1));
    const auto distanceTo = [&](std::size_t offset) {
        const Rect caret = caretAt(offset);
        // Carets on other lines are infinitely far away, so they lose to one on the point's own
        // line.
        return y >= caret.bottom() && y < caret.top() ? std::abs(caret.left() - point.x) : INFINITY;
    };
    // Finds the first caret that does not come before the point. The last offset is left out of
    // the search, so `next` can be read even when all the others come before it.
    const auto next =
        std::partition_point(offsets.begin(), std::prev(offsets.end()), [&](std::size_t offset) {
            const Rect caret = caretAt(offset);
            return caret.top() <= y || (caret.bottom() <= y && caret.left() < point.x);
        });
    // Of the two neighbours the nearer wins, and the later one on a tie. With carets at 10 and 18
    // and a point at 13, the distances are 3 and 5, so the first is taken.
    return next != offsets.begin() && distanceTo(next[-1]) < distanceTo(*next) ? next[-1] : *next;
}

void EditBox::refresh() {
    const bool isMultiLine = mode_ == Mode::MultiLine;
    // The width stays at least 1, because a label width of 0 stands for a single line without a
    // limit.
    const Size room{std::max(1.0F, width() - 2 * kPadding), height() - 2 * kPadding};
    label_->setDimensions({isMultiLine ? room.width : 0, 0});
    label_->setText(shownText(text_.size()));

    // The label must have its new width and text by now, since `caretAt` breaks multi-line text at
    // the label's width.
    const Rect caret = caretAt(cursor_);
    if (isMultiLine) {
        scroll_.y = scrolledToShow(scroll_.y, caret.bottom(), caret.top(), label_->height(), room.height);
    } else {
        scroll_.x = scrolledToShow(scroll_.x, caret.left(), caret.right(), label_->width(), room.width);
    }
    // Multi-line text starts below the upper padding; a single line is centred. In a box of height
    // 40 with a line of 20, its top is at 30.
    const float top = isMultiLine ? height() - kPadding : (height() + caret.size.height) / 2;
    label_->place(anchor::kTopLeft, {kPadding - scroll_.x, top + scroll_.y});
    caret_->setContentSize(caret.size);
    // The caret's place is counted downwards from the label's top-left corner, hence the minus
    // sign. It is taken from the label's position, so it scrolls along.
    caret_->setPosition(label_->position() + Vec2{caret.left(), -caret.top()});

    placeholder_->setVisible(text_.empty());
    placeholder_->place(anchor::kLeft, {kPadding + kCaretWidth, top - caret.size.height / 2});
}

}  // namespace engine
