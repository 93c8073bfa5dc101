/*
 * Finds web, mail and file addresses in a text document and formats each as an underlined anchor
 * whose href is the matched text, rescanning the touched blocks after every edit. webAddressToOpen
 * later decides, from that same text, which links may actually be opened.
 */
#include "report/WebLinkDetection.h"

#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace orva {

namespace {

// What counts as an address when it is detected; what may be opened is
// decided separately, when it is clicked.
const QRegularExpression &addressPattern() {
    static const QRegularExpression pattern(
        QStringLiteral(R"(\b(?:(?:https?|ftp|file)://|mailto:|www\.)[^\s<>"]+)"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// Punctuation that ends a sentence rather than the address.
qsizetype withoutTrailingPunctuation(const QString &text, qsizetype start, qsizetype length) {
    static const QString trailing = QStringLiteral(".,;:!?'\")]}");
    while (length > 0 && trailing.contains(text.at(start + length - 1)))
        --length;
    return length;
}

} // namespace

WebAddressMarker::WebAddressMarker(QTextDocument *document)
    : QObject(document)
    , m_document(document) {
    // A document reports its changes only once it has a layout.
    document->documentLayout();
    // Only inserted text is rescanned, from position to position plus the characters added; the
    // removed count is ignored.
    connect(document, &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { mark(position, position + added); });
    mark(0, document->characterCount());
}

void WebAddressMarker::mark(int from, int to) {
    // mergeCharFormat below emits contentsChange, which calls mark again; the flag turns that
    // nested call into a no-op.
    if (m_marking)
        return; // our own format changes
    m_marking = true;
    QTextDocument *document = m_document;
    QTextBlock block = document->findBlock(from);
    // Whole blocks are rescanned, so an address an edit completes mid-line is found again; when
    // `to` lies past the end, last is invalid and the loop ends once block.next() is invalid.
    const QTextBlock last = document->findBlock(to);
    while (block.isValid()) {
        const QString text = block.text();
        QRegularExpressionMatchIterator it = addressPattern().globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            const qsizetype length =
                withoutTrailingPunctuation(text, match.capturedStart(), match.capturedLength());
            if (length == 0)
                continue;
            QTextCursor range(document);
            range.setPosition(block.position() + int(match.capturedStart()));
            range.setPosition(block.position() + int(match.capturedStart() + length),
                              QTextCursor::KeepAnchor);
            QTextCharFormat link;
            link.setAnchor(true);
            link.setAnchorHref(text.mid(match.capturedStart(), length));
            link.setFontUnderline(true);
            range.mergeCharFormat(link);
        }
        if (block == last)
            break;
        block = block.next();
    }
    m_marking = false;
}

QUrl webAddressToOpen(const QString &linkText) {
    QString text = linkText.trimmed();
    if (text.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        text.prepend(QLatin1String("http://"));
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty())
        return {};
    return url;
}

} // namespace orva
