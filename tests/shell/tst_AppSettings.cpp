/*
 * Checks that AppSettings gives each setting's default when nothing is stored. It also checks that
 * AppSettings reads a value written by hand in the INI form shown, and writes a change back under
 * the same section and key. Every test first points it at a new file through UseFile, so no test
 * sees another's values. The rows from settingRows feed all three tests.
 */
#include "shell/AppSettings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Lets Setting values travel in a QTest data column.
Q_DECLARE_METATYPE(Setting)

// The settings file outlives the program: a file written by an earlier version must read the
// same, so the keys and value forms below are spelled out as they stand in people's files.
class tst_AppSettings : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Counts the files handed out, so each call to freshPath gives a new name: settings1.conf,
    // then settings2.conf, and so on.
    int m_files = 0;

    QString freshPath() { return m_dir.filePath(QStringLiteral("settings%1.conf").arg(++m_files)); }

    // One row per setting, shared by the tests below.
    static void settingRows() {
        QTest::addColumn<Setting>("setting");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("name");
        // An invalid QVariant in this column means the setting has no default value, as in the
        // update reminder row.
        QTest::addColumn<QVariant>("byDefault");
        QTest::addColumn<QString>("storedText"); // as an earlier version wrote it
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("update reminder") << Setting::LastUpdateReminder << "Settings"
                                         << "LastUpdateReminder" << QVariant() << "2025-12-31"
                                         << QVariant(QStringLiteral("2025-12-31"));
        QTest::newRow("journal recording") << Setting::JournalRecording << "Journal"
                                           << "RecordNewReadings" << QVariant(true) << "false" << QVariant(false);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    // Runs after every test and before m_dir is removed, leaving AppSettings pointed at an empty
    // path instead of a file in the folder that is about to go.
    void cleanupTestCase() { AppSettings::UseFile({}); }

    void nothingStoredGivesTheDefault_data() { settingRows(); }
    void nothingStoredGivesTheDefault() {
        QFETCH(Setting, setting);
        QFETCH(QVariant, byDefault);
        AppSettings::UseFile(freshPath());
        QCOMPARE(AppSettings::Get(setting), byDefault);
        // A fresh path in a valid folder is expected to be backed by the file, not kept only in
        // memory.
        QVERIFY(!AppSettings::InMemoryOnly());
    }

    void anEarlierFileReadsTheSame_data() { settingRows(); }
    void anEarlierFileReadsTheSame() {
        QFETCH(Setting, setting);
        QFETCH(QString, section);
        QFETCH(QString, name);
        QFETCH(QString, storedText);
        QFETCH(QVariant, stored);
        const QString path = freshPath();
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Written as raw text rather than through QSettings, so the bytes are exactly those of an
        // existing file, such as a Journal section holding RecordNewReadings=false.
        file.write(QStringLiteral("[%1]\n%2=%3\n").arg(section, name, storedText).toUtf8());
        file.close();

        AppSettings::UseFile(path);
        // Both views are compared because the file holds only text: the stored "false" must come
        // back as false when read as a bool, and the date as the same string.
        QCOMPARE(AppSettings::Get(setting).toString(), stored.toString());
        QCOMPARE(AppSettings::Get(setting).toBool(), stored.toBool());
    }

    void aChangeIsWrittenUnderTheSameKey_data() { settingRows(); }
    void aChangeIsWrittenUnderTheSameKey() {
        QFETCH(Setting, setting);
        QFETCH(QString, section);
        QFETCH(QString, name);
        QFETCH(QVariant, stored);
        const QString path = freshPath();
        AppSettings::UseFile(path);
        AppSettings::Set(setting, stored);
        QCOMPARE(AppSettings::Get(setting), stored);

        const QSettings file(path, QSettings::IniFormat);
        // Exactly one key is expected, so a change writes nothing but its own entry.
        QCOMPARE(file.allKeys(), QStringList{section + u'/' + name});
        QCOMPARE(file.value(section + u'/' + name).toString(), stored.toString());
    }
};

QTEST_GUILESS_MAIN(tst_AppSettings)
#include "tst_AppSettings.moc"
