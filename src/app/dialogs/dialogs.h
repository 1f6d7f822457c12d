#pragma once

#include "common/user_message.h"

#include <QString>

class QWidget;

namespace dc {

// Every message box and file picker goes through this seam, so tests can answer them
// without a window opening. Each call waits until the user has answered.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual void info(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void warning(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void error(QWidget* parent, const QString& title, const QString& text) = 0;
    // A question answered 是 or 否, 否 the default: true for 是.
    virtual bool ask(QWidget* parent, const QString& title, const QString& text) = 0;
    // An existing directory, or an empty text when the user cancels.
    virtual QString choose_directory(QWidget* parent, const QString& title, const QString& start_directory) = 0;
    // A file name to save under, or an empty text when the user cancels.
    virtual QString choose_save_file(QWidget* parent, const QString& title, const QString& suggested_path,
                                     const QString& filter) = 0;
    // An existing file to open, or an empty text when the user cancels.
    virtual QString choose_open_file(QWidget* parent, const QString& title, const QString& start_directory,
                                     const QString& filter) = 0;
};

// The real boxes and pickers of the desktop.
class QtDialogs : public Dialogs {
public:
    void info(QWidget* parent, const QString& title, const QString& text) override;
    void warning(QWidget* parent, const QString& title, const QString& text) override;
    void error(QWidget* parent, const QString& title, const QString& text) override;
    bool ask(QWidget* parent, const QString& title, const QString& text) override;
    QString choose_directory(QWidget* parent, const QString& title, const QString& start_directory) override;
    QString choose_save_file(QWidget* parent, const QString& title, const QString& suggested_path,
                             const QString& filter) override;
    QString choose_open_file(QWidget* parent, const QString& title, const QString& start_directory,
                             const QString& filter) override;
};

// Answers nothing and shows nothing: for running the window without a user, as the
// benchmarks and the screenshot tool do. Pickers answer as a cancel.
class SilentDialogs : public Dialogs {
public:
    void info(QWidget*, const QString&, const QString&) override {}
    void warning(QWidget*, const QString&, const QString&) override {}
    void error(QWidget*, const QString&, const QString&) override {}
    // Nobody is there to agree, so nothing is deleted.
    bool ask(QWidget*, const QString&, const QString&) override { return false; }
    QString choose_directory(QWidget*, const QString&, const QString&) override { return {}; }
    QString choose_save_file(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString choose_open_file(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
};

// Shows the boxes a core operation asked for, one after another.
void show_message(Dialogs& dialogs, QWidget* parent, const UserMessage& message);
void show_messages(Dialogs& dialogs, QWidget* parent, const UserMessages& messages);

}  // namespace dc
