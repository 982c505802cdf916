#pragma once
// The card readers of an institution: code, description, the identification
// of the device, the room it stands in, its reader type (a code of "TPKL")
// and the reader groups it counts for (ten check boxes on the bits 0 to 9
// of RC_VLAGGEN, named after the groups of "CRGR"). "Overzicht" prints them.

#include "widgets/Qumodbform.h"

#include <QList>

class QGroupBox;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBComboBox;
class TQumoLookupEdit;

class TCardReaderPerISForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TCardReaderPerISForm)
public:
    explicit TCardReaderPerISForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSCardReaders() const { return FLezers; }
    TQumoClientDataSet* CDSSelectLokaalKamerPerIS() const { return FLokalen; }
    TQumoClientDataSet* CDSCaptions() const { return FGroepen; }
    TQumoDBCheckFlags* Groep(int bit) const { return FGroepVakjes.value(bit); }
    TQumoLookupEdit* LULokaal() const { return FLokaal; }
    TQumoDBComboBox* CBReaderType() const { return FType; }

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void NoemGroepen(TDataSet& dataSet);
    void VulTypes(TDataSet& dataSet);

    TQumoClientDataSet* FLezers = nullptr;
    TQumoClientDataSet* FLokalen = nullptr;
    TQumoClientDataSet* FTypes = nullptr;
    TQumoClientDataSet* FGroepen = nullptr;
    TDataSource* FInstelling = nullptr;
    QGroupBox* FGebruiken = nullptr;
    QList<TQumoDBCheckFlags*> FGroepVakjes;
    TQumoLookupEdit* FLokaal = nullptr;
    TQumoDBComboBox* FType = nullptr;
};
