#pragma once

#include "app/dialogs/dialogs.h"

#include <QString>
#include <deque>
#include <functional>
#include <vector>

namespace dc::test {

// One message box the window asked for.
struct DialogCall {
    enum class Kind { Info, Warning, Error, Question };
    Kind kind;
    QString title;
    QString text;
};

// One file picker the window opened: what it asked and where it started.
struct PickerCall {
    QString title;
    QString start_directory;
    QString filter;
};

// Answers every box and picker at once, without a window, and records the boxes.
class FakeDialogs : public Dialogs {
public:
    std::vector<DialogCall> calls;
    // Runs while a box is "open", so a test can look at the window at that moment.
    std::function<void(const DialogCall&)> on_box;
    // The next answers of the pickers; an empty queue answers as a cancel.
    std::deque<QString> directory_answers;
    std::deque<QString> save_file_answers;
    std::deque<QString> open_file_answers;
    // The next answers to questions; an empty queue answers 否.
    std::deque<bool> question_answers;
    // Every open picker and every save picker, in order.
    std::vector<PickerCall> open_pickers;
    std::vector<PickerCall> save_pickers;

    void info(QWidget*, const QString& title, const QString& text) override {
        record({DialogCall::Kind::Info, title, text});
    }
    void warning(QWidget*, const QString& title, const QString& text) override {
        record({DialogCall::Kind::Warning, title, text});
    }
    void error(QWidget*, const QString& title, const QString& text) override {
        record({DialogCall::Kind::Error, title, text});
    }
    bool ask(QWidget*, const QString& title, const QString& text) override {
        record({DialogCall::Kind::Question, title, text});
        if (question_answers.empty())
            return false;
        const bool answer = question_answers.front();
        question_answers.pop_front();
        return answer;
    }
    QString choose_directory(QWidget*, const QString&, const QString&) override { return next(directory_answers); }
    QString choose_save_file(QWidget*, const QString& title, const QString& start_path,
                             const QString& filter) override {
        save_pickers.push_back({title, start_path, filter});
        return next(save_file_answers);
    }
    QString choose_open_file(QWidget*, const QString& title, const QString& start_directory,
                             const QString& filter) override {
        open_pickers.push_back({title, start_directory, filter});
        return next(open_file_answers);
    }

private:
    void record(DialogCall call) {
        if (on_box) {
            on_box(call);
        }
        calls.push_back(std::move(call));
    }

    static QString next(std::deque<QString>& answers) {
        if (answers.empty()) {
            return {};
        }
        QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

}  // namespace dc::test
