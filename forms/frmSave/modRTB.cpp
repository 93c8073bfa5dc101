/*
 * Turns addresses in one text control into clickable links. All calls share one hidden state.
 * EnableUrlDetect installs a LinkHook on the control's viewport and connects the document's change
 * signal to markLinks, which underlines each matched address and stores it as the anchor. A left
 * press reaches LinkWindowProc through the hook, and only addresses that webAddressToOpen accepts
 * are opened. DisableUrlDetect disconnects and deletes the hook, and guarded pointers let the
 * state notice controls destroyed in the meantime.
 */
#include "forms/frmSave/modRTB.h"

#include "shell/Seam.h"

#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace modRTB {

namespace {

class LinkHook final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override { return LinkWindowProc(watched, event); }
};

// Guarded pointers turn null when their object is deleted, which is how hookedControl and
// LinkWindowProc detect a control or hook that is gone; marking keeps markLinks from reacting to
// its own changes.
struct HookState {
    QPointer<QTextEdit> rtb;
    QPointer<QWidget> owner;
    QPointer<LinkHook> hook;
    QMetaObject::Connection detection;
    bool marking = false;
};

HookState &state() {
    static HookState s;
    return s;
}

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

void markLinks(QTextDocument *document, int from, int to) {
    HookState &s = state();
    if (s.marking)
        return; // our own format changes
    // Merging a link format changes the document, which emits contentsChange and would re-enter
    // this function.
    s.marking = true;
    QTextBlock block = document->findBlock(from);
    // When `to` lies past the last block, this block is invalid and the loop runs on to the end of
    // the document.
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
            // Merging keeps the run's existing font and colour and only adds the anchor and
            // underline.
            range.mergeCharFormat(link);
        }
        if (block == last)
            break;
        block = block.next();
    }
    s.marking = false;
}

} // namespace

void EnableUrlDetect(QTextEdit *rtb, QWidget *owner) {
    DisableUrlDetect();
    if (!rtb)
        return;
    HookState &s = state();
    s.rtb = rtb;
    s.owner = owner;
    // Parented to the owner when one is given, so the hook is deleted with that window even if
    // DisableUrlDetect is never called.
    s.hook = new LinkHook(owner ? static_cast<QObject *>(owner) : rtb);
    rtb->viewport()->installEventFilter(s.hook);

    QTextDocument *document = rtb->document();
    s.detection = QObject::connect(
        document, &QTextDocument::contentsChange, s.hook,
        [document](int position, int, int added) { markLinks(document, position, position + added); });
    markLinks(document, 0, document->characterCount());
}

void DisableUrlDetect() {
    HookState &s = state();
    if (!s.hook)
        return;
    QObject::disconnect(s.detection);
    if (s.rtb)
        s.rtb->viewport()->removeEventFilter(s.hook);
    // Deleting the hook nulls its guarded pointer, which is how later calls tell that no hook is
    // installed.
    delete s.hook.data();
    s.rtb.clear();
    s.owner.clear();
}

bool LinkWindowProc(QObject *watched, QEvent *event) {
    const HookState &s = state();
    if (event->type() != QEvent::MouseButtonPress || !s.rtb || watched != s.rtb->viewport())
        return false;
    const auto *mouse = static_cast<const QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    const QString linkText = s.rtb->anchorAt(mouse->position().toPoint());
    if (linkText.isEmpty())
        return false;
    const QUrl address = webAddressToOpen(linkText);
    if (!address.isEmpty())
        shell::seam().openUrl(address);
    // The press is never consumed, so the control still places the caret or starts a selection.
    return false;
}

QTextEdit *hookedControl() {
    const HookState &s = state();
    return s.hook ? s.rtb.data() : nullptr;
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

} // namespace modRTB
