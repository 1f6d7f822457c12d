/*
 * Checks that the two analysis buttons are enabled exactly when the selected kind has draws.
 * publish() puts a table straight into the session, bypassing import and download, and the window
 * applies the rule only when choose() clicks a radio. A test therefore publishes first, chooses
 * next and reads the buttons last.
 */
#include "support/draw_fixture.h"
#include "support/qt_printers.h"
#include "window_fixture.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace dc::test {
namespace {

class EnablingRuleTest : public WindowTest {
protected:
    void publish(LotteryKind kind, const QStringList& draws) {
        window->session().draws().publish(kind, std::make_shared<const DrawTable>(table_of(kind, draws)));
    }

    void choose(const char* radio) { control<QRadioButton>(radio)->click(); }

    // Reads both buttons and reports a disagreement without stopping the test; the statistics
    // button's state is what it returns.
    bool analysis_enabled() const {
        const bool calc = control<QPushButton>("statistics_button")->isEnabled();
        const bool validation = control<QPushButton>("validation_button")->isEnabled();
        EXPECT_EQ(calc, validation) << "the two analysis buttons always follow the same rule";
        return calc;
    }
};

TEST_F(EnablingRuleTest, FollowsTheSelectedKindOnly) {
    publish(LotteryKind::D3, {"370", "125"});
    EXPECT_FALSE(analysis_enabled()) << "the rule does not run at start or on publishing";

    struct Step {
        const char* radio;
        bool enabled;
    };
    // The last step clicks a radio that is already checked. Qt then emits clicked but not toggled,
    // and the buttons must stay enabled.
    const Step steps[] = {{"kind_3d_radio", true},
                          {"kind_p5_radio", false},
                          {"kind_p3_radio", false},
                          {"kind_3d_radio", true},
                          {"kind_3d_radio", true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.radio);
        choose(step.radio);
        EXPECT_EQ(analysis_enabled(), step.enabled);
    }
}

// Only P5 has a table, so P3 staying disabled shows that the two kinds do not share one.
TEST_F(EnablingRuleTest, EachKindLooksAtItsOwnSlot) {
    publish(LotteryKind::P5, {"37012"});
    choose("kind_p5_radio");
    EXPECT_EQ(window->session().draws().selected_kind(), LotteryKind::P5);
    EXPECT_TRUE(analysis_enabled());
    choose("kind_p3_radio");
    EXPECT_EQ(window->session().draws().selected_kind(), LotteryKind::P3);
    EXPECT_FALSE(analysis_enabled());
}

TEST_F(EnablingRuleTest, ATableWithoutRowsIsNoData) {
    // The slot holds a real table with zero rows, so testing for a null pointer alone would
    // wrongly enable the buttons.
    window->session().draws().publish(LotteryKind::P3,
                                      std::make_shared<const DrawTable>(LotteryKind::P3, std::vector<DrawRow>{}));
    choose("kind_p3_radio");
    EXPECT_FALSE(analysis_enabled());
}

TEST_F(EnablingRuleTest, ChangingKindLeavesEverythingElseAlone) {
    publish(LotteryKind::D3, {"370"});
    auto* export_btn = control<QPushButton>("export_button");
    auto* recommend_btn = control<QPushButton>("recommend_button");
    auto* export_validation_btn = control<QPushButton>("export_validation_button");
    // As after a statistics run and a back-test.
    export_btn->setEnabled(true);
    recommend_btn->setEnabled(true);
    export_validation_btn->setEnabled(true);
    auto* result = control<QPlainTextEdit>("result_area");
    // Marker text: any rewrite of the result area during the kind changes would show up at the
    // end.
    result->setPlainText(QStringLiteral("用户输入的文字"));

    choose("kind_p5_radio");
    EXPECT_FALSE(analysis_enabled());
    choose("kind_3d_radio");
    EXPECT_TRUE(analysis_enabled());

    EXPECT_TRUE(export_btn->isEnabled());
    EXPECT_TRUE(recommend_btn->isEnabled());
    EXPECT_TRUE(export_validation_btn->isEnabled());
    EXPECT_EQ(result->toPlainText(), QStringLiteral("用户输入的文字"));
    // Still the status shown at start, as neither publishing nor choosing a kind writes to it.
    EXPECT_EQ(status_text(), QStringLiteral("请先更新数据"));
}

}  // namespace
}  // namespace dc::test
