#pragma once
// Shows the electronic identity cards read earlier for a pupil, with the
// card's photo. With more than one read a grid of the reads sits on top.
//
//     TEIDDetailsForm dlg(this);
//     dlg.fllid = llID;
//     dlg.SetDataModule(&session);   // raises when the pupil has no reads
//     dlg.ShowModal();

#include "uicontrols_export.h"
#include "widgets/Qumoform.h"
#include "widgets/Screendata.h"

class QLabel;
class QWidget;
class TDMQumo;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;

class UICONTROLS_EXPORT TEIDDetailsForm : public TQumoForm
{
    QUMO_FORM_CLASS(TEIDDetailsForm)
public:
    explicit TEIDDetailsForm(QWidget* parent = nullptr);
    ~TEIDDetailsForm() override;

    // Loads the pupil's reads on the session's connection.
    void SetDataModule(TDMQumo* dataModule);
    void showfoto();
    void CDSLLEIDAfterScroll(TDataSet& dataSet);

    int fllid = 0;
    QWidget* PTop;
    TQumoDBgrid* GReads;
    QLabel* IFoto;
    TQumoClientDataSet* CDSLLEID;
    TDataSource* DSLLEID;

private:
    TDMQumo* FDataModule = nullptr;
    // The dialog's datasets and sources, on its screen's connection.
    TScreenData FData{this};
};
