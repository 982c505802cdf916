#pragma once
// The invoicing preferences: the one dossier record ("Fact :
// Organisatie-Voorkeuren : algemeen") that switches main groups, target
// groups and part accounts on and off and fixes the layout of invoice
// numbers, edited only (never added nor deleted, also at the server), with
// its print "Controlelijst totaal commerciële documenten" (with, per detail
// book, the count and total of its documents); and the part
// accounts of the dossier (link "Deeldossiers"), of which the built-in
// account 0 cannot be deleted.

#include "widgets/Qumodbform.h"

class TQumoClientDataSet;
class TQumoDBgrid;

class TfDossierSCForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TfDossierSCForm)
public:
    explicit TfDossierSCForm(QWidget* parent = nullptr);

    // The three layouts of DS_TYPENUMBERINVOICE "0", "1" and "2", as the
    // screen captions them.
    static QStringList NumberLayouts();

    TQumoClientDataSet* CDSDossier = nullptr;
    // The check list's rows: the dossier with each detail book's count and
    // total of documents.
    TQumoClientDataSet* CDSControlelijst = nullptr;

protected:
    void InitDataModule() override;
    TDataSet* ListReportDataSet(const QString& reportName) override;
};

class TfAPartAccForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TfAPartAccForm)
public:
    explicit TfAPartAccForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSPartAcc = nullptr;
    TQumoDBgrid* GRPartAcc = nullptr;
};
