#include "printing/Pomverzending.h"
#include "printing/Pomrapport.h"

#include "comn/Qumoutils.h"
#include "db/Appserver.h"
#include "db/Connection.h"
#include "db/Qumoclientdataset.h"
#include "net/Pomcomm.h"
#include "rtl/Literal.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumoform.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <exception>

namespace {

constexpr auto cPomBatch = "DSPInsPomBatch";

// Closes a dataset whatever happens.
struct TSluit
{
    TQumoClientDataSet* DS;
    ~TSluit() { DS->Close(); }
};

// Removes files whatever happens.
struct TWeg
{
    QStringList Files;
    ~TWeg()
    {
        for (const QString& file : Files)
            QFile::remove(file);
    }
};

} // namespace

// One run: its settings and credentials, its time stamp and identifier, the
// folder its files live in and how many addresses of each document were
// handled.
struct TPomVerzending::TRun
{
    QString ApiURL;
    int AuthTokenExpiresIn = 0;
    QString Platform, AppName, EnvironmentID;
    QString AccessKeyID, SecretAccessKey;
    QString UserName, Password;
    Pomrapport::TBoekData Boek;
    QString Stamp, Id;
    QTemporaryDir Folder;
    QString ReportFile;
    QHash<QString, int> Handled;
};

TPomVerzending::TBoek TPomVerzending::BoekVan(const std::function<QString(const char*)>& veld)
{
    TBoek boek;
    boek.ContractNumber = veld("POM_SENDERCONTRACTNUMBER");
    boek.BankAccount = veld("BF_ACCOUNT");
    boek.Bucket = veld("POM_BUCKET");
    boek.SenderID = veld("POM_SENDERID");
    boek.Schuldeiser = veld("DB_SCHULDEISER_FK");
    boek.Domicil = veld("DB_DOMICIL");
    return boek;
}

TPomVerzending::TRij TPomVerzending::RijVan(const TDataSet& rijen)
{
    auto veld = [&rijen](const char* naam) { return rijen.FieldByName(S(naam))->AsString(); };
    return {rijen.FieldByName(S("TN_ID"))->AsLargeInt(), rijen.FieldByName(S("CD_ID"))->AsLargeInt(),
            veld("TN_DOCUMENT"), {veld("TN_MAILRECIPIENT1"), veld("TN_MAILRECIPIENT2"), veld("TN_MAILRECIPIENT3")}};
}

TPomVerzending::TPomVerzending(TQumoForm& form, const TDataSets& dataSets, const TBoek& boek)
    : FForm(form), FDataSets(dataSets), FBoek(boek)
{
}

void TPomVerzending::Verzend(const QList<TRij>& rijen,
                             const std::function<void(const TRij&, const QString&)>& exporteer,
                             const std::function<void()>& stap)
{
    TRun run;
    if (!run.Folder.isValid())
        Qumoutils::RaiseClientError(S("Er kan geen tijdelijke map voor de POM-bestanden gemaakt worden: %1")
                                        .arg(run.Folder.errorString()));
    TQumoClientDataSet* pps = FDataSets.PomParentSender;
    {
        pps->Close();
        TSluit sluit{pps};
        pps->Open();
        if (!pps->IsEmpty()) {
            run.ApiURL = pps->FieldByName(S("PPS_APIURL"))->AsString();
            run.AuthTokenExpiresIn = pps->FieldByName(S("PPS_AUTHTOKENEXPIRESIN"))->AsInteger();
            run.Platform = pps->FieldByName(S("PPS_PLATFORM"))->AsString();
            run.AppName = pps->FieldByName(S("PPS_APPNAME"))->AsString();
            run.EnvironmentID = pps->FieldByName(S("PPS_ENVIRONMENTID"))->AsString();
        }
    }
    run.Boek.TypeDetailboek = FBoek.TypeDetailboek;
    run.Boek.TypeIden = FBoek.TypeIden;
    run.Boek.ContractNumber = FBoek.ContractNumber;
    run.Boek.BankAccount = FBoek.BankAccount;
    run.Boek.Bucket = FBoek.Bucket;
    // The credentials come from their own read, only for this run.
    TQumoClientDataSet* toegang = FDataSets.PomToegang;
    {
        toegang->Close();
        toegang->ParamByName(S("DB_ID"))->SetValue(FBoek.Id);
        TSluit sluit{toegang};
        toegang->Open();
        if (!toegang->IsEmpty()) {
            run.UserName = toegang->FieldByName(S("POM_USERNAME"))->AsString();
            run.Password = toegang->FieldByName(S("POM_PASSWORD"))->AsString();
            run.AccessKeyID = toegang->FieldByName(S("POM_BUCKETACCESSKEYID"))->AsString();
            run.SecretAccessKey = toegang->FieldByName(S("POM_BUCKETSECRETACCESSKEY"))->AsString();
        }
    }
    run.Stamp = Pomrapport::Tijdstempel(QDateTime::currentDateTime());
    run.Id = Pomrapport::NieuweId();
    run.ReportFile =
        QDir(run.Folder.path()).filePath(Pomrapport::Bestandsnaam(run.Stamp, run.Boek.ContractNumber, run.Id));
    for (const TRij& rij : rijen) {
        SendRij(run, rij, exporteer);
        if (stap)
            stap();
    }
    UploadCSV(run);
}

