/*
 * Draws E after each scored draw of a rule on a logarithmic axis, with a dashed line at the
 * threshold. show_score rebuilds the graphs, the title and both ranges from scratch and keeps a
 * copy of the draws; the hover callback set up in the constructor later reads that copy through
 * readout_at. Both methods rely on the same numbering: draw i, counted from 0, sits at key i + 1.
 */
#include "app/tracking/evidence_chart.h"

#include "app/support/app_fonts.h"
#include "app/views/chart_hover.h"
#include "app/views/chart_style.h"
#include "common/decimal_format.h"
#include "draws/issue_calendar.h"
#include "stats/tracking/betting_evidence.h"

#include <QPen>
#include <algorithm>
#include <cmath>

namespace dc {

namespace {

constexpr int chart_height = 260;
constexpr double line_width = 1.5;
// The scale reaches a little beyond the line at 20 and below the lowest E.
constexpr double headroom = 2.5;

QCPGraph* add_graph(QCustomPlot& plot, const QString& name, const QPen& pen) {
    QCPGraph* graph = plot.addGraph();
    graph->setName(name);
    graph->setPen(pen);
    return graph;
}

}  // namespace

EvidenceChart::EvidenceChart(QWidget* parent) : QCustomPlot(parent) {
    setObjectName(QStringLiteral("evidence_chart"));
    setMinimumHeight(chart_height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    style_chart(*this, yahei_font(10, true));
    place_legend(*this, false, yahei_font(8));
    style_axis(*xAxis, QStringLiteral("冻结后已评分的开奖（由旧到新）"), yahei_font(9), yahei_font(8));
    style_axis(*yAxis, QStringLiteral("E（对数刻度）"), yahei_font(9), yahei_font(8));
    yAxis->setScaleType(QCPAxis::stLogarithmic);
    auto ticker = QSharedPointer<QCPAxisTickerLog>::create();
    ticker->setLogBase(10);
    yAxis->setTicker(ticker);
    yAxis->setNumberFormat(QStringLiteral("g"));
    show_grid(*xAxis);
    show_grid(*yAxis);
    show_hover_readouts(*this, [this](const QCPAbstractPlottable& line, double key) { return readout_at(line, key); });
    show_score(QString(), nullptr);
}

void EvidenceChart::show_score(const QString& rule_text, const ForwardScore* score) {
    clearGraphs();
    draws = score ? score->draws : std::vector<ForwardDraw>{};
    set_chart_title(*this, rule_text.isEmpty() ? QStringLiteral("规则的E：先冻结一个规则")
                                               : QStringLiteral("“%1”的E（达到20为有证据）").arg(rule_text));
    // The line starts at key 0 with E = 1, the value before any draw is scored.
    QVector<double> keys{0}, values{1};
    // Seeding with 1 and the threshold keeps the starting point and the dashed line in view
    // whatever the draws hold.
    double low = 1, high = evidence_threshold;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        keys.append(static_cast<double>(i + 1));
        values.append(draws[i].evidence);
        low = std::min(low, draws[i].evidence);
        high = std::max(high, draws[i].evidence);
    }
    add_graph(*this, QStringLiteral("E"), QPen(series_colour(1), line_width))->setData(keys, values, true);
    // At least 1, or an empty score would give the axis no width.
    const double last = static_cast<double>(std::max<std::size_t>(draws.size(), 1));
    QPen threshold_pen(series_colour(0), line_width);
    threshold_pen.setStyle(Qt::DashLine);
    add_graph(*this, QStringLiteral("E = 20"), threshold_pen)
        ->setData({0, last}, {evidence_threshold, evidence_threshold}, true);
    xAxis->setRange(0, last);
    // E is positive by construction; the floor keeps a run of misses on the scale.
    yAxis->setRange(std::max(low, 1e-12) / headroom, high * headroom);
    show_plot_area(*this);
    replot(rpQueuedReplot);
}

QString EvidenceChart::readout_at(const QCPAbstractPlottable& line, double key) const {
    // Only the E line answers. The empty check also guards the clamp, whose upper bound would
    // otherwise be -1, below its lower one.
    if (draws.empty() || line.name() != QStringLiteral("E"))
        return QString();
    // Key 2.4 rounds to 2 and gives index 1; key 0, the start, is clamped to the first draw.
    const auto index =
        static_cast<std::size_t>(std::clamp<qint64>(qRound64(key) - 1, 0, static_cast<qint64>(draws.size()) - 1));
    const ForwardDraw& draw = draws[index];
    return QStringLiteral("期号：%1\n选号：%2\n%3\nE：%4")
        .arg(issue_text(draw.issue), draw.selection, draw.hit ? QStringLiteral("命中") : QStringLiteral("未命中"),
             format_fixed(draw.evidence, 2));
}

}  // namespace dc
