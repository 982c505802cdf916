#pragma once
// The guidance cases of one pupil: a typed, dated case with a short
// description, the underlying problem, a remark and a decision, up to three
// involved persons, ten free flags and a private flag, and an edit and a
// read level. TLLOBegeleidingFrame holds the list and the card;
// TLLOBegeleidingForm hosts it below the pupil card and opens the
// interventions of the chosen case (link "Interventies").
//
// Rights as for the interventions: the server returns only the cases the
// user may read and refuses writes above his edit level; the frame applies
// the same rules to what it shows and lets edit.

#include "Frallovolgframe.h"

#include <QDate>
#include <QString>

class QLabel;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamClientDataset;

class TLLOBegeleidingFrame : public TLLOVolgFrame
{
public:
    TLLOBegeleidingFrame(TQumoDBForm* form, QWidget* parent);

    void DoFilter(int tag, const QDate& datum) override;
    void SendEmailPedagogischeTeam();
    // The subtype list limited to the type's subtypes (-1: every subtype).
    void FilterSubTypes(int typeID);
    // The "..." button of involved person n (1 to 3).
    void KiesBetrokkenPersoon(int n);

    TQumoClientDataSet* CDSLLOLeerlingBegeleiding() const { return FCDS; }
    TDataSource* DSLLOLeerlingBegeleiding() const { return FDS; }
    TQumoClientDataSet* CDSSelectType() const { return FTypes; }
    TQumoClientDataSet* CDSSelectSubType() const { return FSubTypes; }
    QLabel* InterventieInfo() const { return FInterventies; }
    QLabel* AangemaaktLabel() const { return FAangemaakt; }
    QLabel* VeranderdLabel() const { return FVeranderd; }
    const QDate& PeriodeBegin() const { return FBegin; }

    std::function<void(TDataSet&)> OnSetParameters;
    std::function<void(TDataSet&)> OnAfterOpen;

private:
    void BeforeOpen(TDataSet& dataSet);
    void AfterScroll();
    void CalcFields(TDataSet& dataSet) override;
    bool FilterRecord(TDataSet& dataSet) const override;
    void ToonInterventies();
    void TypeGewijzigd();

    TQumoClientDataSet* FCDS;
    TDataSource* FDS;
    TQumoClientDataSet* FTypes;
    TQumoClientDataSet* FSubTypes;
    TQumoClientDataSet* FInterventieData;
    TQumoParamClientDataset* FStatussen;
    TQumoDBgrid* FGrid = nullptr;
    QLabel* FAangemaakt = nullptr;
    QLabel* FVeranderd = nullptr;
    QLabel* FInterventies = nullptr;
    QDate FBegin;
    QDate FEinde = QDate(2999, 12, 31);
};

class TLLOBegeleidingForm : public TLLOVolgForm
{
    QUMO_FORM_CLASS(TLLOBegeleidingForm)
public:
    explicit TLLOBegeleidingForm(QWidget* parent = nullptr);

    virtual void SetParameters(TDataSet& dataSet);
    TLLOBegeleidingFrame* Frame() const { return FFrame; }

protected:
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void AfterListOpen(TDataSet& dataSet);

    TLLOBegeleidingFrame* FFrame;
};
