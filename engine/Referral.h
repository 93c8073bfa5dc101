#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QString>

// The refer-a-friend request: the checks on what the user typed and the
// address that carries it to the vendor's site. Widget-free, so the exit
// window only captures texts and shows what comes back.
namespace orva {

// A box still showing its hint counts as empty.
inline constexpr QLatin1String kHintName{"Your Name"};
inline constexpr QLatin1String kHintEmail{"Your Email Address"};
inline constexpr QLatin1String kHintMessage{"Your Message"};
inline constexpr QLatin1String kHintFriendName{"Friend's Name"};
inline constexpr QLatin1String kHintFriendEmail{"Friend's Email Address"};

// The five texts as captured from the form: outer spaces removed, line
// breaks as CR LF.
struct ReferralFields {
    QString senderName;
    QString senderEmail;
    QString message;
    QString friendName;
    QString friendEmail;
};

// The refusal of the two address checks, or an empty string when both pass.
QString checkAddresses(const ReferralFields &fields);
// The refusal for the first field left empty or at its hint, or an empty string.
QString checkFilled(const ReferralFields &fields);
// The request for the vendor's refer-a-friend script. Every value goes in
// percent-encoded as a query component, so "&", "=", "#" or a line break in
// what the user typed cannot split or cut the query.
QByteArray referralAddress(const ReferralFields &fields);

} // namespace orva
