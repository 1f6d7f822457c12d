/*
 * Shows one finished recommendation as read-only text and saves it on request. The dialog owns the
 * recommendation, and both the text box and the export read that one member. It is not modal and
 * deletes itself when closed, so it must be created with new and not be used by the caller after
 * closing.
 */
#include "app/statistics/recommendation_dialog.h"

#include "app/dialogs/dialogs.h"
#include "app/support/app_fonts.h"
#include "app/support/widget_helpers.h"
#include "export/recommendation_export.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dc {

RecommendationDialog::RecommendationDialog(Recommendation recommendation_, Dialogs& dialogs_, QWidget* parent)
    : QDialog(parent), recommendation(std::move(recommendation_)), dialogs(dialogs_) {
    setObjectName("recommendation_dialog");
    setWindowTitle(QStringLiteral("号码推荐"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    resize(600, 500);

    auto* text = new QPlainTextEdit(this);
    text->setObjectName("recommendation_text");
    text->setAccessibleName(QStringLiteral("号码推荐"));
    text->setFont(courier_font(10));
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setPlainText(recommendation.text);
    text->setReadOnly(true);

    auto* export_button = make_button(QStringLiteral("导出推荐"), "export_recommendations_button");
    auto* close_button = make_button(QStringLiteral("关闭"), "close_button");
    connect(export_button, &QPushButton::clicked, this, &RecommendationDialog::export_recommendations);
    connect(close_button, &QPushButton::clicked, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(text, 1);
    layout->addWidget(make_row({export_button, close_button}, true));
}

void RecommendationDialog::export_recommendations() {
    const QString path = dialogs.choose_save_file(this, QStringLiteral("导出推荐号码"), QString(),
                                                  QStringLiteral("文本文件 (*.txt);;所有文件 (*.*)"));
    // An empty path means that no file was chosen, and the export ends without a message.
    if (path.isEmpty())
        return;
    // On a failure the dialog stays open so the user can pick another place.
    show_messages(dialogs, this, dc::export_recommendations(recommendation, path).messages);
}

}  // namespace dc
