#pragma once

#include <QScrollArea>
#include <memory>

class QLabel;
class QPushButton;
class QTableView;
class QVBoxLayout;

namespace dc {

class ChanceChart;
class Dialogs;
class Session;
class TextRowsModel;
struct BacktestMoney;
struct ChanceComparison;

// "回测分析": after every successful back-test, each window and selection beside a random
// pick of the same size, with the exact test, a plain-language note, the same selections
// in yuan ("回测资金") beside the game's return, the moving hit rate beside chance, and the
// CSV export of both tables. The tab scrolls on its own, so its
// content never makes the result tabs (and the result area beside it) taller. A run that
// finishes while the tab is out of sight is drawn only once the tab comes into view: the
// table and the chart were the longest step of delivering a back-test, which the user
// mostly reads in the report.
class BacktestAnalysisTab : public QScrollArea {
    Q_OBJECT

public:
    BacktestAnalysisTab(Session& session, Dialogs& dialogs, QWidget* parent = nullptr);
    ~BacktestAnalysisTab() override;

    // "导出对比CSV": the tables as a CSV file where the user picks.
    void export_comparison();

    const ChanceComparison* comparison() const;
    const BacktestMoney* money() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void take_current_run();
    void show_pending_run();
    void add_money_table(QVBoxLayout* column);
    void show_money(const std::shared_ptr<const BacktestMoney>& money);

    Session& session;
    Dialogs& dialogs;
    QLabel* heading_label = nullptr;
    QTableView* comparison_table = nullptr;
    TextRowsModel* comparison_model = nullptr;
    QTableView* money_table = nullptr;
    TextRowsModel* money_model = nullptr;
    QLabel* money_note = nullptr;
    ChanceChart* chance_chart = nullptr;
    QPushButton* export_button = nullptr;
    // The run to draw the next time the tab is in view; empty once it is drawn.
    std::shared_ptr<const ChanceComparison> pending;
    std::shared_ptr<const BacktestMoney> pending_money;
};

}  // namespace dc
