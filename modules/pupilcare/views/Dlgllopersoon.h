#pragma once
// The choice of an involved person of a guidance case or an intervention:
// an external address, a contact person of the school's institutions or a
// staff member with a contract in the school during the work date's school
// year. Without a school only external addresses are offered.
//
//     auto* dlg = new TLLOBegFicheSelectPersoonForm(this);
//     dlg->SetSC_ID(schoolID); dlg->SetTYPE(type); dlg->SetPTR(id);
//     if (dlg->ShowModal() == mrOk) { ... dlg->TYPE(), dlg->PTR(), dlg->TEXT() ... }

#include "widgets/Qumoform.h"

#include <QString>

class QComboBox;
class QLabel;
class TQumoAdminDataModule;
class TQumoClientDataSet;
class TQumoLookupEdit;

class TLLOBegFicheSelectPersoonForm : public TQumoForm
{
    QUMO_FORM_CLASS(TLLOBegFicheSelectPersoonForm)
public:
    static constexpr int ExternAdres = 1;
    static constexpr int ContactPersoon = 2;
    static constexpr int Personeelslid = 3;

    explicit TLLOBegFicheSelectPersoonForm(QWidget* parent = nullptr);

    int SC_ID() const { return FSchoolID; }
    // A negative school leaves only "Externe adressen".
    void SetSC_ID(int value);
    // 1 external address, 2 contact person, 3 staff member (any other
    // value chooses staff).
    int TYPE() const;
    void SetTYPE(int value);
    // The chosen person's id; 0 when none.
    int PTR() const;
    void SetPTR(int value);
    QString TEXT() const;
    void SetTEXT(const QString&) {}
    void SetDatamodule(TQumoAdminDataModule* dataModule) { FDataModule = dataModule; }

    QComboBox* CBTypePersoon() const { return FType; }
    TQumoLookupEdit* SCBetrokkenPersoon() const { return FZoek; }
    bool Gekozen() const { return FGekozen; }

private:
    void KiesType();
    TQumoClientDataSet* Lijst(int type) const;

    QComboBox* FType;
    QLabel* FLabel;
    TQumoLookupEdit* FZoek;
    TQumoClientDataSet* FExtern;
    TQumoClientDataSet* FContact;
    TQumoClientDataSet* FPersoneel;
    TQumoAdminDataModule* FDataModule = nullptr;
    int FSchoolID = -1;
    int FVoorkeur = 0;
    bool FGekozen = false;
};