void TPomVerzending::SendRij(TRun& run, const TRij& rij,
                             const std::function<void(const TRij&, const QString&)>& exporteer)
{
    const QString woord = Pomrapport::Documentwoord(run.Boek.TypeDetailboek);
    for (int index = 0; index < rij.Adressen.size(); ++index) {
        const QString& adres = rij.Adressen.at(index);
        if (adres.trimmed().isEmpty())
            continue;
        // Each further address of a document has a suffix of its own, so
        // none of its files or ids overwrites another's.
        int& eerder = run.Handled[rij.Document];
        const QString suffix = Pomrapport::Adressuffix(eerder);
        const QString pdf =
            QDir(run.Folder.path()).filePath(Pomrapport::Pdfnaam(woord, rij.Document + suffix, run.Stamp));
        {
            TWeg weg{{pdf}};
            exporteer(rij, pdf);
            TPomComm comm(run.ApiURL);
            comm.Amazon_Upload(pdf, FBoek.Bucket, run.AccessKeyID, run.SecretAccessKey);
        }

        TQumoClientDataSet* doc = run.Boek.TypeIden == QLatin1String("P") ? FDataSets.CommDocPS : FDataSets.CommDoc;
        Pomrapport::TDocumentData data;
        {
            doc->Close();
            doc->ParamByName(S("CD_ID"))->SetValue(rij.CdId);
            TSluit sluit{doc};
            doc->Open();
            if (doc->IsEmpty())
                Qumoutils::RaiseClientError(S("Document %1 bestaat niet meer.").arg(rij.Document));
            data.Document = doc->FieldByName(S("CD_DOCUMENT"))->AsString();
            data.Datum = doc->FieldByName(S("CD_DATE"))->AsDate();
            data.Vervaldatum = doc->FieldByName(S("CD_DUEDATE"))->AsDate();
            data.Bedrag = doc->FieldByName(S("CD_SUMTOTAL"))->AsCurrency().Raw();
            data.OGM = doc->FieldByName(S("CD_OGM"))->AsString();
            data.IdenID = doc->FieldByName(S("ID_ID"))->AsLargeInt();
            data.Naam = doc->FieldByName(S("ID_NAME"))->AsString();
            data.Voornaam = doc->FieldByName(S("ID_FIRSTNAME"))->AsString();
        }
        const bool domiciliering = run.Boek.TypeDetailboek != QLatin1String("6") && DirectDebit(data.IdenID);
        const Pomrapport::TDocumentRecord record =
            Pomrapport::Record(run.Boek, data, index, adres, suffix, run.Stamp, domiciliering);
        Pomrapport::VoegToe(run.ReportFile, Pomrapport::Regel(record));
        ++eerder;
    }
}

bool TPomVerzending::DirectDebit(qint64 idenID)
{
    const QString schuldeiser = FBoek.Schuldeiser.trimmed();
    if (schuldeiser.isEmpty() || schuldeiser == QLatin1String("0") || FBoek.Domicil != QLatin1String("+"))
        return false;
    const char* veld = FBoek.TypeIden == QLatin1String("L") ? "LL_ID" : FBoek.TypeIden == QLatin1String("P") ? "PS_ID" : nullptr;
    if (!veld)
        return false;
    TQumoClientDataSet* mandaten = FDataSets.Mandaten;
    mandaten->Close();
    mandaten->ParamByName(S("SH_ID"))->SetValue(schuldeiser.toInt());
    TSluit sluit{mandaten};
    mandaten->Open();
    for (mandaten->First(); !mandaten->Eof(); mandaten->Next())
        if (mandaten->FieldByName(S("MD_ACTIVE"))->AsString() == QLatin1String("+")
            && !mandaten->FieldByName(S(veld))->IsNull() && mandaten->FieldByName(S(veld))->AsLargeInt() == idenID)
            return true;
    return false;
}

void TPomVerzending::UploadCSV(TRun& run)
{
    const QString verwacht = Pomrapport::Batchnaam(run.Stamp, run.Boek.ContractNumber, run.Id);
    try {
        TPomAuth auth;
        TPomComm comm(run.ApiURL);
        auth.SetApiURL(run.ApiURL);
        auth.SetUserName(run.UserName);
        auth.SetPassword(run.Password);
        auth.SetAuthTokenExpiresIn(run.AuthTokenExpiresIn);
        auth.SetPlatform(run.Platform);
        auth.SetAppName(run.AppName);
        auth.SetEnvironmentID(run.EnvironmentID);
        comm.SetAuthenticator(&auth);
        comm.GetAccesToken(&auth);
        QString info;
        QString batch;
        {
            TWeg weg{{run.ReportFile, QDir(run.Folder.path()).filePath(verwacht + S(".zip"))}};
            batch = comm.UploadDocumentRecords(run.ReportFile, run.ApiURL, FBoek.SenderID, info);
        }
        if (batch.isEmpty()) {
            Qumodlg::ShowMessage(S("Fout bij doorsturen gegevens naar POM."));
        } else if (batch != verwacht) {
            Qumodlg::ShowMessage(S("%1 en %2").arg(batch, verwacht));
        } else {
            TDMQumo* dm = DMQumo();
            FForm.GetConnection()->Server().ExecuteCommand(
                S(cPomBatch), {{S("POB_CHANGEDBY"), dm ? QString::number(dm->GetUserID()) : QString()},
                               {S("POB_CHANGEDON"), QDateTime::currentDateTime()},
                               {S("POB_BATCH"), batch},
                               {S("POB_POMSENDER_FK"), FBoek.PomSenderID}});
            Qumodlg::ShowMessage(S("Documenten werden uitgewisseld via POM.\r\nBatchID = %1.").arg(batch));
        }
    } catch (const Exception& e) {
        Qumodlg::ShowMessage(S("Fout bij communicatie met POM : %1").arg(e.Message()));
    } catch (const std::exception& e) {
        Qumodlg::ShowMessage(S("Fout bij communicatie met POM : %1").arg(QString::fromUtf8(e.what())));
    }
}
