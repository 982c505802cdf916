#pragma once
// The points a class received in one period, and its shortages under a
// shortage model, as lists the server builds (job 92) and the screen shows
// and prints. The two screens differ in their second choice, the list kind
// and which rows they show.

#include "widgets/Qumodbform.h"

#include <QString>

#include <memory>

class QAction;
class QComboBox;
class QSpinBox;
class TDataSource;
class TDataSourceWatch;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBgrid;

class TLijstPerKlasForm : public TQumoDBForm
{
public:
    ~TLijstPerKlasForm() override;

    TQumoClientDataSet* CDSBrowseKlassenMetRapport = nullptr;
    TQumoClientDataSet* CDSLijst = nullptr;
    TQumoCustomLookupEdit* LEKlas = nullptr;
    TQumoDBgrid* GLijst = nullptr;
    QComboBox* CBSort = nullptr;
    QSpinBox* SEDecimalen = nullptr;
    QAction* AExecute = nullptr;
    QAction* ACancel = nullptr;
    int KlasID() const { return FKlasID; }
    int JobID() const { return FJobID; }

    // The options value job 92 gets: the order's position (255 for none) in
    // the low byte and the decimals times 256.
    static int Opties(int volgorde, int decimalen);
    int Opties() const;

protected:
    TLijstPerKlasForm(int soort, QWidget* parent);
    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;
    bool CanClose() override;
    void DoOnGetPrintParams(QStringList& params) override;

    virtual void KlasGekozen() = 0;
    virtual int KeuzeID() const = 0;
    virtual int Schaal() const { return 0; }
    virtual void WisKeuze() = 0;
    virtual QStringList EigenPrintParams() const = 0;
    void UpdateActions();
    void AddKeuzeRow(const QString& label, QWidget* editor);

    int FKlasID = -1;
    int FJobID = -1;

private:
    void Maak();
    void Annuleer();
    void ZetKolommen();

    int FSoort;
    TDataSource* FDSLijst = nullptr;
    std::unique_ptr<TDataSourceWatch> FKlassen;
    class QFormLayout* FKeuze = nullptr;
};

class TPuntenLijstForm : public TLijstPerKlasForm
{
    QUMO_FORM_CLASS(TPuntenLijstForm)
public:
    explicit TPuntenLijstForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSBrowsePeriodesPerKlas = nullptr;
    TQumoCustomLookupEdit* LEperiode = nullptr;
    int PeriodeID() const { return FPeriodeID; }
    int PeriodeSchaal() const { return FPeriodeSchaal; }

    // The scale sent to the server: negated unless the period's scale is
    // relative ("+").
    static int GetekendeSchaal(int afdrukschaal, const QString& relatief);

protected:
    void KlasGekozen() override;
    int KeuzeID() const override { return FPeriodeID; }
    int Schaal() const override { return FPeriodeSchaal; }
    void WisKeuze() override;
    QStringList EigenPrintParams() const override;

private:
    void PeriodeGekozen();

    int FPeriodeID = -1;
    int FPeriodeSchaal = 0;
    QString FPeriodeCode;
    QString FPeriodeOmschrijving;
};

class TTekortenLijstForm : public TLijstPerKlasForm
{
    QUMO_FORM_CLASS(TTekortenLijstForm)
public:
    explicit TTekortenLijstForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSBrowseTekortenPerKlas = nullptr;
    TQumoCustomLookupEdit* LEModel = nullptr;
    int ModelID() const { return FModelID; }

protected:
    void KlasGekozen() override;
    int KeuzeID() const override { return FModelID; }
    void WisKeuze() override;
    QStringList EigenPrintParams() const override;

private:
    void ModelGekozen();

    int FModelID = -1;
    QString FModelCode;
    QString FModelOmschrijving;
};
