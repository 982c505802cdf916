#pragma once
// The payment-terminal bridge as the tests meet it: one HTTP server on
// 127.0.0.1 in a thread of its own that records every request (path,
// SOAPAction, content type, body) and answers with the status and body the
// test set, and the answer envelope of an operation as the bridge writes
// it.

#include "rtl/Literal.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QSemaphore>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <atomic>
#include <memory>

struct TOntvangen
{
    QString Pad;
    QString Actie;
    QString Type;
    QByteArray Body;
};

class TTerminalPeer : public QThread
{
public:
    TTerminalPeer()
    {
        start();
        FKlaar.acquire();
    }
    ~TTerminalPeer() override
    {
        requestInterruption();
        wait();
    }

    quint16 Port() const { return FPort; }
    QString Adres(const QString& pad = S("/TallixTerminalService")) const
    {
        return S("http://127.0.0.1:%1").arg(FPort) + pad;
    }
    void Antwoord(const QByteArray& body, int status = 200, const QByteArray& type = "text/xml; charset=utf-8")
    {
        const QMutexLocker lock(&FMutex);
        FBody = body;
        FStatus = status;
        FType = type;
    }
    // The answer to one operation, whatever the default is.
    void Antwoord(const QString& operatie, const QByteArray& body)
    {
        const QMutexLocker lock(&FMutex);
        FPerOperatie.insert(operatie, body);
    }
    // The operation of a request: the last part of its SOAPAction.
    static QString Operatie(const TOntvangen& r)
    {
        QString actie = r.Actie;
        actie.remove(QLatin1Char('"'));
        return actie.section(QLatin1Char('/'), -1);
    }
    QList<QString> Operaties()
    {
        QList<QString> ops;
        for (const TOntvangen& r : Ontvangen())
            ops << Operatie(r);
        return ops;
    }
    // While set, a request gets no answer at all.
    void Zwijg(bool zwijg) { FZwijg = zwijg; }
    QList<TOntvangen> Ontvangen()
    {
        const QMutexLocker lock(&FMutex);
        return FOntvangen;
    }

protected:
    void run() override
    {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        FPort = server.serverPort();
        FKlaar.release();
        while (!isInterruptionRequested()) {
            if (!server.waitForNewConnection(50))
                continue;
            std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
            Dien(*socket);
        }
    }

private:
    void Dien(QTcpSocket& socket)
    {
        QByteArray data;
        int einde = -1;
        while (einde < 0 && socket.waitForReadyRead(5000)) {
            data += socket.readAll();
            einde = int(data.indexOf("\r\n\r\n"));
        }
        if (einde < 0)
            return;
        const QList<QByteArray> lijnen = data.left(einde).split('\n');
        TOntvangen r;
        qsizetype lengte = 0;
        const QList<QByteArray> eerste = lijnen.value(0).trimmed().split(' ');
        r.Pad = QString::fromLatin1(eerste.value(1));
        for (const QByteArray& lijn : lijnen.mid(1)) {
            const qsizetype dp = lijn.indexOf(':');
            const QByteArray naam = lijn.left(dp).trimmed().toLower();
            const QByteArray waarde = lijn.mid(dp + 1).trimmed();
            if (naam == "content-length")
                lengte = waarde.toLongLong();
            else if (naam == "soapaction")
                r.Actie = QString::fromUtf8(waarde);
            else if (naam == "content-type")
                r.Type = QString::fromUtf8(waarde);
        }
        r.Body = data.mid(einde + 4);
        while (r.Body.size() < lengte && socket.waitForReadyRead(5000))
            r.Body += socket.readAll();
        QByteArray body;
        int status;
        QByteArray type;
        // A bridge that is too slow answers nothing.
        while (FZwijg && !isInterruptionRequested())
            QThread::msleep(20);
        {
            const QMutexLocker lock(&FMutex);
            FOntvangen << r;
            const QString operatie = Operatie(r);
            body = FPerOperatie.contains(operatie) ? FPerOperatie.value(operatie) : FBody;
            status = FStatus;
            type = FType;
        }
        QByteArray antwoord = "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Not Found")
                              + "\r\nContent-Type: " + type + "\r\nContent-Length: " + QByteArray::number(body.size())
                              + "\r\nConnection: close\r\n\r\n" + body;
        socket.write(antwoord);
        socket.waitForBytesWritten(5000);
        socket.disconnectFromHost();
        if (socket.state() != QAbstractSocket::UnconnectedState)
            socket.waitForDisconnected(2000);
    }

    QSemaphore FKlaar;
    std::atomic<quint16> FPort{0};
    std::atomic<bool> FZwijg{false};
    QMutex FMutex;
    QList<TOntvangen> FOntvangen;
    QByteArray FBody;
    QHash<QString, QByteArray> FPerOperatie;
    int FStatus = 200;
    QByteArray FType;
};

// The answer of an operation as the bridge writes it.
inline
QByteArray Antwoord(const QString& operatie, const QString& resultaat)
{
    return (S("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><%1Response "
              "xmlns=\"http://127.0.0.1:9001\"><%1Result xmlns:a=\"http://schemas.datacontract.org/2004/07/MyTypes\" "
              "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">%2</%1Result></%1Response></s:Body></s:Envelope>")
                .arg(operatie, resultaat))
        .toUtf8();
}


