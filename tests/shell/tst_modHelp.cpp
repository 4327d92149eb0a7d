/*
 * Tests the update reminder, the rule for which addresses may be opened, and the help menus. A
 * RecordingDesktop is installed for the length of each test. It answers the questions from a
 * script and records every message box and every opened address. The PrivateSettings member keeps
 * settings and the journal away from a real run, and each test row points the store at an unused
 * file inside m_dir. Today's date is the recording desktop's default, 2026-01-15.
 */
#include "RecordingDesktop.h"
#include "shell/AppSettings.h"
#include "shell/Notices.h"
#include "shell/modHelp.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "PrivateSettings.h"
#include <QWidget>

using modHelp::WebPage;

class tst_modHelp : public QObject {
    Q_OBJECT
    PrivateSettings m_settings;
    // Holds the per-row settings files and the blocker file. It is removed together with the test
    // object.
    QTemporaryDir m_dir;
    int m_files = 0;

    // Pre-incrementing gives settings1.ini, settings2.ini and so on, so a date stored by one row
    // can never be read by the next.
    QString freshSettingsPath() { return m_dir.filePath(QStringLiteral("settings%1.ini").arg(++m_files)); }

private Q_SLOTS:
    // Every later test writes under m_dir, so a failed directory stops the run here.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Together the rows place the threshold at 15 days in either direction. At 14 days or fewer
    // the stored date is kept untouched, and at 15 or more the question comes and today replaces
    // the stored date whatever the answer.
    void reminder_data() {
        QTest::addColumn<QString>("stored"); // empty: nothing stored yet
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<QString>("storedAfter");
        // Today is 2026-01-15 in the recording desktop.
        QTest::newRow("first run stores silently") << "" << false << false << "2026-01-15";
        QTest::newRow("same day") << "2026-01-15" << false << false << "2026-01-15";
        QTest::newRow("14 days ago") << "2026-01-01" << false << false << "2026-01-01";
        QTest::newRow("14 days ahead") << "2026-01-29" << false << false << "2026-01-29";
        // 2025-12-31 to 2026-01-15 is 15 days, so the question comes even though the answer is No.
        QTest::newRow("15 days ago, No") << "2025-12-31" << false << true << "2026-01-15";
        QTest::newRow("15 days ago, Yes") << "2025-12-31" << true << true << "2026-01-15";
        QTest::newRow("15 days ahead") << "2026-01-30" << false << true << "2026-01-15";
        // A stored date in the future is judged by the same distance, so a clock set back also
        // asks.
        QTest::newRow("20 days ahead (clock set back)") << "2026-02-04" << false << true << "2026-01-15";
        QTest::newRow("a year ago") << "2025-01-15" << true << true << "2026-01-15";
        // Text that does not parse as a date behaves like the first run: no question, and today is
        // stored.
        QTest::newRow("not a date counts as none") << "soon" << false << false << "2026-01-15";
        QTest::newRow("impossible date counts as none") << "2026-02-30" << false << false << "2026-01-15";
    }
    void reminder() {
        QFETCH(QString, stored);
        QFETCH(bool, answerYes);
        QFETCH(bool, asks);
        QFETCH(QString, storedAfter);

        RecordingDesktop desktop;
        // Only one answer is scripted, so a second question in the same row would get No from the
        // fallback.
        desktop.answers = {answerYes ? Desktop::Answer::Yes : Desktop::Answer::No};
        // The store is switched before the Set below, so the stored date lands in the fresh file.
        AppSettings::UseFile(freshSettingsPath());
        if (!stored.isEmpty()) AppSettings::Set(Setting::LastUpdateReminder, stored);

        modHelp::RunUpdateReminder();

        QCOMPARE(desktop.messages.size(), asks ? 1 : 0);
        if (asks) {
            QCOMPARE(desktop.messages[0].text, QStringLiteral("There maybe an update to this software available\n"
                                                              "Do you want to check for an update?"));
            QCOMPARE(desktop.messages[0].icon, Desktop::Icon::Information);
            QCOMPARE(desktop.messages[0].buttons, Desktop::Buttons::YesNo);
        }
        // An address opens only when the question was asked and answered Yes.
        const QList<QUrl> expectedUrls =
            asks && answerYes ? QList<QUrl>{modHelp::WebPageUrl(WebPage::DownloadPage)} : QList<QUrl>{};
        QCOMPARE(desktop.openedUrls, expectedUrls);
        QCOMPARE(AppSettings::Get(Setting::LastUpdateReminder).toString(), storedAfter);

        // Whatever happened, the next start on the same day asks nothing.
        modHelp::RunUpdateReminder();
        QCOMPARE(desktop.messages.size(), asks ? 1 : 0);
    }

    void valueOfAnotherTypeCountsAsNone() {
        RecordingDesktop desktop;
        AppSettings::UseFile(freshSettingsPath());
        // A list is a value that is not text, and it must be treated as no stored date.
        AppSettings::Set(Setting::LastUpdateReminder, QVariantList{1, 2, 3});
        modHelp::RunUpdateReminder();
        QVERIFY(desktop.messages.isEmpty());
        QCOMPARE(AppSettings::Get(Setting::LastUpdateReminder).toString(), QStringLiteral("2026-01-15"));
    }

