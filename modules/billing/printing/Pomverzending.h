#pragma once
// The POM sending run of a book's documents, shared by the screens that
// send through POM: every address of a document gets its own PDF, placed in
// the book's bucket, and its line in the run's report; the report is handed
// over to POM and the batch POM gives back is recorded when it is the
// report's own name. The PDFs and the report live in a private temporary
// folder that goes after the run, also after an error; the credentials are
// read for the run only and passed only to the POM classes.
//
//     TPomVerzending run(*this, {CDSCommDoc, CDSCommDocPS, CDSMandaten, CDSPomParentSender, CDSPomToegang}, boek);
//     run.Verzend(rijen, [this](const TPomVerzending::TRij& rij, const QString& pdf) { ... }, [this] { ... });

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TDataSet;
class TQumoClientDataSet;
class TQumoForm;

class TPomVerzending
{
public:
    // The datasets the run reads: one document (two providers), the
    // creditor's mandates, POM's connection settings and the sender's
    // credentials.
    struct TDataSets
    {
        TQumoClientDataSet* CommDoc = nullptr;
        TQumoClientDataSet* CommDocPS = nullptr;
        TQumoClientDataSet* Mandaten = nullptr;
        TQumoClientDataSet* PomParentSender = nullptr;
        TQumoClientDataSet* PomToegang = nullptr;
    };
    // What the run takes of the book.
    struct TBoek
    {
        qint64 Id = -1;
        QString TypeDetailboek;
        QString TypeIden;
        QString ContractNumber; // POM_SENDERCONTRACTNUMBER
        QString BankAccount;    // BF_ACCOUNT as stored
        QString Bucket;         // POM_BUCKET
        QString SenderID;       // POM_SENDERID
        QString Schuldeiser;    // DB_SCHULDEISER_FK
        QString Domicil;        // DB_DOMICIL
        int PomSenderID = 0;    // DB_POMSENDER_FK
    };
    // One document to send: its print row, its record and its three
    // addresses (empty ones are skipped).
    struct TRij
    {
        qint64 TnId = 0;
        qint64 CdId = 0;
        QString Document;
        QStringList Adressen;
    };

    // The book's POM settings as `veld` reads its fields; id, types and
    // sender are the caller's.
    static TBoek BoekVan(const std::function<QString(const char*)>& veld);
    // The current row of a print job's rows (TN_ID, CD_ID, TN_DOCUMENT and
    // the three addresses).
    static TRij RijVan(const TDataSet& rijen);

    TPomVerzending(TQumoForm& form, const TDataSets& dataSets, const TBoek& boek);

    // `exporteer` writes the row's document as a PDF to the file given;
    // `stap` runs after each row. Raises on an error of a PDF or of its
    // upload (nothing is then handed over); the report's answers are shown.
    void Verzend(const QList<TRij>& rijen, const std::function<void(const TRij&, const QString&)>& exporteer,
                 const std::function<void()>& stap);

private:
    struct TRun;
    void SendRij(TRun& run, const TRij& rij, const std::function<void(const TRij&, const QString&)>& exporteer);
    bool DirectDebit(qint64 idenID);
    void UploadCSV(TRun& run);

    TQumoForm& FForm;
    TDataSets FDataSets;
    TBoek FBoek;
};
