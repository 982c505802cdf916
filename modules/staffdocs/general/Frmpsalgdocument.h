#pragma once
// The general staff documents: their values travel as name=value lines in
// one general document row (Psalgdocument). TPSAlgDocumentForm is the
// base: each member names its fields, binds its editors to the in-memory
// record they fill and adds its reports; posting the record writes the
// lines back and saves the document at once.
//
// TPensioenBriefSchoolForm: the pension letter to the governing body.
// TUitgesteldeBezoldigingForm, TUitgesteldeBezoldigingHForm: the
// deferred-pay declarations ("BijlageType" 2 with another activity).
// TAanvraagZorgkredietForm: the care-credit request, with its contact
// person among the institution's contacts.
// TPersoneelInvulFormulierForm: a fill-in form; its form definitions belong
// to a report framework this program does not have, so it shows the stored
// entries read-only and cannot print them.

#include "Psalgdocument.h"
#include "Psdocscreen.h"
#include "widgets/Qumodbform.h"

#include <QList>
#include <QString>

class QFormLayout;
class QVBoxLayout;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TPSAlgDocumentForm : public TQumoDBForm, public IDocumentScreen
{
    QUMO_FORM_CLASS(TPSAlgDocumentForm)
public:
    explicit TPSAlgDocumentForm(QWidget* parent = nullptr);

    void OpenDocument() override;
    const QList<Psalgdocument::TVeld>& Velden() const { return FVelden; }
    // The record's values, in the order of the fields.
    QVariantList Waarden() const;

    TQumoClientDataSet* CDSDocument = nullptr;
    TQumoClientDataSet* CDSRecord = nullptr;
    TDataSource* DSDocument = nullptr;
    TDataSource* DSRecord = nullptr;

protected:
    TPSAlgDocumentForm(QWidget* parent, const QList<Psalgdocument::TVeld>& velden);
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    // After the record was read from the document.
    virtual void Decoded() {}
    // The editors of the member.
    QFormLayout* VeldenLayout() { return FVeldenLayout; }
    QVBoxLayout* Body() const { return FBody; }
    // An editor of the record's field, labelled.
    QWidget* AddEditor(const char* field, const char* caption);
    bool Decoding() const { return FDecoding; }

private:
    void Build();
    void Decode();
    void Encode();

    QList<Psalgdocument::TVeld> FVelden;
    QFormLayout* FVeldenLayout = nullptr;
    QVBoxLayout* FBody = nullptr;
    bool FDecoding = false;
};

class TPensioenBriefSchoolForm : public TPSAlgDocumentForm
{
    QUMO_FORM_CLASS(TPensioenBriefSchoolForm)
public:
    explicit TPensioenBriefSchoolForm(QWidget* parent = nullptr);
};

class TUitgesteldeBezoldigingForm : public TPSAlgDocumentForm
{
    QUMO_FORM_CLASS(TUitgesteldeBezoldigingForm)
public:
    explicit TUitgesteldeBezoldigingForm(QWidget* parent = nullptr);

protected:
    TUitgesteldeBezoldigingForm(QWidget* parent, const QList<Psalgdocument::TVeld>& velden);
    void DoOnGetPrintParams(QStringList& params) override;
};

class TUitgesteldeBezoldigingHForm : public TUitgesteldeBezoldigingForm
{
    QUMO_FORM_CLASS(TUitgesteldeBezoldigingHForm)
public:
    explicit TUitgesteldeBezoldigingHForm(QWidget* parent = nullptr);
};

class TAanvraagZorgkredietForm : public TPSAlgDocumentForm
{
    QUMO_FORM_CLASS(TAanvraagZorgkredietForm)
public:
    explicit TAanvraagZorgkredietForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSContact = nullptr;
    TQumoLookupEdit* LUContact = nullptr;

protected:
    void Decoded() override;

private:
    void ContactChanged();
};

class TPersoneelInvulFormulierForm : public TPSAlgDocumentForm
{
    QUMO_FORM_CLASS(TPersoneelInvulFormulierForm)
public:
    explicit TPersoneelInvulFormulierForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSEntries = nullptr;

protected:
    void Decoded() override;
    bool DoBeforePrint(const QString& reportName) override;

private:
    TQumoDBgrid* FGrid = nullptr;
};
