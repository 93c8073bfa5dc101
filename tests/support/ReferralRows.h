/*
 * Holds the shared QTest rows for the refer-a-friend rules, so the engine's functions and the exit
 * window's form are held to the same cases. addCheckRows expects the address checks (distinct,
 * then '@' and '.') before the fields in form order, with hint texts counting as unfilled.
 * addAddressRows gives the percent-encoded query expected for the five fields in taf1 to taf5
 * order, compared only up to "&taf6=".
 */
#pragma once

#include "engine/Referral.h"

#include <QString>
#include <QTest>

// The refer-a-friend rules as rows, for the engine's functions and for the
// exit window's form alike. Texts are as captured: no outer spaces, the
// message's line breaks as CR LF (the form turns them into the box's own).
namespace testing::referral {

// Compared by exact text, so the spacing and punctuation of each constant matter.
inline const QString kDistinct = QStringLiteral("Please Enter Distinct Email Addresses");
inline const QString kProper = QStringLiteral("Please Enter Proper Email Address");
inline const QString kName = QStringLiteral("Please Enter Your Name");
inline const QString kEmail = QStringLiteral("Please Enter Your Email");
inline const QString kMessage = QStringLiteral("Please Enter Your Message");
inline const QString kFriendName = QStringLiteral("Please Enter Your Friend's Name");
inline const QString kFriendEmail = QStringLiteral("Please Enter Your Friend's Email");
// What the hidden message box holds until someone edits it.
inline const QString kUntouched = QStringLiteral("Your Message\r\n");

// The five field columns shared by both tables, in form order; the address table maps them to taf1
// through taf5.
inline void addFieldColumns() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("friendName");
    QTest::addColumn<QString>("friendEmail");
}

// Columns: the five fields, then "refusal" (empty: the request goes out).
// The address checks come first, then the fields in form order.
inline void addCheckRows() {
    addFieldColumns();
    QTest::addColumn<QString>("refusal");
    // Two well-formed, different addresses, so a row fails only on the field it is about.
    const QString a = QStringLiteral("ann@mail.example");
    const QString b = QStringLiteral("bob@mail.example");
    // The same address in both boxes wins over the name hint, the empty message and the friend's
    // name hint.
    QTest::newRow("same address beats every other check") << "Your Name" << a << ""
                                                          << "Friend's Name" << a << kDistinct;
    // Distinctness is checked before '@' is looked for, so two equal texts that are not addresses
    // still get kDistinct.
    QTest::newRow("same text without @ is still 'distinct' first") << "ANN"
                                                                   << "x"
                                                                   << "Hi"
                                                                   << "BOB"
                                                                   << "x" << kDistinct;
    // Addresses are compared case by case: differing only in capitals counts as distinct, and the
    // request goes out.
    QTest::newRow("capitals make addresses distinct") << "ANN"
                                                      << "Ann@Mail.example"
                                                      << "Hi"
                                                      << "BOB"
                                                      << "ann@mail.example"
                                                      << "";
    QTest::newRow("sender without @") << "ANN"
                                      << "ann.mail.example"
                                      << "Hi"
                                      << "BOB" << b << kProper;
    QTest::newRow("friend without @") << "ANN" << a << "Hi"
                                      << "BOB"
                                      << "bob.mail.example" << kProper;
    QTest::newRow("sender without .") << "ANN"
                                      << "ann@mail"
                                      << "Hi"
                                      << "BOB" << b << kProper;
    QTest::newRow("friend without .") << "ANN" << a << "Hi"
                                      << "BOB"
                                      << "bob@mail" << kProper;
    // A '.' anywhere counts; it need not follow the '@'.
    QTest::newRow("dot before @ passes") << "ANN"
                                         << "a.b@c"
                                         << "Hi"
                                         << "BOB" << b << "";
    // Every field at its hint: the address check runs before the name check, so kProper comes
    // first.
    QTest::newRow("untouched form: the address check first")
        << "Your Name"
        << "Your Email Address" << kUntouched << "Friend's Name"
        << "Friend's Email Address" << kProper;
    QTest::newRow("name at its hint") << "Your Name" << a << "Hi"
                                      << "BOB" << b << kName;
    // Only the exact hint "Your Message" counts as unfilled; kUntouched, with its trailing CR LF,
    // passes, as a later row shows.
    QTest::newRow("message at its hint") << "ANN" << a << "Your Message"
                                         << "BOB" << b << kMessage;
    QTest::newRow("message empty") << "ANN" << a << ""
                                   << "BOB" << b << kMessage;
    QTest::newRow("untouched message passes") << "ANN" << a << kUntouched << "BOB" << b << "";
    QTest::newRow("friend's name at its hint") << "ANN" << a << "Hi"
                                               << "Friend's Name" << b << kFriendName;
    // Both names empty: the name refusal comes before the friend's name refusal.
    QTest::newRow("name is asked before friend's name") << "" << a << "Hi"
                                                        << "" << b << kName;
    QTest::newRow("message is asked before friend's name") << "ANN" << a << ""
                                                           << "" << b << kMessage;
}

