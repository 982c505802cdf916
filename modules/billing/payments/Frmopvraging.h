#pragma once
// The invoices and payments per pupil and per staff member, read only: the
// institutions (ToInstellingLLForm, under which the pupils of one
// institution are listed) and the persons (ToLeerlingForm, ToPersoneelForm),
// a person's school years with what was invoiced, paid and still open (job
// 207, ToLLSjrForm), the documents and invoices of one school year and the
// person's open invoices, each opening the invoice fiche. The staff screens
// are the pupil screens with the party kind "P" and their own captions.

#include "widgets/Qumodbform.h"

#include "db/Db.h"

#include <QVariantList>

class QCloseEvent;
class TQumoClientDataSet;
class TQumoDBgrid;

namespace Opvragingregels {

// A school year as the period numbers (year × 12 + month) it covers:
// September of the year to August of the next; -1 or a text that is no
// number stands for every period, 1 to 99999.
struct TPeriodes
{
    int Vanaf = 1;
    int Tot = 99999;
};
TPeriodes Periodes(const QString& schooljaar);
// "2023-09 - 2024-08" for school year 2023; a blank for every period.
QString PeriodeTekst(const QString& schooljaar);

} // namespace Opvragingregels

// A plain browse of the institutions, coloured per institution, without the
// unknown one unless the user switches its filter off.
class ToInstellingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(ToInstellingForm)
public:
    explicit ToInstellingForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSInstellingen = nullptr;
    TQumoDBgrid* GRInstellingen = nullptr;

protected:
    ToInstellingForm(QWidget* parent, const QString& caption);
    void InitDataModule() override;
};

class ToInstellingLLForm : public ToInstellingForm
{
    QUMO_FORM_CLASS(ToInstellingLLForm)
public:
    explicit ToInstellingLLForm(QWidget* parent = nullptr);
};

class ToInstellingPSForm : public ToInstellingForm
{
    QUMO_FORM_CLASS(ToInstellingPSForm)
public:
    explicit ToInstellingPSForm(QWidget* parent = nullptr);
};

// The pupils with a career line in the institution above on the work date.
class ToLeerlingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(ToLeerlingForm)
public:
    explicit ToLeerlingForm(QWidget* parent = nullptr);

    // "L" for pupils, "P" for staff members.
    const QString& TypeIden() const { return FTypeIden; }

    TQumoClientDataSet* CDSPersonen = nullptr;
    TQumoDBgrid* GRPersonen = nullptr;

protected:
    ToLeerlingForm(QWidget* parent, const QString& typeIden);
    void InitDataModule() override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    QString FTypeIden;
};

class ToPersoneelForm : public ToLeerlingForm
{
    QUMO_FORM_CLASS(ToPersoneelForm)
public:
    explicit ToPersoneelForm(QWidget* parent = nullptr);
};

// The school years of the person above, as job 207 writes them for that
// person: rebuilt only when the list above moves to another person.
class ToLLSjrForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(ToLLSjrForm)
public:
    explicit ToLLSjrForm(QWidget* parent = nullptr);

    const QString& TypeIden() const { return FTypeIden; }
    int JobID() const { return FJobID; }
    // The values job 207 last received.
    const QVariantList& JobData() const { return FJobData; }
    // How many times the school years were built.
    int Opbouwen() const { return FOpbouwen; }

    TQumoClientDataSet* CDSSchooljaren = nullptr;
    TQumoDBgrid* GRSchooljaren = nullptr;

protected:
    ToLLSjrForm(QWidget* parent, const QString& typeIden);
    void DoSetMasterBrowser(TDataSource* master) override;
    void closeEvent(QCloseEvent* event) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    TDataSet* ListReportDataSet(const QString& reportName) override;

private:
    void MasterGewijzigd();
    void Bouw();

    QString FTypeIden;
    TDataSourceWatch FPersoon;
    TQumoClientDataSet* CDSRapport = nullptr;
    qint64 FIdID = -2;
    QString FNaam;
    QString FVoornaam;
    qint64 FISID = -1;
    int FJobID = 0;
    int FOpbouwen = 0;
    QVariantList FJobData;
};

class ToLLSjrPSForm : public ToLLSjrForm
{
    QUMO_FORM_CLASS(ToLLSjrPSForm)
public:
    explicit ToLLSjrPSForm(QWidget* parent = nullptr);
};

// The base of the lists that open the invoice fiche: the fiche gets book
// type "5", no periods or documents list, the dossier's two target-group
// switches and the list's party kind.
class ToOpvragingFicheForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(ToOpvragingFicheForm)
public:
    explicit ToOpvragingFicheForm(QWidget* parent = nullptr);

    const QString& TypeIden() const { return FTypeIden; }

    TQumoClientDataSet* CDSDocumenten = nullptr;
    TQumoDBgrid* GRDocumenten = nullptr;

protected:
    ToOpvragingFicheForm(QWidget* parent, const QString& caption, const QString& provider, const QString& typeIden,
                         const QString& masterKey);
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    // The person's id, kind and the school year's periods, as the reports
    // of the lists of one school year get them.
    void SchooljaarParams(QStringList& params);

private:
    QString FTypeIden;
    TQumoClientDataSet* CDSDossier = nullptr;
};

// Invoices, credit notes and payments of the person in the school year above.
class ToLLSjrDocForm : public ToOpvragingFicheForm
{
    QUMO_FORM_CLASS(ToLLSjrDocForm)
public:
    explicit ToLLSjrDocForm(QWidget* parent = nullptr);

protected:
    ToLLSjrDocForm(QWidget* parent, const QString& typeIden);
};

class ToLLSjrDocPSForm : public ToLLSjrDocForm
{
    QUMO_FORM_CLASS(ToLLSjrDocPSForm)
public:
    explicit ToLLSjrDocPSForm(QWidget* parent = nullptr);
};

// Invoices and credit notes of the person in the school year above, with
// what is paid and the balance.
class ToLLSjrFacForm : public ToOpvragingFicheForm
{
    QUMO_FORM_CLASS(ToLLSjrFacForm)
public:
    explicit ToLLSjrFacForm(QWidget* parent = nullptr);

protected:
    ToLLSjrFacForm(QWidget* parent, const QString& typeIden);
    void DoOnGetPrintParams(QStringList& params) override;
};

class ToLLSjrFacPSForm : public ToLLSjrFacForm
{
    QUMO_FORM_CLASS(ToLLSjrFacPSForm)
public:
    explicit ToLLSjrFacPSForm(QWidget* parent = nullptr);
};

// The person's invoices that are not settled, of every period.
class ToLLFacOpenForm : public ToOpvragingFicheForm
{
    QUMO_FORM_CLASS(ToLLFacOpenForm)
public:
    explicit ToLLFacOpenForm(QWidget* parent = nullptr);

protected:
    ToLLFacOpenForm(QWidget* parent, const QString& typeIden);
    void DoOnGetPrintParams(QStringList& params) override;
};

class ToLLFacOpenPSForm : public ToLLFacOpenForm
{
    QUMO_FORM_CLASS(ToLLFacOpenPSForm)
public:
    explicit ToLLFacOpenPSForm(QWidget* parent = nullptr);
};
