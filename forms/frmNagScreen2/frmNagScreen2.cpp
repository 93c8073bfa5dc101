#include "forms/frmNagScreen2/frmNagScreen2.h"
#include "ui_frmNagScreen2.h"

#include "engine/Calendar.h"
#include "forms/common/KeyPress.h"
#include "shell/Program.h"
#include "shell/Seam.h"
#include "shell/WebLinks.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>
#include <array>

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

frmNagScreen2::frmNagScreen2(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::frmNagScreen2>()) {
    // Set before the controls exist so they all inherit it: white window,
    // grey button faces drawn by the platform's own style.
    QPalette look = palette();
    look.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xFF));
    look.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
    setPalette(look);

    ui->setupUi(this);
    // The program icon's bitmap for this screen: the 64-pixel one at ratio 2.
    ui->Picture1->setPixmap(windowIcon().pixmap(QSize(32, 32), devicePixelRatioF()));
    // Fixed single border: title bar with system menu and close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    ui->Label1->adjustSize();
    constexpr int kFrameEdge = 2;
    sizeToText(ui->lblGoToHome, ui->Frame6->width() - ui->lblGoToHome->x() - kFrameEdge);

    const std::array<QWidget *, 5> boxes{ui->txtName, ui->txtEmail, ui->txtMessage, ui->txtFriendName,
                                         ui->txtFriendEmail};
    for (QWidget *box : boxes) {
        setBoxText(box, hintOf(box));
        box->installEventFilter(this);
    }
    // The message box alone starts with a line break after its hint, so
    // passing through it leaves it alone and an untouched box is sent as is.
    setBoxText(ui->txtMessage, modTellAFriend::HintMessage + QStringLiteral("\r\n"));

    connect(ui->cmdClose, &QPushButton::clicked, this, &frmNagScreen2::cmdClose_Click);
    connect(ui->cmdSubmit, &QPushButton::clicked, this, &frmNagScreen2::cmdSubmit_Click);
    connect(ui->Check1, &QPushButton::toggled, this, &frmNagScreen2::Check1_Click);
    connect(ui->lblGoToHome, &LinkLabel::clicked, this, &frmNagScreen2::lblGoToHome_Click);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Form_Load();
}

frmNagScreen2::~frmNagScreen2() = default;

QString frmNagScreen2::supportText(int n) {
    return QString::fromLatin1(kSupportTexts.at(static_cast<std::size_t>(std::clamp(n, 0, 3))));
}

void frmNagScreen2::Form_Load() {
    shell::Seam &seam = shell::seam();
    seam.seedRandom();
    const int n = static_cast<int>(seam.randomUnit() * 4.0f);
    ui->Label2->setText(supportText(n));
    ui->cmdClose->setFocus();
}

void frmNagScreen2::cmdClose_Click() {
    UnloadAllAndEnd();
}

void frmNagScreen2::closeEvent(QCloseEvent *event) {
    event->accept();
    if (!program::isEnding())
        UnloadAllAndEnd();
}

void frmNagScreen2::Check1_Click() {
    // A visit button, not a setting: never left pressed. Unticking comes back
    // here and finds nothing to do.
    if (!ui->Check1->isChecked())
        return;
    ui->Check1->setChecked(false);
    modHelp::OpenHomePage();
}

void frmNagScreen2::lblGoToHome_Click() {
    modHelp::OpenSoftwareCatalogue();
}

QLatin1String frmNagScreen2::hintOf(const QObject *box) const {
    if (box == ui->txtName)
        return modTellAFriend::HintName;
    if (box == ui->txtEmail)
        return modTellAFriend::HintEmail;
    if (box == ui->txtMessage)
        return modTellAFriend::HintMessage;
    if (box == ui->txtFriendName)
        return modTellAFriend::HintFriendName;
    if (box == ui->txtFriendEmail)
        return modTellAFriend::HintFriendEmail;
    return {};
}

