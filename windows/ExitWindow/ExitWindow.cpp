#include "windows/ExitWindow/ExitWindow.h"
#include "ui_ExitWindow.h"

#include "engine/Calendar.h"
#include "platform/Appearance.h"
#include "platform/Seam.h"
#include "platform/WebPages.h"
#include "windows/common/KeyFilter.h"
#include "windows/common/WindowPlacement.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>

#include <algorithm>
#include <array>

namespace orva {

namespace {

constexpr std::array<const char *, 4> kSupportTexts{
    "Lunevale Softwares' programs can only be made and maintained with your support. The best "
    "support you can give is to visit our web site regularly and take part in its discussions and "
    "other activities.",
    "Please visit our web site regularly and support it by taking part in its discussions and "
    "activities. Without your visits we cannot support and maintain programs like this one.",
    "Our web site is a free online discussion forum on astrology, flowers and the other subjects of "
    "our programs. Visiting it regularly helps us develop and maintain this program.",
    "Our web site needs your help! Visiting it regularly and taking part in its discussions and "
    "activities helps us maintain it and develop more programs for you."};

const QString kNoSpace = QStringLiteral("Email Address Cannot Contain Space");

// Sizes a label to its text within `room` pixels. The substitute face runs
// wider than the layout's, so a text that would cross the edge of its frame
// gets narrower letters instead of being cut off.
void sizeToText(QLabel *label, int room) {
    label->adjustSize();
    QFont font = label->font();
    // Stretch is matched to the nearest face or synthesised, so step until it fits.
    for (int stretch = 98; label->width() > room && stretch >= 70; stretch -= 2) {
        font.setStretch(stretch);
        label->setFont(font);
        label->adjustSize();
    }
}

} // namespace

ExitWindow::ExitWindow(Seam &seam, QWidget *parent)
    : QWidget(parent)
    , m_seam(seam)
    , m_ui(std::make_unique<Ui::ExitWindow>()) {
    // Set before the controls exist so they all inherit it: white window,
    // grey button faces drawn by the platform's own style.
    QPalette look = palette();
    look.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xFF));
    look.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
    setPalette(look);

    m_ui->setupUi(this);
    // The program icon's bitmap for this screen: the 64-pixel one at ratio 2.
    m_ui->Picture1->setPixmap(programIcon().pixmap(QSize(32, 32), devicePixelRatioF()));
    // Fixed single border: title bar with system menu and close box only.
    setFixedBorder(this, Border::FixedSingle, Qt::WindowStaysOnTopHint);
    m_ui->Label1->adjustSize();
    constexpr int kFrameEdge = 2;
    sizeToText(m_ui->lblGoToHome, m_ui->Frame6->width() - m_ui->lblGoToHome->x() - kFrameEdge);

    const std::array<QWidget *, 5> boxes{m_ui->txtName, m_ui->txtEmail, m_ui->txtMessage, m_ui->txtFriendName,
                                         m_ui->txtFriendEmail};
    for (QWidget *box : boxes) {
        setBoxText(box, hintOf(box));
        box->installEventFilter(this);
    }
    // The message box alone starts with a line break after its hint, so
    // passing through it leaves it alone and an untouched box is sent as is.
    setBoxText(m_ui->txtMessage, kHintMessage + QStringLiteral("\r\n"));

    connect(m_ui->cmdClose, &QPushButton::clicked, this, &ExitWindow::exitRequested);
    connect(m_ui->cmdSubmit, &QPushButton::clicked, this, &ExitWindow::submitReferral);
    connect(m_ui->Check1, &QPushButton::toggled, this, &ExitWindow::visitHomePage);
    connect(m_ui->lblGoToHome, &LinkLabel::clicked, this,
            [this] { openPage(m_seam, WebPage::SoftwareCatalogue); });

    centreOnScreen(this);

    pressFocusedButtonOnEnter(this);
    drawSupportText();
    focusFirstControl();
}

ExitWindow::~ExitWindow() = default;

void ExitWindow::focusFirstControl() {
    // Leaving a box so, even while the window is hidden, is leaving it as by
    // Tab: an emptied box gets its hint back.
    if (QWidget *box = focusWidget(); box && !hintOf(box).isEmpty())
        restoreHint(box);
    m_ui->cmdClose->setFocus();
}

QString ExitWindow::supportText(int n) {
    return QString::fromLatin1(kSupportTexts.at(static_cast<std::size_t>(std::clamp(n, 0, 3))));
}

void ExitWindow::drawSupportText() {
    m_seam.seedRandom();
    const int n = static_cast<int>(m_seam.randomUnit() * 4.0f);
    m_ui->Label2->setText(supportText(n));
}

void ExitWindow::closeEvent(QCloseEvent *event) {
    event->accept();
    Q_EMIT exitRequested();
}

void ExitWindow::visitHomePage() {
    // A visit button, not a setting: never left pressed. Unticking comes back
    // here and finds nothing to do.
    if (!m_ui->Check1->isChecked())
        return;
    m_ui->Check1->setChecked(false);
    openPage(m_seam, WebPage::Home);
}

