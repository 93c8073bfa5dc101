#pragma once

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>

class QMdiArea;

namespace orva {

class ReportView;

// The multiple-document frame around the report view. It shows the view's
// menus as its own and owns the view, its only child.
class ReportFrame : public QMainWindow {
    Q_OBJECT
public:
    // Takes `view` in as its child (the frame owns it from then on).
    explicit ReportFrame(ReportView *view, QWidget *parent = nullptr);

    QMdiArea *area() const { return m_area; }
    QMdiSubWindow *subWindow() const { return m_sub; }

    // Shows the frame maximised with the report view inside.
    void showWithView();

    // Left edge of the report view in twips, as the frame places it.
    static float childLeftTwips(float screenWidthTwips, float childWidthTwips);

Q_SIGNALS:
    // The close box was used: the session decides.
    void closeRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void placeRestored();
    void placeView(ReportView *view);

    QMdiArea *m_area = nullptr;
    QPointer<QMdiSubWindow> m_sub;
    QPointer<ReportView> m_view;
};

} // namespace orva
