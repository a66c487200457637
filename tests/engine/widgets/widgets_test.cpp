/*
 * Checks buttons, check boxes, sliders, stacking layouts and edit boxes by what they draw, report
 * and contain. The fixture writes small single-coloured pictures, builds widgets from them on the
 * scene and serves as delegate of the edit boxes, collecting their calls in one list. Tests drive
 * the widgets with simulated touches and keys, then compare pixels, events or positions. The last
 * test puts the widgets together for one screenshot.
 */
#include "engine/scene/draw_node.h"
#include "engine/scene/layer.h"
#include "engine/storage/files.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "support/engine_test.h"

namespace test {
namespace {
using namespace engine;
using testing::ElementsAre;

constexpr Color3B kGrey{90, 100, 110};
constexpr Color3B kGreen{0, 195, 116};

class WidgetsTest : public EngineTest, public EditBoxDelegate {
protected:
    // Removing an edit box that is being edited calls its delegate, which is this fixture, so it
    // has to happen while the fixture's members still exist.
    void TearDown() override { scene().removeAllChildren(); }

    template <typename T>
    static T* add(T* node, Vec2 position) {
        scene().addChild(node)->place(anchor::kBottomLeft, position);
        return node;
    }

    static std::string square(const std::string& name, int side, Color4B color) {
        files::write(dataPath(name), solidPicture(side, side, color));
        return dataPath(name);
    }

    Slider* addSlider(Vec2 position) {
        Slider* slider = add(Slider::create({.bar = grey, .progress = green, .ball = white}), position);
        slider->setContentSize({200, 6});
        return slider;
    }

    EditBox* addField(EditBox::Mode mode, const Rect& rect) {
        // The field's text is black, so it gets a white layer underneath, which is added first to
        // lie behind it.
        add(ColorLayer::create(kWhite, rect.size), rect.origin);
        EditBox* field = add(EditBox::create(rect.size, mode), rect.origin);
        field->setTextStyle("", 24, kBlack);
        field->setPlaceholder("Поиск", "", 24);
        field->setDelegate(this);
        return field;
    }

