#pragma once
// "Curs Cursist Vrije Velden" (tab "Vrije Velden"): the free fields of a
// participant of the older module: ten free texts, five free codes (code
// tables "LLVP1" to "LLVP5"), ten free flags (bits 1 to 10 of "LL_FLAGS"),
// the vehicle registration and a web address. It edits the participant's
// one row and never inserts or deletes.
//
// The captions come from the database-wide caption tables "LLVVC" (texts
// and codes, by the end of the labels' names: `LEVRIJVELDn`,
// `LPEVRIJPARMn`, `LA_LLVPn`) and "LLFVC" (flags, by bit number): texts and
// codes first, then flags, when the tab shows; the refresh button reads the
// flag captions and then the field captions again and applies each.

#include "widgets/Qumodbform.h"

#include <QList>

class QShowEvent;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoParamClientDataset;

class TCursistVrijveldForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TCursistVrijveldForm)
public:
    explicit TCursistVrijveldForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSVrijvelden() const { return FCDS; }
    TQumoParamClientDataset* VeldCaptions() const { return FVeldCaptions; }
    TQumoParamClientDataset* VlagCaptions() const { return FVlagCaptions; }

    // The field captions, then the flag captions.
    void SetCaptions();
    // The refresh button.
    void VernieuwBenamingen();

protected:
    void InitDataModule() override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    void showEvent(QShowEvent* event) override;

private:
    void PasVeldCaptionsToe();
    void PasVlagCaptionsToe();

    TQumoClientDataSet* FCDS = nullptr;
    TDataSource* FDS = nullptr;
    TQumoParamClientDataset* FVeldCaptions = nullptr;
    TQumoParamClientDataset* FVlagCaptions = nullptr;
    QList<TQumoDBCheckFlags*> FVlaggen;
};
