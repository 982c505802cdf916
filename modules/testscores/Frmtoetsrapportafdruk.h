#pragma once
// The test report of a report period: TPrintToetsenRapportForm prints it
// per ticked class (server job 187) to the printer, the screen or a PDF file
// per class; TToetsenRapportInKastForm makes one PDF per pupil and files it
// in the pupil's document cabinet "LLTOE". Both share TToetsRapportBaseForm:
// the institution, the period model of the work date's school year, the
// classes with their ticks and the print options.

#include "widgets/Qumodbform.h"

#include "comn/Idlist.h"

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TDocumenten;
class TKast;
class TKasten;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

namespace Toetsrapportafdruk {

inline constexpr int JobToetsenRapport = 187;

// The options value of job 187 for the boxes: bit 0 test comments, bit 1
// order by class number, bit 2 class average (gemMed 1), bit 3 median
// (gemMed 2), bit 4 learning-area result, bit 5 report comment.
int OptiesWaarde(bool opmerking, bool klasnummer, int gemMed, bool vakresultaat, bool rapportOpmerking);
// The caption and hint of the run button for the action list's index.
QString ActieKnopTekst(int actie);
QString ActieKnopHint(int actie);
// "rapport-3A-SEP.pdf", and with a pupil "rapport-3A-SEP-Peeters Jan.pdf".
QString RapportBestand(const QString& klas, const QString& periode);
QString RapportBestand(const QString& klas, const QString& periode, const QString& naam, const QString& voornaam);

} // namespace Toetsrapportafdruk

class TToetsRapportBaseForm : public TQumoDBForm
{
public:
    TQumoLookupEdit* LUInstelling() const { return FInstelling; }
    TQumoCustomLookupEdit* LUPeriode() const { return FPeriode; }
    TQumoClientDataSet* CDSKlassen() const { return FKlassen; }
    // The report rows of the class job 187 ran for last.
    TQumoClientDataSet* CDSRapport() const { return FRapport; }
    TIDList& GeselecteerdeKlassen() { return FGeselecteerd; }
    QCheckBox* CBOpmerking() const { return FOpmerking; }
    QComboBox* CBSortering() const { return FSortering; }
    QComboBox* CBGemMed() const { return FGemMed; }
    QCheckBox* CBVakresultaat() const { return FVakresultaat; }
    QCheckBox* CBRapportOpmerking() const { return FRapportOpmerking; }
    QCheckBox* CBGewensteScore() const { return FGewensteScore; }
    QLabel* LBVoortgang() const { return FVoortgang; }
    int JobID() const { return iJobID; }
    bool PrintLoopActive() const { return bPrintLoopActive; }
    // The options value job 187 gets from the boxes.
    int Opties() const;
    // Ticks the class in the list (or unticks it).
    void KiesKlas(int klas, bool kiezen = true);
    void UpdateActies();

protected:
    TToetsRapportBaseForm(QWidget* parent, bool metSortering, const QString& sectie);
    ~TToetsRapportBaseForm() override;

    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    TDataSet* ListReportDataSet(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    // The school's layout of that name, else the one the module ships.
    static QString Layout(const QString& fileName);
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

    // The run over the ticked classes; the class row is current in CDSKlassen.
    virtual void VerwerkKlas() = 0;
    virtual bool KanVerwerken() const;
    virtual void BewaarExtra(TCustomIniFile&, const QString&) {}
    virtual void LeesExtra(TCustomIniFile&, const QString&) {}
    // Takes a job id or cleans the held job, then runs job 187 for the class.
    void VoerJobUit();
    void Verwerken();
    QString KlasCode() const;
    QString PeriodeCode() const;

    TQumoClientDataSet* FRapport = nullptr;
    QWidget* FOpties = nullptr;
    class QFormLayout* FOptieLayout = nullptr;
    qint64 iIS_ID = -1;
    int iJobID = -1;
    bool bPrintLoopActive = false;

private:
    void Ophalen();
    void Leegmaken();
    void AllesKiezen(bool kiezen);

    QString FSectie;
    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoClientDataSet* FModellen = nullptr;
    TQumoClientDataSet* FPeriodes = nullptr;
    TQumoClientDataSet* FKlassen = nullptr;
    TIDList FGeselecteerd;
    TQumoLookupEdit* FInstelling = nullptr;
    TQumoCustomLookupEdit* FPeriode = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QToolButton* FOphaalKnop = nullptr;
    QAction* FOphalen = nullptr;
    QAction* FLeegmaken = nullptr;
    QAction* FAlles = nullptr;
    QAction* FNiets = nullptr;
    QCheckBox* FOpmerking = nullptr;
    QComboBox* FSortering = nullptr;
    QComboBox* FGemMed = nullptr;
    QCheckBox* FVakresultaat = nullptr;
    QCheckBox* FRapportOpmerking = nullptr;
    QCheckBox* FGewensteScore = nullptr;
    QLabel* FVoortgang = nullptr;

protected:
    QAction* FVerwerken = nullptr;
    QToolButton* FVerwerkKnop = nullptr;
};

class TPrintToetsenRapportForm : public TToetsRapportBaseForm
{
    QUMO_FORM_CLASS(TPrintToetsenRapportForm)
public:
    explicit TPrintToetsenRapportForm(QWidget* parent = nullptr);

    QComboBox* CBActie() const { return FActie; }
    // Where the PDF files of an export go (the export folder unless set).
    void SetExportMap(const QString& map) { FExportMap = map; }

protected:
    void VerwerkKlas() override;
    void DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                 const QString& fileName) override;
    QString GetReportFileName(const QString& reportName) override;
    void BewaarExtra(TCustomIniFile& ini, const QString& section) override;
    void LeesExtra(TCustomIniFile& ini, const QString& section) override;

private:
    void ActieGewijzigd();

    QComboBox* FActie = nullptr;
    QString FExportMap;
};

class TToetsenRapportInKastForm : public TToetsRapportBaseForm
{
    QUMO_FORM_CLASS(TToetsenRapportInKastForm)
public:
    explicit TToetsenRapportInKastForm(QWidget* parent = nullptr);
    ~TToetsenRapportInKastForm() override;

    QLineEdit* EDOmschrijving() const { return FOmschrijving; }
    int LLID() const { return iLLID; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void VerwerkKlas() override;
    bool KanVerwerken() const override;
    QString GetReportFileName(const QString& reportName) override;
    void DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                 const QString& fileName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void BewaarExtra(TCustomIniFile& ini, const QString& section) override;
    void LeesExtra(TCustomIniFile& ini, const QString& section) override;

private:
    void PlaatsInKast(const QString& fileName, qint64 iuID);
    // The institution of the settings when the list has it.
    void KiesBewaardeInstelling();

    QLineEdit* FOmschrijving = nullptr;
    std::unique_ptr<TKasten> FKasten;
    TKast* FKast = nullptr;
    std::unique_ptr<TDocumenten> FDocumenten;
    int iLLID = -1;
    qint64 iInst = -1;
    qint64 iInstMasterDS = -1;
    QString FReferenceJaar;
    QString FReferenceModel;
    bool FPreview = false;
};
