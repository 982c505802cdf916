#pragma once
// The seniority synthesis list of a school community, filtered and printed.
// "&Ophalen" loads the list the server compiled last (and has it compiled at
// once when there is none); "&Hernieuwen" has the server compile it again
// (job 100) for all staff, those in service in the school year or those in
// service on the work date. The list can be narrowed to staff not
// permanently appointed full time and to staff of one office who hold no
// permanent appointment or TADD in it yet, and printed.

#include "widgets/Qumodbform.h"

#include "comn/Idlist.h"

#include <QString>

class QAction;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QToolButton;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

namespace Frmancsyntheselijst {

inline constexpr int JobSynthese = 100;

// The display text of a seniority: empty without a seniority, else its text
// (at most one decimal), between parentheses when its flag is not "+".
QString AncDisplay(const QVariant& anc, const QString& flag);

} // namespace Frmancsyntheselijst

class TAncienniteitSyntheseForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TAncienniteitSyntheseForm)
public:
    explicit TAncienniteitSyntheseForm(QWidget* parent = nullptr);
    ~TAncienniteitSyntheseForm() override;

    TQumoClientDataSet* CDSSynth() const { return FSynth; }
    TQumoClientDataSet* CDSSelectSG() const { return FSelectSG; }
    TQumoClientDataSet* CDSSelectAmbt() const { return FSelectAmbt; }
    TQumoLookupEdit* LESG() const { return FLESG; }
    TQumoLookupEdit* LEAmbt() const { return FLEAmbt; }
    QCheckBox* CBVolVast() const { return FCBVolVast; }
    QButtonGroup* RGToon() const { return FRGToon; }
    QToolButton* BMain() const { return FBMain; }
    int SGID() const { return FSGID; }
    int AmbtID() const { return FAmbtID; }
    // The index of "Toon": 0 "Alle", 1 "In dienst in schooljaar", 2 "In
    // dienst op werkdatum".
    int ToonIndex() const;

    void Fetch();
    void Refresh();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    // Without a layout the list per subject prints the rows of a subject.
    QString ListReportFilter(const QString& reportName) const override;

private:
    void Reload();
    void SGChanged();
    void AmbtChanged();
    void ApplyFilter();
    void FilterRecord(TDataSet& dataSet, bool& accept);
    void CalcFields(TDataSet& dataSet);
    void UpdateActions();

    TQumoClientDataSet* FSynth = nullptr;
    TQumoClientDataSet* FSelectSG = nullptr;
    TQumoClientDataSet* FSelectAmbt = nullptr;
    TQumoClientDataSet* FHeeftATO4TADD = nullptr;
    TQumoClientDataSet* FNietVastbenoemd = nullptr;
    TQumoLookupEdit* FLESG = nullptr;
    QLabel* FLSGNaam = nullptr;
    QButtonGroup* FRGToon = nullptr;
    QCheckBox* FCBVolVast = nullptr;
    TQumoLookupEdit* FLEAmbt = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QAction* FAFetch = nullptr;
    QAction* FARefresh = nullptr;
    QToolButton* FBMain = nullptr;
    int FSGID = -1;
    int FAmbtID = -1;
    bool FVolVast = false;
    bool FBusy = false;
    bool FLoaded = false;
    bool FColumnsOrdered = false;
    TIDList FLijstPS;
    TIDList FSluitUit;
};
