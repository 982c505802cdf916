#pragma once
// A loopback mail server for the tests of screens that mail: the SMTP peer
// (STARTTLS and a login, with a certificate of its own) saved as the
// program's mail server; every mail it receives lands in MailDir() as a
// JSON file, read back with Mails():
//
//     TMailPeer FMail;
//     ASSERT_TRUE(FMail.Start(S("secretariaat@zonnedal.test"), S("Zonnedal-Geheim-1414")));
//     ... the screen mails ...
//     const QList<QJsonObject> mails = FMail.Mails(2);
//
// Header only: the test program links the libraries it names.

#include "Peerprocess.h"
#include "Testpaths.h"
#include "widgets/Screenmailer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class TMailPeer
{
public:
    // Starts the server for the user and saves it as the mail server; a
    // failure is a test failure and false.
    bool Start(const QString& user, const QString& password)
    {
        TestCertificate cert;
        QString error;
        if (!TestCertificate::Make(FCerts.path(), QStringLiteral("smtp"), cert, &error)) {
            ADD_FAILURE() << error.toStdString();
            return false;
        }
        FMailDir = FCerts.filePath(QStringLiteral("out"));
        QDir().mkpath(FMailDir);
        FPeer = std::make_unique<PeerProcess>(
            Testpaths::Path(Testpaths::NetPeers, "/smtp_peer.py"),
            QStringList{QStringLiteral("--outdir"), FMailDir, QStringLiteral("--cert"), cert.CertFile,
                        QStringLiteral("--key"), cert.KeyFile, QStringLiteral("--mode"), QStringLiteral("starttls"),
                        QStringLiteral("--user"), user, QStringLiteral("--password"), password});
        if (!FPeer->Started()) {
            ADD_FAILURE() << FPeer->Error().toStdString();
            return false;
        }
        TSMTPSettings smtp;
        smtp.Host = QStringLiteral("127.0.0.1");
        smtp.Port = FPeer->Port();
        smtp.UserName = user;
        smtp.Password = password;
        smtp.CAFile = cert.CertFile;
        Screenmailer::SaveSettings(smtp);
        return true;
    }

    // Stops the server (the saved settings stay).
    void Stop() { FPeer.reset(); }

    // The next `count` mails as they arrive (fewer when the server waits
    // in vain for one, 8 seconds a mail).
    QList<QJsonObject> Mails(int count)
    {
        QList<QJsonObject> mails;
        for (int i = 0; i < count && FPeer; ++i) {
            const QByteArray line = FPeer->WaitForLine("RECEIVED", 8000);
            if (line.isEmpty())
                break;
            QFile json(FMailDir + QLatin1Char('/') + QString::fromLatin1(line.mid(9).trimmed())
                       + QStringLiteral(".json"));
            if (json.open(QIODevice::ReadOnly))
                mails << QJsonDocument::fromJson(json.readAll()).object();
        }
        return mails;
    }

    // The file names of a mail's attachments, in the mail's order.
    static QStringList Attachments(const QJsonObject& mail)
    {
        QStringList names;
        for (const QJsonValue& a : mail.value(QStringLiteral("attachments")).toArray())
            names << a.toObject().value(QStringLiteral("filename")).toString();
        return names;
    }

    PeerProcess* Peer() const { return FPeer.get(); }
    const QString& MailDir() const { return FMailDir; }

private:
    QTemporaryDir FCerts;
    QString FMailDir;
    std::unique_ptr<PeerProcess> FPeer;
};
