#pragma once

#include "shell/TodayAndSeed.h"

#include <QString>
#include <QStringList>

#include <memory>

class QPrinter;

class QUrl;
class QWidget;

// Everything that leaves the process or waits for a person goes through here: message boxes,
// the browser, file and printer dialogs, today's date and the seed of the random generator.
// Production uses Qt's dialogs; tests install a RecordingDesktop. Today's date and the seed come
// from TodayAndSeed, which code below the windows can reach.
class Desktop : public TodayAndSeed {
public:
    enum class Icon { None, Information, Error };
    enum class Buttons { Ok, YesNo };
    enum class Answer { Ok, Yes, No };

    ~Desktop() override = default;

    // A modal message box titled "Tavren Runes Suite". For a Yes/No question `defaultAnswer` is the
    // button Enter presses: No where answering Yes loses something.
    virtual Answer Message(QWidget* parent, const QString& text, Icon icon, Buttons buttons = Buttons::Ok,
                           Answer defaultAnswer = Answer::Yes) = 0;
    // A modal message box with buttons of its own (the last one answers Escape and the close
    // box); returns the index of the button chosen.
    virtual int Choose(QWidget* parent, const QString& text, Icon icon, const QStringList& buttons) = 0;
    // Hands an address to the desktop's browser or mail program; only http, https and mailto.
    virtual void OpenUrl(const QUrl& url) = 0;
    // Empty when the person cancels. `defaultSuffix` is added to a name typed without an extension,
    // so "anna" opens "anna.run".
    virtual QString OpenFileName(QWidget* parent, const QString& title, const QString& filter,
                                 const QString& defaultSuffix = QString()) = 0;
    // `defaultSuffix` is added to a name typed without an extension; `suggestedName` is the file
    // name the dialog offers first (in the documents folder).
    virtual QString SaveFileName(QWidget* parent, const QString& title, const QString& filter,
                                 const QString& defaultSuffix = QString(),
                                 const QString& suggestedName = QString()) = 0;
    // A configured printer, or nothing when cancelled. `hasSelection` offers "print selection".
    // `title` names the document (for the print queue and a PDF's title) and `fileName` is the
    // name offered when the person prints to a file.
    virtual std::unique_ptr<QPrinter> ChoosePrinter(QWidget* parent, bool hasSelection,
                                                    const QString& title = QString(),
                                                    const QString& fileName = QString()) = 0;

    static Desktop& Current();
    // Installs `desktop` (not owned) for the whole program, for its dates and seeds too; nullptr
    // goes back to the real desktop.
    static void Install(Desktop* desktop);

    static bool IsAllowedUrl(const QUrl& url);
};

inline const QString& SuiteTitle() {
    static const QString title = QStringLiteral("Tavren Runes Suite");
    return title;
}
