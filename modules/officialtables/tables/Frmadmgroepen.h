#pragma once
// The administrative groups: the official fields, the secondary, modular,
// extra, part-time arts and old fields on pages of their own, and the
// group's certificate combinations. A group's short description fills an
// empty full description; its validity may start and end on one day.

#include "Frmofftabel.h"

class TStudiebewijsCombinatieFrame;

class TAdmGroepenForm : public TOffTabelForm
{
    QUMO_FORM_CLASS(TAdmGroepenForm)
public:
    explicit TAdmGroepenForm(QWidget* parent = nullptr);

    TStudiebewijsCombinatieFrame* FrameCombinaties() const { return FCombinaties; }
    QWidget* POSPOpleiding() const { return FOSPOpleiding; }
    // The main structure's code of the current row ("" without one).
    QString HoofdstructuurCode();
    // The print parameter of the main structure ("Hoodstructuur=<code>").
    QString HoofdstructuurParameter();

protected:
    void InitDataModule() override;
    void TabelGeopend() override;
    void TabelGescrold() override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void ToonCombinaties();

    TQumoParamClientDataset* FHoofdstructuren = nullptr;
    QList<TQumoClientDataSet*> FLijsten;
    TStudiebewijsCombinatieFrame* FCombinaties = nullptr;
    QWidget* FCombinatiePagina = nullptr;
    QWidget* FOSPOpleiding = nullptr;
};
