#pragma once
// Manages the study certificates that were offered for digital signing:
// has the mails to the signers or stakeholders sent again from a date,
// sets the publication date, deletes the signed documents (server job
// 502), prints the signed PDFs or downloads them into a folder. The signed
// PDFs are read from the cabinet "DOCSI" through the server, with the
// user's rights on that cabinet.

#include "Frmdocsignbasestudiebewijzen.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QToolButton;
class TCustomIniFile;
class TQumoClientDataSet;

class TDocsignStudiebewijzenBeheerForm : public TDocsignBaseStudiebewijzenForm
{
    QUMO_FORM_CLASS(TDocsignStudiebewijzenBeheerForm)
public:
    explicit TDocsignStudiebewijzenBeheerForm(QWidget* parent = nullptr);
    ~TDocsignStudiebewijzenBeheerForm() override;

    enum TActie
    {
        aMailOndertekenaars = 0,
        aMailBelanghebbenden = 1,
        aPublicatiedatum = 2,
        aAfdrukken = 3,
        aVerwijderen = 4,
        aDownloaden = 5
    };
    static constexpr int JobDocsignPakketten = 502;

    TQumoClientDataSet* CDSKast = nullptr;
    QComboBox* cbActie = nullptr;
    QCheckBox* cbResend = nullptr;
    QDateTimeEdit* deSendDate = nullptr;
    QLabel* lblSendDate = nullptr;
    QToolButton* bDatumWissen = nullptr;
    QToolButton* bDatumVandaag = nullptr;
    QLineEdit* seBatchnr = nullptr;
    QLineEdit* DEMap = nullptr;
    QLabel* lblMap = nullptr;
    QProgressBar* pbDownload = nullptr;
    QAction* AToonDocument = nullptr;

    int Actie() const;
    void SetActie(int index);
    // Invalid when cleared (the zero date counts as cleared too).
    QDateTime SendDate() const;
    void SetSendDate(const QDateTime& value);
    // The cabinet's location once found; empty before.
    const QString& KastLocatie() const { return FKastLocatie; }

    // The file name a document of the current row gets in a folder: the
    // school year, class, name, first name and certificate joined by "_",
    // with the characters files may not carry and runs of dots replaced by
    // "_", its extension (from the last dot) made
    // ".pdf".
    static QString DownloadNaam(const QStringList& delen);

    // The temporary files of the last print (all removed again).
    const QStringList& LaatsteTijdelijkeBestanden() const { return FTijdelijk; }

    void ToonDocument();

protected:
    bool Canprepare() override;
    void BeforePrepare() override;
    void DoSetSelectieParams() override;
    void DoExecute() override;
    void DoClear() override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    struct TDownload
    {
        QString Naam;
        qint64 DocumentID = -1;
        QString Pad;
    };

    void ActieGewijzigd();
    void KastControle();
    QList<qint64> GekozenPakketten();
    void MailEnPublicatie();
    void Verwijderen();
    void Afdrukken();
    // Fills the list (one entry per document name) and fetches every entry.
    void Download(QList<TDownload>& lijst, const QString& map, bool uniekeNamen);
    void HaalDocument(qint64 documentID, const QString& pad);
    void UpdateToonDocument();
    void ToonKolommen();

    QString FKastLocatie;
    QStringList FTijdelijk;
};
