#include "RecordingDesktop.h"
#include "app/Programs.h"
#include "astrology/BirthInputForm.h"
#include "journal/JournalModel.h"
#include "journal/ReadingJournal.h"
#include "journal/ReadingPrintout.h"
#include "journal/frmJournal.h"
#include "numerology/frmRunesNumerologyMain.h"
#include "reading/Casting.h"
#include "reading/ReadingState.h"
#include "reading/ReadingWindows.h"
#include "reading/frmRunesReadingResult.h"
#include "shell/SharedState.h"
#include "shell/frmMDI.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>

#include "PrivateSettings.h"

using namespace journal;
using namespace modRunesReading;

namespace {

JournalEntry Kept(JournalProgram program, const QString& name, const QString& question, int hoursAgo) {
    JournalEntry entry;
    entry.program = program;
    entry.time = QDateTime(QDate(2026, 1, 15), QTime(12, 0)).addSecs(-3600 * hoursAgo);
    entry.name = name;
    entry.question = question;
    entry.runeSet = 0;
    entry.spread = int(SpreadKind::Single);
    entry.stones = {{4, 8, 0}};
    entry.letterSum = 25;
    entry.destinyNumber = 7;
    entry.birthDay = 3;
    entry.birthMonth = QStringLiteral("March");
    entry.birthYear = 1981;
    entry.sign = QStringLiteral("Pisces");
    return entry;
}

JournalStore& Store() {
    return ReadingJournal::Instance().Store();
}

// The main window with the journal open through its shortcut, as a person would open it.
struct OpenedJournal {
    RecordingDesktop desktop;
    frmMDI mdi;
    frmJournal* form = nullptr;

    OpenedJournal() {
        mdi.show();
        QVERIFY(QTest::qWaitForWindowActive(&mdi));
        QTest::keyClick(&mdi, Qt::Key_J, Qt::ControlModifier);
        form = qobject_cast<frmJournal*>(mdi.FindProgramWindow(QStringLiteral("frmJournal")));
    }
    QStringList column(int column) const {
        QStringList texts;
        for (int row = 0; row < form->Model()->rowCount(); ++row)
            texts << form->Model()->index(row, column).data().toString();
        return texts;
    }
};

// Casts a reading through the result window, as the last step of a reading does.
frmRunesReadingResult* CastReading(frmMDI& mdi) {
    modShared::UserName = QStringLiteral("Ingrid");
    ReadingBirthDate = QStringLiteral("May/17/1990");
    ReadingQuestion = QStringLiteral("Will the new house bring luck?");
    SelectedRuneSet = RuneSet::Spirit;
    SelectedSpread = SpreadKind::Cross;
    OpenResultWindow();
    if (!QTest::qWaitFor([] { return ReadingTextWritten; }, 2000)) return nullptr;
    return qobject_cast<frmRunesReadingResult*>(mdi.FindProgramWindow(QStringLiteral("frmRunesReadingResult")));
}

// What a person sees of a result window: each stone's picture and captions, and the written text.
struct SeenReading {
    QList<qint32> runes;
    QStringList captions;
    QList<QImage> pictures;
    QString html;
    bool operator==(const SeenReading&) const = default;
};
SeenReading Seen(const frmRunesReadingResult& result) {
    SeenReading seen;
    for (int i = 0; i < SlotCount; ++i) {
        seen.runes << SlotRunes[size_t(i)];
        seen.captions << result.lblStoneName[size_t(i)]->text() + u'/' +
                             (result.lblFacing[size_t(i)]->isVisible() ? result.lblFacing[size_t(i)]->text()
                                                                       : QString());
        seen.pictures << result.picResult[size_t(i)]->pixmap().toImage();
    }
    seen.html = result.RichTextBox1->document()->toHtml();
    return seen;
}

QString PdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).simplified().replace(QChar(0xFB01), QLatin1String("fi"));
}

} // namespace

class tst_frmJournal : public QObject {
    Q_OBJECT
    std::unique_ptr<PrivateSettings> m_settings;

private Q_SLOTS:
    void initTestCase() { RegisterAllPrograms(); }
    void init() {
        m_settings = std::make_unique<PrivateSettings>(); // a fresh journal and settings per test
        ReadingJournal::SetRecording(true);
    }
    void cleanup() { m_settings.reset(); }

