#pragma once

#include <QString>

// Every web address of the program is built from one base, so the site can
// move in one line.
namespace web {

QString siteBase();          // "https://www.lunevale.example"
QString homePage();          // the site's root, ending in "/"
QString programFolder();     // this program's folder on the site, ending in "/"
QString tellAFriendScript(); // the refer-a-friend script

} // namespace web

namespace modHelp {

void OpenOnlineHelp();
void OpenDownloadPage();
void OpenHomePage();
void OpenDonatePage();
void OpenCoBrandPage();
void OpenFullBrandPage();
void OpenSoftwareCatalogue();

} // namespace modHelp
