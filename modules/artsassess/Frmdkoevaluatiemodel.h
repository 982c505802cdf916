#pragma once
// The evaluation models of an arts school: the institutions they hang
// under, the models of the work year with their choice list and the copy of
// a model (job 284), and the subject parts of a model with the four
// actions that fill them: the criteria of other parts (job 285), the parts
// of another model (job 284), a quick entry of parts and the copy of a
// part's criteria from one period to another.

#include "Frmbrowseinstelling.h"
#include "widgets/Qumodbform.h"

#include <QStringList>

class QAction;
class QLabel;
class QPushButton;
class QToolButton;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;

// "DKO Evaluatie overzicht instellingen": the arts schools, read only, on
// the preferred institution when the list holds it.
class TDKOEvaluatieInstellingenForm : public TBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TDKOEvaluatieInstellingenForm)
public:
    explicit TDKOEvaluatieInstellingenForm(QWidget* parent = nullptr);
};

class TDKOEvaluatieModelForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOEvaluatieModelForm)
public:
    explicit TDKOEvaluatieModelForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSModellen() const { return FModellen; }
    QLabel* LBSchooljaar() const { return FSchooljaar; }
    QAction* AKopieren() const { return FKopieren; }

protected:
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void UpdateKopieren();
    void Kopieren();

    TQumoClientDataSet* FModellen = nullptr;
    TQumoClientDataSet* FSelectModellen = nullptr;
    QLabel* FSchooljaar = nullptr;
    QAction* FKopieren = nullptr;
};

class TDKOEvaluatieModelOnderdelenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOEvaluatieModelOnderdelenForm)
public:
    explicit TDKOEvaluatieModelOnderdelenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSOnderdelen() const { return FOnderdelen; }
    TQumoClientDataSet* CDSModellen() const { return FModellenLijst; }
    TQumoClientDataSet* CDSVakken() const { return FVakken; }
    TQumoClientDataSet* CDSModelCriteria() const { return FModelCriteria; }
    QToolButton* BActies() const { return FActies; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    qint64 HuidigOnderdeel() const;
    void KopieerCriteria();
    void KopieerUitModel();
    void SnelleIngave();
    void KopieerPeriode();

    TQumoClientDataSet* FOnderdelen = nullptr;
    TQumoClientDataSet* FModellenLijst = nullptr;
    TQumoClientDataSet* FVakken = nullptr;
    TQumoClientDataSet* FModelCriteria = nullptr;
    TDataSource* FDSVakken = nullptr;
    QToolButton* FActies = nullptr;
    QVariant FInstelling;
    QVariant FSchooljaarID;
    QVariant FModel;
};
