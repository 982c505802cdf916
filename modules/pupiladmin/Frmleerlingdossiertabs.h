#pragma once
// Four small tabs of a pupil's file, each following the selected pupil of a
// pupil list:
// - the free fields ("Vrije Velden"): ten texts, five code-list parameters,
//   ten flags, the vehicle plate and a URL, captioned by the school's lists
//   "LLVVC" (fields and parameters) and "LLFVC" (flags); a caption with extra
//   "RR" on field 8, 9 or 10 makes that field a national register number;
// - the IQ tests ("IQ Tests") with their sub-scores, never below 0;
// - the periods of education at home of an enrolment ("Onderwijs aan huis");
// - the special-needs reports ("Verslagen"); one the department sent is
//   read-only.

#include "widgets/Qumodbform.h"

#include <QStringList>

class QLabel;
class TDataSource;
class TFicheEditors;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoParamClientDataset;

// What the four tabs share: the tab's one dataset on its provider, with its
// id and who changed it when (<Prefix>_ID, <Prefix>_VERANDERDDOOR,
// <Prefix>_VERANDERDOP), as the screen's main source, following the list's
// current row by its master key.
class TLeerlingDossierTabForm : public TQumoDBForm
{
protected:
    struct TTab
    {
        const char* Caption;
        const char* TabCaption;
        const char* RightsKey;
        const char* Provider;
        const char* DataSetName;
        const char* Prefix;
        const char* MasterKey = "LL_ID";
    };

    TLeerlingDossierTabForm(QWidget* parent, const TTab& tab);

    // The editors of the tab's record, bound to FDS.
    TFicheEditors Velden();

    TQumoClientDataSet* FCDS = nullptr;
    TDataSource* FDS = nullptr;
};

class TLeerlingVrijveldForm : public TLeerlingDossierTabForm
{
    QUMO_FORM_CLASS(TLeerlingVrijveldForm)
public:
    explicit TLeerlingVrijveldForm(QWidget* parent = nullptr);
    ~TLeerlingVrijveldForm() override;

    TQumoClientDataSet* CDSLeerlingVrijvelden() const { return FCDS; }
    // Reads the caption lists again and captions the labels and flags.
    void VernieuwBenamingen();

protected:
    void InitDataModule() override;
    void showEvent(QShowEvent* event) override;

private:
    void SetCaptions();
    void BeforePost(TDataSet& dataSet);

    TQumoParamClientDataset* FVeldCaptions = nullptr;
    TQumoParamClientDataset* FVlagCaptions = nullptr;
    QList<TQumoDBCheckFlags*> FVlaggen;
    QStringList gArrCode;
    QStringList gArrExtra;
};

class TSearchLeerlingVrijveldForm : public TLeerlingVrijveldForm
{
    QUMO_FORM_CLASS(TSearchLeerlingVrijveldForm)
public:
    explicit TSearchLeerlingVrijveldForm(QWidget* parent = nullptr);
};

class TLeerlingIQTestForm : public TLeerlingDossierTabForm
{
    QUMO_FORM_CLASS(TLeerlingIQTestForm)
public:
    explicit TLeerlingIQTestForm(QWidget* parent = nullptr);
    ~TLeerlingIQTestForm() override;

    TQumoClientDataSet* CDSLeerlingIQ() const { return FCDS; }
    void VernieuwBenamingen();

protected:
    void InitDataModule() override;
    void showEvent(QShowEvent* event) override;

private:
    void SetCaptions();

    TQumoClientDataSet* FAfnemers = nullptr;
    TQumoParamClientDataset* FCaptions = nullptr;
};

class TLeerlingOnderwijsAanHuisForm : public TLeerlingDossierTabForm
{
    QUMO_FORM_CLASS(TLeerlingOnderwijsAanHuisForm)
public:
    explicit TLeerlingOnderwijsAanHuisForm(QWidget* parent = nullptr);
    ~TLeerlingOnderwijsAanHuisForm() override;

    TQumoClientDataSet* CDSLeerlingOnderwijsAanhuis() const { return FCDS; }

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void BindFields(TDataSet& dataSet);
    void NewRecord(TDataSet& dataSet);
    void BeforePost(TDataSet& dataSet);
    void VanChanged();

    TQumoClientDataSet* FAdressen = nullptr;
    TQumoParamClientDataset* FSoorten = nullptr;
    TQumoParamClientDataset* FVervolg = nullptr;
    TQumoParamClientDataset* FVerblijf = nullptr;
};

class TLeerlingVerslagForm : public TLeerlingDossierTabForm
{
    QUMO_FORM_CLASS(TLeerlingVerslagForm)
public:
    explicit TLeerlingVerslagForm(QWidget* parent = nullptr);
    ~TLeerlingVerslagForm() override;

    TQumoClientDataSet* CDSVerslag() const { return FCDS; }
    // Whether the current report came from the department.
    bool UitDiscimus() const;

protected:
    void InitDataModule() override;

private:
    void Toestand();
    void FilterTypes();
    void FilterOpleidingsvormen();
    void FiltersUit();

    TQumoClientDataSet* FCLBs = nullptr;
    TQumoParamClientDataset* FTypes = nullptr;
    TQumoParamClientDataset* FNiveaus = nullptr;
    TQumoParamClientDataset* FVormen = nullptr;
    QList<QWidget*> FDiscimusControls;
};
