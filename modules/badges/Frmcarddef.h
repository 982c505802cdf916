#pragma once
// The cards and fingerprints of a person ("Beheer ID kaarten"): the
// person's card definitions (type of the code table "TPKL" and the card's
// hexadecimal id), the two fingerprint templates read with a scanner and,
// on the pupil's screen, a MiFare card read in the card device and printed
// with the pupil's data on request. An eID chip (type 0) is registered by
// the identity-card screens: it changes only with the setting
// "EditChipIDField" and is never chosen by hand.

#include "widgets/Qumodbform.h"

#include <QStringList>

class QLabel;
class QPushButton;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBComboBox;
class TQumoDBEdit;

struct TCardDefSoort
{
    const char* ClassName;
    const char* CardDefProvider;
    const char* BioProvider;
    // LL_ID or PS_ID.
    const char* PersoonVeld;
    int SourceType;
    bool MiFare;
};

class TCardDefBaseForm : public TQumoDBForm
{
public:
    TQumoClientDataSet* CDSCardDef() const { return FKaarten; }
    TQumoClientDataSet* CDSBioMetrie() const { return FSjablonen; }
    TQumoDBComboBox* CBType() const { return FType; }
    TQumoDBEdit* EDCardID() const { return FCardID; }
    QLabel* LBVingerafdrukken() const { return FLabel; }
    QPushButton* BVingerafdrukken() const { return FScan; }
    QPushButton* BMiFare() const { return FMiFareKnop; }
    bool EditID() const { return FEditID; }
    const QString& ScannerID() const { return FScannerID; }

    void LeesVingerafdrukken();
    void LeesMiFare();

protected:
    TCardDefBaseForm(QWidget* parent, const TCardDefSoort& soort);

    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void TypesOpened(TDataSet& dataSet);
    void KaartenOpened();
    void ToonAantal();
    int Persoon() const;

    TCardDefSoort FSoort;
    TQumoClientDataSet* FKaarten = nullptr;
    TQumoClientDataSet* FSjablonen = nullptr;
    TQumoClientDataSet* FTypes = nullptr;
    TDataSource* FBron = nullptr;
    TDataSource* FMaster = nullptr;
    TQumoDBComboBox* FType = nullptr;
    TQumoDBEdit* FCardID = nullptr;
    QLabel* FLabel = nullptr;
    QPushButton* FScan = nullptr;
    QPushButton* FMiFareKnop = nullptr;
    bool FEditID = false;
    QString FScannerID;
    QStringList FScanners;
};

class TLeerlingCardDefForm : public TCardDefBaseForm
{
    QUMO_FORM_CLASS(TLeerlingCardDefForm)
public:
    explicit TLeerlingCardDefForm(QWidget* parent = nullptr);

protected:
    TLeerlingCardDefForm(QWidget* parent, const char* className);
};

// The pupil search's copy: only its caption differs.
class TSearchLLCardDefForm : public TLeerlingCardDefForm
{
    QUMO_FORM_CLASS(TSearchLLCardDefForm)
public:
    explicit TSearchLLCardDefForm(QWidget* parent = nullptr);
};

class TPersoneelCardDefForm : public TCardDefBaseForm
{
    QUMO_FORM_CLASS(TPersoneelCardDefForm)
public:
    explicit TPersoneelCardDefForm(QWidget* parent = nullptr);
};
