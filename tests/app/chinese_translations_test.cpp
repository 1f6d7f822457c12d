/*
 * Installs the Chinese translations into the running application, then reads texts back from Qt's
 * own message box and file dialog, so the wording that Qt supplies is covered.
 */
#include "app/support/chinese_translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace dc {
namespace {

TEST(ChineseTranslations, StandardButtonsAndTheSavePickerSpeakChinese) {
    ASSERT_TRUE(install_chinese_translations(*qApp)) << "qtbase_zh_CN.qm is installed with the program's packages";

    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
    // Only the start is compared, because Qt's translation of Yes and No may add a shortcut such
    // as (&Y) after the word.
    EXPECT_TRUE(box.button(QMessageBox::Yes)->text().startsWith(QStringLiteral("是")));
    EXPECT_TRUE(box.button(QMessageBox::No)->text().startsWith(QStringLiteral("否")));

    QFileDialog picker(nullptr, QStringLiteral("导出验证结果"));
    // A native picker is drawn by the platform and would have no QLabel children to search.
    picker.setOption(QFileDialog::DontUseNativeDialog);
    picker.setAcceptMode(QFileDialog::AcceptSave);
    QStringList labels;
    for (const QLabel* label : picker.findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.join(u'|').contains(QStringLiteral("文件名"))) << labels.join(u'|').toStdString();
}

}  // namespace
}  // namespace dc
