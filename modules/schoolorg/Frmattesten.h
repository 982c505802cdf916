#pragma once
// The study certificates an institution's class councils may award: names,
// the report template that prints them, their place in the official report
// of the deliberation, the official certificate they stand for and the
// career values awarding them writes. Official rows are only shown; a new
// certificate starts as a copy of a standard one or empty (Dlgnieuwattest).

#include "widgets/Qumodbform.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoLookupEdit;
class TQumoParamLookupCombo;

class TAttestenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TAttestenForm)
public:
    explicit TAttestenForm(QWidget* parent = nullptr);
    ~TAttestenForm() override;

    // The institution of the list (its parameter IS_ID), -1 without one.
    qint64 Instelling();
    // Whether the current row is the institution's own (not official).
    bool EigenRij();

    // "&Kopiëren": a new own row with every value of the current one.
    void KopierenClick();
    // Shows the supplement kinds the school's education allows.
    void UpdateVisibility();

    TQumoClientDataSet* CDSAttesten = nullptr;
    TQumoClientDataSet* CDSHoofd = nullptr;
    TQumoClientDataSet* CDSOSB = nullptr;
    TQumoClientDataSet* CDSSchool = nullptr;
    TQumoClientDataSet* CDSDSDT = nullptr;
    TQumoClientDataSet* CDSStandaard = nullptr;
    TDataSource* DSAttesten = nullptr;
    QTabWidget* PCAttest = nullptr;
    QPushButton* BKopieren = nullptr;
    TQumoDBCheckFlags* CBCompetenties = nullptr;
    TQumoDBCheckFlags* CBModules = nullptr;
    TQumoDBCheckFlags* CBLoopbaanmodule = nullptr;
    TQumoDBCheckFlags* CBOpleiding = nullptr;
    TQumoLookupEdit* LESamenwerking = nullptr;
    QLabel* LSamenwerkingNaam = nullptr;
    QList<TQumoParamLookupCombo*> LoopbaanWaarden;

protected:
    void showEvent(QShowEvent* event) override;
    QString GetReportFileName(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void BeforeInsert();
    void NieuwVanStandaard(qint64 standaardID);
    void CopyRow(const QHash<QString, QVariant>& values);
    static QHash<QString, QVariant> RowValues(TDataSet& dataSet);
    void BeforePost(TDataSet& dataSet);
    void SetDefaults(TDataSet& dataSet);
    void UpdateSamenwerking();
    void UpdateLoopbaanWaarden();
    void UpdateActions();
    QString HoofdstructuurCode();

    bool FInserting = false;
    bool FDiscimusGewijzigd = false;
};
