/*
 * Builds the About box by hand: a black, application-modal dialog of fixed twip size whose labels
 * and OK button sit at absolute twip positions. The licence line names the Qt version found at run
 * time. paintEvent adds a grey rule above the button.
 */
#include "shell/frmAbout.h"

#include "assets/Pictures.h"
#include "shell/BuildInfo.h"
#include "shell/ClickableLabel.h"
#include "shell/Controls.h"
#include "shell/Look.h"
#include "shell/modHelp.h"

#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

using look::Colour;
using look::Font;
using look::TwipsPoint;
using look::TwipsRect;

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    const QString title = QStringLiteral("Tavren Runes Suite v") + QLatin1String(buildinfo::Version);
    setWindowTitle(title);
    // CustomizeWindowHint with only the title and close hints leaves out the minimize and maximize
    // buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    // The dialog deletes itself when closed, so a caller must not keep or delete the pointer
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // Every child below is placed by absolute geometry in the same units, and no layout moves
    // them.
    setFixedSize(look::TwipsSize(6810, 3870));
    // Without autoFillBackground, the black Window colour set next would not be painted behind the
    // children.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(TwipsRect(120, 120, 480, 480));
    Picture1->setAlignment(Qt::AlignCenter);
    Picture1->setPixmap(assets::ProgramIcon().pixmap(32, 32));
    Picture1->setAccessibleName(QStringLiteral("Tavren Runes Suite icon"));

    Label2 = controls::MakeLabel<QLabel>(this, QStringLiteral("Label2"), title, Font(9.75, true), 0x00FFFFFF);
    Label2->move(TwipsPoint(840, 240));
    // adjustSize keeps the origin just set but sizes the label to its text, so a longer version
    // string widens it.
    Label2->adjustSize();

    Label1 = controls::MakeLabel<QLabel>(
        this, QStringLiteral("Label1"),
        QStringLiteral("Runes have been long used for fortune telling. The Tavren Runes Suite consists "
                       "of softwares for runes reading and also relates runes stones to astrology, "
                       "tarot and numerology."),
        Font(8.25), 0x00FFFFFF);
    Label1->setGeometry(TwipsRect(240, 840, 6465, 855));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* homePage = controls::MakeLabel<ClickableLabel>(this, QStringLiteral("lblHomePage"),
                                                         QStringLiteral("Click here to visit ") +
                                                             QLatin1String(modHelp::HomePageShownAddress),
                                                         Font(8.25, false, true), 0x00FFFF00);
    homePage->move(TwipsPoint(2640, 1800));
    homePage->adjustSize();
    modHelp::MakeHomePageLink(homePage);
    lblHomePage = homePage;

    lblLicence = controls::MakeLabel<QLabel>(this, QStringLiteral("lblLicence"),
                                             QStringLiteral("Released under the MIT licence. Running on Qt ") +
                                                 QLatin1String(qVersion()) + QLatin1Char('.'),
                                             Font(8.25), 0x00C0C0C0);
    lblLicence->setGeometry(TwipsRect(240, 2520, 6465, 255));
    lblLicence->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(TwipsRect(5400, 3360, 1260, 345));
    cmdOK->setFont(Font(8.25, true));
    cmdOK->setStyleSheet(QStringLiteral("QPushButton { background-color: #c0c0c0; color: black; }"));
    // Default and autoDefault let Enter press OK from anywhere in the dialog.
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    cmdOK->setFocus();
}

void frmAbout::paintEvent(QPaintEvent* event) {
    // The line is drawn after the base paint, so it lies on top of the filled background.
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(Colour(0x00E0E0E0), 1));
    // At 3240 twips the rule falls between the licence line, which ends at 2520 + 255 = 2775, and
    // the OK button, which starts at 3360.
    const int y = look::Px(3240);
    painter.drawLine(0, y, width(), y);
}
