#pragma once
// The free fields of an adult-education participant, tab "Vrije Velden".
// "VWO: Cursist Vrije Velden" has ten free texts, five free codes (the code
// tables "LLVP1" to "LLVP5"), ten free flags, the vehicle registration and
// a web address. The participant always has his one row: the tab never
// inserts or deletes.
//
// The school names the fields itself: the caption tables "LLVVC" (texts
// and codes, by label name) and "LLFVC" (flags, by bit number) rename the
// labels and flag boxes when the tab shows and when the user asks for the
// captions again ("Benamingen vrije velden ophalen"); a caption whose code
// names no label is reported and skipped.

#include "widgets/Qumodbform.h"

#include <QList>

class QLabel;
class QShowEvent;
class QToolButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoParamClientDataset;

class TVWOCursistVrijveldForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOCursistVrijveldForm)
public:
    explicit TVWOCursistVrijveldForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSVrijvelden() const { return FCDS; }
    TQumoParamClientDataset* VeldCaptions() const { return FVeldCaptions; }
    TQumoParamClientDataset* VlagCaptions() const { return FVlagCaptions; }

    // Applies both caption tables to the labels and flag boxes.
    void SetCaptions();
    // Reads both caption tables again and applies them.
    void VernieuwBenamingen();

protected:
    void InitDataModule() override;
    void DoOnGetPrintParams(QStringList& params) override;
    void showEvent(QShowEvent* event) override;

private:
    TQumoClientDataSet* FCDS = nullptr;
    TDataSource* FDS = nullptr;
    TQumoParamClientDataset* FVeldCaptions = nullptr;
    TQumoParamClientDataset* FVlagCaptions = nullptr;
    QList<TQumoDBCheckFlags*> FVlaggen;
};
