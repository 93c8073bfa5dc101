#include "windows/ReportFrame/ReportFrame.h"

#include "platform/Seam.h"
#include "windows/ReportView/ReportView.h"
#include "windows/common/WindowPlacement.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>

namespace orva {

namespace {
constexpr float kTwipsPerPixel = 15.0f;
constexpr QSize kRestoredClientSize(627, 463);
} // namespace

ReportFrame::ReportFrame(ReportView *view, QWidget *parent)
    : QMainWindow(parent)
    , m_area(new QMdiArea(this)) {
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(windowCaption());
    m_area->setObjectName(QStringLiteral("mdiArea"));
    m_area->setBackground(QColor(0xC0, 0xC0, 0xFF));
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_area);
    placeView(view);
}

ReportFrame::~ReportFrame() {
    // The view is destroyed with the frame; by then the frame must not react.
    disconnect(m_viewGone);
}

void ReportFrame::placeRestored() {
    // The client area is measured below the menu bar, which only fills once
    // the report view's menus arrive.
    const int menuHeight = menuBar()->actions().isEmpty() ? 0 : menuBar()->sizeHint().height();
    resize(kRestoredClientSize.width(), kRestoredClientSize.height() + menuHeight);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(placementFor(size(), screen->availableGeometry()));
}

float ReportFrame::childLeftTwips(float screenWidthTwips, float childWidthTwips) {
    return (screenWidthTwips - childWidthTwips) / 2.0f - 150.0f;
}

void ReportFrame::placeView(ReportView *view) {
    m_view = view;
    m_sub = m_area->addSubWindow(view, Qt::FramelessWindowHint);
    m_sub->setObjectName(QStringLiteral("frmDisplayHost"));
    // The host is no stop of its own: Tab goes from the view's last stop
    // straight back to its first.
    m_sub->setFocusPolicy(Qt::NoFocus);
    view->menuBar()->hide();
    for (QAction *menu : view->menuBar()->actions())
        menuBar()->addAction(menu);
    // The menus now belong to the frame's bar alone, so they pop up below it
    // and are reported as on screen.
    view->menuBar()->clear();
    placeRestored();

    const QScreen *screen = QGuiApplication::primaryScreen();
    const float screenTwips = screen ? static_cast<float>(screen->geometry().width()) * kTwipsPerPixel : 0.0f;
    const QSize viewSize = view->centralWidget() ? view->centralWidget()->minimumSize() : view->size();
    const float left = childLeftTwips(screenTwips, static_cast<float>(viewSize.width()) * kTwipsPerPixel);
    m_sub->resize(viewSize);
    m_sub->move(qRound(left / kTwipsPerPixel), qRound(40.0f / kTwipsPerPixel));

    // The frame goes away with its only child.
    m_viewGone = connect(view, &QObject::destroyed, this, [this] {
        // Half destroyed already: no longer a view to reach.
        m_view.clear();
        if (!m_closing)
            close();
    });
}

void ReportFrame::showWithView() {
    if (m_view)
        m_view->show();
    showMaximized();
    activateWindow();
}

void ReportFrame::closeEvent(QCloseEvent *event) {
    event->accept();
    if (m_closing)
        return;
    m_closing = true;
    // The view closes before its frame, as when the frame's close box is used.
    if (m_view)
        m_view->close();
    Q_EMIT closed();
}

} // namespace orva
