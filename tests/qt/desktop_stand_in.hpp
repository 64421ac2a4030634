#pragma once

// Stands in for the desktop while it exists: records every web address handed to it
// (QDesktopServices::openUrl) instead of opening it.

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

class DesktopStandIn : public QObject {
    Q_OBJECT

public:
    DesktopStandIn() {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
    }
    ~DesktopStandIn() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }

    QList<QUrl> opened;

public slots:
    void open(const QUrl& address) { opened << address; }
};
