#pragma once
// The department's return files of a Zerozu folder, read and processed
// ("Zerozu|Zerozu terugzending verwerken"): "V&oorbereiden" lists the files
// since "&Vanaf" with the institution and original shipment their first 26
// bytes name (institution number, reference), ticked when they belong to
// the chosen institution or school group; "V&erwerken" reads every ticked
// file as a staff return, stores its lines under its document (the one
// found for the file and institution, else a new one) and lets job 68
// process them; the processed lines and the files that could not be
// processed are shown on their pages.
//
// `TRLTerugzendingForm` works for one institution, `TRLTerugzendingSGForm`
// for the institutions of a school group.

#include "widgets/Qumodbform.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

class QPushButton;
class QLabel;
class QLineEdit;
class QTabWidget;
class QWidget;
class TDataSet;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;
class TTerugzending;

class TRLTerugzendingBase : public TQumoDBForm
{
public:
    static constexpr int JobTerugzending = 68;

    TRLTerugzendingBase(bool perSG, QWidget* parent);
    // Owns: the return-shipment model of the file being processed and job
    // 68, cleaned with null data.
    ~TRLTerugzendingBase() override;

    // "V&oorbereiden": the file list.
    void Voorbereiden();
    // "V&erwerken": the ticked files.
    void Verwerken();
    void SelectAll(bool ticked);
    void UpdateActions();

    int JobID() const { return FJobID; }
    int DocID() const { return FDocID; }
    int ISID() const { return FISID; }
    int SGID() const { return FSGID; }
    const QString& TheMap() const { return FTheMap; }
    bool HaveData() const { return FHaveData; }

    TQumoClientDataSet* CDSBestanden() const { return FCDSBestanden; }
    TQumoClientDataSet* CDSTerugZendingResult() const { return FCDSTerugZendingResult; }
    TQumoClientDataSet* CDSNietVerwerkt() const { return FCDSNietVerwerkt; }
    QTabWidget* Pages() const { return FPages; }

    // The text of the "Niet verwerkt" message.
    static QString NietVerwerktMelding();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    struct TGroepInstelling
    {
        int ISID = -1;
        QString Nummer;
        QString Naam;
        QString Code;
    };

    void BuildLayout();
    void InstellingChange();
    void SGChange();
    void ZetMap(TDataSet* mappen);
    void MaakLijst();
    void Onderzoek(const QString& fileName, const QDateTime& datum);
    void VerwerkBestand();
    void ToonResultaat();
    const TGroepInstelling* InGroep(int isID) const;

    bool FPerSG;
    int FJobID = -1;
    int FDocID = -1;
    std::unique_ptr<TTerugzending> FZending;
    QString FTheMap;
    bool FHaveData = false;
    QString FsFilename;
    int FFileIS = -1;
    int FISID = -1;
    QString FISNR;
    int FSGID = -1;
    QList<TGroepInstelling> FScholengemeenschap;
    QDateTime FLaatste;

    TQumoClientDataSet* FCDSBestanden = nullptr;
    TQumoClientDataSet* FCDSSelectInstelling = nullptr;
    TQumoClientDataSet* FCDSSG = nullptr;
    TQumoClientDataSet* FCDSInstellingen = nullptr;
    TQumoClientDataSet* FCDSSelectZerozuMap = nullptr;
    TQumoClientDataSet* FCDSTerugZending = nullptr;
    TQumoClientDataSet* FCDSGetTerugzendingsID = nullptr;
    TQumoClientDataSet* FCDSGetISfromDoc = nullptr;
    TQumoClientDataSet* FCDSGetISfromISnr = nullptr;
    TQumoClientDataSet* FCDSTerugZendingResult = nullptr;
    TQumoClientDataSet* FCDSNietVerwerkt = nullptr;
    TDataSource* FDSBestanden = nullptr;
    TDataSource* FDSResult = nullptr;
    TDataSource* FDSNietVerwerkt = nullptr;

    QTabWidget* FPages = nullptr;
    QWidget* FTSKeuzes = nullptr;
    QWidget* FTSTerugzendingen = nullptr;
    QWidget* FTSVerwerkt = nullptr;
    QWidget* FTSNietVerwerkt = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    QLabel* FLInstelling = nullptr;
    TQumoDBDateEdit* FDEVanaf = nullptr;
    QPushButton* FBLeeg = nullptr;
    QPushButton* FBVandaag = nullptr;
    QLineEdit* FDEMap = nullptr;
    QPushButton* FBVoorbereiden = nullptr;
    QPushButton* FBVerwerken = nullptr;
    QPushButton* FBSelectNiets = nullptr;
    QPushButton* FBSelectAlles = nullptr;
    QAction* FALezen = nullptr;
    TQumoDBgrid* FGBestanden = nullptr;
    TQumoDBgrid* FGVerwerkt = nullptr;
    TQumoDBgrid* FGNietVerwerkt = nullptr;
};

class TRLTerugzendingForm : public TRLTerugzendingBase
{
    QUMO_FORM_CLASS(TRLTerugzendingForm)
public:
    explicit TRLTerugzendingForm(QWidget* parent = nullptr);
    ~TRLTerugzendingForm() override;
};

class TRLTerugzendingSGForm : public TRLTerugzendingBase
{
    QUMO_FORM_CLASS(TRLTerugzendingSGForm)
public:
    explicit TRLTerugzendingSGForm(QWidget* parent = nullptr);
    ~TRLTerugzendingSGForm() override;
};
