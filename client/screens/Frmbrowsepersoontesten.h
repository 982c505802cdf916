#pragma once
// The tests and questionnaires of an institution (opened on the
// institution list), with the tests persons took of the current one. It
// opens the question editor ("Vragen", the grid's default), tries a
// questionnaire out without keeping answers ("Te&st"), and fills in
// ("&Ingeven") or views ("Be&kijken") a person's test.

#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

#include <QPointer>

class QAction;
class TPersoonVragenlijstForm;
class TQumoDBgrid;

class BASESCREENS_EXPORT TBrowsePersoonTestenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TBrowsePersoonTestenForm)
public:
    explicit TBrowsePersoonTestenForm(QWidget* parent = nullptr);
    ~TBrowsePersoonTestenForm() override;

    TQumoClientDataSet* CDSDefinities() const { return FDefinities; }
    TQumoClientDataSet* CDSTesten() const { return FTesten; }
    QAction* ATest() const { return FTest; }
    QAction* AIngeven() const { return FIngeven; }
    QAction* ABekijken() const { return FBekijken; }
    // The questionnaire window opened last (nullptr once it is gone).
    TPersoonVragenlijstForm* Vragenlijst() const { return FVragenlijst.data(); }

private:
    void OpenVragenlijst(int persoonTestID, bool alleenLezen);
    void UpdateActions();

    TQumoClientDataSet* FDefinities = nullptr;
    TQumoClientDataSet* FTesten = nullptr;
    QAction* FTest = nullptr;
    QAction* FIngeven = nullptr;
    QAction* FBekijken = nullptr;
    QPointer<TPersoonVragenlijstForm> FVragenlijst;
};
