#pragma once
// The export to the Remmicom accounting package: the pupils
// (TExpLLRemmicomForm, from the pupils or from their parents) and the staff
// members (TExpPSRemmicomForm) of one institution as customer records
// "Klanten.Txt", and the detailed invoices or credit notes of one book and
// account period (TExpFacRemmicomForm) as "Factuur.Txt" and "FactuurD.Txt".
// A pupil is customer LL_ID, a staff member 95000000 plus his id. National
// numbers and bank accounts that fail their check are reported one by one
// and left blank; the customer is written all the same. The records are
// those of Remmicomrecords.

#include "accounting/Frmexpfac.h"
#include "accounting/Frmexpklant.h"

class QComboBox;
class QDateEdit;
class QFormLayout;
class TCustomIniFile;
class TExpKeuze;

// The customer export the pupil and staff screens share.
class TRemmicomKlantExport
{
public:
    TRemmicomKlantExport(TExpKlantForm& form, QFormLayout* rijen, bool personeel);

    QComboBox* CbTaal = nullptr;
    int Aantal = 0;

    // `ouders`: the pupils' records take the parents' address contact.
    void Exporteer(bool ouders = false);
    void SaveSettings(TCustomIniFile& ini);
    void RestoreSettings(TCustomIniFile& ini);

private:
    TExpKlantForm& FForm;
    bool FPersoneel;
};

// A Remmicom customer screen on the rows of TBasis (pupils or staff).
template <class TBasis>
class TRemmicomKlantForm : public TExpKlantExportForm<TBasis, TRemmicomKlantExport>
{
public:
    QComboBox* CbTaal() const { return this->FExport.CbTaal; }
    int Aantal() const { return this->FExport.Aantal; }

protected:
    TRemmicomKlantForm(QWidget* parent, const char* toepassing, bool personeel)
        : TExpKlantExportForm<TBasis, TRemmicomKlantExport>(parent, toepassing, nullptr, personeel)
    {
    }
};

class TExpLLRemmicomForm : public TRemmicomKlantForm<TExpLLForm>
{
    QUMO_FORM_CLASS(TExpLLRemmicomForm)
public:
    explicit TExpLLRemmicomForm(QWidget* parent = nullptr);
    void BExportClick() override;

    TExpKeuze* RGGegevensVan = nullptr;

protected:
    void QumoDBFormCreate() override;
};

class TExpPSRemmicomForm : public TRemmicomKlantForm<TExpPSForm>
{
    QUMO_FORM_CLASS(TExpPSRemmicomForm)
public:
    explicit TExpPSRemmicomForm(QWidget* parent = nullptr);
};

class TExpFacRemmicomForm : public TExpFacForm
{
    QUMO_FORM_CLASS(TExpFacRemmicomForm)
public:
    explicit TExpFacRemmicomForm(QWidget* parent = nullptr);
    void BExportClick() override;

    // "Uitvoering domiciliëringen": the collection date of direct debits.
    QDateEdit* DEDatumDomicil = nullptr;
    int Aantal = 0;
    qint64 Totaal = 0;

protected:
    void QumoDBFormCreate() override;
};
