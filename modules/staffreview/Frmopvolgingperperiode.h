#pragma once
// The conversations planned or held in a period, read only: those of the
// institutions of a governing body, and those of one evaluator (the master's
// staff member, else the signed-in user). "Ophalen" reads them for the
// dates and the choice of date; any change of the selection empties the
// list until it is fetched again. Each row opens the follow-up of its
// person ("Alle gesprekken voor deze persoon"). The two dates are kept in
// the screen's own section.

#include "widgets/Qumodbform.h"

class QCheckBox;
class QDateEdit;
class QPushButton;
class QRadioButton;
class TQumoDBCheckFlags;

class TOpvolgingPerPeriodeBasisForm : public TQumoDBForm
{
public:
    QDateEdit* DEVan() const { return FVan; }
    QDateEdit* DETot() const { return FTot; }
    QPushButton* BOphalen() const { return FOphalen; }
    TQumoDBCheckFlags* CBVlag(int bit) const { return FVlaggen.value(bit - 1); }
    // The list as it is now (of the chosen kind of date).
    TQumoClientDataSet* CDSGesprekken() const;
    void OphalenClick();
    void VlagBenamingenClick();

protected:
    TOpvolgingPerPeriodeBasisForm(QWidget* parent, const char* gepland, const char* werkelijk);
    // The providers' master parameter ("IM_ID", "PS_ID") and its value.
    virtual void ZetParameters(TQumoClientDataSet& lijst) = 0;
    virtual bool Werkelijk() const = 0;
    // The selection changed: the list is emptied.
    void SelectieGewijzigd();
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    QWidget* KeuzePaneel() const { return FKeuzePaneel; }
    void ZetKolommen(const QStringList& kolommen);

private:
    void ToonVlagCaptions();

    TQumoClientDataSet* FGepland = nullptr;
    TQumoClientDataSet* FWerkelijk = nullptr;
    TQumoClientDataSet* FVlagNamen = nullptr;
    TDataSource* FBron = nullptr;
    QDateEdit* FVan = nullptr;
    QDateEdit* FTot = nullptr;
    QPushButton* FOphalen = nullptr;
    QWidget* FKeuzePaneel = nullptr;
    QList<TQumoDBCheckFlags*> FVlaggen;
    QStringList FKolommen;
};

class TOpvolgingPerPeriodeForm : public TOpvolgingPerPeriodeBasisForm
{
    QUMO_FORM_CLASS(TOpvolgingPerPeriodeForm)
public:
    explicit TOpvolgingPerPeriodeForm(QWidget* parent = nullptr);
    QRadioButton* RBGepland() const { return FGeplandKeuze; }
    QRadioButton* RBWerkelijk() const { return FWerkelijkKeuze; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void ZetParameters(TQumoClientDataSet& lijst) override;
    bool Werkelijk() const override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    TDataSource* FMasterIM = nullptr;
    QRadioButton* FGeplandKeuze = nullptr;
    QRadioButton* FWerkelijkKeuze = nullptr;
};

class TEvaluatorOpvolgingPerPeriodeForm : public TOpvolgingPerPeriodeBasisForm
{
    QUMO_FORM_CLASS(TEvaluatorOpvolgingPerPeriodeForm)
public:
    explicit TEvaluatorOpvolgingPerPeriodeForm(QWidget* parent = nullptr);
    QCheckBox* CBWerkelijk() const { return FWerkelijkKeuze; }
    // The evaluator: the master's staff member, else the signed-in user's
    // staff id; raises when there is none.
    int EvaluatorID() const;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void ZetParameters(TQumoClientDataSet& lijst) override;
    bool Werkelijk() const override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    TDataSource* FMasterPS = nullptr;
    QCheckBox* FWerkelijkKeuze = nullptr;
};
