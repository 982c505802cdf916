#pragma once
// The deletion of a range of documents of one detail book and one period
// in one server job (TDelCommCForm), after the check that the period is not
// locked: for deliveries (TDelCommCSCLevForm, "Leveringen|Groepsgewijs|
// Verwijdering documenten") and for invoices and credit notes
// (TDelCommCSCFacForm, "Facturen/creditnota's|Groepsgewijs|Verwijdering
// documenten"). Documents the server keeps (referred to from the next level
// of the chain) are counted as not removed.

#include "widgets/Qumodbform.h"

#include "db/Db.h"

#include <QVariantList>

class QLabel;
class QLineEdit;
class QPushButton;
class TQumoClientDataSet;
class TQumoLookupEdit;

class TDelCommCForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDelCommCForm)
public:
    explicit TDelCommCForm(QWidget* parent = nullptr);

    // "&Start verwijdering".
    void StartVerwijdering();
    bool StartToegelaten() const;
    int JobId() const { return FJobId; }
    const QVariantList& JobData() const { return FJobData; }

    TQumoClientDataSet* CDSADossier = nullptr;
    TQumoClientDataSet* CDSSelDoc = nullptr;
    TQumoClientDataSet* CDSSlot = nullptr;
    TQumoLookupEdit* LUDetailboek = nullptr;
    QLabel* LBDetailboek = nullptr;
    QLineEdit* EDJaar = nullptr;
    QLineEdit* EDMaand = nullptr;
    QLineEdit* EDVanDoc = nullptr;
    QLineEdit* EDTotDoc = nullptr;
    QPushButton* BTStart = nullptr;
    QLabel* LBInfo = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void DoSetMasterBrowser(TDataSource* master) override;

    // The texts of a registered variant.
    void ZetInfo(const QString& info);

private:
    int TelDocumenten(qint64 boek, int jaar, int maand, qint64 van, qint64 tot);
    void WerkBij();

    bool FGetoond = false;
    int FJobId = -1;
    QVariantList FJobData;
    QString FTypeDetailboek;
};

class TDelCommCSCLevForm : public TDelCommCForm
{
    QUMO_FORM_CLASS(TDelCommCSCLevForm)
public:
    explicit TDelCommCSCLevForm(QWidget* parent = nullptr);
};

class TDelCommCSCFacForm : public TDelCommCForm
{
    QUMO_FORM_CLASS(TDelCommCSCFacForm)
public:
    explicit TDelCommCSCFacForm(QWidget* parent = nullptr);
};
