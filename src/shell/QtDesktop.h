/*
 * Declares the Desktop that answers through Qt itself. Desktop derives from TodayAndSeed, so once
 * this desktop is installed, its Today and RandomSeed are what TodayAndSeed::Current returns.
 */
#pragma once

#include "shell/Desktop.h"

// The real desktop: Qt's message boxes, dialogs and URL handling.
class QtDesktop final : public Desktop {
public:
    // Defaults on a virtual come from the static type of the call, so these defaults apply only
    // when the call goes through a QtDesktop.
    Answer Message(QWidget* parent, const QString& text, Icon icon, Buttons buttons = Buttons::Ok,
                   Answer defaultAnswer = Answer::Yes) override;
    int Choose(QWidget* parent, const QString& text, Icon icon, const QStringList& buttons) override;
    void OpenUrl(const QUrl& url) override;
    QString OpenFileName(QWidget* parent, const QString& title, const QString& filter,
                         const QString& defaultSuffix = QString()) override;
    QString SaveFileName(QWidget* parent, const QString& title, const QString& filter,
                         const QString& defaultSuffix = QString(), const QString& suggestedName = QString()) override;
    // The caller owns the printer it gets back.
    std::unique_ptr<QPrinter> ChoosePrinter(QWidget* parent, bool hasSelection, const QString& title = QString(),
                                            const QString& fileName = QString()) override;
    QDate Today() override;
    quint32 RandomSeed() override;
};
