#include "windows/ExitWindow/ExitWindow.h"
#include "ui_ExitWindow.h"

#include "engine/Calendar.h"
#include "platform/Appearance.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/WebPages.h"
#include "windows/common/KeyFilter.h"
#include "windows/common/TextFit.h"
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

} // namespace

ExitWindow::ExitWindow(Dialogs &dialogs, Desktop &desktop, Clock &clock, QWidget *parent)
    : QWidget(parent)
    , m_dialogs(dialogs)
    , m_desktop(desktop)
    , m_clock(clock)
    , m_ui(std::make_unique<Ui::ExitWindow>()) {
    // Set before the controls exist so they all inherit it: white window,
    // grey button faces drawn by the platform's own style.
    QPalette look = palette();
    look.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xFF));
    look.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
    setPalette(look);

    // Fixed single border, staying on top; set before the controls exist, as a
    // new frame re-styles every control.
    setFixedBorder(this, Border::FixedSingle, Qt::WindowStaysOnTopHint);
    m_ui->setupUi(this);
    setWindowStyleSheet(this);
    setWindowTitle(windowCaption());
    m_ui->titleText->setText(windowCaption());
    // The program icon's bitmap for this screen: the 64-pixel one at ratio 2.
    m_ui->programIcon->setPixmap(programIcon().pixmap(QSize(32, 32), devicePixelRatioF()));
    m_ui->titleText->adjustSize();
    constexpr int kFrameEdge = 2;
    fitToTextWithin(m_ui->homeLink, m_ui->catalogueBox->width() - m_ui->homeLink->x() - kFrameEdge);

    const std::array<QWidget *, 5> boxes{m_ui->yourNameEdit, m_ui->yourEmailEdit, m_ui->messageEdit,
                                         m_ui->friendNameEdit, m_ui->friendEmailEdit};
    for (QWidget *box : boxes) {
        setBoxText(box, hintOf(box));
        box->installEventFilter(this);
    }
    // The message box alone starts with a line break after its hint, so
    // passing through it leaves it alone and an untouched box is sent as is.
    setBoxText(m_ui->messageEdit, kHintMessage + QStringLiteral("\r\n"));

    connect(m_ui->exitButton, &QPushButton::clicked, this, &ExitWindow::exitRequested);
    connect(m_ui->referButton, &QPushButton::clicked, this, &ExitWindow::submitReferral);
    connect(m_ui->visitButton, &QPushButton::toggled, this, &ExitWindow::visitHomePage);
    connect(m_ui->homeLink, &LinkLabel::clicked, this,
            [this] { openPage(m_desktop, WebPage::SoftwareCatalogue); });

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
    m_ui->exitButton->setFocus();
}

QString ExitWindow::supportText(int n) {
    return QString::fromLatin1(kSupportTexts.at(static_cast<std::size_t>(std::clamp(n, 0, 3))));
}

void ExitWindow::drawSupportText() {
    m_clock.seedRandom();
    const int n = static_cast<int>(m_clock.randomUnit() * 4.0f);
    m_ui->messageText->setText(supportText(n));
}

void ExitWindow::closeEvent(QCloseEvent *event) {
    event->ignore();
    Q_EMIT exitRequested();
}

void ExitWindow::visitHomePage() {
    // A visit button, not a setting: never left pressed. Unticking comes back
    // here and finds nothing to do.
    if (!m_ui->visitButton->isChecked())
        return;
    m_ui->visitButton->setChecked(false);
    openPage(m_desktop, WebPage::Home);
}

QLatin1String ExitWindow::hintOf(const QObject *box) const {
    if (box == m_ui->yourNameEdit)
        return kHintName;
    if (box == m_ui->yourEmailEdit)
        return kHintEmail;
    if (box == m_ui->messageEdit)
        return kHintMessage;
    if (box == m_ui->friendNameEdit)
        return kHintFriendName;
    if (box == m_ui->friendEmailEdit)
        return kHintFriendEmail;
    return {};
}

QString ExitWindow::boxText(QWidget *box) const {
    if (box == m_ui->messageEdit)
        // The document keeps LF; the checks and the request see CR LF, the
        // line break of a multi-line box.
        return m_ui->messageEdit->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return static_cast<QLineEdit *>(box)->text();
}

void ExitWindow::setBoxText(QWidget *box, const QString &text) {
    if (box == m_ui->messageEdit) {
        // A document takes a lone CR as a paragraph break too; CR LF must stay one break.
        m_ui->messageEdit->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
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
        if (box == m_ui->yourEmailEdit || box == m_ui->friendEmailEdit) {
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
    m_dialogs.message(this, QMessageBox::Critical, text);
}

void ExitWindow::submitReferral() {
    m_fields.senderName = trimSpaces(boxText(m_ui->yourNameEdit));
    m_fields.senderEmail = trimSpaces(boxText(m_ui->yourEmailEdit));
    m_fields.message = trimSpaces(boxText(m_ui->messageEdit));
    m_fields.friendName = trimSpaces(boxText(m_ui->friendNameEdit));
    m_fields.friendEmail = trimSpaces(boxText(m_ui->friendEmailEdit));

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
    m_desktop.openUrl(QUrl::fromEncoded(referralAddress(m_fields), QUrl::StrictMode));
}

} // namespace orva
