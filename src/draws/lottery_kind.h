#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>

namespace dc {

// The three digit lotteries, in the order they are always listed.
enum class LotteryKind { D3, P3, P5 };
inline constexpr std::array<LotteryKind, 3> all_lottery_kinds{LotteryKind::D3, LotteryKind::P3, LotteryKind::P5};

// "3D", "P3" or "P5": the kind's text in records, file names and messages.
QString kind_text(LotteryKind kind);
// The kind whose text is exactly `text`, or nothing.
std::optional<LotteryKind> kind_from_text(QStringView text);

// The path of the kind's feed on the draw server, such as "/3d_asc.txt".
QString feed_path(LotteryKind kind);
// The file a feed is saved as in `directory`: its name on the server, such as
// "<directory>/3d_asc.txt", for a download and an import alike.
QString feed_file_path(const QString& directory, LotteryKind kind);
// The kind's column names, in feed order.
const QStringList& column_names(LotteryKind kind);
int field_count(LotteryKind kind);

// Digit positions: "百位", "十位", "个位", and for P5 "第四位", "第五位".
const QStringList& digit_positions(LotteryKind kind);
int position_count(LotteryKind kind);

// Feed columns every kind shares at the same place.
inline constexpr int issue_column = 0;
inline constexpr int date_column = 1;
// The first digit column; digit position i stands in column first_digit_column + i.
inline constexpr int first_digit_column = 2;
// The digit columns converted to numbers when parsed; in P5 the later ones stay text.
inline constexpr int numeric_digit_columns = 3;
inline constexpr int max_positions = 5;

}  // namespace dc
