#pragma once
// Looking at a class's grades as its points model computes them, pupil by
// pupil, before anything is printed.
//
// TConsultatieBasisForm holds what every consultation screen shares: the
// class look-up (the master browser's classes, else the classes of the
// institution on the work date), loading the class's spreadsheet with its
// grade matrix into one of the two spreadsheet kinds, and the pupils on the
// work date. TConsultatiePerKlasForm shows the whole spreadsheet of one
// pupil, exports the older kind to a workbook and prints report cards of the
// pupil or the class.

#include "widgets/Qumodbform.h"

#include "entry/Frmpuntenbrowse.h"

#include <QString>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QStackedWidget;
class TAfdrukDataModule;
class TDataSourceWatch;
class TGUIReportSpreadSheet;
class TGUIRekenblad;
class TPuntenFrame;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TRekenBlad;
class TRekenbladFrame;
class TReportPrintJob;

namespace Repsheet {
class TReportSpreadSheet;
}

// The class browser the consultation screens start from.
class TConsultatieBrowseKlassenForm : public TBrowseKlassenMetRapportForm
{
    QUMO_FORM_CLASS(TConsultatieBrowseKlassenForm)
public:
    explicit TConsultatieBrowseKlassenForm(QWidget* parent = nullptr);
};

class TConsultatieBasisForm : public TQumoDBForm
{
public:
    explicit TConsultatieBasisForm(QWidget* parent = nullptr);
    ~TConsultatieBasisForm() override;

    TQumoClientDataSet* CDSKlassen = nullptr;
    TQumoClientDataSet* CDSPuntenenModel = nullptr;
    TQumoClientDataSet* CDSLeerlingen = nullptr;
    TQumoCustomLookupEdit* LEKlas = nullptr;
    QLabel* LKlas = nullptr;
    QAction* AFetch = nullptr;
    int KlasID() const { return FKlasID; }

    // "1 Lotte Peeters (0045)": the class number and the registry number
    // only when the pupil has them.
    static QString LeerlingOmschrijving(const QVariant& klasnummer, const QString& voornaam, const QString& naam,
                                        const QString& stamboeknummer);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;
    // The class's spreadsheet into one of the two; true for the current kind.
    bool LoadKlas(TRekenBlad& nieuw, Repsheet::TReportSpreadSheet& oud);
    void LoadLeerlingen();
    virtual void ClearKlas() = 0;
    // "&Ophalen".
    virtual void Fetch() = 0;
    // The choice of the class ("&Klas": the look-up, its description and
    // "&Ophalen"), for the screen to add its own rows to.
    QFormLayout* KeuzeMetKlas();
    void UpdateActions();

    int FKlasID = -1;

private:
    void KlasChanged();
    void OpenKlassen();

    std::unique_ptr<TDataSourceWatch> FKlassen;
};

class TConsultatiePerKlasForm : public TConsultatieBasisForm
{
    QUMO_FORM_CLASS(TConsultatiePerKlasForm)
public:
    explicit TConsultatiePerKlasForm(QWidget* parent = nullptr);
    ~TConsultatiePerKlasForm() override;

    enum TPagina
    {
        pNone = 0,
        pOld = 1,
        pNew = 2
    };
    TPagina Pagina() const;
    QString PaginaNaam() const;

    TQumoClientDataSet* CDSSelectRapportModel = nullptr;
    QStackedWidget* PCPunten = nullptr;
    QLabel* LNone = nullptr;
    TPuntenFrame* FPunten = nullptr;
    TRekenbladFrame* FrRekenBlad = nullptr;
    QCheckBox* CBShowRaw = nullptr;
    QComboBox* CBDecimalen = nullptr;
    TQumoCustomLookupEdit* LELeerling = nullptr;
    QLabel* LLeerling = nullptr;
    QAction* AExportDezeLeerling = nullptr;
    QAction* AExportAlleLeerlingen = nullptr;
    int LeerlingID() const { return FLLID; }
    TGUIReportSpreadSheet& OudBlad() const { return *FOud; }
    TGUIRekenblad& NieuwBlad() const { return *FNieuw; }

    // Both exports ask the file; false when cancelled.
    bool ExportDezeLeerling();
    bool ExportAlleLeerlingen();
    // Mode 0 prints, 1 previews, 3 writes a PDF into the export folder.
    void PrintRapport(int mode, bool dezeLeerling);

protected:
    void ClearKlas() override;
    void Fetch() override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    void DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                 const QString& fileName) override;

private:
    void LeerlingChanged();
    void DecimalenChanged();
    QString VraagExcelBestand();
    void StartRapport(int mode, bool dezeLeerling);
    void PrintHandler(TReportPrintJob* job, bool& cancel);

    std::unique_ptr<TGUIReportSpreadSheet> FOud;
    std::unique_ptr<TGUIRekenblad> FNieuw;
    TDataSource* FDSLeerlingen = nullptr;
    int FLLID = -1;
    QString FLLNaam;
    QString FLLVoorNaam;
    int FMRID = -1;
    QString FMRCode;
    TAfdrukDataModule* FDrukker = nullptr;
    TReportPrintJob* FCurrentJob = nullptr;
    bool FPrinting = false;
    QString FRapportNaam;
    QString FDataFile;
};
