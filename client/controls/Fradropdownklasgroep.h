#pragma once
// A drop-down choice of a class or class group with a composed description
// ("5A - Vijfde leerjaar A", or "5A G1 - Groep 1 (Vijfde leerjaar A)").
//
//     auto* fra = new TDropdownKlasGroepFrame(this);
//     fra->ApplySettings();                        // after the preferences
//     fra->CDSKLASGROEP->ParamByName("IS_ID")->SetValue(isID);
//     fra->CDSKLASGROEP->ParamByName("WerkDatum")->SetValue(werkdatum);
//     fra->CDSKLASGROEP->Open();
//     qint64 kgID = fra->EKlasgroep->GetLookupID();

#include "uicontrols_export.h"
#include "widgets/Screendata.h"

#include <QComboBox>
#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class TDataSet;
class TDataSource;
class TDataSourceWatch;
class TQumoClientDataSet;

namespace Fradropdownklasgroep {
UICONTROLS_EXPORT QString rsKlas();
UICONTROLS_EXPORT QString rsKlasGroep();
} // namespace Fradropdownklasgroep

// A pick list of the rows of a data source: shows one field, keeps another
// as the key and moves the dataset to the row chosen (and follows it).
class UICONTROLS_EXPORT TKlasGroepLookupCombo : public QComboBox
{
public:
    explicit TKlasGroepLookupCombo(QWidget* parent = nullptr);
    ~TKlasGroepLookupCombo() override;

    void SetListSource(TDataSource* source, const QString& keyField, const QString& listField);
    // -1 when nothing is chosen.
    qint64 GetLookupID() const;
    void SetLookupID(qint64 id);
    // Reads the rows again.
    void Reload();

private:
    std::unique_ptr<TDataSourceWatch> FWatch;
    QString FKeyField;
    QString FListField;
    bool FLoading = false;
};

class UICONTROLS_EXPORT TDropdownKlasGroepFrame : public QWidget
{
public:
    explicit TDropdownKlasGroepFrame(QWidget* parent = nullptr);
    ~TDropdownKlasGroepFrame() override;

    void ApplySettings();
    void CalcKlasFields(TDataSet& dataSet);
    void CalcKlasgroepFields(TDataSet& dataSet);

    QString KlasGroepLabel;
    QLabel* LLEKLASGROEP;
    TKlasGroepLookupCombo* EKlasgroep;
    TQumoClientDataSet* CDSKLASGROEP;
    TDataSource* DSKlasGroep;
    // The frame's datasets and sources, on its screen's connection.
    TScreenData FData{this};
};
