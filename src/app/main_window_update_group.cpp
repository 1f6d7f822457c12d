/*
 * Builds the update box: a row with one button per kind and one for all kinds, and a centred
 * status line below it. The buttons only forward to update_data or update_all_data. The status
 * label is created before the first set_status call, which puts up the opening hint.
 */
#include "app/main_window.h"

#include "app/widget_helpers.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace dc {

namespace {

constexpr int group_margin = 10;
constexpr int status_gap = 5;

}  // namespace

QGroupBox* MainWindow::create_update_group() {
    auto* group = new QGroupBox(QStringLiteral("数据更新"));
    group->setObjectName(QStringLiteral("update_group"));
    auto* column = make_column(group, group_margin);

    update_3d_btn = make_button(QStringLiteral("更新3D数据"), QStringLiteral("update_3d_btn"));
    update_p3_btn = make_button(QStringLiteral("更新P3数据"), QStringLiteral("update_p3_btn"));
    update_p5_btn = make_button(QStringLiteral("更新P5数据"), QStringLiteral("update_p5_btn"));
    update_all_btn = make_button(QStringLiteral("更新全部数据"), QStringLiteral("update_all_btn"));
    // Each lambda fixes the kind for its button. With the window as context object, the connection
    // ends when the window is destroyed.
    connect(update_3d_btn, &QPushButton::clicked, this, [this] { update_data(LotteryKind::D3); });
    connect(update_p3_btn, &QPushButton::clicked, this, [this] { update_data(LotteryKind::P3); });
    connect(update_p5_btn, &QPushButton::clicked, this, [this] { update_data(LotteryKind::P5); });
    connect(update_all_btn, &QPushButton::clicked, this, [this] { update_all_data(); });
    column->addWidget(make_row({update_3d_btn, update_p3_btn, update_p5_btn, update_all_btn}, true));

    status_label = new QLabel;
    status_label->setObjectName(QStringLiteral("status_label"));
    status_label->setAlignment(Qt::AlignCenter);
    // The gap lies inside the label, above and below its text, so the column needs no spacing
    // items.
    status_label->setContentsMargins(0, status_gap, 0, status_gap);
    column->addWidget(status_label);
    set_status(QStringLiteral("请先更新数据"), StatusColour::Gray);
    return group;
}

}  // namespace dc
