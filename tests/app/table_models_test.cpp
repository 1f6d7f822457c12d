/*
 * Checks the item models behind the tables without any view: cells and headers are asked for by
 * role, as a view would ask. One model shows plain text rows with an optional function for their
 * look, the other shows the omissions of each position and digit with a shaded column. Both are
 * refilled during a test, to see that nothing of the earlier content stays.
 */
#include "app/statistics/omission_models.h"
#include "app/views/text_rows_model.h"
#include "support/qt_printers.h"

#include <QColor>
#include <gtest/gtest.h>
#include <memory>

namespace dc::test {
namespace {

constexpr int current_column = 3;

// An invalid index makes Qt return an empty QVariant, so a check that a role is unset says
// something only for a row and column that exist.
QVariant cell(const QAbstractItemModel& model, int row, int column, int role) {
    return model.index(row, column).data(role);
}

TEST(TextRowsModelTest, CentresEveryCellUnlessItsLookSaysOtherwise) {
    TextRowsModel model;
    model.show_rows({QStringLiteral("甲"), QStringLiteral("乙")}, {{QStringLiteral("1"), QStringLiteral("2")}},
                    [](int row, int column, int role) {
                        if (row == 0 && column == 1 && role == Qt::ForegroundRole)
                            return QVariant(QColor(Qt::red));
                        // An empty QVariant means the look has no opinion, and the model's own
                        // answer stands. That is why the red cell is still centred and keeps its
                        // text.
                        return QVariant();
                    });
    EXPECT_EQ(cell(model, 0, 1, Qt::DisplayRole).toString(), QStringLiteral("2"));
    EXPECT_EQ(cell(model, 0, 1, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_FALSE(cell(model, 0, 0, Qt::ForegroundRole).isValid());
    EXPECT_EQ(cell(model, 0, 1, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter)) << "a look leaves the rest";

    model.show_rows({QStringLiteral("甲")}, {{QStringLiteral("3")}});
    EXPECT_FALSE(cell(model, 0, 0, Qt::ForegroundRole).isValid()) << "a new table drops the old look";
}

TEST(OmissionTableModelTest, ShowsItsHeaderBeforeTheFirstView) {
    OmissionTableModel model;
    EXPECT_EQ(model.rowCount(), 0);
    ASSERT_EQ(model.columnCount(), 6);
    EXPECT_EQ(model.headerData(current_column, Qt::Horizontal).toString(), QStringLiteral("当前遗漏"));
    // Asked with no rows present: the number comes from the section alone, so section 4 gives 5.
    EXPECT_EQ(model.headerData(4, Qt::Vertical).toInt(), 5) << "rows numbered from one";
}

// The tens of a 3D view: each digit's current omission against its longest on record.
TEST(OmissionTableModelTest, ShadesTheCurrentOmissionTowardDeepRedAsItNearsTheLongest) {
    auto view = std::make_shared<OmissionView>();
    view->kind = LotteryKind::D3;
    // Three positions of ten digits give the 30 rows expected below. Just the tens are filled in;
    // the other two positions keep their default values.
    view->positions.resize(3);
    PositionOmission& tens = view->positions[1];
    const struct {
        int digit;
        std::int64_t current;
        std::int64_t longest;
        QColor ground;
        QColor text;
    } cases[] = {
        {0, 0, 10, QColor(255, 255, 255), QColor(Qt::black)},  // just drawn
        {1, 5, 10, QColor(204, 128, 128), QColor(Qt::black)},  // halfway
        {2, 10, 10, QColor(0x99, 0x00, 0x00), QColor(Qt::white)},
        {3, 12, 10, QColor(0x99, 0x00, 0x00), QColor(Qt::white)},  // beyond the record: no deeper
        {4, 3, 0, QColor(255, 255, 255), QColor(Qt::black)},       // no record yet
    };
    // The ground moves from white to 0x990000 by current / longest, held at 1. For 5 of 10, red
    // goes from 255 halfway to 153, which is 204, and green and blue come to 127.5, rounded to
    // 128. 12 of 10 stays at the full shade, and a longest of 0 gives white instead of a division.
    for (const auto& c : cases) {
        tens.current[c.digit] = c.current;
        tens.history_max[c.digit] = c.longest;
    }
    OmissionTableModel model;
    model.show_view(view);

    ASSERT_EQ(model.rowCount(), 30);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.digit);
        // Rows run by position, then digit, so the tens start at row 10 and digit 2 is row 12.
        const int row = 10 + c.digit;
        EXPECT_EQ(cell(model, row, 0, Qt::DisplayRole).toString(), QStringLiteral("十位"));
        EXPECT_EQ(cell(model, row, current_column, Qt::DisplayRole).toString(), QString::number(c.current));
        EXPECT_EQ(cell(model, row, current_column, Qt::BackgroundRole).value<QColor>(), c.ground);
        EXPECT_EQ(cell(model, row, current_column, Qt::ForegroundRole).value<QColor>(), c.text);
        for (int column = 0; column < 6; ++column) {
            EXPECT_EQ(cell(model, row, column, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter)) << column;
            if (column != current_column) {
                EXPECT_FALSE(cell(model, row, column, Qt::BackgroundRole).isValid()) << column;
            }
        }
    }

    // A null view is valid input: it takes the rows away, while the six columns stay so the header
    // remains.
    model.show_view(nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 6);
}

}  // namespace
}  // namespace dc::test
