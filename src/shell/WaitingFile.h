#pragma once

#include <QObject>
#include <QString>

#include <functional>

// A saved entry the suite was asked to open from outside (its command line, or a copy started
// later), kept until the suite can show it: once the main window is up and no modal window or
// menu is open, it is handed to the opener that the programs registered. A file that arrives
// while another still waits takes its place: the person's last request wins.
class WaitingFile final : public QObject {
    Q_OBJECT
public:
    using Opener = std::function<void(const QString& path)>;

    static WaitingFile& Instance();

    // Registered once at start-up by the part of the suite that knows the programs.
    void SetOpener(Opener opener);

    // Keeps `path` to be opened as soon as nothing stands in the way (perhaps at once, from the
    // event loop). `fromAnotherCopy` asks for the main window to be brought forward too.
    void Offer(const QString& path, bool fromAnotherCopy);

    // The path that still waits, or an empty text.
    QString Waiting() const { return m_path; }
    // Forgets a waiting path (a test's clean slate).
    void Clear();

private:
    WaitingFile();
    // Looks again after `delayMs`, unless a look is already due.
    void TryLater(int delayMs);
    void TryNow();

    Opener m_opener;
    QString m_path;
    bool m_bringForward = false;
    bool m_tryDue = false;
};
