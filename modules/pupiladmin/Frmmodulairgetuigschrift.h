#pragma once
// The certificate to award for a module ("Selecteer modulair
// getuigschrift"): a type of the modular kind, the issue date, the
// competences for a type whose text names "avc", and whether the module's
// end date follows the issue date. The pupil-modules screen shows it
// modally and reads the record after OK.

#include "widgets/Qumodbform.h"

#include <QDate>

class QCheckBox;
class QPushButton;
class TQumoClientDataSet;
class TQumoDBMemo;
class TQumoLookupEdit;

class TModulairGetuigschriftForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TModulairGetuigschriftForm)
public:
    explicit TModulairGetuigschriftForm(QWidget* parent = nullptr);
    ~TModulairGetuigschriftForm() override;

    void Initialize(int isID, int sjID, const QDate& moduleEinde, const QDate& loopbaanVan, const QDate& loopbaanTot);

    TQumoClientDataSet* Data() const { return FData; }
    TQumoClientDataSet* CDSSelectAttest() const { return FCDSSelectAttest; }
    QCheckBox* CBEinddatum() const { return FCBEinddatum; }
    bool EinddatumWijzigen() const;
    // The rules as the controls run them.
    void TypeGewijzigd();
    void DatumGewijzigd();
    bool OKMogelijk() const;
    void OK();

protected:
    bool CanClose() override;

private:
    bool IsAvc() const;

    TQumoClientDataSet* FCDSSelectAttest = nullptr;
    TQumoClientDataSet* FData = nullptr;
    TQumoLookupEdit* FCBAttest = nullptr;
    TQumoDBMemo* FMCompetenties = nullptr;
    QCheckBox* FCBEinddatum = nullptr;
    QPushButton* FBOK = nullptr;
    QDate FVan;
    QDate FTot;
    bool FOK = false;
};