    void editBoxEditingDidBegin(EditBox*) override { notices.emplace_back("began"); }
    void editBoxEditingDidEnd(EditBox*) override { notices.emplace_back("ended"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { notices.push_back(text); }
    void editBoxReturn(EditBox*) override { notices.emplace_back("return"); }

    // These run before the test body, so the pictures exist by the time a widget loads them. The
    // colours differ to let a single pixel tell which picture is shown.
    std::string grey = square("grey.png", 40, kGrey);
    std::string green = square("green.png", 24, kGreen);
    std::string white = square("white.png", 30, kWhite);
    std::vector<std::string> notices;
};

TEST_F(WidgetsTest, AButtonTakesTheSizeOfItsPictureOrTitleAndShowsItsState) {
    Button* titled = Button::create();
    EXPECT_EQ(titled->contentSize(), Size());
    titled->setTitle("Другие значения", "", 24)->setFontSize(40);
    // The button takes its size from the title after the font change, not from the size of 24 set
    // first.
    EXPECT_EQ(titled->contentSize(), titled->title()->contentSize());

    Button* button = add(Button::create({.normal = grey, .pressed = green, .disabled = white}), {});
    EXPECT_EQ(button->contentSize(), Size(40, 40));
    touchDown({20, 20});
    EXPECT_THAT(pixelAt({20, 20}), IsColor(kGreen));
    touchUp();
    EXPECT_THAT(pixelAt({20, 20}), IsColor(kGrey));

    button->setEnabled(false);
    button->setContentSize({200, 40});
    button->setNineSliceEnabled(true);
    // Tinting multiplies colours, so the white picture of the disabled state turns exactly green.
    // The pixel at x = 190 is far outside the picture's own 30 points and shows that it is
    // stretched.
    button->setColor(kGreen);
    EXPECT_THAT(pixelAt({190, 20}), IsColor(kGreen));
}

TEST_F(WidgetsTest, ACheckBoxReportsTapsButNotWhatCodeSets) {
    CheckBox* box = add(CheckBox::create(grey, green), {});
    std::vector<CheckBox::Event> events;
    box->addEventListener([&](CheckBox*, CheckBox::Event event) { events.push_back(event); });
    box->setSelected(true);
    EXPECT_THAT(pixelAt({20, 20}), IsColor(kGreen));

    tap(box);
    // The release at x = 200 is outside the 40-point box, so the state stays and no second event
    // comes.
    drag({20, 20}, {200, 20});
    EXPECT_THAT(pixelAt({20, 20}), IsColor(kGrey));
    EXPECT_THAT(events, ElementsAre(CheckBox::Event::Unselected));
}

TEST_F(WidgetsTest, ASliderFollowsTheFingerFromItsBarOrItsBall) {
    Slider* slider = addSlider({100, 100});
    std::vector<int> percents;
    slider->addEventListener([&](Slider* sender, Slider::Event) { percents.push_back(sender->percent()); });
    slider->setPercent(50);

    // The bar is 6 high, from y = 100 to 106, and the ball is 30 across and centred at x = 200. A
    // tap at (150, 115) misses both and reports nothing.
    tap({150, 115});
    // The same height is within the ball, so it can be grabbed there. Far beyond the bar, x = 900
    // is held at 100 percent.
    drag({200, 115}, {900, 115}, kFrame);
    // This one hits the bar: (150 - 100) / 200 gives 25 percent.
    tap({150, 103});
    EXPECT_THAT(percents, ElementsAre(50, 100, 25));
    EXPECT_THAT(pixelAt({110, 103}), IsColor(kGreen));
    EXPECT_THAT(pixelAt({250, 103}), IsColor(kGrey));
}

TEST_F(WidgetsTest, AStackPlacesChildrenAlsoWhenAddedOrResizedLater) {
    Layout* column = Layout::create({100, 100});
    column->setFlow(Layout::Flow::TopDown, Layout::Gravity::Center);
    Layout* row = column->addChild(Layout::create());
    row->setFlow(Layout::Flow::LeftToRight);
    row->addChild(Layout::create({10, 10}));
    Node* second = row->addChild(Button::createArea({20, 10}));
    Node* below = column->addChild(Layout::create({50, 20}));
    // The row gets its size after its children and its sibling are in place, so both layouts must
    // move them again.
    row->setContentSize({30, 12});

    // The centred row starts at x = (100 - 30) / 2 = 35 and y = 100 - 12 = 88. Its second child
    // follows 10 points later at 45, and its top meets the row's top at 100, hence 90.
    EXPECT_EQ(second->worldBox().origin, Vec2(45, 90));
    // It sits below the row at 88 - 20 = 68. With the row gone it moves up to 100 - 20 = 80.
    EXPECT_EQ(below->position(), Vec2(25, 68));
    row->removeFromParent();
    EXPECT_EQ(below->y(), 80);
}

TEST_F(WidgetsTest, AnEditBoxEditsByCodePointsAndTellsItsDelegate) {
    EditBox* field = addField(EditBox::Mode::SingleLine, {{}, {300, 50}});
    // Without an open edit box, typed text goes nowhere.
    type("lost");
    field->setText("да");
    tap(field);
    press(EditKey::Left);
    // The cursor stands between the two letters. A single-line field drops the line break, so one
    // change is reported.
    type("ж\n");
    press(EditKey::Home);
    // At the start there is nothing to delete backwards, so this adds no notice. The Delete after
    // it removes a whole two-byte letter.
    press(EditKey::Backspace);
    press(EditKey::Delete);
    press(EditKey::End);
    press(EditKey::Backspace);
    press(EditKey::Enter);
    type("lost");
    EXPECT_THAT(notices, ElementsAre("began", "джа", "жа", "ж", "ended", "return"));
    // No frames drawn means that the closed field has no blinking cursor left.
    EXPECT_EQ(framesDrawnIn(2), 0);
}

TEST_F(WidgetsTest, APasswordIsNeverOnScreenAndTypingStopsWithItsBox) {
    EditBox* field = addField(EditBox::Mode::Password, {{}, {300, 50}});
    field->openKeyboard();
    EXPECT_THAT(shownTexts(), testing::Contains("Поиск"));
    type("пароль");
    // Six letters take twelve bytes but show six dots, and the placeholder is gone.
    EXPECT_THAT(shownTexts(), ElementsAre("••••••"));
    EXPECT_EQ(field->text(), "пароль");

    // Removing the box ends the editing and tells the delegate, so later typing is lost.
    field->removeFromParent();
    type("lost");
    EXPECT_THAT(notices, ElementsAre("began", "пароль", "ended"));
}

TEST_F(WidgetsTest, SeveralLinesScrollToKeepTheCursorInView) {
    EditBox* field = addField(EditBox::Mode::MultiLine, {{}, {300, 100}});
    tap(field);
    type("1\n2\n3\n4");
    // In this mode Enter inserts a line break instead of ending the input.
    press(EditKey::Enter);
    type("5");
    press(EditKey::Up);
    type("!");
    EXPECT_EQ(field->text(), "1\n2\n3\n4!\n5");
    // Five lines of 24 points need at least 120, more than the field's 100. Unscrolled, the text
    // would hang below y = 0.
    EXPECT_GE(findText(field->text())->worldBox().bottom(), 0);
}

TEST_F(WidgetsTest, EveryWidgetOnOneScreen) {
    add(GradientLayer::create(Color3B{48, 61, 72}, Color3B{20, 26, 32}, {0, -1}, scene().contentSize()), {});
    Label* heading =
        add(Label::create("Съешь ещё этих мягких французских булок, да выпей чаю", "", 36), {40, 600});
    heading->setDimensions({600, 0});
    heading->setShadow(kBlack, {3, -3});
    Button* button = add(Button::create({.normal = green}), {40, 500});
    button->setNineSliceEnabled(true);
    button->setContentSize({220, 60});
    button->setTitle("Смотреть", "fonts/Roboto-Bold.ttf", 28);
    add(CheckBox::create(grey, green), {300, 510})->setSelected(true);
    addSlider({400, 527})->setPercent(40);
    addField(EditBox::Mode::SingleLine, {{40, 410}, {280, 50}});
    addField(EditBox::Mode::Password, {{340, 410}, {280, 50}})->setText("пароль");
    tap(addField(EditBox::Mode::MultiLine, {{40, 240}, {580, 140}}));
    type("Нам важно знать ваше мнение, чтобы сделать приложение лучше. The quick brown fox.");

    DrawNode* shapes = add(DrawNode::create(), {40, 60});
    shapes->fillCircle({60, 60}, 50, 48, kGreen);
    shapes->drawCurve({{{150, 10}, {200, 200}, {300, -60}, {400, 110}}}, 30, kWhite);
    shapes->drawDot({450, 60}, 3, kWhite);

    ScrollView* list = add(ScrollView::create(Axis::Vertical, {260, 400}), {700, 240});
    list->setBackgroundColor(kGrey);
    list->setInnerSize({260, 900});
    PageView* pages = add(PageView::create(), {990, 240});
    pages->setContentSize({260, 400});
    for (int i = 0; i < 15; ++i) {
        // Fifteen labels 60 apart run from y = 870 down to 30, which fills the inner height of
        // 900.
        list->addChild(Label::create("Серия " + std::to_string(i + 1), "", 24))
            ->setPosition({130, 870 - 60 * i});
        Layout* page = Layout::create(pages->contentSize());
        page->setBackgroundColor(i % 2 == 0 ? kGreen : kGrey);
        pages->addPage(page);
    }
    touchDown({1200, 400});
    // The finger stays down, so the pages are caught in mid-turn. Moved 100 to the left, the green
    // first page ends near x = 1150 and the grey second one begins there, which is why the two
    // pixels differ.
    touchMove({1100, 400});

    screenshot("widgets");
    EXPECT_THAT(pixelAt({1000, 400}), IsColor(kGreen));
    EXPECT_THAT(pixelAt({1200, 400}), IsColor(kGrey));
}

}  // namespace
}  // namespace test
