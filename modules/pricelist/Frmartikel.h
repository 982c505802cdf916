#pragma once
// Rubrics and articles: what invoices and deliveries are made of. The
// rubric overview ("Fact : Basisgegevens-Rubrieken : overzicht") with the
// fiche of one rubric (its analytic code and budget fields only with the
// database option "ANCORUB"); the article overview with the fiche of one
// article, whose fields are read only until "Nieuw" or "Wijzigen". "*" (all
// articles, to the reduced tariffs) cannot be typed in an article's
// characteristic or analytic code.

#include "Frmhoofdgroepbasis.h"
#include "widgets/Qumodbform.h"

class QLabel;
class QLineEdit;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class ToRubriekSCForm : public THoofdGroepOverzichtForm
{
    QUMO_FORM_CLASS(ToRubriekSCForm)
public:
    explicit ToRubriekSCForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSRubrieken = nullptr;
    TQumoDBgrid* GRRubrieken = nullptr;

protected:
    void InitDataModule() override;
};

class TfRubriekSCForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TfRubriekSCForm)
public:
    explicit TfRubriekSCForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSRubriek = nullptr;

protected:
    void InitDataModule() override;

private:
    // The analytic code and the budget fields with their captions.
    QList<QWidget*> FAnalytisch;
};

class ToArtikelSCForm : public THoofdGroepOverzichtForm
{
    QUMO_FORM_CLASS(ToArtikelSCForm)
public:
    explicit ToArtikelSCForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSArtikelen = nullptr;
    TQumoDBgrid* GRArtikelen = nullptr;

protected:
    void InitDataModule() override;
    void DoOnGetPrintParams(QStringList& params) override;
};

class TfArtikelForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TfArtikelForm)
public:
    explicit TfArtikelForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSArtikel = nullptr;
    TQumoClientDataSet* CDSRubrieken = nullptr;
    TQumoLookupEdit* LERubriek = nullptr;
    QLabel* LBKenmerk = nullptr;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void SetFieldsReadOnly(bool readOnly);
    QList<QWidget*> FAnalytisch;
};

namespace Frmartikel {

// "ABC" spelled "A-B-C"; a single letter (or none) gives nothing.
QString SpellCharacteristic(const QString& characteristic);

} // namespace Frmartikel
