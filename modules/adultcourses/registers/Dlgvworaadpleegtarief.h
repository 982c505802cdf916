#pragma once
// The tariff suggestion of Davinci for an enrolment (job 394), opened by
// the courses page of the enrolment wizard:
//
//     TVWORaadpleegTariefForm dialog;
//     dialog.Init(insz, llID, vwiID, inschrijfdatum, startdatum, opleidingsvarianten, &dm);
//     if (dialog.ShowModal() == mrOk)
//         ... the rows of CDSTariefSuggestiesVolledig() with J_SELECTED "+" ...
//
// Job data: [database name, INSZ, participant id, the organised training
// variant ids as one text, enrolment date, course start date]. Record
// types: 0 the complete suggestions (the tick "Aanpassen" chooses them), 1
// the incomplete ones with their error, 3 the trainings whose enrolment fee
// Davinci knows as paid.

#include "Frmvworaadpleegbasis.h"

#include <QDate>

class QLabel;
class QPushButton;
class TDataSource;
class TIDList;
class TQumoClientDataSet;
class TQumoDBgrid;

class TVWORaadpleegTariefForm : public TVWORaadpleegBasisForm
{
    QUMO_FORM_CLASS(TVWORaadpleegTariefForm)
public:
    static constexpr int JobRaadpleegTarief = 394;

    explicit TVWORaadpleegTariefForm(QWidget* parent = nullptr);

    // Raises "Er moet minstens één ingerichte opleidingsvariant zijn" for an
    // empty list; the enrolment id plays no part in the consult.
    void Init(const QString& INSZ, int LLID, int VWIID, const QDate& inschrijfDatum, const QDate& startDatum,
              const TIDList& opleidingsVarianten, TDMQumo* dataModule);

    TQumoClientDataSet* CDSTariefSuggestiesVolledig() const { return FVolledig; }
    TQumoClientDataSet* CDSTariefSuggestiesFouten() const { return FFouten; }
    TQumoClientDataSet* CDSBetaaldInschrijvingsgeld() const { return FBetaald; }

protected:
    QVariant GetJobdata() override;
    void DoAfterJob() override;
    void SetControlsEnabled(bool enabled) override;

private:
    void UpdateVerwerken();

    QDate FInschrijfDatum;
    QDate FStartDatum;
    QString FOpleidingen;
    bool FControlsEnabled = true;

    TQumoClientDataSet* FVolledig = nullptr;
    TQumoClientDataSet* FFouten = nullptr;
    TQumoClientDataSet* FBetaald = nullptr;
    TQumoDBgrid* GRVolledig = nullptr;
    TQumoDBgrid* GRFouten = nullptr;
    TQumoDBgrid* GRBetaald = nullptr;
    QLabel* LBKop = nullptr;
    QPushButton* BVerwerken = nullptr;
    QPushButton* BAnnuleren = nullptr;
};
