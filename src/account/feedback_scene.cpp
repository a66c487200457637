/*
 * Shows a form for writing to the support staff and hands a complete message to FeedbackHelper.
 * The layout works from both ends: the send button is fixed at the bottom, the column fills the
 * sheet from the top, and the message field takes the room left between them. On a tap the input
 * is checked, and the screen closes only if the message was uploaded or queued.
 */
#include "account/feedback_scene.h"

#include <optional>

#include "account/email_complaints.h"
#include "account/feedback_helper.h"
#include "core/api_request.h"
#include "core/screen_metrics.h"
#include "core/user_manager.h"
#include "core/utils.h"
#include "ui/color_button.h"
#include "ui/elements.h"
#include "ui/native_alert.h"

namespace velunar {
using namespace engine;
namespace {

constexpr float kSideMargin = 0.025F;  // of the screen's width

// In layout units.
constexpr double kGap = 8.3333;
constexpr double kEmailHeight = 58.3331 * 1.2;
constexpr double kButtonWidth = 208.3325 * 1.2;
constexpr double kButtonHeight = 70.83305 * 1.2;

constexpr Color3B kButtonColor{57, 192, 120};

constexpr char kIntro[] =
    "Нам важно знать ваше мнение, чтобы сделать приложение лучше. "
    "Напишите нам свои пожелания или сообщите о возникших проблемах.";

/// Fills a sheet from the top, between its side margins. Room is given in multiples of `kGap`.
class Column {
public:
    // On a sheet 1000 wide without insets, the left edge is 25 and the width 1000 * 0.975 - 25 =
    // 950. `width_` is computed from `left_`, so `left_` has to stay declared before it.
    explicit Column(Node& sheet)
        : sheet_(sheet),
          left_(sheet.width() * kSideMargin + SafeAreaInsetsHelper::getLeft()),
          width_(sheet.width() * (1 - kSideMargin) - SafeAreaInsetsHelper::getRight() - left_),
          bottom_(sheet.height()) {}

    void addText(const char* text, double fontSize, int gapsAbove) {
        add(wrapped(regularLabel(text, units(fontSize), kBlack), width_), gapsAbove);
    }

    Node& addFrame(const char* picture, float height) {
        return add(NineSlice::create(picture, {width_, height}), 1);
    }

    // The gap that addFrame puts above the frame is taken off the height here. With the edge at
    // 500, a gap of 10 and `y` at 100, the frame is 390 high and reaches from 490 down to exactly
    // 100.
    Node& addFrameDownTo(const char* picture, float y) {
        return addFrame(picture, bottom_ - units(kGap) - y);
    }

private:
    Node& add(Node* row, int gapsAbove) {
        addAt(sheet_, row, anchor::kTopLeft, {left_, bottom_ - units(kGap * gapsAbove)});
        // The row is anchored at its top left, so its `y` is its upper edge, and subtracting the
        // height gives the edge for the next row.
        bottom_ = row->y() - row->height();
        return *row;
    }

    Node& sheet_;
    float left_;
    float width_;
    float bottom_;
};

// The button stands two gaps above the bottom inset and gives up a quarter of that inset in
// height: an inset of 40 makes it 10 lower.
Node* addSendButton(Node& sheet, TouchListener listener) {
    const float inset = SafeAreaInsetsHelper::getBottom();
    ColorButton* const button = ColorButton::createWithOption(
        {units(kButtonWidth), units(kButtonHeight) - inset / 4},
        ColorButton::plainOption(kButtonColor, "Отправить", units(text_size::kBody), units(kGap)));
    button->addTouchEventListener(std::move(listener));
    return addAt(sheet, button, anchor::kBottom, {sheet.width() / 2, inset + units(2 * kGap)});
}

// Reports the first problem only, the address before the text. An empty address is tested first so
// that it gets its own wording and not the one for a malformed address. Nothing means that the
// form can be sent.
std::optional<TE_Error> complaintAbout(const std::string& email, const std::string& message) {
    if (email.empty()) {
        return kMissingEmailError;
    }
    if (!Utils::isEmailFormat(email)) {
        return kMalformedEmailError;
    }
    if (message.empty()) {
        return TE_Error("Пожалуйста, введите текст сообщения.", "", 0, "");
    }
    return std::nullopt;
}

// Goes along with the message as its extra data, so that the reader can find the account, or
// learns that nobody was signed in.
std::string accountLine() {
    const ZudedeVuvorodAPIManager& users = *ZudedeVuvorodAPIManager::getInstance();
    if (!users.isAuthorized()) {
        return "Юзер не залогинен \n";
    }
    return "Страница пользователя:\u00A0" + kApiBaseUrl + "user/" + std::to_string(users.getUserInfo().id) +
           "\n";
}

}  // namespace

bool FeedbackScene::init() {
    if (!initWithTitle("Обратная связь")) {
        return false;
    }
    Node& sheet = *addChild(ColorLayer::create(kWhite, sizeBelowTopPanel()));
    // The button has to exist before the column is filled, because its top decides where the
    // message field ends.
    const Node* const button = addSendButton(sheet, std::bind_front(&FeedbackScene::sendFeedback, this));

    Column column(sheet);
    column.addText(kIntro, text_size::kBody, 1);
    email_ = addField(column.addFrame("ZudedeVuvorodVelunar/editbox_grey_40x40.png", units(kEmailHeight)),
                      EditBox::Mode::SingleLine);
    column.addText("На этот адрес вам будет отправлен ответ", text_size::kSmall, 1);
    column.addText("Текст сообщения", text_size::kBody, 3);
    message_ = addField(column.addFrameDownTo("ZudedeVuvorodVelunar/editbox_white_40x40.png",
                                              button->boundingBox().top() + units(2 * kGap)),
                        EditBox::Mode::MultiLine);

    email_->setPlaceholder("Ваш email", kRegularFont, truncateToInt(units(text_size::kSmall)), kBlack);
    // The account's address is only a suggestion: the user can edit it, and sendFeedback reads the
    // field and not the account.
    email_->setText(ZudedeVuvorodAPIManager::getInstance()->getUserInfo().email);
    return true;
}

EditBox* FeedbackScene::addField(Node& frame, EditBox::Mode mode) {
    EditBox* const field = addCentered(frame, EditBox::create(frame.contentSize(), mode));
    field->setTextStyle(kRegularFont, truncateToInt(units(text_size::kTitle)), kBlack);
    field->setDelegate(this);
    return field;
}

// Null closes the keyboards of both fields. Both must have been created by then, as each one other
// than `kept` is called.
void FeedbackScene::closeKeyboardsExcept(const EditBox* kept) {
    for (EditBox* const field : {email_, message_}) {
        if (field != kept) {
            field->closeKeyboard();
        }
    }
}

void FeedbackScene::sendFeedback(Widget* /*sender*/, TouchPhase phase) {
    // A tap that ends while the screen is already closing is ignored, so the same message is not
    // sent twice.
    if (phase != TouchPhase::Ended || isClosing()) {
        return;
    }
    if (const std::optional<TE_Error> complaint = complaintAbout(email_->text(), message_->text())) {
        MessageBox(*complaint);
    } else if (FeedbackHelper::sendFeedback(Query::api("api/feedback/feedback.php").addStats(),
                                            email_->text(), message_->text(), accountLine())) {
        // Reached for a queued message as well as an uploaded one. After a failure the screen
        // stays open with the text still in it, and the helper has already told the user.
        close();
    }
}

}  // namespace velunar
