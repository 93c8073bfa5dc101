#include "windows/ReportFrame/ReportFrame.h"

#include "platform/Dialogs.h"
#include "windows/ReportView/ReportView.h"
#include "windows/common/Twips.h"
#include "windows/common/WindowPlacement.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>

namespace orva {

namespace {
constexpr QSize kRestoredClientSize(627, 463);
} // namespace

ReportFrame::ReportFrame(ReportView *view, QWidget *parent)
    : QMainWindow(parent)
    , m_area(new QMdiArea(this)) {
    setObjectName(QStringLiteral("reportFrame"));
    setProperty("layoutName", QStringLiteral("frmMDI"));
    setWindowTitle(windowCaption());
    m_area->setObjectName(QStringLiteral("mdiArea"));
    m_area->setBackground(QColor(0xC0, 0xC0, 0xFF));
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_area);
    placeView(view);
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
    m_sub->setObjectName(QStringLiteral("reportViewHost"));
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
    const float screenTwips = screen ? pixelsToTwips(static_cast<float>(screen->geometry().width())) : 0.0f;
    const QSize viewSize = view->centralWidget() ? view->centralWidget()->minimumSize() : view->size();
    const float left = childLeftTwips(screenTwips, pixelsToTwips(static_cast<float>(viewSize.width())));
    m_sub->resize(viewSize);
    m_sub->move(qRound(twipsToPixels(left)), qRound(twipsToPixels(40.0f)));
}

void ReportFrame::showWithView() {
    if (m_view)
        m_view->show();
    showMaximized();
    activateWindow();
}

void ReportFrame::closeEvent(QCloseEvent *event) {
    event->ignore();
    Q_EMIT closeRequested();
}

} // namespace orva