    // The settings path runs through a plain file, so the directory it needs can never be created.
    void unwritableStoreNeverStopsTheProgram() {
        // The settings file would live inside a plain file: nothing can be written there.
        const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        RecordingDesktop desktop;
        AppSettings::UseFile(blocker + QStringLiteral("/settings.ini"));
        modHelp::RunUpdateReminder();
        QVERIFY(desktop.messages.isEmpty());
        // The date lives on for the session, and the person has been told, once, without a box.
        QVERIFY(AppSettings::InMemoryOnly());
        QCOMPARE(AppSettings::Get(Setting::LastUpdateReminder).toString(), QStringLiteral("2026-01-15"));
        // The notice names the file that could not be written, instead of a message box.
        QVERIFY(Notices::Instance().Current().contains(QStringLiteral("settings.ini")));

        // A stale date that cannot be replaced: the question comes, and the program goes on.
        AppSettings::UseFile(blocker + QStringLiteral("/other.ini"));
        AppSettings::Set(Setting::LastUpdateReminder, QStringLiteral("2020-01-01"));
        desktop.answers = {Desktop::Answer::Yes};
        modHelp::RunUpdateReminder();
        // The earlier run in this test recorded no message, so one message means the question came
        // exactly once.
        QCOMPARE(desktop.messages.size(), 1);
        QCOMPARE(desktop.openedUrls.size(), 1);
    }

    void webPagesAreWebAddresses() {
        for (WebPage page : {WebPage::OnlineHelp, WebPage::HomePage, WebPage::DownloadPage}) {
            const QUrl url = modHelp::WebPageUrl(page);
            QVERIFY2(Desktop::IsAllowedUrl(url), qPrintable(url.toString()));
            QCOMPARE(url.scheme(), QStringLiteral("https"));
        }
        // The online help and the download page must be two different addresses.
        QVERIFY(modHelp::WebPageUrl(WebPage::OnlineHelp) != modHelp::WebPageUrl(WebPage::DownloadPage));
    }

    // Only http, https and mailto are allowed, and the scheme is compared without regard to case.
    // An http address without a host is refused.
    void onlyWebAndMailAddressesLeaveTheProgram_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("http") << "http://example.org/a" << true;
        QTest::newRow("https") << "https://example.org/" << true;
        QTest::newRow("mailto") << "mailto:someone@example.org" << true;
        QTest::newRow("capital scheme") << "HTTPS://example.org/" << true;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("ftp") << "ftp://example.org/" << false;
        QTest::newRow("no host") << "http://" << false;
        QTest::newRow("bare path") << "/usr/bin/xterm" << false;
        QTest::newRow("empty") << "" << false;
    }
    void onlyWebAndMailAddressesLeaveTheProgram() {
        QFETCH(QString, address);
        QFETCH(bool, allowed);
        RecordingDesktop desktop;
        // The recording desktop drops an address that IsAllowedUrl refuses, so the two checks
        // below must agree.
        desktop.OpenUrl(QUrl(address));
        QCOMPARE(Desktop::IsAllowedUrl(QUrl(address)), allowed);
        QCOMPARE(desktop.openedUrls.size(), allowed ? 1 : 0);
    }

    // The style is kept as an int in the data column and cast back at the call.
    void helpMenu_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("updateCaption");
        QTest::newRow("main window") << int(modHelp::HelpMenuStyle::MainWindow)
                                     << QStringList{"mnuOnline", "mnuVisit", "mnuSep1",
                                                    "mnuUpdate", "mnuSep2",  "mnuAbout"}
                                     << "Check for Software &Update";
        QTest::newRow("input windows") << int(modHelp::HelpMenuStyle::InputWindow)
                                       << QStringList{"mnuOnline", "mnuVisit", "mnuHelp1",
                                                      "mnuUpdate", "mnuHelp2", "mnuAbout"}
                                       << "Check for Software &Update";
        QTest::newRow("numerology and result windows")
            << int(modHelp::HelpMenuStyle::ResultWindow)
            << QStringList{"mnuOnline", "mnuVisit", "mnuFileSep1", "mnuUpdate", "mnuFileSep2", "mnuAbout"}
            << "&Check for Software Update";
    }
    void helpMenu() {
        QFETCH(int, style);
        QFETCH(QStringList, names);
        QFETCH(QString, updateCaption);
        QWidget owner;
        RecordingDesktop desktop;
        QMenu* menu = modHelp::BuildHelpMenu(&owner, modHelp::HelpMenuStyle(style));
        QCOMPARE(menu->objectName(), QStringLiteral("mnuHelp"));
        QCOMPARE(menu->title(), QStringLiteral("&Help"));

        const QList<QAction*> actions = menu->actions();
        QStringList shownNames;
        for (QAction* a : actions)
            shownNames << a->objectName();
        QCOMPARE(shownNames, names);
        // The separator positions are fixed at indices 2 and 4, and only their object names differ
        // between styles.
        QVERIFY(actions[2]->isSeparator() && actions[4]->isSeparator());
        QCOMPARE(actions[0]->text(), QStringLiteral("&Online Help"));
        QCOMPARE(actions[1]->text(), QStringLiteral("&Visit Us Online"));
        QCOMPARE(actions[3]->text(), updateCaption);
        QCOMPARE(actions[5]->text(), QStringLiteral("&About Software"));

        // Each item opens its page at once; the update item asks nothing.
        actions[0]->trigger();
        actions[1]->trigger();
        actions[3]->trigger();
        QCOMPARE(desktop.openedUrls,
                 (QList<QUrl>{modHelp::WebPageUrl(WebPage::OnlineHelp), modHelp::WebPageUrl(WebPage::HomePage),
                              modHelp::WebPageUrl(WebPage::DownloadPage)}));
        // No message shows that the update item opens the download page directly, unlike the
        // reminder.
        QVERIFY(desktop.messages.isEmpty());
    }
};

QTEST_MAIN(tst_modHelp)
#include "tst_modHelp.moc"
