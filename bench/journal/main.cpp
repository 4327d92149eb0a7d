// Journal benchmark: a journal of 100,000 readings (notes of about 200 characters) in a temporary
// folder. Search is measured for rare and common terms of one to twenty letters, through the
// in-memory index and beside bare SQL queries of the same file (the floor any query of this file
// could reach); then the journal window: opening it and one keystroke in its search box.
//   name: median X ms over N runs
// Run it with QT_QPA_PLATFORM=offscreen (or on a desktop). `bench_journal FILE` also leaves a copy
// of the filled journal at FILE, to be looked at in the suite.
#include "app/Programs.h"
#include "journal/JournalIndex.h"
#include "journal/JournalModel.h"
#include "journal/JournalStore.h"
#include "journal/ReadingJournal.h"
#include "journal/frmJournal.h"
#include "shell/frmMDI.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeView>
#include <QVariant>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

using namespace journal;

namespace {

constexpr int EntryCount = 100000;
// An odd count, so the median below is always one measured time: with 15 runs it is the eighth
// fastest, index 7 after sorting.
constexpr int Runs = 15;
// Every query and search fetches as many rows as one page of the journal model, so the bare SQL
// and the index do the same amount of work as one screen.
constexpr int ScreenRows = JournalModel::PageRows;

// The screen thread's own processor time, in milliseconds: on a busy machine the wall clock also
// counts the time other programs had the processor.
double ThreadMs() {
    timespec now{};
    // CLOCK_THREAD_CPUTIME_ID counts only the calling thread's processor time, so work done on the
    // journal's own thread is left out of these figures.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Takes a copy so that sorting leaves the caller's vector in its order. With the odd run count
// this is the true middle value.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Each run is timed on the wall clock by itself and gets its run index, which most callers ignore.
double MedianMs(const std::function<void(int)>& run) {
    std::vector<double> times;
    for (int i = 0; i < Runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        run(i);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Words of the notes: none has a "q", so the rare person below is the only one with it.
const char* const Words[] = {"the",   "new",   "house",  "came", "true",  "after",  "a",       "month",  "garden",
                             "river", "north", "winter", "job",  "moved", "family", "letter",  "friend", "waited",
                             "long",  "road",  "spring", "calm", "storm", "sister", "brother", "boat",   "field"};
const char* const Names[] = {"ASTRID", "BJORN", "FREYDIS", "GUNNAR", "HELGA", "INGRID", "LEIF", "SIGRUN"};
// Twelve readings in 100,000 are for this person.
const QString RareName = QStringLiteral("Qvistorpquay Jacqueline");

JournalEntry Sample(int i, QRandomGenerator& random) {
    JournalEntry entry;
    // Programs cycle with the index, so every kind of reading appears in the same share.
    entry.program = JournalProgram(i % journal::JournalProgramCount);
    // A step of 3607 seconds, just over an hour, makes the minutes and seconds drift: entry 1 is
    // 09:00:07 and entry 2 is 10:00:14 on 1 January 2010. Each entry is later than the one before.
    entry.time = QDateTime(QDate(2010, 1, 1), QTime(8, 0)).addSecs(qint64(i) * 3607);
    // Other entries get a common name with their index, for example entry 9 gives "BJORN 9".
    entry.name = i % 8333 == 0 ? RareName : QString::fromLatin1(Names[i % 8]) + u' ' + QString::number(i);
    entry.question =
        entry.program == JournalProgram::RunesReading ? QStringLiteral("Will the move go well?") : QString();
    entry.spread = 0;
    entry.runeSet = i % 5;
    entry.stones = {{1, 1 + i % 25, 0}, {3, 1 + (i + 3) % 25, 2}, {4, 1 + (i + 7) % 25, 1}};
    // Values cycle through fixed ranges: letterSum runs from 20 to 49, the destiny number from 1
    // to 9 and the birth year from 1950 to 2009.
    entry.letterSum = 20 + i % 30;
    entry.destinyNumber = 1 + i % 9;
    entry.birthDay = 1 + i % 28;
    entry.birthMonth = QStringLiteral("March");
    entry.birthYear = 1950 + i % 60;
    entry.sign = QStringLiteral("Pisces");
    QString notes;
    // Words are added until the text reaches at least 200 characters. Because the longest word
    // plus its space is 8 characters, the trimmed notes stay between 199 and 206 characters.
    while (notes.size() < 200)
        notes += QString::fromLatin1(Words[random.bounded(int(std::size(Words)))]) + u' ';
    entry.notes = notes.trimmed();
    return entry;
}

// Writes the readings in one transaction, as the store writes them row by row.
void Fill(const QString& path) {
    { JournalStore store(path); } // the layout
    // A named connection keeps this filling apart from any default connection; it is removed by
    // name at the end.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
    db.setDatabaseName(path);
    db.open();
    // One transaction around all 100,000 inserts, so SQLite commits once rather than once per row.
    db.transaction();
    QSqlQuery query(db);
    // Prepared once and bound again for each row. The values are bound by position, so their order
    // must match this column list.
    query.prepare(QStringLiteral("INSERT INTO entries (id, created, program, name, question, summary, details, notes, "
                                 "search) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // A fixed seed gives the same notes on every run, so match counts can be compared between
    // runs.
    QRandomGenerator random(19);
    for (int i = 0; i < EntryCount; ++i) {
        const JournalEntry entry = Sample(i, random);
        // Ids are given explicitly as 1 to 100,000.
        query.addBindValue(i + 1);
        // Times are stored as UTC ISO text with milliseconds, so sorting on the text puts the
        // entries in time order, as the ORDER BY on created below needs.
        query.addBindValue(entry.time.toUTC().toString(Qt::ISODateWithMs));
        query.addBindValue(int(entry.program));
        query.addBindValue(entry.name);
        query.addBindValue(entry.question.isNull() ? QStringLiteral("") : entry.question); // never NULL
        query.addBindValue(entry.Summary());
        query.addBindValue(StoredDetails(entry));
        query.addBindValue(entry.notes);
        // This search column is what the bare LIKE baselines scan.
        query.addBindValue(QString::fromStdString(SearchTextOf(entry)));
        query.exec();
    }
    db.commit();
    db.close();
    // The handle is emptied before removeDatabase, because Qt warns about removing a connection
    // that is still referenced.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    RegisterAllPrograms();                    // the programs word the summary stored with every entry
    QStandardPaths::setTestModeEnabled(true); // the recording setting is read from a private place
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("journal.sqlite"));
    Fill(path);
    // QFile::copy does not overwrite, so an existing FILE also ends the program with status 1.
    if (argc > 1 && !QFile::copy(path, QString::fromLocal8Bit(argv[1]))) {
        QTextStream(stderr) << "could not copy the journal to " << argv[1] << "\n";
        return 1;
    }
    QTextStream out(stdout);
    // Each line is flushed at once, so results show while the slower measurements still run.
    auto report = [&out](const QString& name, double ms, const char* target = nullptr) {
        out << name << ": median " << QString::number(ms, 'f', 3) << " ms over " << Runs << " runs";
        if (target) out << "   (target " << target << ")";
        out << "\n";
        out.flush();
    };

    // Each list holds terms of 1, 2, 3, 5, 10 and 20 characters. The rare ones are prefixes of
    // RareName, and the common ones include a trailing space and the start of the stock question.
    const QStringList common = {QStringLiteral("e"),          QStringLiteral("re"),
                                QStringLiteral("the"),        QStringLiteral("house"),
                                QStringLiteral("came true "), QStringLiteral("will the move go wel")};
    const QStringList rare = {QStringLiteral("q"),          QStringLiteral("qv"),
                              QStringLiteral("qvi"),        QStringLiteral("qvist"),
                              QStringLiteral("qvistorpqu"), QStringLiteral("qvistorpquay jacquel")};

    // The one-time upgrade of a journal of an older layout (notes, but no search text and no
    // lasting ids), once, beside opening the same readings in the present layout.
    {
        // The older file is built from the present rows, without the search column and marked with
        // user_version 2, so that opening it with JournalStore takes the upgrade path.
        const QString old = dir.filePath(QStringLiteral("old.sqlite"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
            db.setDatabaseName(old);
            db.open();
            QSqlQuery query(db);
            for (const QString& sql :
                 {QStringLiteral("CREATE TABLE entries (id INTEGER PRIMARY KEY, created TEXT NOT NULL, program INTEGER "
                                 "NOT NULL, name TEXT NOT NULL DEFAULT '', question TEXT NOT NULL DEFAULT '', summary "
                                 "TEXT NOT NULL DEFAULT '', details TEXT NOT NULL DEFAULT '{}', notes TEXT NOT NULL "
                                 "DEFAULT '')"),
                  QStringLiteral("CREATE INDEX entries_by_time ON entries (created, id)"),
                  QStringLiteral("ATTACH DATABASE '%1' AS present").arg(path),
                  QStringLiteral("INSERT INTO entries SELECT id, created, program, name, question, summary, details, "
                                 "notes FROM present.entries"),
                  QStringLiteral("DETACH DATABASE present"), QStringLiteral("PRAGMA user_version = 2")})
                query.exec(sql);
            // The query is finished before the connection closes and the connection is removed, so
            // no statement still holds the file.
            query.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("old"));
        QElapsedTimer timer;
        timer.start();
        {
            JournalStore store(old);
            // Count and IsWritable tell whether the upgrade kept all the readings, with " -
            // FAILED" added when the store cannot write.
            out << "upgrade a journal of the older layout (journal thread, once): " << timer.elapsed() << " ms, "
                << store.Count() << " readings" << (store.IsWritable() ? "" : " - FAILED") << "\n";
        }
        timer.restart();
        { JournalStore store(path); }
        out << "baseline: open the same journal in the present layout: " << timer.elapsed() << " ms\n";
        out.flush();
    }

    // The journal's own thread reads the file into the index once, in the background.
    JournalIndex index;
    // Each run opens a fresh store on the filled file and loads it into the same index object.
    report(QStringLiteral("open the file and read it into the index (journal thread)"), MedianMs([&](int) {
               JournalStore store(path);
               store.Load(index);
           }));
    out << "readings: " << index.Size() << "\n";

    // The floor: bare queries on an open connection.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("floor"));
        db.setDatabaseName(path);
        db.open();
        report(QStringLiteral("baseline: bare query of the first screen"), MedianMs([&](int) {
                   QSqlQuery query(db);
                   // Newest first, with the id breaking ties between equal times; this is the same
                   // order the index search is compared against.
                   query.exec(QStringLiteral("SELECT id, created, program, name, summary FROM entries "
                                             "ORDER BY created DESC, id DESC LIMIT %1")
                                  .arg(ScreenRows));
                   // Rows are stepped through so that fetching them is counted, not only preparing
                   // the statement.
                   while (query.next()) {
                   }
               }));
        // The lists are walked by address so that comparing a pointer can label each term as
        // common or rare.
        for (const QStringList* terms : {&common, &rare}) {
            for (const QString& term : *terms) {
                report(QStringLiteral("baseline: bare LIKE, first screen of \"%1\" (%2)")
                           .arg(term, terms == &common ? QStringLiteral("common") : QStringLiteral("rare")),
                       MedianMs([&](int) {
                           QSqlQuery query(db);
                           query.prepare(QStringLiteral("SELECT id, created, program, name, summary FROM entries "
                                                        "WHERE search LIKE ? ORDER BY created DESC, id DESC LIMIT ?"));
                           // The term is wrapped in % signs for a match anywhere in the text. None
                           // of the terms contain % or _, so none of them act as wildcards.
                           query.addBindValue(QString(u'%' + term + u'%'));
                           query.addBindValue(ScreenRows);
                           query.exec();
                           while (query.next()) {
                           }
                       }));
            }
        }
        db.close();
    }
    // The connection is removed only after the handle above has gone out of its scope.
    QSqlDatabase::removeDatabase(QStringLiteral("floor"));

    for (const QStringList* terms : {&common, &rare}) {
        const QString kind = terms == &common ? QStringLiteral("common") : QStringLiteral("rare");
        for (const QString& term : *terms) {
            // Folding happens once, outside the timing; only the search itself is measured.
            const std::string folded = FoldedTerm(term);
            int matches = 0;
            // The first arg fills %1 and %2, and the second fills %3 with the term's length.
            report(QStringLiteral("index: first screen of \"%1\" (%2, %3 letters)").arg(term, kind).arg(term.size()),
                   MedianMs([&](int) {
                       // A fresh cursor each run, so every run asks for the first screen again.
                       JournalIndex::Cursor cursor;
                       matches = int(index.Search(folded, cursor, ScreenRows).size());
                   }),
                   "16 ms");
            int count = 0;
            report(QStringLiteral("index: count of \"%1\"").arg(term),
                   MedianMs([&](int) { count = index.Count(folded); }));
            out << "  matches: " << count << " (first screen " << matches << ")\n";
        }
    }

    // The window, with the journal read (as it is a moment after start-up).
    ReadingJournal& journal = ReadingJournal::Instance();
    // The file must be chosen before Start, which opens it.
    journal.UseFile(path);
    {
        QElapsedTimer timer;
        timer.start();
        journal.Start();
        out << "start the journal (screen thread): " << QString::number(double(timer.nsecsElapsed()) / 1e6, 'f', 3)
            << " ms   (nothing slow on the screen thread)\n";
        // The 50 ms wait limit wakes the loop even when no event arrives, so a finished load is
        // noticed.
        while (!journal.Index())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        out << "journal read on its own thread after " << timer.elapsed() << " ms\n";
    }
    frmMDI mdi;
    // A fixed size keeps the number of visible rows the same on every machine.
    mdi.resize(1366, 768);
    mdi.show();
    QCoreApplication::processEvents();
    auto reportWindow = [&out](const QString& name, const std::vector<double>& wall, const std::vector<double>& cpu,
                               const char* target) {
        out << name << ": median " << QString::number(Median(wall), 'f', 3) << " ms (screen thread's processor time "
            << QString::number(Median(cpu), 'f', 3) << " ms) over " << Runs << " runs   (target " << target << ")\n";
        out.flush();
    };
    {
        std::vector<double> times;
        std::vector<double> cpu;
        for (int i = 0; i < Runs; ++i) {
            // Any window from the previous run is closed and deleted, and its events handled,
            // before the clocks start, so each run opens a new window.
            if (ChildForm* open = mdi.FindProgramWindow<frmJournal>()) open->CloseForm();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            QElapsedTimer timer;
            timer.start();
            const double start = ThreadMs();
            OpenJournal(mdi);
            auto* form = mdi.FindProgramWindow<frmJournal>();
            // repaint paints at once, inside the timing, where update would only schedule painting
            // for later.
            form->lstEntries->viewport()->repaint();
            cpu.push_back(ThreadMs() - start);
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        reportWindow(QStringLiteral("journal window: open and paint the first screen"), times, cpu, "50 ms");
    }

    auto* form = mdi.FindProgramWindow<frmJournal>();
    for (const QStringList* terms : {&common, &rare}) {
        const QString kind = terms == &common ? QStringLiteral("common") : QStringLiteral("rare");
        for (const QString& term : *terms) {
            // From an empty box, the term arrives as one change; the count follows after the clock.
            std::vector<double> times;
            std::vector<double> cpu;
            for (int i = 0; i < Runs; ++i) {
                // Clearing the box and handling the effects of that change happen before the clock
                // starts, so each run measures only the arrival of the term.
                form->txtSearch->clear();
                QCoreApplication::processEvents();
                QElapsedTimer timer;
                timer.start();
                const double start = ThreadMs();
                form->txtSearch->setText(term);
                form->lstEntries->viewport()->repaint();
                cpu.push_back(ThreadMs() - start);
                times.push_back(double(timer.nsecsElapsed()) / 1e6);
            }
            reportWindow(QStringLiteral("journal window: type \"%1\" (%2), list repainted").arg(term, kind), times, cpu,
                         "16 ms");
        }
    }
    // The box is emptied so that the list is unfiltered while readings are recorded.
    form->txtSearch->clear();
    QCoreApplication::processEvents();

    // Numbering continues after the filled entries, and a different seed gives different notes.
    int next = EntryCount;
    QRandomGenerator random(7);
    report(QStringLiteral("record a reading (screen thread; written on the journal's)"),
           MedianMs([&](int) { journal.Record(Sample(next++, random)); }));
    // The program waits until the journal's thread has written every queued reading before
    // closing.
    while (journal.WaitingCount() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // The window goes first and is deleted, and only then is the journal closed.
    form->CloseForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    journal.Close();
    return 0;
}
