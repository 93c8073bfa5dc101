#include "shell/WebLinks.h"

#include "shell/Seam.h"

#include <QUrl>

namespace web {

namespace {
// The vendor's site. lunevale.example is reserved, so nothing real is reached
// until the vendor's own domain goes here.
constexpr auto kSiteBase = "https://www.lunevale.example";

QString under(const char *path) {
    return siteBase() + QLatin1String(path);
}
} // namespace

QString siteBase() {
    return QString::fromLatin1(kSiteBase);
}
QString homePage() {
    return under("/");
}
QString programFolder() {
    return under("/zudadoror/");
}
QString tellAFriendScript() {
    return under("/tellafriend/refer.php");
}

} // namespace web

namespace modHelp {

namespace {
// Opening a page never reports failure: the desktop's answer is not looked at.
void open(const QString &address) {
    shell::seam().openUrl(QUrl(address, QUrl::StrictMode));
}
} // namespace

void OpenOnlineHelp() {
    open(web::programFolder() + QStringLiteral("help.html"));
}
void OpenDownloadPage() {
    open(web::programFolder() + QStringLiteral("download.html"));
}
void OpenHomePage() {
    open(web::homePage());
}
void OpenDonatePage() {
    open(web::siteBase() + QStringLiteral("/help/donate.html"));
}
void OpenCoBrandPage() {
    open(web::siteBase() + QStringLiteral("/help/co-brand.html"));
}
void OpenFullBrandPage() {
    open(web::siteBase() + QStringLiteral("/help/fully-branded.html"));
}
void OpenSoftwareCatalogue() {
    open(web::siteBase() + QStringLiteral("/software/catalogue.html"));
}

} // namespace modHelp
