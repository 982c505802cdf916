#pragma once
// The rooms of an institution's locations: places, phone, the space in a
// building it is, free fields, active and reservable.

#include "widgets/Qumodbform.h"

class QTabWidget;
class TDataSource;
class TQumoClientDataSet;

class TLokaalForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLokaalForm)
public:
    explicit TLokaalForm(QWidget* parent = nullptr);
    ~TLokaalForm() override;

    TQumoClientDataSet* CDSLokaal = nullptr;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void LocationChanged();
    void RemoveSpaceFilter();
    void CDSLokaalBeforePost(TDataSet& dataSet);

    TDataSource* DSLokaal = nullptr;
    TDataSource* FInstelling = nullptr;
    TQumoClientDataSet* CDSVestigingen = nullptr;
    TQumoClientDataSet* CDSKamers = nullptr;
    TQumoClientDataSet* CDSLKVVC = nullptr;
    TQumoClientDataSet* CDSVrijParam1 = nullptr;
    TQumoClientDataSet* CDSVrijParam2 = nullptr;
    QTabWidget* PCLokaal = nullptr;
};