// Columns: the five fields, then "query": the request's query up to "&taf6=".
inline void addAddressRows() {
    addFieldColumns();
    QTest::addColumn<QByteArray>("query");
    // '@' is encoded as %40, while letters and '.' stay as they are.
    QTest::newRow("plain") << "ANN"
                           << "ann@mail.example"
                           << "Hello"
                           << "BOB"
                           << "bob@mail.example"
                           << QByteArray("taf1=ANN&taf2=ann%40mail.example&taf3=Hello&taf4=BOB"
                                         "&taf5=bob%40mail.example");
    // The hidden box's CR LF travels encoded as %0D%0A.
    QTest::newRow("untouched message")
        << "ANN"
        << "ann@mail.example" << kUntouched << "BOB"
        << "bob@mail.example"
        << QByteArray("taf1=ANN&taf2=ann%40mail.example&taf3=Your%20Message%0D%0A"
                      "&taf4=BOB&taf5=bob%40mail.example");
    QTest::newRow("two-line message") << "ANN"
                                      << "ann@mail.example"
                                      << "Hi Bob,\r\nTry this."
                                      << "BOB"
                                      << "bob@mail.example"
                                      << QByteArray("taf1=ANN&taf2=ann%40mail.example&taf3=Hi%20Bob%2C%0D%0A"
                                                    "Try%20this.&taf4=BOB&taf5=bob%40mail.example");
    // Reserved query characters are encoded (& as %26, = as %3D, # as %23, space as %20), so the
    // text "&taf6=x" in the friend's name stays inside taf4 and cannot end the compared prefix
    // early.
    QTest::newRow("ampersand, equals and hash stay inside their value")
        << "Ann & Co"
        << "ann@mail.example"
        << "a=b #1"
        << "BOB&taf6=x"
        << "bob@mail.example"
        << QByteArray("taf1=Ann%20%26%20Co&taf2=ann%40mail.example&taf3=a%3Db%20%231&taf4=BOB%26taf6%3Dx"
                      "&taf5=bob%40mail.example");
    // + becomes %2B and % becomes %25, so neither is read back as a space or as an escape.
    QTest::newRow("plus and percent are kept") << "Ann"
                                               << "ann+tag@mail.example"
                                               << "100%"
                                               << "BOB"
                                               << "bob@mail.example"
                                               << QByteArray("taf1=Ann&taf2=ann%2Btag%40mail.example"
                                                             "&taf3=100%25&taf4=BOB&taf5=bob%40mail.example");
    // Non-ASCII characters are encoded from their UTF-8 bytes: ë is the two bytes C3 AB.
    QTest::newRow("non-ASCII as UTF-8") << QString::fromUtf8("Zoë") << "ann@mail.example"
                                        << "Hi"
                                        << "BOB"
                                        << "bob@mail.example"
                                        << QByteArray("taf1=Zo%C3%AB&taf2=ann%40mail.example&taf3=Hi&taf4=BOB"
                                                      "&taf5=bob%40mail.example");
}

} // namespace testing::referral
