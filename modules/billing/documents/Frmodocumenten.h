#pragma once
// The periods and documents of a detail book, opened from an entry
// overview (Frmodbk.h) down to the document fiche: ToDPerForm lists the
// periods in which the book has documents, ToDDocSCvForm the documents of
// a period. Both hand the book's values on to the screen their link opens
// and, entered from the book overview, open it by themselves once, so the
// user lands on the fiche of the last document of the last period. Each
// list stands on its last row unless the user sorted it.
//
// Thin subclasses fix caption, group, link and reports: deliveries (v3),
// invoices (v5) and credit notes (v6). The link "Betalingen" of the
// invoice and credit-note documents shows once a module registers
// ToPaymDetailForm.

#include "books/Frmodbk.h"
#include "widgets/Qumodbform.h"

class QShowEvent;
class TDataSet;
class TQumoClientDataSet;
class TQumoDBgrid;

// What the periods and documents screens hand down the chain.
struct TDocumentDoorgave
{
    TDetailboekDoorgave Boek;
    // The periods list above, and the documents list (for the fiche).
    TQumoClientDataSet* DataPer = nullptr;
    TQumoClientDataSet* DataDocs = nullptr;
};

// A screen below the periods list that takes the chain's values.
class IDocumentKeten
{
public:
    virtual ~IDocumentKeten() = default;
    virtual void ZetDocumentWaarden(const TDocumentDoorgave& waarden) = 0;
};

class ToDPerForm : public TQumoDBForm, public IDetailboekPeriodes
{
    QUMO_FORM_CLASS(ToDPerForm)
public:
    explicit ToDPerForm(QWidget* parent = nullptr);

    void ZetDetailboekWaarden(const TDetailboekDoorgave& waarden) override;
    const TDetailboekDoorgave& Waarden() const { return FWaarden; }

    TQumoClientDataSet* CDSPeriodes = nullptr;
    TQumoDBgrid* GRPeriodes = nullptr;

protected:
    ToDPerForm(QWidget* parent, const QString& caption, const QString& group, const QString& documentenForm,
               bool rapporten);

    void showEvent(QShowEvent* event) override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool DoBeforePrint(const QString& reportName) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    // The Intrastat reports ship no layout: they list the period's documents.
    TDataSet* ListReportDataSet(const QString& reportName) override;

private:
    void OpenAutomatisch();

    TDetailboekDoorgave FWaarden;
    // The documents of the current period, for the period reports.
    TQumoClientDataSet* CDSRapport = nullptr;
    QString FRapport;
};

class ToDPerV3SCForm : public ToDPerForm
{
    QUMO_FORM_CLASS(ToDPerV3SCForm)
public:
    explicit ToDPerV3SCForm(QWidget* parent = nullptr);
};

class ToDPerV5SCForm : public ToDPerForm
{
    QUMO_FORM_CLASS(ToDPerV5SCForm)
public:
    explicit ToDPerV5SCForm(QWidget* parent = nullptr);
};

class ToDPerV6SCForm : public ToDPerForm
{
    QUMO_FORM_CLASS(ToDPerV6SCForm)
public:
    explicit ToDPerV6SCForm(QWidget* parent = nullptr);
};

class ToDDocSCvForm : public TQumoDBForm, public IDocumentKeten
{
    QUMO_FORM_CLASS(ToDDocSCvForm)
public:
    explicit ToDDocSCvForm(QWidget* parent = nullptr);

    void ZetDocumentWaarden(const TDocumentDoorgave& waarden) override;
    const TDocumentDoorgave& Waarden() const { return FWaarden; }
    // The book row of the overview above the periods (DB_TargetGroupI_FK).
    TDataSource* BoekBron() const { return FBoekBron; }
    // The provider the documents are read through for the book row.
    QString DocumentProvider() const;

    TQumoClientDataSet* CDSDocumenten = nullptr;
    TQumoDBgrid* GRDocumenten = nullptr;

protected:
    ToDDocSCvForm(QWidget* parent, const QString& caption, const QString& group, const QString& ficheForm,
                  bool betalingen);

    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;

private:
    void KiesProvider();
    void OpenAutomatisch();

    TDocumentDoorgave FWaarden;
    TDataSource* FBoekBron = nullptr;
};

class ToDDocSCv3Form : public ToDDocSCvForm
{
    QUMO_FORM_CLASS(ToDDocSCv3Form)
public:
    explicit ToDDocSCv3Form(QWidget* parent = nullptr);
};

class ToDDocSCv5Form : public ToDDocSCvForm
{
    QUMO_FORM_CLASS(ToDDocSCv5Form)
public:
    explicit ToDDocSCv5Form(QWidget* parent = nullptr);
};

class ToDDocSCv6Form : public ToDDocSCvForm
{
    QUMO_FORM_CLASS(ToDDocSCv6Form)
public:
    explicit ToDDocSCv6Form(QWidget* parent = nullptr);
};
