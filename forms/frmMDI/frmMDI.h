#pragma once

#include <QMainWindow>
#include <QPointer>

class QMdiArea;
#include <QMdiSubWindow>
class frmDisplay;

// The multiple-document frame. It exists exactly while the report view does
// and shows the report view's menus as its own.
class frmMDI : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMDI(QWidget *parent = nullptr);
    ~frmMDI() override;

    // Puts a newly created report view into the frame, creating the frame first.
    static void adopt(frmDisplay *view);
    // Shows the frame maximised with the report view inside.
    static void showWith(frmDisplay *view);

    QMdiArea *area() const { return m_area; }
    QMdiSubWindow *subWindow() const { return m_sub; }

    // Left edge of the report view in twips, as the frame's load places it.
    static float childLeftTwips(float screenWidthTwips, float childWidthTwips);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void MDIForm_Load(frmDisplay *view);
    void placeRestored();
    void MDIForm_Unload();

    QMdiArea *m_area = nullptr;
    QPointer<QMdiSubWindow> m_sub;
    bool m_unloaded = false;
    QMetaObject::Connection m_childGone;
};
