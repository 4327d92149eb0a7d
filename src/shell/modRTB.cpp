#include "shell/modRTB.h"

#include "shell/Desktop.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace modRTB {

namespace {

// Marks the text this module made a link, and whether that text was underlined before.
constexpr int LinkMarkProperty = QTextFormat::UserProperty + 0x4c4b;
constexpr int WasUnderlinedProperty = LinkMarkProperty + 1;

struct LinkRange {
    qsizetype start;
    qsizetype end;
    QString href;
    bool operator==(const LinkRange&) const = default;
};

QUrl UrlFromHref(const QString& href) {
    return QUrl::fromEncoded(href.toLatin1(), QUrl::StrictMode);
}

void OpenLink(const QString& href) {
    if (href.isEmpty() || href.size() >= MaxLinkLength) return;
    const QUrl url = UrlFromHref(href);
    if (Desktop::IsAllowedUrl(url)) Desktop::Current().OpenUrl(url);
}

// The links this module has put into the document, in order.
QList<LinkRange> MarkedLinks(const QTextDocument& document) {
    QList<LinkRange> links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.boolProperty(LinkMarkProperty)) continue;
            const qsizetype start = fragment.position();
            const qsizetype end = start + fragment.length();
            if (!links.isEmpty() && links.last().end == start && links.last().href == format.anchorHref())
                links.last().end = end;
            else
                links.append({start, end, format.anchorHref()});
        }
    }
    return links;
}

// Calls `change` with the format of every fragment that overlaps [start, end) and writes the
// changed format back over the overlapping part.
template <typename Change> void ChangeFormats(QTextDocument& document, qsizetype start, qsizetype end, Change change) {
    struct Piece {
        qsizetype start, end;
        QTextCharFormat format;
    };
    QList<Piece> pieces;
    for (QTextBlock block = document.findBlock(int(start)); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const qsizetype from = qMax(start, qsizetype(fragment.position()));
            const qsizetype to = qMin(end, qsizetype(fragment.position() + fragment.length()));
            if (from < to) pieces.append({from, to, fragment.charFormat()});
        }
    }
    QTextCursor cursor(&document);
    for (Piece& piece : pieces) {
        change(piece.format);
        cursor.setPosition(int(piece.start));
        cursor.setPosition(int(piece.end), QTextCursor::KeepAnchor);
        cursor.setCharFormat(piece.format);
    }
}

void Unmark(QTextDocument& document, const LinkRange& link) {
    ChangeFormats(document, link.start, link.end, [](QTextCharFormat& format) {
        if (!format.boolProperty(LinkMarkProperty)) return;
        format.setFontUnderline(format.boolProperty(WasUnderlinedProperty));
        format.clearProperty(QTextFormat::AnchorHref);
        format.clearProperty(QTextFormat::IsAnchor);
        format.clearProperty(LinkMarkProperty);
        format.clearProperty(WasUnderlinedProperty);
    });
}

void Mark(QTextDocument& document, const LinkRange& link) {
    ChangeFormats(document, link.start, link.end, [&link](QTextCharFormat& format) {
        if (!format.boolProperty(LinkMarkProperty)) format.setProperty(WasUnderlinedProperty, format.fontUnderline());
        format.setProperty(LinkMarkProperty, true);
        format.setAnchor(true);
        format.setAnchorHref(link.href);
        format.setFontUnderline(true);
    });
}

void ClearLinks(QTextDocument& document) {
    for (const LinkRange& link : MarkedLinks(document))
        Unmark(document, link);
}

// Brings the links in line with the text: new addresses become links, text that no longer is
// an address stops being one. Nothing is touched while they already agree.
void UpdateLinks(QTextDocument& document) {
    QList<LinkRange> wanted;
    for (const WebAddress& address : FindWebAddresses(document.toPlainText()))
        wanted.append({address.start, address.start + address.length, QString::fromLatin1(address.url.toEncoded())});
    if (MarkedLinks(document) == wanted) return;
    ClearLinks(document);
    for (const LinkRange& link : wanted)
        Mark(document, link);
}

class LinkClickFilter final : public QObject {
public:
    explicit LinkClickFilter(QTextEdit* box) : QObject(box), m_box(box), m_viewport(box->viewport()) {
        m_hadMouseTracking = box->viewport()->hasMouseTracking();
        box->viewport()->setMouseTracking(true);
        box->viewport()->installEventFilter(this);
        box->installEventFilter(this);
        m_connection = QObject::connect(box->document(), &QTextDocument::contentsChanged, this, [this] { Update(); });
        Update();
    }

