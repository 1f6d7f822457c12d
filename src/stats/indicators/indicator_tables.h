#pragma once

#include "stats/indicators/indicator_report.h"

#include <QString>
#include <QStringList>

namespace dc {

// The words of the tab "指标检验", which its CSV and the command line repeat.

// "{kind}　最近{n}期".
QString indicator_heading(const IndicatorReport& report);

// "指标分布": "指标", "取值", "出现次数", "出现率", "理论概率", "期望次数", "实际/期望".
const QStringList& value_table_header();
QStringList value_table_cells(const ValueCount& value, std::int64_t draws, int digit_count);

// "分布检验": "指标", "有效期数", "合并后组数", "卡方值", "自由度", "p值", "Holm校正p值", "结论".
const QStringList& distribution_test_header();
QStringList distribution_test_cells(const DistributionTest& test);

// "遗漏回补检验": "遗漏区间", "机会数", "回补次数", "回补率", "随机期望回补次数", "实际/期望",
// "p值", "Holm校正p值", "结论".
const QStringList& overdue_table_header();
QStringList overdue_table_cells(const OverdueBucket& bucket);

// What the tables mean, in plain words, for the note under them.
QString indicator_note();

}  // namespace dc
