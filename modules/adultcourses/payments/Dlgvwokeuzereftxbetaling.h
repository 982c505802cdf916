#pragma once
// "Keuze betalingsreferentie tallix": which accounting reference of an
// enrolment's amounts due a new payment pays. The amounts are shown in a
// tree per reference ("Referentie +++.../.../...+++", or "Geen referentie"
// for the amounts under 0 or -1), each with its type and details.
//
//     TVWOKeuzeRefTXBetalingForm dialog(this);
//     dialog.FVWIID = enrolment;
//     if (dialog.Init(session) && dialog.exec() == QDialog::Accepted)
//         pay(dialog.FRefID);
//
// "&OK" without a chosen node sets FRefID to -1 and keeps the dialog open.

#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

#include <QString>

class TDataSet;
class TDataSource;
class TDMQumo;
class TQumoClientDataSet;
class QTreeWidget;

class TVWOKeuzeRefTXBetalingForm : public TQumoDlg
{
public:
    explicit TVWOKeuzeRefTXBetalingForm(QWidget* parent = nullptr);

    // The enrolment, set before Init.
    int FVWIID = -1;
    // The chosen reference; -1 when none.
    int FRefID = -1;

    // Connects the datasets to the session, opens the enrolment's materials,
    // careers and amounts due and builds the tree; returns whether the
    // accounting export is on.
    bool Init(TDMQumo& session);

    // The type text of an amount type; empty for an unknown type.
    static QString TypeBeschrijving(int type);

    TQumoClientDataSet* CDSTebetalen() const { return FTebetalen; }
    QTreeWidget* TVReferenties() const { return FTree; }

private:
    void CalcFields(TDataSet& dataSet);
    void BouwBoom();
    void Kies();

    TQumoClientDataSet* FTebetalen = nullptr;
    TQumoClientDataSet* FLoopbanen = nullptr;
    TQumoClientDataSet* FMaterialen = nullptr;
    QTreeWidget* FTree = nullptr;
    TScreenData FData{this};
};
