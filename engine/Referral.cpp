/*
 * Checks the five refer-a-friend texts and builds the query that sends them. checkFilled refuses
 * the first field, in form order, that is empty or still at its hint. checkAddresses refuses equal
 * or malformed addresses. referralAddress joins the script address with the encoded texts as taf1
 * to taf5 and the program folder as taf6.
 */
#include "engine/Referral.h"

#include "engine/WebAddresses.h"

#include <QUrl>

#include <utility>

namespace orva {

namespace {
bool isBlank(const QString &text, QLatin1String hint) {
    return text.isEmpty() || text == hint;
}
} // namespace

QString checkAddresses(const ReferralFields &fields) {
    // Equality is tested first, so two identical addresses get the distinct message even when
    // neither holds an at sign.
    if (fields.senderEmail == fields.friendEmail)
        return QStringLiteral("Please Enter Distinct Email Addresses");
    const QLatin1Char at('@');
    const QLatin1Char dot('.');
    // Only the presence of an at sign and a dot anywhere is tested: "a@b" fails on the dot, while
    // "a.b@c" passes.
    if (!fields.senderEmail.contains(at) || !fields.friendEmail.contains(at))
        return QStringLiteral("Please Enter Proper Email Address");
    if (!fields.senderEmail.contains(dot) || !fields.friendEmail.contains(dot))
        return QStringLiteral("Please Enter Proper Email Address");
    return {};
}

QString checkFilled(const ReferralFields &fields) {
    if (isBlank(fields.senderName, kHintName))
        return QStringLiteral("Please Enter Your Name");
    if (isBlank(fields.senderEmail, kHintEmail))
        return QStringLiteral("Please Enter Your Email");
    if (isBlank(fields.message, kHintMessage))
        return QStringLiteral("Please Enter Your Message");
    if (isBlank(fields.friendName, kHintFriendName))
        return QStringLiteral("Please Enter Your Friend's Name");
    if (isBlank(fields.friendEmail, kHintFriendEmail))
        return QStringLiteral("Please Enter Your Friend's Email");
    return {};
}

QByteArray referralAddress(const ReferralFields &fields) {
    // Typed texts are query values and are encoded; the program's own folder
    // address is a constant made only of characters a query may hold, so it
    // goes in as it stands.
    const std::pair<const char *, const QString *> typed[] = {{"taf1=", &fields.senderName},
                                                              {"&taf2=", &fields.senderEmail},
                                                              {"&taf3=", &fields.message},
                                                              {"&taf4=", &fields.friendName},
                                                              {"&taf5=", &fields.friendEmail}};

    QByteArray address = tellAFriendScript().toUtf8();
    address += '?';
    for (const auto &[key, value] : typed) {
        address += key;
        // Each value is encoded from UTF-8, so "A&B" becomes "A%26B" and a space becomes "%20".
        address += QUrl::toPercentEncoding(*value);
    }
    address += "&taf6=";
    address += programFolder().toUtf8();
    return address;
}

} // namespace orva