    void listsNewestFirstAndSearchesAsYouType() {
        Store().Add(Kept(JournalProgram::RunesReading, QStringLiteral("Ingrid"), QStringLiteral("A new job?"), 30));
        Store().Add(Kept(JournalProgram::RunesNumerology, QStringLiteral("BJORN"), QString(), 20));
        const qint64 newest =
            Store().Add(Kept(JournalProgram::RunicAstrology, QStringLiteral("Sigrun"), QString(), 10));
        Store().SetNotes(newest, QStringLiteral("the job came after all"));

        OpenedJournal w;
        QVERIFY(w.form);
        QCOMPARE(w.column(JournalModel::NameColumn), (QStringList{"Sigrun", "BJORN", "Ingrid"}));
        QCOMPARE(w.column(JournalModel::ProgramColumn),
                 (QStringList{"Runic Astrology", "Runes Numerology", "Runes Reading"}));
        QCOMPARE(w.column(JournalModel::SummaryColumn).value(2), QStringLiteral("A new job?"));
        QCOMPARE(w.form->CurrentId(), newest);
        QTRY_VERIFY(w.form->lstEntries->hasFocus());

        // Ctrl+F goes to the search box; each keystroke narrows the list (names, questions, notes).
        QTest::keyClick(w.form->lstEntries, Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(w.form->txtSearch->hasFocus());
        QTest::keyClicks(w.form->txtSearch, QStringLiteral("jo"));
        QCOMPARE(w.column(JournalModel::NameColumn), (QStringList{"Sigrun", "BJORN", "Ingrid"}));
        QTest::keyClick(w.form->txtSearch, Qt::Key_B);
        QCOMPARE(w.column(JournalModel::NameColumn), (QStringList{"Sigrun", "Ingrid"})); // notes, question
        QTest::keyClicks(w.form->txtSearch, QStringLiteral("zz"));
        QCOMPARE(w.form->Model()->rowCount(), 0);
        QCOMPARE(w.form->stkList->currentWidget(), w.form->lblEmpty);
        QVERIFY(w.form->lblEmpty->text().contains(QStringLiteral("jobzz")));
        QVERIFY(!w.form->cmdOpen->isEnabled());
        w.form->txtSearch->clear();
        QCOMPARE(w.form->Model()->rowCount(), 3);
        QCOMPARE(w.form->stkList->currentWidget(), w.form->lstEntries);

        // Down from the search box, then the arrows move through the list.
        QTest::keyClick(w.form->txtSearch, Qt::Key_Down);
        QTRY_VERIFY(w.form->lstEntries->hasFocus());
        QTest::keyClick(w.form->lstEntries, Qt::Key_Down);
        QCOMPARE(w.form->lstEntries->currentIndex().row(), 1);
        QVERIFY(w.form->lblDetails->text().contains(QStringLiteral("BJORN")));

        // One journal window at most; the program selector closes it like any program window.
        QTest::keyClick(&w.mdi, Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(w.mdi.DocumentArea()->subWindowList().size(), 1);
        w.mdi.ReturnToStartPanel();
        QTRY_VERIFY(!w.mdi.FindProgramWindow(QStringLiteral("frmJournal")));
    }

    void anEmptyJournalSaysSo() {
        OpenedJournal w;
        QVERIFY(w.form);
        QVERIFY(w.form->isVisible());
        QVERIFY(!w.mdi.picMain->isVisible()); // the start panel makes way for it
        QCOMPARE(w.form->stkList->currentWidget(), w.form->lblEmpty);
        QVERIFY(w.form->lblEmpty->text().contains(QStringLiteral("No readings have been kept yet")));
        QVERIFY(!w.form->lblProblem->isVisible());
        for (QPushButton* button : {w.form->cmdOpen, w.form->cmdDelete, w.form->cmdPrint, w.form->cmdSavePdf})
            QVERIFY(!button->isEnabled());
        QVERIFY(!w.form->txtNotes->isEnabled());
        w.form->cmdClose->click();
        QTRY_VERIFY(w.mdi.picMain->isVisible());
    }

    void aLongJournalIsReadAScreenAtATime() {
        for (int i = 0; i < 250; ++i)
            Store().Add(Kept(JournalProgram::RunesReading, QStringLiteral("Reader %1").arg(i), QString(), i));
        OpenedJournal w;
        QVERIFY(w.form);
        JournalModel* model = w.form->Model();
        QVERIFY(model->rowCount() >= JournalModel::PageRows && model->rowCount() < 250); // not all of it at once
        QTest::keyClick(w.form->lstEntries, Qt::Key_End); // the view asks for more as it scrolls
        QTRY_COMPARE(model->rowCount(), 250);
        QVERIFY(!model->canFetchMore({}));
        QCOMPARE(model->index(249, JournalModel::NameColumn).data().toString(), QStringLiteral("Reader 249"));
    }

    void notesSurviveClosingTheWindowAndTheProgram() {
        const qint64 id =
            Store().Add(Kept(JournalProgram::RunesReading, QStringLiteral("Ann"), QStringLiteral("Q"), 1));
        {
            OpenedJournal w;
            QVERIFY(w.form);
            w.form->txtNotes->setFocus();
            QTest::keyClicks(w.form->txtNotes, QStringLiteral("It came true in May"));
            w.form->CloseForm(); // straight after typing: nothing waits to be saved
        }
        ReadingJournal::Instance().Close(); // as when the program ends
        QCOMPARE(Store().Entry(id)->notes, QStringLiteral("It came true in May"));
        OpenedJournal again;
        QCOMPARE(again.form->txtNotes->toPlainText(), QStringLiteral("It came true in May"));
    }

    void deleteAsksOnceThenRemoves() {
        Store().Add(Kept(JournalProgram::RunesReading, QStringLiteral("Old"), QString(), 2));
        Store().Add(Kept(JournalProgram::RunesReading, QStringLiteral("New"), QString(), 1));
        OpenedJournal w;
        QVERIFY(w.form);
        w.desktop.answers = {Desktop::Answer::No, Desktop::Answer::Yes};
        QTest::keyClick(w.form->lstEntries, Qt::Key_Delete);
        QCOMPARE(w.desktop.messages.size(), 1);
        QCOMPARE(w.desktop.messages[0].buttons, Desktop::Buttons::YesNo);
        QVERIFY(w.desktop.messages[0].text.contains(QStringLiteral("New")));
        QCOMPARE(Store().Count(), 2);

        QTest::keyClick(w.form->lstEntries, Qt::Key_Delete);
        QCOMPARE(w.desktop.messages.size(), 2);
        QCOMPARE(Store().Count(), 1);
        QCOMPARE(w.column(JournalModel::NameColumn), QStringList{"Old"});
        QCOMPARE(w.form->lstEntries->currentIndex().row(), 0); // the next one is ready
    }

    void aReopenedRuneReadingIsTheReadingAsCast() {
        RecordingDesktop desktop;
        desktop.seeds = {7};
        frmMDI mdi;
        mdi.show();
        QVERIFY(QTest::qWaitForWindowActive(&mdi));
        frmRunesReadingResult* first = CastReading(mdi);
        QVERIFY(first);
        const SeenReading original = Seen(*first);
        QCOMPARE(Store().Count(), 1);
        mdi.ReturnToStartPanel();
        QTRY_VERIFY(!mdi.FindProgramWindow(QStringLiteral("frmRunesReadingResult")));
        modShared::UserName = QStringLiteral("someone else");
        ReadingQuestion.clear();

        QTest::keyClick(&mdi, Qt::Key_J, Qt::ControlModifier);
        auto* journal = qobject_cast<frmJournal*>(mdi.FindProgramWindow(QStringLiteral("frmJournal")));
        QVERIFY(journal);
        QTest::keyClick(journal->lstEntries, Qt::Key_Return);
        frmRunesReadingResult* again = nullptr;
        QTRY_VERIFY((again = qobject_cast<frmRunesReadingResult*>(
                         mdi.FindProgramWindow(QStringLiteral("frmRunesReadingResult")))) &&
                    ReadingTextWritten);
        QCOMPARE(Seen(*again), original);
        QCOMPARE(Store().Count(), 1);                                 // seeing it again keeps nothing new
        QVERIFY(mdi.FindProgramWindow(QStringLiteral("frmJournal"))); // the journal stays open behind it

        // The main window's print commands act on the reading in front.
        QTemporaryDir dir;
        desktop.savePaths = {dir.filePath(QStringLiteral("again"))};
        mdi.findChild<QAction*>(QStringLiteral("mnuSaveReadingPdf"))->trigger();
        const std::optional<JournalEntry> kept = Store().Entry(Store().Rows().value(0).id);
        QCOMPARE(desktop.suggestedFileNames, QStringList{SuggestedPdfName(*kept)});
        const QString text = PdfText(dir.filePath(QStringLiteral("again.pdf")));
        QVERIFY2(text.contains(QStringLiteral("Will the new house bring luck?")), qPrintable(text.left(300)));
    }

    void numerologyIsRecordedWhileSwitchedOnAndOpensForItsName() {
        RecordingDesktop desktop;
        frmMDI mdi;
        mdi.show();
        QVERIFY(QTest::qWaitForWindowActive(&mdi));
        auto computeFor = [&mdi](const QString& name) {
            mdi.OpenProgram(ProgramKind::RunesNumerology);
            auto* form =
                qobject_cast<frmRunesNumerologyMain*>(mdi.FindProgramWindow(QStringLiteral("frmRunesNumerologyMain")));
            form->txtName->setText(name);
            form->cmdNumerologyRunes->click();
        };
        QTest::keyClick(&mdi, Qt::Key_J, Qt::ControlModifier);
        auto* journal = qobject_cast<frmJournal*>(mdi.FindProgramWindow(QStringLiteral("frmJournal")));
        QVERIFY(journal);
        QVERIFY(journal->chkRecord->isChecked());
        journal->chkRecord->click();
        QVERIFY(!ReadingJournal::IsRecording());
        computeFor(QStringLiteral("Unkept"));
        QCOMPARE(Store().Count(), 0);

        ReadingJournal::SetRecording(true);
        computeFor(QStringLiteral("Petra"));
        QCOMPARE(Store().Count(), 1);
        QCOMPARE(Store().Rows().value(0).name, QStringLiteral("Petra"));
        mdi.ReturnToStartPanel();

        QTest::keyClick(&mdi, Qt::Key_J, Qt::ControlModifier);
        journal = qobject_cast<frmJournal*>(mdi.FindProgramWindow(QStringLiteral("frmJournal")));
        QVERIFY(journal);
        journal->cmdOpen->click();
        auto* form =
            qobject_cast<frmRunesNumerologyMain*>(mdi.FindProgramWindow(QStringLiteral("frmRunesNumerologyMain")));
        QVERIFY(form);
        QTRY_VERIFY(form->Frame2->isVisible());
        QCOMPARE(form->lblLabel[1]->text(), QString::number(Store().Entry(Store().Rows().value(0).id)->destinyNumber));
        QCOMPARE(Store().Count(), 1);
    }

    void astrologyAndTarotAreKeptAndShownAgain_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("program");
        QTest::newRow("astrology") << int(ProgramKind::RunicAstrology) << "frmRunicAstrologyMain"
                                   << "frmRunicAstrologyDisplay" << int(JournalProgram::RunicAstrology);
        QTest::newRow("tarot") << int(ProgramKind::RunicTarot) << "frmRunicTarotMain"
                               << "frmRunicTarotDisplay" << int(JournalProgram::RunicTarot);
    }
    void astrologyAndTarotAreKeptAndShownAgain() {
        QFETCH(int, kind);
        QFETCH(QString, input);
        QFETCH(QString, result);
        QFETCH(int, program);
        RecordingDesktop desktop;
        frmMDI mdi;
        mdi.show();
        QVERIFY(QTest::qWaitForWindowActive(&mdi));
        mdi.OpenProgram(ProgramKind(kind));
        auto* form = qobject_cast<BirthInputForm*>(mdi.FindProgramWindow(input));
        QVERIFY(form);
        form->txtName->setText(QStringLiteral("Leif"));
        form->cmbDate->setCurrentIndex(13); // 14
        form->cmbMonth->setCurrentIndex(1); // February
        form->cmbYear->setCurrentIndex(form->cmbYear->findText(QStringLiteral("1976")));
        form->cmdRunicAstrology_Click();
        QVERIFY(mdi.FindProgramWindow(result));
        QCOMPARE(Store().Count(), 1);
        const std::optional<JournalEntry> kept = Store().Entry(Store().Rows().value(0).id);
        QCOMPARE(int(kept->program), program);
        QCOMPARE(kept->sign, QStringLiteral("Aquarius"));
        QCOMPARE(kept->birthYear, 1976);

        // The result window's File menu prints the reading on screen.
        QTemporaryDir dir;
        desktop.printToPdf = {dir.filePath(QStringLiteral("sign.pdf"))};
        ChildForm* shown = mdi.FindProgramWindow(result);
        shown->findChild<QAction*>(QStringLiteral("mnuPrintReading"))->trigger();
        QVERIFY(desktop.printToPdf.isEmpty()); // the printer was asked for
        QVERIFY(PdfText(dir.filePath(QStringLiteral("sign.pdf"))).contains(QStringLiteral("Aquarius")));

        mdi.ReturnToStartPanel();
        QTest::keyClick(&mdi, Qt::Key_J, Qt::ControlModifier);
        auto* journal = qobject_cast<frmJournal*>(mdi.FindProgramWindow(QStringLiteral("frmJournal")));
        QVERIFY(journal);
        journal->cmdOpen->click();
        QVERIFY(mdi.FindProgramWindow(result));
        QCOMPARE(modShared::UserName, QStringLiteral("Leif"));
        QCOMPARE(Store().Count(), 1); // shown again, not kept again
        QVERIFY(desktop.messages.isEmpty());
    }

    // A kept entry edited or damaged outside the program is never half shown: the person is told
    // why, in these words, and nothing new is kept.
    void anEntryThatCannotBeShownAgainSaysWhy_data() {
        QTest::addColumn<JournalEntry>("entry");
        JournalEntry stones = Kept(JournalProgram::RunesReading, QStringLiteral("Ann"), QStringLiteral("Q"), 1);
        stones.stones = {{4, 8, 0}, {5, 9, 0}}; // two stones where the spread lays one
        QTest::newRow("rune reading, stones its spread could not lay") << stones;
        JournalEntry repeated = Kept(JournalProgram::RunesReading, QStringLiteral("Ann"), QStringLiteral("Q"), 1);
        repeated.spread = int(SpreadKind::Norn);
        repeated.stones.clear();
        for (const int slot : VisibleSlots(SpreadKind::Norn))
            repeated.stones.append({slot, 8, 0});
        QTest::newRow("rune reading, one rune twice") << repeated;
        JournalEntry month = Kept(JournalProgram::RunicAstrology, QStringLiteral("Ann"), QString(), 1);
        month.birthMonth = QStringLiteral("Smarch");
        QTest::newRow("astrology, no such month") << month;
        JournalEntry year = Kept(JournalProgram::RunicTarot, QStringLiteral("Ann"), QString(), 1);
        year.birthYear = 1492;
        QTest::newRow("tarot, a year the lists do not hold") << year;
    }
    void anEntryThatCannotBeShownAgainSaysWhy() {
        QFETCH(JournalEntry, entry);
        QVERIFY(Store().Add(entry) > 0);
        OpenedJournal w;
        QVERIFY(w.form);
        w.form->cmdOpen->click();
        QCOMPARE(w.desktop.messages.size(), 1);
        QCOMPARE(w.desktop.messages[0].text,
                 QStringLiteral("This reading cannot be shown again because its record in the journal is incomplete."));
        QCOMPARE(w.desktop.messages[0].icon, Desktop::Icon::Error);
        QVERIFY(w.mdi.FindProgramWindow(QStringLiteral("frmJournal")));
        QVERIFY(!w.mdi.FindProgramWindow(QStringLiteral("frmRunesReadingResult")));
        QVERIFY(!w.mdi.FindProgramWindow(QStringLiteral("frmRunicAstrologyDisplay")));
        QVERIFY(!w.mdi.FindProgramWindow(QStringLiteral("frmRunicTarotDisplay")));
        QCOMPARE(Store().Count(), 1);
    }

    void aReadOnlyJournalIsShownWithItsProblem() {
        const QString path = m_settings->path() + QStringLiteral("/readonly.sqlite");
        ReadingJournal::Instance().UseFile(path);
        Store().Add(Kept(JournalProgram::RunesReading, QStringLiteral("Kept"), QString(), 1));
        ReadingJournal::Instance().Close();
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        OpenedJournal w;
        QVERIFY(w.form);
        QVERIFY(w.form->lblProblem->isVisible());
        QVERIFY(w.form->lblProblem->text().contains(QStringLiteral("read-only")));
        QCOMPARE(w.form->Model()->rowCount(), 1);
        QVERIFY(!w.form->cmdDelete->isEnabled());
        QVERIFY(w.form->txtNotes->isReadOnly());
        QVERIFY(w.form->cmdOpen->isEnabled());
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }

    void printsAndSavesTheChosenEntry() {
        Store().Add(Kept(JournalProgram::RunesReading, QStringLiteral("Astrid"), QStringLiteral("Go north?"), 1));
        OpenedJournal w;
        QVERIFY(w.form);
        QTemporaryDir dir;
        const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
        w.desktop.printToPdf = {printed};
        w.form->cmdPrint->click();
        QVERIFY(PdfText(printed).contains(QStringLiteral("Go north?")));

        w.form->cmdSavePdf->click(); // cancelled: nothing written, nothing said
        QVERIFY(w.desktop.messages.isEmpty());
        w.desktop.savePaths = {dir.filePath(QStringLiteral("missing/folder.pdf"))};
        w.form->cmdSavePdf->click();
        QCOMPARE(w.desktop.messages.size(), 1);
        QCOMPARE(w.desktop.messages[0].icon, Desktop::Icon::Error);
        QVERIFY(w.desktop.suggestedFileNames.value(0).startsWith(QStringLiteral("Runes-Reading_Astrid_")));
    }
};

QTEST_MAIN(tst_frmJournal)
#include "tst_frmJournal.moc"
