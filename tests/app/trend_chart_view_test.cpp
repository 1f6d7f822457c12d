/*
 * Checks the trend lines from geometry to pixels. Each row's drawn cell gives an optional centre
 * point, neighbouring points are joined into segments, and a range of rows is worked out for the
 * area being painted. The expected points come from the view's own visualRect, and the last test
 * grabs the shown viewport and looks for line and cell colours at points computed the same way.
 */
#include "app/statistics/trend_chart_view.h"
#include "app/statistics/omission_models.h"
#include "app/statistics/trend_lines.h"
#include "support/draw_fixture.h"

#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace dc::test {
namespace {

// 3D draws, oldest first. 百位 1 4 - 2 6 (no digit in the third draw), 十位 2 5 7 9 0,
// 个位 3 6 8 0 7.
const QStringList small_trend_oldest_first{"123", "456", "-78", "290", "607"};

// Takes the list by value because it is reversed in place: table_of is given the newest draw
// first, while row 0 of the chart is the oldest. "123" therefore ends up in row 0.
std::shared_ptr<const OmissionView> view_of(LotteryKind kind, QStringList draws_oldest_first) {
    std::reverse(draws_oldest_first.begin(), draws_oldest_first.end());
    const DrawTable table = table_of(kind, draws_oldest_first);
    return std::make_shared<const OmissionView>(compute_omission(table, table.row_count()));
}

// Two leading columns come before the digits, then one block of digits_per_position columns for
// each position. Position 0, digit 4 is column 2 + 0 + 4 = 6.
int digit_column(int position, int digit) {
    return 2 + position * digits_per_position + digit;
}

// True when a pixel within `radius` of `at` has `colour`, give or take a little blending.
bool colour_near(const QImage& image, QPointF at, const QColor& colour, int radius = 2) {
    // The point is rounded to a whole pixel; with the default radius of 2 the loops then search
    // the 5 by 5 square around it.
    const QPoint centre = at.toPoint();
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QColor pixel = image.pixelColor(centre + QPoint(dx, dy));
            if (std::abs(pixel.red() - colour.red()) <= 12 && std::abs(pixel.green() - colour.green()) <= 12 &&
                std::abs(pixel.blue() - colour.blue()) <= 12)
                return true;
        }
    }
    return false;
}

class TrendChartViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        model.show_view(view_of(LotteryKind::D3, small_trend_oldest_first));
        chart.resize(1300, 400);
    }

    // Converted to QRectF before taking the centre, since QRect rounds to whole pixels: a 10 by 10
    // rectangle at the origin has its centre at (4, 4) as a QRect but at (5, 5) as a QRectF.
    QPointF centre(int row, int column) const { return QRectF(chart.visualRect(model.index(row, column))).center(); }

    TrendTableModel model;
    TrendChartView chart{&model};
};

TEST_F(TrendChartViewTest, EachRowsPointIsTheCentreOfItsDrawnCellAndAMissingDigitHasNone) {
    const std::vector<std::optional<QPointF>> hundreds = drawn_cell_centres(chart, model, 0, {0, 4});
    ASSERT_EQ(hundreds.size(), 5u);
    EXPECT_EQ(hundreds[0], centre(0, digit_column(0, 1)));
    EXPECT_EQ(hundreds[1], centre(1, digit_column(0, 4)));
    EXPECT_FALSE(hundreds[2].has_value()) << "the third draw has no 百位";
    EXPECT_EQ(hundreds[3], centre(3, digit_column(0, 2)));
    EXPECT_EQ(hundreds[4], centre(4, digit_column(0, 6)));

    // The range includes both ends, and the result is indexed from its first row: units[0] belongs
    // to row 1. Row 2 lacks only its first digit, so its last one, 8, still has a point.
    const std::vector<std::optional<QPointF>> units = drawn_cell_centres(chart, model, 2, {1, 2});
    ASSERT_EQ(units.size(), 2u) << "only the rows asked for";
    EXPECT_EQ(units[0], centre(1, digit_column(2, 6)));
    EXPECT_EQ(units[1], centre(2, digit_column(2, 8)));
}

