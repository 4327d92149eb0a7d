#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Things the person should know about but need not answer: a setting that could not be kept, a
// file that is busy, readings that wait to be written. They show as one line in the main
// window's bottom strip, never as a modal box. Each notice has a key, so that whoever posted it
// can replace or withdraw it; the newest notice is the one shown.
class Notices final : public QObject {
    Q_OBJECT
public:
    static Notices& Instance();

    // Shows `text` (plain text, never markup) under `key`, replacing an earlier notice of that key.
    void Post(const QString& key, const QString& text);
    // The same, with a button beside it ("Undo") that calls `action` and withdraws the notice.
    void Post(const QString& key, const QString& text, const QString& actionText, std::function<void()> action);
    void Withdraw(const QString& key);
    // The newest notice, or an empty string when there is none.
    QString Current() const;
    // The button of the newest notice that has one ("Undo"), empty when none has: a newer notice
    // without a button does not take it away. Its notice's text, and pressing it.
    QString CurrentAction() const;
    QString CurrentActionNotice() const;
    void TriggerCurrentAction();
    QStringList All() const;
    void Clear();

Q_SIGNALS:
    void Changed();

private:
    Notices() = default;
    struct Notice {
        QString key;
        QString text;
        QString actionText;
        std::function<void()> action;
    };
    const Notice* NewestWithAction() const;
    std::vector<Notice> m_notices;
};
