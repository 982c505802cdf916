#pragma once
// The contract view of a pupil ("LLvolg Contractgegevens"): the
// work-placement contracts of the pupil's enrolment, read only, with their
// company and project, the timetable, the internship data, the free fields
// (captions from code table "LCVVC") and the company's and the school's
// tutors. Unlike the other follow-up views the screen is a plain data
// screen with a pupil card of its own above the frame.

#include "Frallobase.h"
#include "Contractregels.h"

class QTabWidget;
class TDataSource;
class TLLOleerlingFicheFrame;
class TQumoClientDataSet;
class TQumoParamClientDataset;

class TLLOContractFrame : public TLLOBaseFrame
{
public:
    TLLOContractFrame(TQumoDBForm* form, QWidget* parent);

    TQumoClientDataSet* CDSLeerlingContract() const { return FContracten; }
    TDataSource* DSLeerlingContract() const { return FDSContracten; }
    TQumoClientDataSet* CDSSelectBedrijf() const { return FBedrijven; }
    TQumoClientDataSet* CDSSelectProject() const { return FProjecten; }

    // The company and project lists follow the institution of the master.
    void SetMasterBrowser(TDataSource* master);
    // The captions of the free fields from "LCVVC" (same case).
    void SetVVCaptions();
    // "Benamingen vrije velden ophalen": the caption table and the two
    // free-parameter tables read again, then the captions.
    void VernieuwBenamingen();

private:
    TQumoClientDataSet* FContracten;
    TDataSource* FDSContracten;
    TQumoClientDataSet* FBedrijven;
    TQumoClientDataSet* FProjecten;
    TQumoParamClientDataset* FCaptions;
    QWidget* FVrijeVelden = nullptr;
    TContractEditors FVelden;
};

class TLLOContractForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLLOContractForm)
public:
    explicit TLLOContractForm(QWidget* parent = nullptr);

    TLLOContractFrame* Frame() const { return FFrame; }
    TLLOleerlingFicheFrame* LLOleerlingFicheFr() const { return FCard; }
    // The card, then the frame (not virtual: only forwards).
    void ShowDataFor(int leerlingID, int schoolID, const QDateTime& datum);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TLLOleerlingFicheFrame* FCard;
    TLLOContractFrame* FFrame;
    TField* FMasterSCID = nullptr;
    TField* FMasterLLID = nullptr;
};