QLatin1String ExitWindow::hintOf(const QObject *box) const {
    if (box == m_ui->txtName)
        return kHintName;
    if (box == m_ui->txtEmail)
        return kHintEmail;
    if (box == m_ui->txtMessage)
        return kHintMessage;
    if (box == m_ui->txtFriendName)
        return kHintFriendName;
    if (box == m_ui->txtFriendEmail)
        return kHintFriendEmail;
    return {};
}

QString ExitWindow::boxText(QWidget *box) const {
    if (box == m_ui->txtMessage)
        // The document keeps LF; the checks and the request see CR LF, the
        // line break of a multi-line box.
        return m_ui->txtMessage->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return static_cast<QLineEdit *>(box)->text();
}

void ExitWindow::setBoxText(QWidget *box, const QString &text) {
    if (box == m_ui->txtMessage) {
        // A document takes a lone CR as a paragraph break too; CR LF must stay one break.
        m_ui->txtMessage->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        return;
    }
    static_cast<QLineEdit *>(box)->setText(text);
}

void ExitWindow::clearHint(QWidget *box) {
    if (trimSpaces(boxText(box)) == hintOf(box))
        setBoxText(box, QString());
}

void ExitWindow::restoreHint(QWidget *box) {
    if (trimSpaces(boxText(box)).isEmpty())
        setBoxText(box, hintOf(box));
}

bool ExitWindow::eventFilter(QObject *watched, QEvent *event) {
    auto *box = qobject_cast<QWidget *>(watched);
    if (!box || hintOf(box).isEmpty())
        return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::FocusIn:
        enterBox(box, static_cast<QFocusEvent *>(event)->reason());
        break;
    case QEvent::FocusOut:
        leaveBox(box, static_cast<QFocusEvent *>(event)->reason());
        break;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::InputMethod:
        // Typed straight after the box was entered: the hint goes first.
        if (box == m_hintToClear)
            clearPendingHint();
        if (box == m_ui->txtEmail || box == m_ui->txtFriendEmail) {
            auto *line = static_cast<QLineEdit *>(box);
            if (event->type() == QEvent::KeyPress)
                return filterEmailKey(line, static_cast<QKeyEvent *>(event));
            if (event->type() == QEvent::InputMethod)
                filterInputMethod(event,
                                  [this, line](QChar typed) { return filterEmailCharacter(line, typed); });
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ExitWindow::enterBox(QWidget *box, Qt::FocusReason reason) {
    // The window coming back, or a context menu closing, hands the focus back
    // to the box that had it: no move between the boxes, it keeps what it
    // holds. A box that gets the focus with the window (the click that
    // activates the window landed in it) is entered as by Tab.
    const bool returning =
        (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) && box == m_boxAway;
    m_boxAway = nullptr;
    if (returning)
        return;
    // Emptied after the focus change has been delivered, so that a screen
    // reader hears the box it came to before it hears its text change.
    m_hintToClear = box;
    QMetaObject::invokeMethod(this, &ExitWindow::clearPendingHint, Qt::QueuedConnection);
}

void ExitWindow::leaveBox(QWidget *box, Qt::FocusReason reason) {
    if (box == m_hintToClear)
        m_hintToClear = nullptr;
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
        m_boxAway = box;
        return;
    }
    m_boxAway = nullptr;
    restoreHint(box);
}

void ExitWindow::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    // The click that brought the window back may have moved the focus from
    // the box that had it: that box is left as by Tab.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_boxAway &&
        m_boxAway != focusWidget()) {
        QWidget *left = m_boxAway;
        m_boxAway = nullptr;
        restoreHint(left);
    }
}

void ExitWindow::clearPendingHint() {
    QPointer<QWidget> box = m_hintToClear;
    m_hintToClear = nullptr;
    if (box && box->hasFocus())
        clearHint(box);
}

bool ExitWindow::filterEmailKey(QLineEdit *box, QKeyEvent *key) {
    return filterKeyPress(box, key, [this, box](QChar typed) { return filterEmailCharacter(box, typed); });
}

std::optional<QChar> ExitWindow::filterEmailCharacter(QLineEdit *box, QChar typed) {
    if (typed != QLatin1Char(' '))
        return typed;
    refuse(kNoSpace);
    box->setFocus();
    return std::nullopt;
}

void ExitWindow::refuse(const QString &text) {
    m_seam.message(this, text, MsgIcon::Critical, MsgButtons::Ok);
}

void ExitWindow::submitReferral() {
    m_fields.senderName = trimSpaces(boxText(m_ui->txtName));
    m_fields.senderEmail = trimSpaces(boxText(m_ui->txtEmail));
    m_fields.message = trimSpaces(boxText(m_ui->txtMessage));
    m_fields.friendName = trimSpaces(boxText(m_ui->txtFriendName));
    m_fields.friendEmail = trimSpaces(boxText(m_ui->txtFriendEmail));

    const QString refusal = checkAddresses(m_fields);
    if (!refusal.isEmpty()) {
        refuse(refusal);
        return;
    }
    sendReferral();
}

void ExitWindow::sendReferral() {
    const QString refusal = checkFilled(m_fields);
    if (!refusal.isEmpty()) {
        refuse(refusal);
        return;
    }
    // Built already encoded; StrictMode keeps every escape exactly as made.
    m_seam.openUrl(QUrl::fromEncoded(referralAddress(m_fields), QUrl::StrictMode));
}

} // namespace orva
