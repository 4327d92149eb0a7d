/*
 * Tests the About box opened through the main window's mnuAbout action. It checks the title,
 * texts, fixed size and modality, the link styling, and the placement of the licence line. It also
 * checks that only a click on the home-page label sends a URL to the recording desktop. A second
 * test closes the box by OK, Escape or Return, uses QPointer to confirm each way destroys it, and
 * confirms that opening it again builds a fresh box.
 */
#include "shell/BuildInfo.h"
#include "shell/Look.h"
#include "shell/RecordingDesktop.h"
#include "shell/frmAbout.h"
#include "shell/frmMDI.h"
#include "shell/modHelp.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "PrivateSettings.h"

class tst_frmAbout : public QObject {
    Q_OBJECT
    PrivateSettings m_settings;

    static frmAbout* openFromMenu(frmMDI& mdi) {
        // Triggers the menu action, then looks for the box among the main window's children. The
        // result is null if no box opened there.
        mdi.findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
        return mdi.findChild<frmAbout*>();
    }

private Q_SLOTS:

    void showsItsTextsModally() {
        RecordingDesktop desktop;
        frmMDI mdi;
        mdi.show();
        frmAbout* about = openFromMenu(mdi);
        QVERIFY(about);
        // QTRY_VERIFY spins the event loop, so the box may become visible after the trigger
        // returns.
        QTRY_VERIFY(about->isVisible());
        const QString title = QStringLiteral("Tavren Runes Suite v") + QLatin1String(buildinfo::Version);
        QCOMPARE(about->windowTitle(), title);
        QCOMPARE(about->windowModality(), Qt::ApplicationModal);
        QCOMPARE(about->size(), QSize(454, 258));
        QCOMPARE(about->Label2->text(), title);
        QCOMPARE(about->Label1->text(),
                 QStringLiteral("Runes have been long used for fortune telling. The Tavren Runes Suite consists of "
                                "softwares for runes reading and also relates runes stones to astrology, tarot and "
                                "numerology."));
        QVERIFY(about->lblHomePage->text().startsWith(QStringLiteral("Click here to visit ")));
        QVERIFY(about->lblHomePage->font().underline());
        // Cyan text, the underline and the pointing-hand cursor together make the label read as a
        // link.
        QCOMPARE(about->lblHomePage->palette().color(QPalette::WindowText), QColor(0, 255, 255));
        QCOMPARE(about->lblHomePage->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(about->Picture1->pixmap().isNull(), false);
        // The licence line names the licence and the Qt the suite runs on, in full and clear of the
        // other texts, above the rule over the OK button.
        QVERIFY(about->lblLicence->isVisible());
        QVERIFY(about->lblLicence->text().contains(QStringLiteral("MIT licence")));
        QVERIFY(about->lblLicence->text().contains(QLatin1String(qVersion())));
        const QRect licence = about->lblLicence->geometry();
        QVERIFY(about->rect().contains(licence));
        // The size hint fits inside the geometry in both directions, so none of the text is
        // clipped.
        QVERIFY(about->lblLicence->sizeHint().width() <= licence.width());
        QVERIFY(about->lblLicence->sizeHint().height() <= licence.height());
        // The licence rectangle may not overlap the description, the link or the OK button; a
        // failure names the widget it overlapped.
        for (const QWidget* other : {static_cast<QWidget*>(about->Label1), static_cast<QWidget*>(about->lblHomePage),
                                     static_cast<QWidget*>(about->cmdOK)})
            QVERIFY2(!licence.intersects(other->geometry()), qPrintable(other->objectName()));
        QVERIFY(licence.bottom() < look::Px(3240));
        QVERIFY(about->cmdOK->isDefault());
        // Nothing about the box reaches the browser until the link is clicked.
        QVERIFY(desktop.openedUrls.isEmpty());
        QTest::mouseClick(about->lblHomePage, Qt::LeftButton);
        // A single click opens the home page exactly once.
        QCOMPARE(desktop.openedUrls, QList<QUrl>{modHelp::WebPageUrl(modHelp::WebPage::HomePage)});
        about->cmdOK->click();
    }

    void okAndEscapeCloseAndDestroyIt_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("OK button") << false;
        QTest::newRow("Escape key") << true;
    }
    void okAndEscapeCloseAndDestroyIt() {
        QFETCH(bool, escape);
        RecordingDesktop desktop;
        frmMDI mdi;
        mdi.show();
        // A QPointer turns null once the box is deleted, which tells destruction apart from merely
        // hiding.
        QPointer<frmAbout> about = openFromMenu(mdi);
        QVERIFY(about);
        QTRY_VERIFY(about->isVisible());
        if (escape)
            QTest::keyClick(about, Qt::Key_Escape);
        else
            QTest::mouseClick(about->cmdOK, Qt::LeftButton);
        QTRY_VERIFY(about.isNull());
        // A second opening builds a new box.
        QPointer<frmAbout> again = openFromMenu(mdi);
        QVERIFY(again);
        // Return closes the box too, because cmdOK is its default button.
        QTest::keyClick(again, Qt::Key_Return);
        QTRY_VERIFY(again.isNull());
    }
};

QTEST_MAIN(tst_frmAbout)
#include "tst_frmAbout.moc"
