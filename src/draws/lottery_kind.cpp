/*
 * Holds the fixed facts of each lottery: its text, feed path, columns and digit positions. The
 * counts are taken from the lists, so field_count() gives 17 for 3D, 12 for P3 and 10 for P5, and
 * position_count() gives 3, 3 and 5.
 */
#include "draws/lottery_kind.h"

#include <QDir>

namespace dc {
namespace {

// All three lists begin with issue, date and then the digits, as issue_column, date_column and
// first_digit_column expect; P5's five digits fill columns 2 to 6.
const QStringList d3_columns{"开奖期号",   "开奖日期",   "开奖号百位", "开奖号十位", "开奖号个位", "试机号百位",
                             "试机号十位", "试机号个位", "机号",       "球号",       "投注总额",   "单选注数",
                             "单选金额",   "组三注数",   "组三金额",   "组六注数",   "组六金额"};
const QStringList p3_columns{"开奖期号", "开奖日期", "开奖号百位", "开奖号十位", "开奖号个位", "投注总额",
                             "直选注数", "直选金额", "组三注数",   "组三金额",   "组六注数",   "组六金额"};
const QStringList p5_columns{"开奖期号",     "开奖日期",     "开奖号百位", "开奖号十位", "开奖号个位",
                             "开奖号第四位", "开奖号第五位", "投注总额",   "中奖注数",   "单注奖金"};

const QStringList three_positions{"百位", "十位", "个位"};
// Its length must not pass max_positions, the size of the arrays that importing fills position by
// position.
const QStringList five_positions{"百位", "十位", "个位", "第四位", "第五位"};

}  // namespace

QString kind_text(LotteryKind kind) {
    switch (kind) {
    case LotteryKind::D3: return QStringLiteral("3D");
    case LotteryKind::P3: return QStringLiteral("P3");
    case LotteryKind::P5: return QStringLiteral("P5");
    }
    // Reached only by a value outside the enum.
    return {};
}

std::optional<LotteryKind> kind_from_text(QStringView text) {
    for (LotteryKind kind : all_lottery_kinds)
        if (text == kind_text(kind))
            return kind;
    return std::nullopt;
}

QString feed_path(LotteryKind kind) {
    switch (kind) {
    case LotteryKind::D3: return QStringLiteral("/3d_asc.txt");
    case LotteryKind::P3: return QStringLiteral("/pl3_asc.txt");
    case LotteryKind::P5: return QStringLiteral("/pl5_asc.txt");
    }
    return {};
}

QString feed_file_path(const QString& directory, LotteryKind kind) {
    // mid(1) drops the leading slash; with it, filePath() would take the name for an absolute path
    // and ignore the directory.
    return QDir(directory).filePath(feed_path(kind).mid(1));
}

const QStringList& column_names(LotteryKind kind) {
    switch (kind) {
    case LotteryKind::D3: return d3_columns;
    case LotteryKind::P3: return p3_columns;
    case LotteryKind::P5: break;
    }
    // P5 leaves the switch by break, so every path ends in a reference to a lasting list.
    return p5_columns;
}

int field_count(LotteryKind kind) {
    return static_cast<int>(column_names(kind).size());
}

const QStringList& digit_positions(LotteryKind kind) {
    return kind == LotteryKind::P5 ? five_positions : three_positions;
}

int position_count(LotteryKind kind) {
    return static_cast<int>(digit_positions(kind).size());
}

}  // namespace dc
