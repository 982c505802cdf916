#pragma once
// The errors the department returned for one RL document ("RL Fouten
// Terugzending"): the return-shipment lines kept for the document, in
// pairs, as a table of error code, field name, wrong value and
// description. The details screen opens it; it stays on top of the other
// windows and frees itself when closed.
//
//     auto* fouten = new TRLFoutDetailsForm(this);
//     fouten->Initialize(isID, DSShowRL);   // the source supplies RL_ID
//     fouten->show();

#include "widgets/Qumodbform.h"

#include <QString>

class QTableWidget;
class TDataSet;
class TQumoClientDataSet;

class TRLFoutDetailsForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TRLFoutDetailsForm)
public:
    explicit TRLFoutDetailsForm(QWidget* parent = nullptr);

    // Reads the lines of the institution's document that the source's
    // current row (RL_ID) names.
    void Initialize(int isID, TDataSource* rlSource);

    QTableWidget* Fouten() const { return FFouten; }
    TQumoClientDataSet* CDSTerugzending() const { return FTerugzending; }

private:
    void FillGrid(TDataSet& dataSet);

    TQumoClientDataSet* FTerugzending = nullptr;
    QTableWidget* FFouten = nullptr;
};
