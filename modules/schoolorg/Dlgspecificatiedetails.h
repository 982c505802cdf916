#pragma once
// The not-admitted basic options and packages of one standard
// exclusion note. Detail rows are stored as they are chosen; the
// exclusion note's text and flags wait for OK. The result is mrOk (saved)
// or mrCancel (the list deletes the exclusion note).

#include "widgets/Qumodbform.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TDMQumo;
class TQumoClientDataSet;

class TSpecificatieDetailsDialog : public TQumoDBForm
{
    QUMO_FORM_CLASS(TSpecificatieDetailsDialog)
public:
    explicit TSpecificatieDetailsDialog(QWidget* parent = nullptr);
    ~TSpecificatieDetailsDialog() override;

    // The institution comes along: the exclusion note is read and written
    // within its institution's list.
    void Init(TDMQumo* dataModule, const QString& titel, qint64 spID, qint64 isID);

    void VoegBasisoptieToe();
    void VerwijderBasisoptie();
    void VoegPakketToe();
    void VerwijderPakket();
    void BOKClick();
    // Rewrites the text and flags; applies them to the server when asked.
    void WriteSpecificatieTekst(bool apply);

    TQumoClientDataSet* CDSSpecificatie = nullptr;
    TQumoClientDataSet* CDSBasisopties = nullptr;
    TQumoClientDataSet* CDSPakketten = nullptr;
    TQumoClientDataSet* CDSDetailBasisopties = nullptr;
    TQumoClientDataSet* CDSDetailPakketten = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowFout(const QString& text);
    void FilterPakketten();

    qint64 FSP_ID = -1;
    bool FInit = false;
    bool FFout = false;
    bool FNietGevonden = false;
    QLabel* LTitel = nullptr;
    QPushButton* BOK = nullptr;
};
