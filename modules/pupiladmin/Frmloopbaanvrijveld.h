#pragma once
// The school's own free fields on an enrolment ("LL Steekkaart InUit Vrije
// velden") and on a career line ("LL Steekkaart Loopbaan Vrije velden"):
// free texts, free parameters (codes of a list the institution defines) and,
// for enrolments, free flags. The institution also names them: its caption
// lists ("IUVVC", "LBVVC", "IUFVC") hold one row per field, code "VELDn" for
// text n, "PARMn" for parameter n, "VLAGn" for flag n.
//
// The parameter lists are the institution's of the record shown; they are
// read for the first institution only, unless the screen is told to follow
// every change (SetContinuousParams), or the user refreshes them.
//
// The tabs edit existing rows only: they never insert or delete.

#include "widgets/Qumodbform.h"

#include "db/Db.h"

#include <QList>
#include <QString>

class QLabel;
class QToolButton;
class TInstellingParamClientDataset;
class TQumoClientDataSet;
class TQumoDBCheckFlags;

class TVrijVeldenForm : public TQumoDBForm
{
public:
    ~TVrijVeldenForm() override;

    TQumoClientDataSet* CDSVrijVeld() const { return FCDS; }
    TInstellingParamClientDataset* CaptionLijst() const { return FCaptions; }
    const QList<TInstellingParamClientDataset*>& ParamLijsten() const { return FLijsten; }
    int ParamISID() const { return FParamISID; }
    // How often the parameter lists were read again.
    int ReloadCount() const { return FReloadCount; }
    bool ContinuousParams() const { return FContinuousParams; }
    void SetContinuousParams(bool value);

    // Reads every parameter list again for the institution.
    void HerlaadLijsten();
    // Names the labels after the caption list; raises a client error on a
    // code it cannot place.
    void PasCaptionsToe();
    // The label of a text (tag 1..) or a parameter (tag -1..).
    QLabel* LabelVoorTag(int tag) const;

protected:
    struct TConfig
    {
        const char* Provider;
        const char* Sleutel;
        const char* Prefix;
        int Teksten;
        int Parameters;
        const char* CaptionType;
        bool Vlaggen;
    };
    TVrijVeldenForm(QWidget* parent, const TConfig& config);
    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;
    virtual void Vernieuw() = 0;
    virtual void NaHerladen() {}
    QString LijstType(int nummer) const;

    TConfig FConfig;
    TQumoClientDataSet* FCDS = nullptr;
    TDataSource* FDS = nullptr;
    TInstellingParamClientDataset* FCaptions = nullptr;
    QList<TInstellingParamClientDataset*> FLijsten;
    QList<QLabel*> FLabels;
    QList<QToolButton*> FVernieuwKnoppen;
    TDataSourceWatch FInstelling;
    int FParamISID = -1;
    int FReloadCount = 0;
    bool FContinuousParams = false;
    bool FGetoond = false;

private:
    void InstellingVerplaatst();
};

class TInUitVrijVeldForm : public TVrijVeldenForm
{
    QUMO_FORM_CLASS(TInUitVrijVeldForm)
public:
    explicit TInUitVrijVeldForm(QWidget* parent = nullptr);
    ~TInUitVrijVeldForm() override;
    TInstellingParamClientDataset* VlagCaptions() const { return FVlagCaptions; }
    // Names the flag boxes after "IUFVC"; codes without a box are skipped.
    void PasVlagCaptionsToe();
    TQumoDBCheckFlags* Vlag(int bit) const;

protected:
    void Vernieuw() override;
    void NaHerladen() override;

private:
    TInstellingParamClientDataset* FVlagCaptions = nullptr;
    QList<TQumoDBCheckFlags*> FVlaggen;
};

class TLoopbaanVrijVeldForm : public TVrijVeldenForm
{
    QUMO_FORM_CLASS(TLoopbaanVrijVeldForm)
public:
    explicit TLoopbaanVrijVeldForm(QWidget* parent = nullptr);
    ~TLoopbaanVrijVeldForm() override;
    // The spelling the other screens call.
    void SetContrinuousParams(bool value);

protected:
    void Vernieuw() override;
};

class TSearchInUitVrijVeldForm : public TInUitVrijVeldForm
{
    QUMO_FORM_CLASS(TSearchInUitVrijVeldForm)
public:
    explicit TSearchInUitVrijVeldForm(QWidget* parent = nullptr);
};

class TSearchLoopbaanVrijeVeldenForm : public TLoopbaanVrijVeldForm
{
    QUMO_FORM_CLASS(TSearchLoopbaanVrijeVeldenForm)
public:
    explicit TSearchLoopbaanVrijeVeldenForm(QWidget* parent = nullptr);
};
