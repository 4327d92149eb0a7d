#include "astrology/SavedEntryFile.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

QString Read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// The value of `key` in the desktop entry's main group, or nothing when it is not there.
std::optional<QString> EntryValue(const QString& entry, const QString& key) {
    const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(QRegularExpression::escape(key)),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(entry);
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1);
}

QSet<QString> TypesDescribedIn(const QString& xml) {
    QSet<QString> types;
    const QRegularExpression type(QStringLiteral("<mime-type type=\"([^\"]+)\""));
    for (auto it = type.globalMatch(xml); it.hasNext();)
        types << it.next().captured(1);
    return types;
}

} // namespace

// The files the package installs for the desktop: its shared-mime-info description of the saved
// entries and its desktop entry. A file manager decides from them what a double click on a file
// does, so they must name the same types, and recognise exactly the files Open accepts.
class tst_DesktopFiles : public QObject {
    Q_OBJECT
    QTemporaryDir m_data;
    QString m_xml;
    QString m_entry;
    QString m_astrology;
    QString m_tarot;

private Q_SLOTS:
    void initTestCase() {
        m_xml = Read(QStringLiteral(TAVREN_MIME_XML));
        m_entry = Read(QStringLiteral(TAVREN_DESKTOP_ENTRY));
        QVERIFY(!m_xml.isEmpty());
        QVERIFY(!m_entry.isEmpty());
        m_astrology = QStringLiteral(TAVREN_MIME_ASTROLOGY);
        m_tarot = QStringLiteral(TAVREN_MIME_TAROT);

        // Qt reads the description as a desktop does, from a data folder's mime/packages; these
        // folders are the only ones it looks in (besides its own built-in types), so nothing
        // installed on this machine takes part. Qt reads the folders on its first look-up.
        QVERIFY(m_data.isValid());
        QVERIFY(QDir(m_data.path()).mkpath(QStringLiteral("system/mime/packages")));
        QVERIFY(QDir(m_data.path()).mkpath(QStringLiteral("home")));
        QVERIFY(QFile::copy(QStringLiteral(TAVREN_MIME_XML),
                            m_data.filePath(QStringLiteral("system/mime/packages/suite.xml"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.filePath(QStringLiteral("home"))));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(m_data.filePath(QStringLiteral("system"))));
    }

    // The desktop recognises a saved entry by its name exactly when Open would accept it, in
    // small letters only; anything else is left to other programs.
    void filesAreRecognisedAsOpenAcceptsThem_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("astrology");
        QTest::addColumn<bool>("tarot");
        QTest::newRow("astrology entry") << "anna.run" << true << false;
        QTest::newRow("tarot entry") << "anna.rut" << false << true;
        QTest::newRow("with spaces and dots") << "Anna Berg 1990.v2.rut" << false << true;
        QTest::newRow("astrology in capitals") << "READING.RUN" << false << false;
        QTest::newRow("tarot in mixed case") << "anna.Rut" << false << false;
        QTest::newRow("another extension") << "anna.runes" << false << false;
        QTest::newRow("plain text") << "notes.txt" << false << false;
    }
    void filesAreRecognisedAsOpenAcceptsThem() {
        QFETCH(QString, name);
        QFETCH(bool, astrology);
        QFETCH(bool, tarot);
        const QString type = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension).name();
        QCOMPARE(type == m_astrology, astrology);
        QCOMPARE(type == m_tarot, tarot);
        QCOMPARE(SavedEntryFile::HasExtension(name, SavedEntryFile::Kind::Astrology), astrology);
        QCOMPARE(SavedEntryFile::HasExtension(name, SavedEntryFile::Kind::Tarot), tarot);
    }

    // Both types are text files to the desktop too, so a text editor is offered beside the suite.
    void bothTypesAreTextWithAName() {
        const QMimeDatabase types;
        for (const QString& name : {m_astrology, m_tarot}) {
            const QMimeType type = types.mimeTypeForName(name);
            QVERIFY2(type.isValid(), qPrintable(name));
            QVERIFY(type.inherits(QStringLiteral("text/plain")));
            QVERIFY(!type.comment().isEmpty());
        }
    }

    // The desktop entry offers the suite for exactly the types described, and is given the files.
    void theDesktopEntryOpensTheDescribedTypes() {
        const std::optional<QString> mimeTypes = EntryValue(m_entry, QStringLiteral("MimeType"));
        QVERIFY(mimeTypes);
        const QStringList listed = mimeTypes->split(QLatin1Char(';'), Qt::SkipEmptyParts);
        QCOMPARE(QSet<QString>(listed.begin(), listed.end()), TypesDescribedIn(m_xml));
        QCOMPARE(TypesDescribedIn(m_xml), (QSet<QString>{m_astrology, m_tarot}));

        // %F: the file manager passes local paths, which the command line reads as files (a URL
        // would be refused as no file of either kind).
        const std::optional<QString> exec = EntryValue(m_entry, QStringLiteral("Exec"));
        QVERIFY(exec);
        QCOMPARE(*exec, QStringLiteral("tavren-runes %F"));
    }
};

QTEST_GUILESS_MAIN(tst_DesktopFiles)
#include "tst_DesktopFiles.moc"
