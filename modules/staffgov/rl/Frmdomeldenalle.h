#pragma once
// One RL 2 per institution for one service interruption of a staff member
// who works in several institutions: job 120 lists the institutions where
// he has assignments on the validity date with the main structure, Zerozu
// contact person and signatory it proposes; the user completes and ticks
// the rows, and "Verwe&rken" runs the RL 2 job 32 for every ticked row and
// writes the outcome into the row ("OK." rows are unticked).
//
//     "V&oorbereiden"  job 120 prepared, rows read      (-> prepared)
//     "Verwe&rken"     job 32 per ticked row            (stays prepared)

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QVariantList>

class QCheckBox;
class QLabel;
class QPushButton;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TDOMeldenAlleInstellingenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDOMeldenAlleInstellingenForm)
public:
    static constexpr int JobDOAlleInstellingen = 120;
    static constexpr int JobAanmakenRL2 = 32;

    explicit TDOMeldenAlleInstellingenForm(QWidget* parent = nullptr);
    // Owns: the rows of job 120, cleaned on close.
    ~TDOMeldenAlleInstellingenForm() override;

    // What the opener sets (also as the dynamic properties of these names).
    int DefaultPSID() const { return FDefaultPSID; }
    void SetDefaultPSID(int value) { FDefaultPSID = value; }
    int DefaultDOID() const { return FDefaultDOID; }
    void SetDefaultDOID(int value) { FDefaultDOID = value; }
    QDate DefaultDate() const { return FDefaultDate; }
    void SetDefaultDate(const QDate& value) { FDefaultDate = value; }

    int JobID() const { return FJobID; }
    int PSID() const { return FPSID; }
    int DOID() const { return FDOID; }
    int DOCode() const { return FDOCode; }
    QDate GeldigHeidsDatum() const { return FGeldigHeidsDatum; }
    bool Prepared() const { return FPrepared; }
    TQumoClientDataSet* CDSJobData() const { return FCDSJobData; }
    TQumoClientDataSet* CDSContactPersoon() const { return FCDSContactPersoon; }
    TQumoClientDataSet* CDSHandtekeningVan() const { return FCDSHandtekeningVan; }

    // Job 32's data for the current job row; raises the missing-value texts.
    QVariantList RL2JobData();
    // "Fout: " and the error text without the server's prefix, cut to 80.
    static QString ResultaatTekst(const QString& error);

protected:
    void showEvent(QShowEvent* event) override;
    bool CanClose() override;

private:
    void ShowData();
    void ChooseDO();
    void UpdateActions();
    void Prepare();
    void Process();
    void SetAll(bool ticked);
    void RowToLookups();
    void ChooseContact();
    void ChooseSignatory();
    void Clean();

    int FDefaultPSID = -1;
    int FDefaultDOID = -1;
    QDate FDefaultDate;
    int FJobID = -1;
    int FPSID = -1;
    int FDOID = -1;
    int FDOCode = -1;
    QDate FGeldigHeidsDatum;
    bool FPrepared = false;
    bool FShown = false;
    bool FLoadingRow = false;

    TQumoClientDataSet* FCDSPersoneel = nullptr;
    TQumoClientDataSet* FCDSDo = nullptr;
    TQumoClientDataSet* FCDSJobData = nullptr;
    TQumoClientDataSet* FCDSContactPersoon = nullptr;
    TQumoClientDataSet* FCDSHandtekeningVan = nullptr;
    TQumoClientDataSet* FCDSHoofdStructuur = nullptr;
    QLabel* FLPersoneel = nullptr;
    TQumoLookupEdit* FLEDo = nullptr;
    QCheckBox* FCBAnnulatie = nullptr;
    TQumoDBDateEdit* FDEGeldig = nullptr;
    QPushButton* FBMain = nullptr;
    QPushButton* FBAnnuleren = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    TQumoLookupEdit* FLEHoofdStructuur = nullptr;
    TQumoLookupEdit* FLEContact = nullptr;
    TQumoLookupEdit* FLEHandtekening = nullptr;
    QPushButton* FBAlles = nullptr;
    QPushButton* FBNiets = nullptr;
};
