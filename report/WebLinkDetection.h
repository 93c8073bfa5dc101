#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QTextDocument;

namespace orva {

// Keeps the web addresses in a document marked as links: those there when
// it starts and those added later. Lives as long as the document (its parent).
class WebAddressMarker : public QObject {
    Q_OBJECT
public:
    explicit WebAddressMarker(QTextDocument *document);

private:
    void mark(int from, int to);

    QTextDocument *m_document;
    bool m_marking = false;
};

// The address a link's text opens: only http and https addresses with a host
// (a bare "www." address is taken as http). Empty for anything else.
QUrl webAddressToOpen(const QString &linkText);

} // namespace orva
