/*
 * Renders a chart's viewport to an image with its own delegate and again with a plain
 * QStyledItemDelegate, and requires the two images to be equal. The fixture shows one run of draws
 * in an exposed window. One test walks that chart through changes of selection, focus, palette,
 * style sheet and font, comparing after each; another swaps in a second run and checks that the
 * picture changes and still equals the plain one.
 */
#include "app/statistics/omission_models.h"
#include "app/statistics/trend_chart_view.h"
#include "support/draw_fixture.h"

#include <QApplication>
#include <QImage>
#include <QItemSelectionModel>
#include <QStyledItemDelegate>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace dc::test {
namespace {

// P5 draws, newest first: the omission counts repeat from row to row, so most cells in
// view are copies of a look painted once.
const QStringList first_run{"12345", "67890", "13579", "24680", "11223", "-5566", "77889", "90011"};
const QStringList second_run{"98765", "43210", "97531", "86420", "99887", "7-655", "44332", "21100"};

std::shared_ptr<const OmissionView> view_of(const QStringList& draws_newest_first) {
    const DrawTable table = table_of(LotteryKind::P5, draws_newest_first);
    return std::make_shared<const OmissionView>(compute_omission(table, table.row_count()));
}

// The copies of painted looks must match what the plain delegate paints, pixel for pixel.
class TrendCellLooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        model.show_view(view_of(first_run));
        chart.resize(1400, 320);
        chart.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    }

    // A new QImage holds uninitialised memory, so it is filled before rendering; pixels the
    // viewport leaves alone could otherwise differ between two images.
    QImage painted() {
        QImage image(chart.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        chart.viewport()->render(&image);
        return image;
    }

    // A view does not own its delegate and the plain one lives on this stack frame, so the chart's
    // own delegate must be back in place before the return.
    QImage painted_by_plain_delegate() {
        QAbstractItemDelegate* own = chart.itemDelegate();
        QStyledItemDelegate plain;
        chart.setItemDelegate(&plain);
        const QImage image = painted();
        chart.setItemDelegate(own);
        return image;
    }

    TrendTableModel model;
    TrendChartView chart{&model};
};

TEST_F(TrendCellLooksTest, CopiedCellsMatchThePlainPaintingInEveryState) {
    // The cases run in order on one chart and nothing resets it between them: the palette, style
    // sheet and font cases are compared while the view is still disabled. Moving a case changes
    // what the later ones cover.
    const struct {
        const char* what;
        std::function<void(TrendTableModel&, TrendChartView&)> change;
    } cases[] = {
        {"as opened", [](TrendTableModel&, TrendChartView&) {}},
        {"a drawn and an undrawn cell selected",
         [](TrendTableModel& model, TrendChartView& chart) {
             chart.selectionModel()->select(model.index(1, 2 + 6), QItemSelectionModel::Select);
             chart.selectionModel()->select(model.index(2, 2 + 5), QItemSelectionModel::Select);
         }},
        {"a whole row selected", [](TrendTableModel&, TrendChartView& chart) { chart.selectRow(3); }},
        {"the current cell with the focus",
         [](TrendTableModel& model, TrendChartView& chart) {
             chart.setCurrentIndex(model.index(4, 2 + 1));
             chart.activateWindow();
             chart.setFocus();
             // Without the focus, the frame would be missing from both images and they would match
             // without having tested it.
             EXPECT_TRUE(QTest::qWaitForWindowActive(&chart) && chart.hasFocus()) << "the focus frame is drawn";
         }},
        {"the view disabled", [](TrendTableModel&, TrendChartView& chart) { chart.setEnabled(false); }},
        {"another palette",
         [](TrendTableModel&, TrendChartView& chart) {
             QPalette palette = chart.palette();
             palette.setColor(QPalette::Base, QColor(0xff, 0xf4, 0xd0));
             palette.setColor(QPalette::Highlight, QColor(0x20, 0x60, 0x20));
             chart.setPalette(palette);
         }},
        {"a style sheet",
         [](TrendTableModel&, TrendChartView& chart) {
             chart.setStyleSheet(
                 QStringLiteral("QTableView { background: #fff4d0; } QTableView::item { color: navy; }"));
         }},
        {"a larger font",
         [](TrendTableModel&, TrendChartView& chart) {
             QFont font = chart.font();
             font.setPointSizeF(font.pointSizeF() * 1.5);
             chart.setFont(font);
         }},
    };
    for (const auto& c : cases) {
        c.change(model, chart);
        painted();  // the looks in view painted once, the second paint copies them
        EXPECT_TRUE(painted() == painted_by_plain_delegate()) << c.what;
    }
}

TEST_F(TrendCellLooksTest, AnotherRunShowsItsOwnCells) {
    const QImage first = painted();
    model.show_view(view_of(second_run));
    // Painted only once after the swap, unlike the cases above, so a look wrongly kept from the
    // first run would show up here.
    const QImage second = painted();
    EXPECT_FALSE(second == first) << "the second run's digits differ in every row";
    EXPECT_TRUE(second == painted_by_plain_delegate());
}

}  // namespace
}  // namespace dc::test