TEST(TrendLineSegments, JoinConsecutivePointsAndBreakWhereOneIsMissing) {
    const QPointF a(1, 1), b(2, 5), c(3, 9), d(4, 13), e(5, 17);
    using Points = std::vector<std::optional<QPointF>>;
    const struct {
        const char* what;
        Points centres;
        std::vector<QLineF> segments;
    } cases[] = {
        {"no rows", {}, {}},
        {"one row", {a}, {}},
        {"an unbroken line", {a, b, c}, {{a, b}, {b, c}}},
        {"broken in the middle", {a, b, std::nullopt, d, e}, {{a, b}, {d, e}}},
        {"missing at both ends", {std::nullopt, b, c, std::nullopt}, {{b, c}}},
        {"every other row missing", {a, std::nullopt, c, std::nullopt, e}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(trend_line_segments(c.centres), c.segments) << c.what;
}

TEST(PaintedRows, OneRowBeyondEachEdgeOfTheAreaWithinTheModel) {
    TrendTableModel model;
    TrendChartView chart(&model);
    chart.resize(600, 300);
    const QRect area = chart.viewport()->rect();
    // An empty range is expressed as first greater than last, so a loop from first to last does
    // nothing.
    const PaintedRows none = painted_rows(chart, area);
    EXPECT_GT(none.first, none.last) << "a model without rows paints none";

    QStringList draws;
    // The product is reduced before 100 is added, so each number stays within 100 to 999 and has
    // the three digits a 3D draw needs: i = 129 gives 903 % 900 + 100 = 103.
    for (int i = 0; i < 200; ++i)
        draws << QString::number(100 + i * 7 % 900);
    model.show_view(view_of(LotteryKind::D3, draws));
    chart.verticalScrollBar()->setValue(0);
    EXPECT_EQ(painted_rows(chart, area).first, 0);
    chart.verticalScrollBar()->setValue(chart.verticalScrollBar()->maximum());
    EXPECT_EQ(painted_rows(chart, area).last, 199);

    chart.scrollTo(model.index(100, 0), QAbstractItemView::PositionAtTop);
    const PaintedRows middle = painted_rows(chart, area);
    EXPECT_EQ(middle.first, 99);
    // QRect::bottom() is the last pixel row inside the area, so a row whose top equals it is still
    // partly visible. The three checks pin middle.last to the first row that starts below that
    // pixel.
    EXPECT_LT(chart.visualRect(model.index(middle.last, 0)).top(), area.bottom() + chart.rowHeight(0) + 1);
    EXPECT_GT(chart.visualRect(model.index(middle.last, 0)).top(), area.bottom()) << "the row below the area";
    EXPECT_LE(chart.visualRect(model.index(middle.last - 1, 0)).top(), area.bottom()) << "the last row inside it";
}

TEST_F(TrendChartViewTest, TheLinesRunOverTheCellsAndUnderTheDigits) {
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    const QImage image = chart.viewport()->grab().toImage();
    // The points below are in logical coordinates and index pixels directly, which works only when
    // the grabbed image has one pixel per logical unit.
    ASSERT_EQ(image.size(), chart.viewport()->size());

    // The first two draws: 1 then 4, 2 then 5, 3 then 6.
    for (int p = 0; p < 3; ++p) {
        const QPointF from = centre(0, digit_column(p, p + 1));
        const QPointF to = centre(1, digit_column(p, p + 4));
        EXPECT_TRUE(colour_near(image, (from + to) / 2, TrendChartView::line_colour(p)))
            << "position " << p << ": its line between the rows";
        // On the line's way out of the drawn cell, clear of the digit at its centre.
        const QPointF in_cell = from + (to - from) * (12.0 / (to.x() - from.x()));
        // The point lies 12 pixels to the right of the cell's centre along the line: with centres
        // 60 pixels apart the factor is 0.2. The colour must match exactly, as blending with the
        // line would mean that the line was painted over the cell.
        EXPECT_EQ(image.pixelColor(in_cell.toPoint()), TrendTableModel::position_colour(p))
            << "position " << p << ": the drawn cell stays on top of the line";
    }
    // These are the neighbours of the draw without a digit. Their midpoint falls in that draw's
    // row, where a line joining them across the gap would pass.
    const QPointF before_gap = centre(1, digit_column(0, 4));
    const QPointF after_gap = centre(3, digit_column(0, 2));
    EXPECT_FALSE(colour_near(image, (before_gap + after_gap) / 2, TrendChartView::line_colour(0)))
        << "no 百位 line across the draw without one";
}

}  // namespace
}  // namespace dc::test
