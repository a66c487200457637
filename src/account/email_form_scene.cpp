/*
 * Lays out a form as a column of rows and handles the wait for the server's answer. initForm has
 * to run first, because it sets the row size and the column's lower edge, which the adding methods
 * read and move down. A subclass then adds its rows in the order in which they appear, and on
 * submission passes the two callbacks from awaitServer to its request.
 */
#include "account/email_form_scene.h"

#include "core/host_services.h"
#include "core/scene_manager.h"
#include "engine/base/log.h"
#include "ui/color_button.h"
#include "ui/elements.h"
#include "ui/native_alert.h"
#include "ui/node_utils.h"

namespace velunar {
using namespace engine;
namespace {

// In heights of a row.
constexpr double kFieldHeight = 0.55;
constexpr double kFrameRadius = 0.05;
constexpr double kButtonRadius = 0.1;

constexpr Color3B kButtonColor{111, 178, 108};

}  // namespace

bool EmailFormScene::initForm(const std::string& title, Size rowSize) {
    if (!VelunarBaseScene::init()) {
        return false;
    }
    createTopPanelWithBackAction(title);
    rowSize_ = rowSize;
    // The column is empty at first, so its lower edge is the top panel's.
    columnBottom_ = sizeBelowTopPanel().height;
    return true;
}

// The row hangs from its top centre. With the edge at 900, a gap of 20 and a row 60 high, its top
// is at 880 and the new edge at 820.
void EmailFormScene::addRow(Node* row, float gap) {
    addAt(*this, row, anchor::kTop, {width() / 2, columnBottom_ - gap});
    columnBottom_ -= gap + row->height();
}

void EmailFormScene::addPrompt(const std::string& text, float wrapWidth, float gap) {
    Label* const prompt = regularLabel(text, NodeUtils::getFontSize(FontSize::Step4));
    addRow(wrapped(prompt, wrapWidth, TextAlignment::Center), gap);
}

EditBox* EmailFormScene::addEmailField(float gap) {
    return addField("e-mail", EditBox::Mode::SingleLine, gap);
}

EditBox* EmailFormScene::addPasswordField(float gap) {
    return addField("Пароль", EditBox::Mode::Password, gap);
}

EditBox* EmailFormScene::addField(const std::string& placeholder, EditBox::Mode mode, float gap) {
    const auto radius = static_cast<float>(rowSize_.height * kFrameRadius);
    ColorButton* const frame = ColorButton::createWithOption(rowSize_, {.cornerRadius = radius});
    addRow(frame, gap);

    const int fontSize = NodeUtils::getFontSize(FontSize::Step0);
    EditBox* const field = EditBox::create({rowSize_.width, rowSize_.height * kFieldHeight}, mode);
    field->setTextStyle(kRegularFont, fontSize, kBlack);
    field->setPlaceholder(placeholder, kRegularFont, fontSize);
    // The whole frame looks like the field, so its rim must not be dead.
    frame->onTap([field] { field->openKeyboard(); });
    // The box is a sibling of the frame and not a row of its own, so the column moves down once.
    // The frame must already be in place, since its bounding box gives the centre.
    return addAt(*this, field, anchor::kCenter, frame->boundingBox().center());
}

// The listener is handed on as it is and has to pick the touch phase it wants itself.
void EmailFormScene::addSubmitButton(const std::string& text, float gap, TouchListener listener) {
    ColorButton::Option option = ColorButton::plainOption(
        kButtonColor, text, NodeUtils::getFontSize(FontSize::Step4), rowSize_.height * kButtonRadius);
    option.font = kBoldFont;
    ColorButton* const button = ColorButton::createWithOption(rowSize_, option);
    button->addTouchEventListener(std::move(listener));
    addRow(button, gap);
}

// The lock is set at once and lifted only by an outcome, so the caller must start a request that
// runs one of them.
EmailFormScene::Outcomes EmailFormScene::awaitServer(Callback onSignedIn) {
    showLoader();
    SceneManager::setAllEnable(false);
    const RefPtr<EmailFormScene> screen = this;
    return {
        .onOk =
            [screen, onSignedIn = std::move(onSignedIn)] {
                // Input is enabled again before the next scene loads, since the lock is not this
                // screen's own but SceneManager's.
                screen->stopWaiting();
                CookiesHelper::flushCookies();
                onSignedIn();
                SceneManager::loadScene(SceneType::Main);
            },
        .onError =
            [screen](const TE_Error& error) {
                screen->stopWaiting();
                logLine("%s", error.message.c_str());
                MessageBox(error);
            },
    };
}

void EmailFormScene::stopWaiting() {
    removeLoader();
    SceneManager::setAllEnable(true);
}

}  // namespace velunar
