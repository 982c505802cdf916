#pragma once
// The SEPA creditors, listed with the chosen one edited in the panel below
// the list. The caption is "Fact : Basisgevens-Mandaten Europese
// domiciliëring : schuldeisers". A creditor's identifier and name stay locked once saved:
// each opens behind its "Wijzig" button and a question, and locks again
// after every save. A new creditor gets the reference pattern
// "xxxxxx000001", whose trailing digits its mandates are numbered from. The
// link "Mandaten" opens the creditor's mandates; "Blanco mandaat" prints a
// blank mandate form of the creditor.

#include "widgets/Qumodbform.h"

class QPushButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBEdit;
class TQumoDBgrid;
class TSelectGemeenteFrame;

class TfSchuldeiserForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TfSchuldeiserForm)
public:
    explicit TfSchuldeiserForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSSchuldeiser = nullptr;
    TDataSource* DSSchuldeiser = nullptr;
    TQumoDBgrid* GRSchuldeisers = nullptr;
    TQumoDBEdit* EDSchuldeiseridentificatie = nullptr;
    TQumoDBEdit* EDNaam = nullptr;
    QPushButton* BSchuldeiseridentificatie = nullptr;
    QPushButton* BNaam = nullptr;
    TSelectGemeenteFrame* FRGemeente = nullptr;

    // Enables the identifier and name edits as the record and the "Wijzig"
    // buttons allow (run on every change of state, row or answer).
    void Action1Update();

protected:
    void InitDataModule() override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString ListReportFilter(const QString& reportName) const override;

private:
    void BSchuldeiseridentificatieClick();
    void BNaamClick();
    void CDSSchuldeiserAfterAutoCommit();
    bool IsNieuw() const;

    bool gWijzigSchuldeiseridentificatie = false;
    bool gWijzigNaam = false;
    bool gAfterInsert = false;
    bool gInfo = false;
    bool gNieuwBewaard = false;
};
