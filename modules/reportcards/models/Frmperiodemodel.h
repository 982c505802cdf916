#pragma once
// The period models of an institution: the evaluation periods of its report
// card, laid out in the period design dialog, with the weight of each period
// per weighting model.

#include "Rapporten.h"
#include "widgets/Qumodbform.h"

#include "widgets/Qumodlg.h"

class QAction;
class QLabel;
class QListWidget;
class QTabWidget;
class QTableWidget;
class TDataSource;
class TQumoClientDataSet;

// A design dialog that asks, when closed with changes, whether to save them:
// Yes saves as its save tool does, No closes, Cancel stays.
class TOntwerpDialog : public TQumoDlg
{
public:
    TOntwerpDialog(QWidget* parent, const QString& vraag);

protected:
    virtual bool Gewijzigd() const = 0;
    // The save tool: closes with OK.
    virtual void Bewaren();
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

    bool FSluiten = false;

private:
    QString FVraag;
};

// The periods of one model as columns of a sample report card.
class TPeriodeDesignForm : public TOntwerpDialog
{
public:
    TPeriodeDesignForm(QWidget* parent, TPeriodeDefs& defs, const TWegingDefs& wegingen,
                       const TPeriodeWegingen& periodeWegingen);

    static constexpr int Rijen = 16;
    static QString RijLabel(int rij);
    // The sample text of period `def` in row `rij` (1 to 15).
    static QString CelTekst(const TPeriodeDef& def, int rij);
    // The totals that use period `periode`, as the usage list shows them.
    static QStringList GebruiktIn(const TPeriodeDefs& defs, const TPeriodeDef* periode);

    // The steps of the tools.
    void Bewaren() override;
    void Annuleren();
    void NieuwePeriode();
    void Eigenschappen();
    void Verwijderen();
    // Moves the period of column `van` to column `naar` (0-based).
    void Verplaats(int van, int naar);
    // The column whose usage the panel shows.
    void ToonGebruik(int kolom);

    QTableWidget* Grid() const { return FGrid; }
    QLabel* LGebruik() const { return FGebruikLabel; }
    QListWidget* LBGebruik() const { return FGebruik; }
    QAction* AEigenschappen() const { return FAEigenschappen; }
    QAction* AVerwijderen() const { return FAVerwijderen; }
    // The periods in column order.
    const QList<TPeriodeDef*>& Volgorde() const { return FVolgorde; }
    bool Gewijzigd() const override;

private:
    void Vul();
    TPeriodeDef* HuidigePeriode() const;
    int Breedte(int kolom) const;
    void NieuweKolom(TPeriodeDef& def);

    TPeriodeDefs& FDefs;
    const TWegingDefs& FWegingen;
    const TPeriodeWegingen& FPeriodeWegingen;
    QList<TPeriodeDef*> FVolgorde;
    bool FVerplaatst = false;
    QTableWidget* FGrid = nullptr;
    QLabel* FGebruikLabel = nullptr;
    QListWidget* FGebruik = nullptr;
    QAction* FAEigenschappen = nullptr;
    QAction* FAVerwijderen = nullptr;
};

// The weight of each period per weighting model.
class TWegingDesignForm : public TOntwerpDialog
{
public:
    TWegingDesignForm(QWidget* parent, const TPeriodeDefs& defs, const TWegingDefs& wegingen,
                      TPeriodeWegingen& periodeWegingen);

    // Takes the text of a cell (row: weighting model, column: period; both
    // 0-based) as the user typed it.
    void ZetWeging(int rij, int kolom, const QString& tekst);
    QTableWidget* Grid() const { return FGrid; }

protected:
    bool Gewijzigd() const override { return FGewijzigd; }

private:
    const TPeriodeDefs& FDefs;
    const TWegingDefs& FWegingen;
    TPeriodeWegingen& FPeriodeWegingen;
    bool FGewijzigd = false;
    QTableWidget* FGrid = nullptr;
};

class TPeriodeModelForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPeriodeModelForm)
public:
    explicit TPeriodeModelForm(QWidget* parent = nullptr);
    ~TPeriodeModelForm() override;

    TQumoClientDataSet* CDSPeriodeModel() const { return FModel; }
    TQumoClientDataSet* CDSPeriodes() const { return FPeriodes; }
    TQumoClientDataSet* CDSPeriodeWegingen() const { return FWegingen; }
    QAction* ACopy() const { return FACopy; }
    QAction* APeriodes() const { return FAPeriodes; }
    QAction* AWegingen() const { return FAWegingen; }
    QAction* APeriodeDetails() const { return FADetails; }
    QTabWidget* PCModel() const { return FTabs; }
    const TPeriodeDefs& PeriodeDefs() const { return FPeriodeDefs; }
    const TWegingDefs& WegingDefs() const { return FWegingDefs; }

    // The first free column from 1 of the model's stored periods.
    int EersteVrijeKolom();
    // Reads the periods of the current model into the definitions.
    void LeesPeriodes();
    // Loads the weighting models valid for the model's dates and the
    // model's period weightings.
    void InitWegingModellen();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void NewModel(TDataSet& dataSet);
    void NewPeriode(TDataSet& dataSet);
    void BeforeDeleteModel();
    void LaadGeldigeWegingModellen();
    void UpdateActies();
    bool OudModel() const;
    void Periodes();
    void Wegingen();
    void PeriodeDetails();

    TQumoClientDataSet* FModel = nullptr;
    TQumoClientDataSet* FPeriodes = nullptr;
    // Above 0 while the definitions are written back to the periods.
    int FTerugSchrijven = 0;
    TQumoClientDataSet* FKolommen = nullptr;
    TQumoClientDataSet* FLeerlingPunten = nullptr;
    TQumoClientDataSet* FWegingModellen = nullptr;
    TQumoClientDataSet* FWegingen = nullptr;
    TDataSource* FDSModel = nullptr;
    TDataSource* FDSPeriodes = nullptr;
    TPeriodeDefs FPeriodeDefs;
    TWegingDefs FWegingDefs;
    TPeriodeWegingen FPeriodeWegingen;
    QTabWidget* FTabs = nullptr;
    QWidget* FPeriodesTab = nullptr;
    QAction* FACopy = nullptr;
    QAction* FAPeriodes = nullptr;
    QAction* FAWegingen = nullptr;
    QAction* FADetails = nullptr;
};
