#pragma once
// What the free-field tabs of a participant's enrolment in a school share,
// in the older module and in adult education: ten free texts, five free
// codes (institution code tables "IUVP1" to "IUVP5") and ten free flags
// (bits 1 to 10 of "IU_FLAGS"), named per institution by the caption tables
// "IUVVC" (texts and codes, by the labels' tags: "VELDn" tag n, "PARMn" tag
// -n) and "IUFVC" (flags, by bit number). The tab edits the enrolment's one
// row and never inserts or deletes.
//
// The institution is the data source with a field "IS_ID" in the master
// chain (none: "Geen instelling gevonden"); the code tables are read for
// it again whenever the master moves to an enrolment of another
// institution. When and how the captions are applied is the derived
// screen's (InstellingGewijzigd, Getoond, PasCaptionsToe,
// VernieuwBenamingen).

#include "widgets/Qumodbform.h"

#include "db/Db.h"

#include <QList>

class QLabel;
class QShowEvent;
class TInstellingParamClientDataset;
class TQumoClientDataSet;
class TQumoDBCheckFlags;

class TCursistInUitVrijVeldBasisForm : public TQumoDBForm
{
public:
    TQumoClientDataSet* CDSVrijVeld() const { return FCDS; }
    TInstellingParamClientDataset* VeldCaptions() const { return FCaptions; }
    TInstellingParamClientDataset* VlagCaptions() const { return FVlagCaptions; }
    // The code tables of the free codes, "IUVP1" first.
    const QList<TInstellingParamClientDataset*>& ParamLijsten() const { return FLijsten; }
    // The institution the code tables were last read for; -1 before.
    int ParamISID() const { return FParamISID; }
    QLabel* LabelVoorTag(int tag) const;
    TQumoDBCheckFlags* Vlag(int bit) const;

    // Reads the seven code tables for the institution.
    virtual void HerlaadLijsten();
    // The caption pass: flags, then texts and codes.
    virtual void PasCaptionsToe() = 0;
    // The refresh buttons.
    virtual void VernieuwBenamingen() = 0;

protected:
    // `caption`: the screen's; `browser`: its default browser.
    TCursistInUitVrijVeldBasisForm(QWidget* parent, const char* caption, const char* browser);

    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;
    // The master moved to an enrolment of another institution (ParamISID
    // is the new one).
    virtual void InstellingGewijzigd() = 0;
    // The screen shows, its institution known.
    virtual void Getoond() = 0;
    bool IsGetoond() const { return FGetoond; }

    TInstellingParamClientDataset* FCaptions = nullptr;
    TInstellingParamClientDataset* FVlagCaptions = nullptr;
    QList<QLabel*> FLabels;
    QList<TQumoDBCheckFlags*> FVlaggen;

private:
    void InstellingVerplaatst();

    TQumoClientDataSet* FCDS = nullptr;
    TDataSource* FDS = nullptr;
    QList<TInstellingParamClientDataset*> FLijsten;
    TDataSourceWatch FInstelling;
    int FParamISID = -1;
    bool FGetoond = false;
};
