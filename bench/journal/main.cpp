// Journal benchmark: a journal of 10,000 entries in a temporary folder, measured through the store
// beside a bare SQL query of the same rows (the floor any store over this file could reach), then
// through the journal window in the main window.
//   name: median X ms over N runs
// Run it with QT_QPA_PLATFORM=offscreen (or on a desktop).
#include "app/Programs.h"
#include "journal/JournalStore.h"
#include "journal/ReadingJournal.h"
#include "journal/frmJournal.h"
#include "shell/frmMDI.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeView>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <vector>

using namespace journal;

namespace {

constexpr int EntryCount = 10000;
constexpr int ScreenRows = 60; // more than a maximised list shows at once

double MedianMs(int runs, const std::function<void(int)>& run) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        run(i);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

JournalEntry Sample(int i) {
    static const char* const names[] = {"ASTRID", "BJORN", "FREYDIS", "GUNNAR", "HELGA", "INGRID", "LEIF", "SIGRUN"};
    static const char* const questions[] = {"Should I take the job in Bergen?", "Will the move go well?",
                                            "What does this year hold for my family?", "Is it time to start over?"};
    JournalEntry entry;
    entry.program = JournalProgram(i % 4);
    entry.time = QDateTime(QDate(2020, 1, 1), QTime(8, 0)).addSecs(qint64(i) * 3607);
    entry.name = QString::fromLatin1(names[i % 8]) + QString::number(i);
    entry.question = entry.program == JournalProgram::RunesReading ? QString::fromLatin1(questions[i % 4]) : QString();
    entry.spread = 0;
    entry.runeSet = i % 5;
    entry.stones = {{1, 1 + i % 25, 0}, {3, 1 + (i + 3) % 25, 2}, {4, 1 + (i + 7) % 25, 1}};
    entry.letterSum = 20 + i % 30;
    entry.destinyNumber = 1 + i % 9;
    entry.birthDay = 1 + i % 28;
    entry.birthMonth = QStringLiteral("March");
    entry.birthYear = 1950 + i % 60;
    entry.sign = QStringLiteral("Pisces");
    if (i % 10 == 0) entry.notes = QStringLiteral("Came true after a month; the new house has a garden.");
    return entry;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    RegisterAllPrograms();                    // the programs word the summary stored with every entry
    QStandardPaths::setTestModeEnabled(true); // the recording setting is read from a private place
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("journal.sqlite"));
    {
        JournalStore store(path);
        for (int i = 0; i < EntryCount; ++i)
            store.Add(Sample(i));
    }
    QTextStream out(stdout);
    auto report = [&out](const char* name, double ms, int runs) {
        out << name << ": median " << QString::number(ms, 'f', 3) << " ms over " << runs << " runs\n";
    };

    report("open the journal and read its first screen",
           MedianMs(21,
                    [&](int) {
                        JournalStore store(path);
                        store.Rows(QString(), ScreenRows);
                        store.Count();
                    }),
           21);

    JournalStore store(path);
    const QString typed = QStringLiteral("came true");
    report("search as you type (one keystroke)",
           MedianMs(int(typed.size()) * 5,
                    [&](int i) {
                        const QString prefix = typed.left(1 + i % typed.size());
                        store.Rows(prefix, ScreenRows);
                        store.Count(prefix);
                    }),
           int(typed.size()) * 5);

    int next = EntryCount;
    report("record one reading", MedianMs(101, [&](int) { store.Add(Sample(next++)); }), 101);

    // The floor: the same first screen and search as bare queries on an open connection.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("floor"));
        db.setDatabaseName(path);
        db.open();
        report("baseline: bare query of the first screen",
               MedianMs(21,
                        [&](int) {
                            QSqlQuery query(db);
                            query.exec(QStringLiteral("SELECT id, created, program, name, summary FROM entries "
                                                      "ORDER BY created DESC, id DESC LIMIT %1")
                                           .arg(ScreenRows));
                            while (query.next()) {
                            }
                        }),
               21);
        report("baseline: bare LIKE search",
               MedianMs(int(typed.size()) * 5,
                        [&](int i) {
                            QSqlQuery query(db);
                            query.prepare(
                                QStringLiteral("SELECT COUNT(*) FROM entries WHERE name LIKE ? OR question LIKE ? "
                                               "OR notes LIKE ?"));
                            const QString pattern = u'%' + typed.left(1 + i % typed.size()) + u'%';
                            for (int k = 0; k < 3; ++k)
                                query.addBindValue(pattern);
                            query.exec();
                            query.next();
                        }),
               int(typed.size()) * 5);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("floor"));

    // The window: the journal file is opened anew each time, as on the first Ctrl+J of a session,
    // and the list is painted before the clock stops.
    ReadingJournal& journal = ReadingJournal::Instance();
    journal.UseFile(path);
    frmMDI mdi;
    mdi.resize(1366, 768);
    mdi.show();
    QCoreApplication::processEvents();
    auto openWindow = [&mdi] {
        OpenJournal(mdi);
        auto* form = qobject_cast<frmJournal*>(mdi.FindProgramWindow(QStringLiteral("frmJournal")));
        form->lstEntries->viewport()->repaint();
        return form;
    };
    {
        // Timed by hand: closing the previous window is not part of the figure.
        std::vector<double> times;
        for (int i = 0; i < 21; ++i) {
            if (ChildForm* open = mdi.FindProgramWindow(QStringLiteral("frmJournal"))) open->CloseForm();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            journal.Close();
            QElapsedTimer timer;
            timer.start();
            openWindow();
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        std::sort(times.begin(), times.end());
        report("journal window: open and paint the first screen", times[times.size() / 2], 21);
    }

    frmJournal* form = qobject_cast<frmJournal*>(mdi.FindProgramWindow(QStringLiteral("frmJournal")));
    const int keys = int(typed.size()) * 5;
    report("journal window: one keystroke in the search box, list repainted",
           MedianMs(keys,
                    [&](int i) {
                        const int at = i % int(typed.size());
                        if (at == 0)
                            form->txtSearch->setText(typed.left(1));
                        else
                            form->txtSearch->insert(typed.mid(at, 1));
                        form->lstEntries->viewport()->repaint();
                    }),
           keys);

    // Recording while the journal window is open: the window reads its list again.
    report("record a reading while the journal window is open",
           MedianMs(21, [&](int) { journal.Record(Sample(next++)); }), 21);
    form->CloseForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    report("record the first reading of a session (opens the journal file)",
           MedianMs(21,
                    [&](int) {
                        journal.Close();
                        journal.Record(Sample(next++));
                    }),
           21);
    report("record a reading", MedianMs(101, [&](int) { journal.Record(Sample(next++)); }), 101);
    return 0;
}
