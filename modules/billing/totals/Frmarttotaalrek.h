#pragma once
// The article and rubric totals per account period, of deliveries or of
// invoices and credit notes ("Afdruk|Artikeltotalen per rekening ...",
// "Afdruk|Rubriektotalen per rekening ..."): before each print job 208
// totals the lines of the chosen books in the account period (only the
// ticked groups' identifications with "Selectie groepen" "Ja"), with what
// was paid on the invoices or invoiced of the deliveries.

#include "totals/Frmarttotaal.h"

#include "rtl/Currency.h"

class TArtTotaalRekForm : public TArtTotaalForm
{
    QUMO_FORM_CLASS(TArtTotaalRekForm)
public:
    explicit TArtTotaalRekForm(QWidget* parent = nullptr);

    int Actie() const { return FActie; }
    const QString& Titel() const { return FTitel; }
    Currency Betaald() const { return FBetaald; }
    Currency Gefactureerd() const { return FGefactureerd; }
    const QVariantList& JobData2() const { return FJobData2; }
    // The checks and job 208 of a print; false when refused.
    bool BereidVoor();

    TQumoClientDataSet* CDSTotaal = nullptr;
    // The totals as the layout prints them.
    TQumoClientDataSet* CDSTotalen = nullptr;

protected:
    void MaakJobData() override;
    int PrintJob() const override { return 208; }
    const QVariantList* PrintJobData() const override { return &FJobData2; }
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void DoPrint(const QString& reportName, TPrintMode mode, const QString& format, const QString& fileName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    void ToonSoort() override;

    QVariantList FJobData2;
    int FActie = 0;
    QString FTitel;
    Currency FBetaald;
    Currency FGefactureerd;
};

class TArtTotaalRekAdmForm : public TArtTotaalRekForm
{
    QUMO_FORM_CLASS(TArtTotaalRekAdmForm)
public:
    explicit TArtTotaalRekAdmForm(QWidget* parent = nullptr);

protected:
    void DoAfterCreateFormEvent() override;
    // caption: the menu entry; report: display name and file.
    void Soort(const QString& entry, const QString& browse, bool facturen, bool rubrieken, const QString& report,
               const QString& file);
};

class TArtTotaalRekAdmLevForm : public TArtTotaalRekAdmForm
{
    QUMO_FORM_CLASS(TArtTotaalRekAdmLevForm)
public:
    explicit TArtTotaalRekAdmLevForm(QWidget* parent = nullptr);

protected:
    // For a screen of another kind on the same base.
    TArtTotaalRekAdmLevForm(QWidget* parent, bool eigenSoort);
};

class TArtTotaalRekAdmLevRubForm : public TArtTotaalRekAdmLevForm
{
    QUMO_FORM_CLASS(TArtTotaalRekAdmLevRubForm)
public:
    explicit TArtTotaalRekAdmLevRubForm(QWidget* parent = nullptr);
};

class TArtTotaalRekAdmFacForm : public TArtTotaalRekAdmForm
{
    QUMO_FORM_CLASS(TArtTotaalRekAdmFacForm)
public:
    explicit TArtTotaalRekAdmFacForm(QWidget* parent = nullptr);

protected:
    // For a screen of another kind on the same base.
    TArtTotaalRekAdmFacForm(QWidget* parent, bool eigenSoort);
};

class TArtTotaalRekAdmFacRubForm : public TArtTotaalRekAdmFacForm
{
    QUMO_FORM_CLASS(TArtTotaalRekAdmFacRubForm)
public:
    explicit TArtTotaalRekAdmFacRubForm(QWidget* parent = nullptr);
};
