#pragma once
// The module tests' loopback identity platform and Graph (data/tenant_peer.py)
// over the in-memory demo school with the Office 365 synchronisation on:
// the demo tenant holds the client secret the peer accepts, and the Graph
// and login hosts point at the peer for the test's length.

#include "Graph.Types.h"
#include "cloud/Graphtenantcall.h"
#include "net/Secrets.h"
#include "rtl/Literal.h"
#include "school/Schooljobs.h"

#include "Moduletest.h"
#include "Peerprocess.h"
#include "Testpaths.h"

#include <QJsonObject>

#include <memory>

class TTenantPeerTest : public TModuleTest
{
protected:
    explicit TTenantPeerTest(const char* key) : TModuleTest(key) {}

    void PrepareServer() override
    {
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        Exec(QStringLiteral("UPDATE DBPARAMS SET DBP_SYNCFLAG = DBP_SYNCFLAG + 4 WHERE DBP_CODE = 'DBPAR'"));
        FServer.Session()->Exec(QStringLiteral("UPDATE AZUREAD SET AAD_CLIENTSECRET = :GEHEIM WHERE AAD_ID = 1"),
                                {{QStringLiteral("GEHEIM"), Secrets::Seal(QStringLiteral("Geheim-Demo-42"))}});
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        FPeer = std::make_unique<TPeer>();
        QString error;
        ASSERT_TRUE(FPeer->Start(Testpaths::Path(Testpaths::DataDir, "/tenant_peer.py"),
                                 {Testpaths::Path(Testpaths::DataDir)}, error, QStringLiteral("tenant-peer")))
            << error.toStdString();
        FFormerGraph = Graph::Types::GraphHost();
        FFormerLogin = Graphtenantcall::LoginHost();
        FFormerCA = Graph::Types::GraphCAFile();
        Graph::Types::SetGraphHost(FPeer->Base());
        Graph::Types::SetGraphCAFile(FPeer->CertFile());
        Graphtenantcall::SetLoginHost(FPeer->Base());
    }

    void TearDown() override
    {
        Graph::Types::SetGraphHost(FFormerGraph);
        Graph::Types::SetGraphCAFile(FFormerCA);
        Graphtenantcall::SetLoginHost(FFormerLogin);
        FPeer.reset();
        TModuleTest::TearDown();
    }

    // The Graph calls the peer received ("PATCH /v1.0/users/..."), the token
    // requests left out.
    QList<QJsonObject> GraphCalls()
    {
        QList<QJsonObject> calls;
        for (const QJsonObject& r : FPeer->Requests())
            if (!r.value(QStringLiteral("path")).toString().endsWith(QStringLiteral("/token")))
                calls << r;
        return calls;
    }

    class TPeer : public THttpsTestPeer
    {
    };
    std::unique_ptr<TPeer> FPeer;
    QString FFormerGraph;
    QString FFormerLogin;
    QString FFormerCA;
};
