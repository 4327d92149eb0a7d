#pragma once

#include "shell/Desktop.h"

#include <QList>
#include <QStringList>
#include <QUrl>

// A desktop for tests: every call is recorded, and answers come from a script instead of a
// person. While it lives it is the installed desktop.
class RecordingDesktop final : public Desktop {
public:
    struct MessageCall {
        QString text;
        Icon icon;
        Buttons buttons;
        Answer defaultAnswer;
    };

    RecordingDesktop();
    ~RecordingDesktop() override;
    RecordingDesktop(const RecordingDesktop&) = delete;
    RecordingDesktop& operator=(const RecordingDesktop&) = delete;

    Answer Message(QWidget* parent, const QString& text, Icon icon, Buttons buttons = Buttons::Ok,
                   Answer defaultAnswer = Answer::Yes) override;
    int Choose(QWidget* parent, const QString& text, Icon icon, const QStringList& buttons) override;
    void OpenUrl(const QUrl& url) override;
    QString OpenFileName(QWidget* parent, const QString& title, const QString& filter,
                         const QString& defaultSuffix = QString()) override;
    QString SaveFileName(QWidget* parent, const QString& title, const QString& filter,
                         const QString& defaultSuffix = QString(), const QString& suggestedName = QString()) override;
    std::unique_ptr<QPrinter> ChoosePrinter(QWidget* parent, bool hasSelection, const QString& title = QString(),
                                            const QString& fileName = QString()) override;
    QDate Today() override { return today; }
    quint32 RandomSeed() override;

    // Script: answers for Yes/No questions (No when the list runs out), paths for the file
    // dialogs (cancel when it runs out), PDF files for the printer dialog (cancel when out).
    QList<Answer> answers;
    QList<int> choices; // for questions with buttons of their own; the last button when it runs out
    QStringList openPaths;
    QStringList savePaths;
    QStringList printToPdf;
    QDate today = QDate(2026, 1, 15);
    QList<quint32> seeds; // given in turn; 1, 2, 3 ... once the list runs out

    // Record.
    QList<MessageCall> messages;
    QList<QStringList> choiceButtons; // the buttons of each such question, in turn
    QList<QUrl> openedUrls;
    QStringList fileDialogTitles;
    QStringList fileDialogFilters;
    QStringList suggestedFileNames; // one per save dialog
    QList<bool> printerDialogSelections;
    QStringList printerDocumentNames; // the title and file name each printer dialog was given
    QStringList printerFileNames;
    int seedRequests = 0;
};
