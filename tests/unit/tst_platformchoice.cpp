/*
 * Tests preferredPlatform, which takes the user's own platform choice, the session type, the
 * Wayland display and the X11 display, and returns the platform list to ask Qt for, or an empty
 * one to leave Qt's default. In these rows xcb is asked first, with wayland as fallback, only when
 * nothing was chosen and both a Wayland socket and an X11 display are set.
 */
#include "app/PlatformChoice.h"

#include <QTest>

class TestPlatformChoice : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void platformChoice_data();
    void platformChoice();
};

void TestPlatformChoice::platformChoice_data() {
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("x11");
    QTest::addColumn<QByteArray>("asked"); // empty: Qt's own choice stands

    QTest::newRow("Wayland desktop with XWayland")
        << QByteArray() << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0")
        << QByteArray("xcb;wayland");
    // The Wayland socket alone is enough; an empty session type does not prevent asking for xcb
    // first.
    QTest::newRow("Wayland socket, no session type")
        << QByteArray() << QByteArray() << QByteArray("wayland-0") << QByteArray(":1")
        << QByteArray("xcb;wayland");
    QTest::newRow("Wayland without X11")
        << QByteArray() << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray() << QByteArray();
    QTest::newRow("user chose Wayland") << QByteArray("wayland") << QByteArray("wayland")
                                        << QByteArray("wayland-0") << QByteArray(":0") << QByteArray();
    QTest::newRow("X11 desktop") << QByteArray() << QByteArray("x11") << QByteArray() << QByteArray(":0")
                                 << QByteArray();
    QTest::newRow("no desktop at all")
        << QByteArray() << QByteArray() << QByteArray() << QByteArray() << QByteArray();
}

void TestPlatformChoice::platformChoice() {
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArray, session);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, x11);
    QFETCH(QByteArray, asked);
    // The aggregate takes its fields in the order chosen, session, wayland, x11, matching the
    // table's columns.
    QCOMPARE(orva::preferredPlatform({chosen, session, wayland, x11}), asked);
}

QTEST_APPLESS_MAIN(TestPlatformChoice)
#include "tst_platformchoice.moc"
