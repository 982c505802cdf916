#pragma once
// The POM sender accounts of a main group: the accounts invoices go out
// through to the POM payment service. The overview ("Orderadm art : POM
// accounts : overzicht") opens the fiche of an account and the delivery
// reports of its batches. The fiche edits one account; the password and the
// bucket keys are masked and the server keeps them sealed (the fiche shows a
// placeholder while one is set; typing another value replaces it). Only
// the user with id 0 sees and sets the shared key of the payments and lets
// the server update the pupils' bank account numbers from the payments POM
// received. The delivery report fetches the report of a chosen batch and
// prints it ("Verzendrapport").

#include "Frmhoofdgroepbasis.h"
#include "widgets/Qumodbform.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class TQumoClientDataSet;
class TQumoDBgrid;

class ToPomSenderForm : public THoofdGroepOverzichtForm
{
    QUMO_FORM_CLASS(ToPomSenderForm)
public:
    explicit ToPomSenderForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSPomSenders = nullptr;
    TQumoDBgrid* GRPomSenders = nullptr;

protected:
    void InitDataModule() override;
};

class TfPomSenderForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TfPomSenderForm)
public:
    explicit TfPomSenderForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSPomSender = nullptr;
    // The shared key of the current account, read and written by the user
    // with id 0 only.
    TQumoClientDataSet* CDSSharedKey = nullptr;
    QLineEdit* EDContractnummer = nullptr;
    QLabel* LBSharedKey = nullptr;
    QLineEdit* EDSharedKey = nullptr;
    QGroupBox* GBBijwerken = nullptr;
    QDateEdit* DTBegindatum = nullptr;
    QDateEdit* DTEinddatum = nullptr;
    QPushButton* BTBijwerken = nullptr;

    // Whether the logged-in user is the one with id 0.
    bool IsUserZero() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The shared key row of the account `id`.
    void OpenSharedKey(int id);
    void ReadSharedKey();
    void SaveSharedKey();
    void UpdateBijwerken();
    void Bijwerken();

    QString FSharedKeyShown;
    int FJobID = 0;
};

class TfPomDeliveryReportForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TfPomDeliveryReportForm)
public:
    explicit TfPomDeliveryReportForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSBatches = nullptr;
    TQumoClientDataSet* CDSRapport = nullptr;
    QComboBox* CBBatch = nullptr;
    QPushButton* BTOphalen = nullptr;
    TQumoDBgrid* GRRapport = nullptr;

    int JobID() const { return FJobID; }

protected:
    void showEvent(QShowEvent* event) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    void FillBatches();
    void Ophalen();
    void OpenRapport();

    int FJobID = 0;
};
