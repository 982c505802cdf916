#pragma once
// The article totals per class, of deliveries or of invoices and credit
// notes, and the open amounts per class ("Afdruk|Artikeltotalen per klas
// ...", "Afdruk|Openstaande per klas"): before each print job 209 (or 215
// for the open amounts) makes the rows per class group and pupil; without
// group selection the groups are built again first.

#include "totals/Frmarttotaal.h"

class TArtTotaalKlasForm : public TArtTotaalForm
{
    QUMO_FORM_CLASS(TArtTotaalKlasForm)
public:
    explicit TArtTotaalKlasForm(QWidget* parent = nullptr);

    const QVariantList& JobData2() const { return FJobData2; }
    const QVariantList& JobData3() const { return FJobData3; }
    // The checks and job 209 or 215 of a print; false when refused.
    bool BereidVoor();

    QComboBox* CBNieuwePagina = nullptr;
    QComboBox* CBAlleLeerlingen = nullptr;
    QComboBox* CBVolgorde = nullptr;
    QComboBox* CBAfdruk = nullptr;
    // The rows as the layout prints them.
    TQumoClientDataSet* CDSKlasTotalen = nullptr;

protected:
    void MaakJobData() override;
    int PrintJob() const override { return FOpenstaande ? 215 : 209; }
    const QVariantList* PrintJobData() const override { return FOpenstaande ? &FJobData3 : &FJobData2; }
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void DoPrint(const QString& reportName, TPrintMode mode, const QString& format, const QString& fileName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    void ToonSoort() override;

    QVariantList FJobData2;
    QVariantList FJobData3;
};

class TArtTotaalKlasAdmForm : public TArtTotaalKlasForm
{
    QUMO_FORM_CLASS(TArtTotaalKlasAdmForm)
public:
    explicit TArtTotaalKlasAdmForm(QWidget* parent = nullptr);

protected:
    void Soort(const QString& entry, const QString& browse, bool facturen, bool openstaande, const QString& report,
               const QString& file);
};

class TArtTotaalKlasAdmLevForm : public TArtTotaalKlasAdmForm
{
    QUMO_FORM_CLASS(TArtTotaalKlasAdmLevForm)
public:
    explicit TArtTotaalKlasAdmLevForm(QWidget* parent = nullptr);
};

class TArtTotaalKlasAdmFacForm : public TArtTotaalKlasAdmForm
{
    QUMO_FORM_CLASS(TArtTotaalKlasAdmFacForm)
public:
    explicit TArtTotaalKlasAdmFacForm(QWidget* parent = nullptr);

protected:
    // For a screen of another kind on the same base.
    TArtTotaalKlasAdmFacForm(QWidget* parent, bool eigenSoort);
};

class TArtTotaalKlasAdmFacOpenForm : public TArtTotaalKlasAdmFacForm
{
    QUMO_FORM_CLASS(TArtTotaalKlasAdmFacOpenForm)
public:
    explicit TArtTotaalKlasAdmFacOpenForm(QWidget* parent = nullptr);
};