QString frmNagScreen2::boxText(QWidget *box) const {
    if (box == ui->txtMessage)
        // The document keeps LF; the checks and the request see CR LF, the
        // line break of a multi-line box.
        return ui->txtMessage->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return static_cast<QLineEdit *>(box)->text();
}

void frmNagScreen2::setBoxText(QWidget *box, const QString &text) {
    if (box == ui->txtMessage) {
        // A document takes a lone CR as a paragraph break too; CR LF must stay one break.
        ui->txtMessage->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        return;
    }
    static_cast<QLineEdit *>(box)->setText(text);
}

void frmNagScreen2::box_GotFocus(QWidget *box) {
    if (engine::trimSpaces(boxText(box)) == hintOf(box))
        setBoxText(box, QString());
}

void frmNagScreen2::box_LostFocus(QWidget *box) {
    if (engine::trimSpaces(boxText(box)).isEmpty())
        setBoxText(box, hintOf(box));
}

bool frmNagScreen2::eventFilter(QObject *watched, QEvent *event) {
    auto *box = qobject_cast<QWidget *>(watched);
    if (!box || hintOf(box).isEmpty())
        return QWidget::eventFilter(watched, event);

    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // Another window taking over, or a context menu opening, is no move
        // between the boxes: the box keeps what it holds.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (event->type() == QEvent::FocusIn)
                box_GotFocus(box);
            else
                box_LostFocus(box);
        }
    } else if (event->type() == QEvent::KeyPress && (box == ui->txtEmail || box == ui->txtFriendEmail)) {
        return filterEmailKey(static_cast<QLineEdit *>(box), static_cast<QKeyEvent *>(event));
    }
    return QWidget::eventFilter(watched, event);
}

bool frmNagScreen2::filterEmailKey(QLineEdit *box, QKeyEvent *key) {
    return runKeyPress(box, key, [this, box](int &keyAscii) {
        if (box == ui->txtEmail)
            txtEmail_KeyPress(keyAscii);
        else
            txtFriendEmail_KeyPress(keyAscii);
    });
}

void frmNagScreen2::txtEmail_KeyPress(int &keyAscii) {
    emailKeyPress(ui->txtEmail, keyAscii);
}

void frmNagScreen2::txtFriendEmail_KeyPress(int &keyAscii) {
    emailKeyPress(ui->txtFriendEmail, keyAscii);
}

void frmNagScreen2::emailKeyPress(QLineEdit *box, int &keyAscii) {
    if (keyAscii != ' ')
        return;
    refuse(kNoSpace);
    keyAscii = 0;
    box->setFocus();
}

void frmNagScreen2::refuse(const QString &text) {
    shell::seam().message(this, text, shell::MsgIcon::Critical, shell::MsgButtons::Ok);
}

void frmNagScreen2::cmdSubmit_Click() {
    m_fields.SenderName = engine::trimSpaces(boxText(ui->txtName));
    m_fields.SenderEmail = engine::trimSpaces(boxText(ui->txtEmail));
    m_fields.Message = engine::trimSpaces(boxText(ui->txtMessage));
    m_fields.FriendName = engine::trimSpaces(boxText(ui->txtFriendName));
    m_fields.FriendEmail = engine::trimSpaces(boxText(ui->txtFriendEmail));

    const QString refusal = modTellAFriend::checkAddresses(m_fields);
    if (!refusal.isEmpty()) {
        refuse(refusal);
        return;
    }
    SendTellAFriend();
}

void frmNagScreen2::SendTellAFriend() {
    const QString refusal = modTellAFriend::checkFilled(m_fields);
    if (!refusal.isEmpty()) {
        refuse(refusal);
        return;
    }
    // Built already encoded; StrictMode keeps every escape exactly as made.
    shell::seam().openUrl(QUrl::fromEncoded(modTellAFriend::requestAddress(m_fields), QUrl::StrictMode));
}
