#pragma once

#include <QList>
#include <QUrl>

class QString;
class QTextDocument;
class QTextEdit;

// Live web addresses in a report's rich-text box. While a box is attached, every text in it that
// looks like a web address is underlined and made a link, and a press of the left mouse button
// on one hands the address to the desktop (the box still handles the press as usual, so the
// caret moves there). Only one box is attached at a time.
namespace modRTB {

// Addresses of this length or longer are left as plain text and never opened.
inline constexpr int MaxLinkLength = 1024;

struct WebAddress {
    qsizetype start = 0;
    qsizetype length = 0;
    QUrl url; // what the desktop is given: "www." addresses become http ones
};

// Web addresses in `text`: those beginning with http://, https://, mailto: or a bare "www.".
// Anything else that looks like an address (file:, javascript:, a path) is not one.
QList<WebAddress> FindWebAddresses(const QString& text);

// Attaches `box`, detaching any box attached before. Addresses written into the box later
// become links as well.
void EnableLinkClicks(QTextEdit* box);
// Detaches the attached box and takes the link formatting off its text again. Harmless when
// nothing is attached.
void DisableLinkClicks();
// The attached box, or nullptr.
QTextEdit* LinkTextBox();

} // namespace modRTB
