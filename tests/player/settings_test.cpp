/*
 * Works the settings popup through its sliders and check boxes, then compares the running player
 * with what the settings store holds. The text size and the speed act at once, but the size is
 * stored when the popup closes, while a check box is stored at the tap. The fixture reads the
 * store afresh each time, so a test can tell the two apart.
 */
#include "engine/storage/settings.h"

#include "engine/scene/stage.h"
#include "player/phrase_list.h"
#include "player/player_settings.h"
#include "player/player_test.h"
#include "player/settings_popup.h"
#include "player/subtitle_panel.h"
#include "ui/layout_unit.h"

namespace test {
namespace {
using namespace engine;
using namespace velunar;
using testing::FieldsAre;

class PlayerSettingsTest : public PlayerTest {
protected:
    /// What the next run would find.
    static auto stored() {
        Settings::getInstance()->reload();
        using Helper = PlayerSettingsHelper;
        // Size, scenario, autonext, English, Russian: FieldsAre and std::get<0> in the tests count
        // on this order.
        return std::tuple(Helper::getSubtitleSizeKoef(), Helper::isScenarioEnabled(),
                          Helper::isAutonextEnabled(), Helper::isEnSubsEnabled(), Helper::isRuSubsEnabled());
    }

    // The toolbar's slider comes before these.
    static Slider& sizeSlider() { return *findAll<Slider>().at(1); }
    // Found by order alone, and there only while the popup is open; at() throws otherwise.
    static Slider& speedSlider() { return *findAll<Slider>().at(2); }

    void closeSettings() {
        tap(visibleSize().at({0.1, 0.5}));
        advance(0.5);
    }
};

TEST_F(PlayerSettingsTest, EveryChoiceOutlastsTheRunUntilAReset) {
    EXPECT_THAT(stored(), FieldsAre(1, true, false, true, true));
    PlayerSettingsHelper::setSubtitleSizeKoef(1.5F);
    PlayerSettingsHelper::setScenarioEnabled(false);
    PlayerSettingsHelper::setAutonextEnabled(true);
    PlayerSettingsHelper::setEnSubsEnabled(false);
    PlayerSettingsHelper::setRuSubsEnabled(false);
    EXPECT_THAT(stored(), FieldsAre(1.5, false, true, false, false));
    PlayerSettingsHelper::reset();
    EXPECT_THAT(stored(), FieldsAre(1, true, false, true, true));
}

TEST_F(PlayerSettingsTest, TheSlidersActAtOnceAndOnlyTheSizeIsStoredOnClosing) {
    openFilm();
    openSettings();
    EXPECT_FALSE(findText("Автопереход"));
    // The far end of the speed slider is the slow one: a speed of 0.33 shows as 100 percent.
    tap(pointOnSlider(speedSlider(), 0.999));
    tap(pointOnSlider(sizeSlider(), 0.5));
    skipTo(3);
    EXPECT_NEAR(stream().speed(), 0.33, 0.001);
    EXPECT_NEAR(findText("Строка 0")->fontSize(), 1.5 * units(25), 0.01);
    EXPECT_EQ(std::get<0>(stored()), 1);

    closeSettings();
    EXPECT_FALSE(find<PlayerSettingsPopup>());
    EXPECT_EQ(std::get<0>(stored()), 1.5);

    openSettings();
    EXPECT_EQ(sizeSlider().percent(), 50);
    EXPECT_EQ(speedSlider().percent(), 100);
    advance(6);
    EXPECT_EQ(toolbar().y(), 0);
}

TEST_F(PlayerSettingsTest, TheCheckBoxesAreStoredAtOnceAndThePhraseListFollows) {
    openEpisode();
    skipTo(3);
    tapPicture(kPauseIcon);
    openSettings();
    const std::vector<CheckBox*> boxes = findAll<CheckBox>();
    ASSERT_EQ(boxes.size(), 2U);
    screenshot("player-settings");
    // The first box is the scenario, the second autonext, which a film does not have.
    tap(boxes[0]);
    tap(boxes[1]);
    EXPECT_THAT(stored(), FieldsAre(1, false, true, true, true));
    EXPECT_FALSE(find<PhraseList>() || find<SubtitlePanel>());

    tap(boxes[0]);
    EXPECT_TRUE(find<PhraseList>());
}

TEST_F(PlayerSettingsTest, ThePopupClosesWithItsPlayerAndNoLongerReachesIt) {
    openFilm();
    openSettings();
    // Taken while the slider stands still: after pressBack the popup is on its way out, and the
    // tap must land where the slider was.
    const Vec2 slowest = pointOnSlider(speedSlider(), 0.999);
    tap(pointOnSlider(sizeSlider(), 0.5));
    const RefPtr<VelunarViewScene> former = player();
    pressBack();

    tap(slowest);
    EXPECT_EQ(stream().speed(), 1);
    advance(0.5);
    EXPECT_FALSE(find<PlayerSettingsPopup>());
    EXPECT_EQ(std::get<0>(stored()), 1.5);
}

}  // namespace
}  // namespace test
