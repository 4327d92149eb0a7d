#include "journal/JournalIndex.h"
#include "journal/JournalModel.h"
#include "journal/ReadingJournal.h"
#include "journal/frmJournal.h"
#include "shell/Notices.h"
#include "shell/QtDesktop.h"
#include "shell/RecordingDesktop.h"
#include "shell/frmMDI.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include "PrivateSettings.h"

using namespace journal;

namespace {

// What a person sees of `text` shown in the given format: markup is taken for markup where
// the widget would take it so (tooltips and automatic labels guess from the text itself).
QString Seen(const QString& text, Qt::TextFormat format) {
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    if (!rich) return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

QString SeenIn(const QLabel* label) {
    return Seen(label->text(), label->textFormat());
}

// Line breaks are not the point here; every character in between is.
void ExpectLiteral(const QString& seen, const QString& text) {
    QVERIFY2(seen.simplified().contains(text.simplified()),
             qPrintable(QStringLiteral("shown: %1\ntyped: %2").arg(seen, text)));
}

} // namespace

class tst_ShownText : public QObject {
    Q_OBJECT
    PrivateSettings m_settings;

private Q_SLOTS:
    void textFromOutsideIsShownAsTyped_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("text");
        const QList<std::pair<const char*, QString>> texts{
            {"markup", QStringLiteral("<b>x</b><img src=\"/no/such/picture.png\">")},
            {"ampersand", QStringLiteral("Tom & Jerry")},
            {"markup on line two", QStringLiteral("plain first line\n<i>second</i> <a href='file:/etc'>line</a>")},
        };
        for (const char* place :
             {"message box", "journal tooltip", "journal search line", "journal problem line", "notice line"})
            for (const auto& [name, text] : texts)
                QTest::addRow("%s, %s", place, name) << QString::fromLatin1(place) << text;
    }
    void textFromOutsideIsShownAsTyped() {
        QFETCH(QString, place);
        QFETCH(QString, text);

        if (place == QLatin1String("message box")) {
            QString seen;
            QTimer::singleShot(0, [&seen] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return;
                seen = Seen(box->text(), box->textFormat());
                box->accept();
            });
            QtDesktop().Message(nullptr, text, Desktop::Icon::Error, Desktop::Buttons::Ok);
            ExpectLiteral(seen, text);
        } else if (place == QLatin1String("journal tooltip")) {
            JournalEntry entry;
            entry.program = JournalProgram::RunesNumerology;
            entry.time = QDateTime::currentDateTime();
            entry.name = text;
            const qint64 id = ReadingJournal::Instance().Record(entry);
            QVERIFY(id > 0);
            QTRY_VERIFY(ReadingJournal::Instance().Index() && ReadingJournal::Instance().Index()->Find(id));
            JournalModel model;
            model.Reload();
            QTRY_VERIFY(model.rowCount() > 0);
            const QString tip = model.index(0, JournalModel::NameColumn).data(Qt::ToolTipRole).toString();
            ExpectLiteral(Seen(tip, Qt::AutoText), text);
        } else if (place == QLatin1String("journal search line")) {
            RecordingDesktop desktop;
            frmJournal form;
            // Found nowhere, not even in the readings other rows have kept.
            form.txtSearch->setText(text + QStringLiteral(" kept nowhere"));
            QTRY_COMPARE(form.stkList->currentWidget(), form.lblEmpty);
            // A search box holds one line; it is the rest that must come through whole.
            ExpectLiteral(SeenIn(form.lblEmpty), form.txtSearch->text());
        } else if (place == QLatin1String("journal problem line")) {
            // A journal in a folder that cannot be made: the problem line names the folder.
            QTemporaryDir dir;
            QFile blocker(dir.filePath(QStringLiteral("blocker")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            blocker.close();
            ReadingJournal::Instance().UseFile(blocker.fileName() + u'/' + text + QStringLiteral("/journal.sqlite"));
            RecordingDesktop desktop;
            frmJournal form;
            QTRY_VERIFY(!form.lblProblem->text().isEmpty());
            ExpectLiteral(SeenIn(form.lblProblem), text);
            ReadingJournal::Instance().UseFile(m_settings.path() + QStringLiteral("/journal.sqlite"));
        } else {
            RecordingDesktop desktop;
            frmMDI mdi;
            mdi.show();
            Notices::Instance().Post(QStringLiteral("test"), text);
            // The line is cut to its width; the tooltip holds the whole text.
            QTRY_VERIFY(!mdi.lblNotice->text().isEmpty());
            QCOMPARE(mdi.lblNotice->textFormat(), Qt::PlainText);
            ExpectLiteral(Seen(mdi.lblNotice->toolTip(), Qt::AutoText), text);
            Notices::Instance().Withdraw(QStringLiteral("test"));
        }
    }
};

QTEST_MAIN(tst_ShownText)
#include "tst_ShownText.moc"
