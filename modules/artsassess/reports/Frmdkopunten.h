#pragma once
// The numeric points of the evaluation sheets as a table of pupils by
// criteria, for the pupils of one class or of one teacher's individual
// subjects. The columns are built from the rows the server returns, the
// rows are filtered on the client (period, ended courses, teacher total
// only) and the same rows go to the report's data file.

#include "widgets/Qumodbform.h"

#include <QList>
#include <QString>
#include <QStringList>


class QCheckBox;
class QToolButton;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamLookupCombo;

// One column to show: a criterion of a period (and subject).
struct TDKOPuntTitel
{
    QString Periodecode;
    QString Periode;
    QString Criteriumcode;
    QString Criterium;
    int Volgorde = 0;
    int Bandindex = 0;
    int Colindex = 0;
    qint64 PeriodeID = -1;
    qint64 CriteriumID = -1;
    QString VakCode;
    QString Vak;
    qint64 VakID = -1;
    QString Veld;
};

// A band of the grid under "Punten": a period, or a subject under its
// period band (Ouder the index of that band; -1 under "Punten").
struct TDKOPuntBand
{
    QString Caption;
    int Ouder = -1;
    QStringList Velden;
};

class TDKOPuntenBaseForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOPuntenBaseForm)
public:
    explicit TDKOPuntenBaseForm(QWidget* parent = nullptr);
    ~TDKOPuntenBaseForm() override;

    TQumoClientDataSet* CDSPunten() const { return FPunten; }
    TQumoClientDataSet* CDSKeuze() const { return FKeuzeLijst; }
    TQumoClientDataSet* TabelPunten() const { return FTabel; }
    TQumoLookupEdit* LUInstelling() const { return FInstelling; }
    TQumoCustomLookupEdit* LUKeuze() const { return FKeuze; }
    TQumoParamLookupCombo* LUPeriode() const { return FPeriode; }
    QCheckBox* CBAlleenTotaal() const { return FAlleenTotaal; }
    QCheckBox* CBToonUitgeschreven() const { return FToonUitgeschreven; }
    QToolButton* BOphalen() const { return FOphalen; }
    TQumoDBgrid* GRPunten() const { return FGrid; }
    const QList<TDKOPuntTitel>& Titels() const { return FTitels; }
    const QList<TDKOPuntBand>& Banden() const { return FBanden; }
    // The report's data file written into `map` (the name the report asks).
    QString SchrijfRapportData(const QString& fileName);

protected:
    // The screen's variant: the chooser, its provider and the points.
    void Inrichten(const char* keuzeLabel, const char* keuzeProvider, const char* keuzeVeld,
                   const char* puntenProvider, bool perVak, const char* dataBestand);
    virtual void ZetPuntenParams() = 0;
    virtual void ZetKeuzeParams() = 0;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    qint64 Instelling() const;
    qint64 Keuze() const;

private:
    void InstellingGewijzigd();
    void OphalenOfLeegmaken();
    void FilterGewijzigd();
    void Opbouwen();
    void Leegmaken();
    bool RijGetoond() const;
    QString RijTekst() const;
    void UpdateKnoppen();

    TQumoClientDataSet* FPunten = nullptr;
    TQumoClientDataSet* FKeuzeLijst = nullptr;
    TQumoClientDataSet* FTabel = nullptr;
    TDataSource* FTabelBron = nullptr;
    TQumoLookupEdit* FInstelling = nullptr;
    TQumoCustomLookupEdit* FKeuze = nullptr;
    TQumoParamLookupCombo* FPeriode = nullptr;
    QCheckBox* FAlleenTotaal = nullptr;
    QCheckBox* FToonUitgeschreven = nullptr;
    QToolButton* FOphalen = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QList<TDKOPuntTitel> FTitels;
    QList<TDKOPuntBand> FBanden;
    QString FDataBestand;
    bool FPerVak = false;
    bool FGetoond = false;
};

// The points of the pupils of one class.
class TDKOPuntenKlasForm : public TDKOPuntenBaseForm
{
    QUMO_FORM_CLASS(TDKOPuntenKlasForm)
public:
    explicit TDKOPuntenKlasForm(QWidget* parent = nullptr);

protected:
    void ZetPuntenParams() override;
    void ZetKeuzeParams() override;
    void DoOnGetPrintParams(QStringList& params) override;
};

// The points of the pupils in one teacher's individual subjects.
class TDKOPuntenIndVakkenLeerkrachtForm : public TDKOPuntenBaseForm
{
    QUMO_FORM_CLASS(TDKOPuntenIndVakkenLeerkrachtForm)
public:
    explicit TDKOPuntenIndVakkenLeerkrachtForm(QWidget* parent = nullptr);

protected:
    void ZetPuntenParams() override;
    void ZetKeuzeParams() override;
    void DoOnGetPrintParams(QStringList& params) override;
};
