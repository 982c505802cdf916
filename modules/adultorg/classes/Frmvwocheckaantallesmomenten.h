#pragma once
// The check of the planned lesson periods of an institution's classes:
// the user chooses an institution of the master list and the period in
// which the classes start ("&Klas start tussen" 1 September and "&en" 30
// June of the school year of the work date), "&Ophalen" runs server job
// 320 and lists per organised module variant its planned and required
// hours, percentage and hours still to plan, red below 92 % and orange
// above 100 %. Every fetch after the first cleans the previous run and
// reuses its job id; closing cleans the last run. The list prints with the
// institution (IS_ID) and the job (JOBID).

#include "rtl/Currency.h"
#include "widgets/Qumodbform.h"

#include <QColor>

class QPushButton;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TVWOCheckAantalLesmomentenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOCheckAantalLesmomentenForm)
public:
    explicit TVWOCheckAantalLesmomentenForm(QWidget* parent = nullptr);

    // The colour of a row of this percentage; invalid: the normal style.
    static QColor RijKleur(Currency percentage);

    TQumoClientDataSet* CDSLestijden = nullptr;
    int JobID() const { return FJobID; }
    QPushButton* BOphalen() const { return FBOphalen; }
    TQumoDBDateEdit* DEVan() const { return FDEVan; }
    TQumoDBDateEdit* DETot() const { return FDETot; }
    TQumoDBgrid* GLestijden() const { return FGLestijden; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void KiesInstelling();
    void OphalenClick();
    void UpdateActions();

    int FJobID = -1;
    int FISID = -1;
    bool FBezig = false;
    TDataSource* FDSLestijden = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoDBDateEdit* FDEVan = nullptr;
    TQumoDBDateEdit* FDETot = nullptr;
    TQumoDBgrid* FGLestijden = nullptr;
    QPushButton* FBOphalen = nullptr;
};
