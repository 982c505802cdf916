/*
 * Declares the form that gathers the choices for the job and starts it. The private handlers keep
 * the ids below in step with the look-ups, and UpdateActions derives the state of the button from
 * them.
 */
#pragma once
// Replaces one absence code by another, or deletes it, in every absence of
// an institution between two dates (server job 119).

#include "widgets/Qumodbform.h"

class QLabel;
class QPushButton;
class QRadioButton;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBDateEdit;
class TQumoLookupEdit;

class TCodeOmzettenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TCodeOmzettenForm)
public:
    static constexpr int JobOmzettenCodes = 119;

    explicit TCodeOmzettenForm(QWidget* parent = nullptr);
    ~TCodeOmzettenForm() override;

    TQumoClientDataSet* CDSCodes = nullptr;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void InstellingChange();
    void KeuzeChange();
    void Verwerken();
    void UpdateActions();

    // These three ids mirror the look-ups, with -1 for no choice. FNaarCode matters only while
    // FRBOmzetten is checked.
    int FISID = -1;
    int FVanCode = -1;
    int FNaarCode = -1;
    TQumoLookupEdit* FLEInstelling = nullptr;
    QLabel* FLInstellingNaam = nullptr;
    TQumoDBDateEdit* FDEVan = nullptr;
    TQumoDBDateEdit* FDETot = nullptr;
    TQumoCustomLookupEdit* FLEVanCode = nullptr;
    TQumoCustomLookupEdit* FLENaarCode = nullptr;
    QLabel* FLVanOmschrijving = nullptr;
    QLabel* FLNaarOmschrijving = nullptr;
    QRadioButton* FRBVerwijderen = nullptr;
    QRadioButton* FRBOmzetten = nullptr;
    QPushButton* FBVerwerken = nullptr;
};