    void Detach() {
        QObject::disconnect(m_connection);
        m_box->viewport()->removeEventFilter(this);
        m_box->removeEventFilter(this);
        m_box->viewport()->setMouseTracking(m_hadMouseTracking);
        m_box->viewport()->unsetCursor();
        m_busy = true;
        ClearLinks(*m_box->document());
        m_busy = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Compared with the viewport kept from attaching: while the box is being destroyed it still
        // sends events (focus out) through this filter, and it is no longer a text edit to ask.
        if (watched == m_viewport) {
            if (event->type() == QEvent::MouseButtonPress) {
                auto* mouse = static_cast<QMouseEvent*>(event);
                if (mouse->button() == Qt::LeftButton) OpenLink(m_box->anchorAt(mouse->position().toPoint()));
            } else if (event->type() == QEvent::MouseMove) {
                // The pointer shows which text is a link; moving over one opens nothing.
                auto* mouse = static_cast<QMouseEvent*>(event);
                const bool overLink = !m_box->anchorAt(mouse->position().toPoint()).isEmpty();
                m_box->viewport()->setCursor(overLink ? Qt::PointingHandCursor : Qt::IBeamCursor);
            }
        } else if (watched == m_box && event->type() == QEvent::KeyPress) {
            // Enter on a link opens it, so the links can be used without a mouse.
            auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
                const QTextCursor cursor = m_box->textCursor();
                const QTextCharFormat format = cursor.charFormat();
                if (!cursor.hasSelection() && format.boolProperty(LinkMarkProperty)) {
                    OpenLink(format.anchorHref());
                    return true;
                }
            }
        }
        return false; // the box handles the event as usual
    }

private:
    void Update() {
        if (m_busy) return;
        m_busy = true;
        UpdateLinks(*m_box->document());
        m_busy = false;
    }

    QTextEdit* m_box;
    QWidget* m_viewport;
    QMetaObject::Connection m_connection;
    bool m_hadMouseTracking = false;
    bool m_busy = false;
};

struct LinkState {
    QPointer<QTextEdit> LinkTextBox;
    QPointer<LinkClickFilter> Filter;
};

LinkState& State() {
    static LinkState state;
    return state;
}

} // namespace

QList<WebAddress> FindWebAddresses(const QString& text) {
    // An address starts at a word boundary and runs to the next space or character that cannot
    // stand in one; punctuation that ends a sentence is not part of it.
    static const QRegularExpression pattern(
        QStringLiteral(R"((?<![\w@.\-/:])(?:https?://|mailto:|www\.)[^\s<>"`{}|\\^\[\]]+)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    static const QString trailing = QStringLiteral(".,;:!?)'\"");

    QList<WebAddress> found;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QString address = match.captured();
        // A mail link is the address alone; whatever follows it ("?attach=...") stays text.
        if (address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) {
            const qsizetype extra = address.indexOf(QRegularExpression(QStringLiteral("[?#]")));
            if (extra >= 0) address.truncate(extra);
        }
        while (!address.isEmpty() && trailing.contains(address.back()))
            address.chop(1);
        if (address.size() >= MaxLinkLength) continue;
        const bool bare = address.startsWith(QLatin1String("www."), Qt::CaseInsensitive);
        const QUrl url(bare ? QStringLiteral("http://") + address : address, QUrl::StrictMode);
        if (!Desktop::IsAllowedUrl(url)) continue;
        found.append({match.capturedStart(), address.size(), url});
    }
    return found;
}

void EnableLinkClicks(QTextEdit* box) {
    DisableLinkClicks();
    if (!box) return;
    LinkState& state = State();
    state.LinkTextBox = box;
    state.Filter = new LinkClickFilter(box);
}

void DisableLinkClicks() {
    LinkState& state = State();
    // A box destroyed while attached took its filter with it; there is nothing left to undo.
    if (state.LinkTextBox && state.Filter) {
        state.Filter->Detach();
        delete state.Filter.data();
    }
    state.LinkTextBox = nullptr;
    state.Filter = nullptr;
}

QTextEdit* LinkTextBox() {
    return State().LinkTextBox.data();
}

} // namespace modRTB
