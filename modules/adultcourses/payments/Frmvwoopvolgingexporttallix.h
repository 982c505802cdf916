#pragma once
// The follow-up of the accounting export of adult education.
//
// "VWO Hulpschermen: Opvolging export Tallix" shows the amounts due and
// payments of an institution on their way to the accounting package.
//
// The user chooses the institution, a location, the period they were
// registered in, amounts due or payments ("Opvolging...") and the export
// state to show ("Toon..."); "&Ophalen" has server job 384 prepare the
// matching rows under the screen's job id (taken once) and locks the
// choices. While the rows still wait for the export (or, for payments, are
// to be locked without export) they can be ticked, and "Verwerken" posts
// the ticks, has the same job process them (setting them ready, renumbering
// references as "Hernummering..." says, or locking payments) and returns to
// choosing; "&Leegmaken" returns without processing. Every return to
// choosing and the close clean the job's rows on the server.
//
// Job 384's data, nine values in order: the institution's SC_ID (-1 none),
// the location's VP_ID (-1 none), the from date (1 January 1899 when
// empty), the to date (31 December 2999 when empty), the state code (1 to
// export, 3 ready, 2 exported and for the lock), the renumbering index, the
// state index (0, 1, 2, 2), the kind (0 amounts due, 1 payments, 2 the
// lock) and whether only payments without a reference are asked.

#include "db/Db.h"
#include "widgets/Qumodbform.h"

#include <QDate>
#include <QString>
#include <QVariantList>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QShowEvent;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TVWOOpvolgingExportTallixForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOOpvolgingExportTallixForm)
public:
    explicit TVWOOpvolgingExportTallixForm(QWidget* parent = nullptr);

    // The choices of "Toon...", "Hernummering..." and "Opvolging...".
    enum TToon { toNogTeExporteren, toKlaargezet, toGeexporteerd, toVergrendelen };
    enum TOpvolging { opTeBetalen, opBetalingen };

    TQumoClientDataSet* CDSTeBetalen() const { return FTeBetalen; }
    TQumoClientDataSet* CDSBetalingen() const { return FBetalingen; }
    TQumoClientDataSet* CDSVestigingen() const { return FVestigingen; }
    TQumoClientDataSet* CDSInstellingen() const { return FInstellingen; }
    // The list in use: amounts due for "Te betalen", else payments.
    TQumoClientDataSet* ActiveCDS() const { return FActive; }
    TQumoLookupEdit* Instelling() const { return FInstelling; }
    TQumoLookupEdit* Vestiging() const { return FVestiging; }
    TQumoDBDateEdit* Van() const { return FVan; }
    TQumoDBDateEdit* Tot() const { return FTot; }
    QRadioButton* Toon(int index) const;
    QRadioButton* Hernummering(int index) const;
    QRadioButton* Opvolging(int index) const;
    QGroupBox* HernummeringBox() const { return FHernummeringBox; }
    QCheckBox* ZonderReferentie() const { return FZonderReferentie; }
    QPushButton* BLeegmaken() const { return FLeegmaken; }
    // "&Ophalen" or "Verwerken", as the button stands.
    QPushButton* BOphalen() const { return FOphalen; }
    QPushButton* BAlles() const { return FAlles; }
    QPushButton* BNiets() const { return FNiets; }
    TQumoDBgrid* Grid() const { return FGrid; }
    int JobID() const { return FJobID; }

    int ToonKeuze() const;
    int HernummeringKeuze() const;
    int OpvolgingKeuze() const;

    // The nine values of job 384 from the controls.
    QVariantList GetArgs() const;
    void SetActiveCDS();
    void GetVestigingen();
    void EnableTopControls(bool enabled);
    // Posts a row being edited and applies the ticks of the active list.
    void MaybePostData();
    void ClearJobData();
    // Closes the active list and cleans the job's rows.
    void Cleardata();

    void OphalenClick();
    void Ophalen();
    void Verwerken();
    void Leegmaken();
    void Selecteer(bool selected);
    // Whether "Verwerken" (and the selection buttons) can be used.
    bool KanVerwerken() const;
    // Whether rows can be ticked.
    bool KanAanvinken() const;

    // The type texts of this screen's amounts due (none for 9).
    static QString TypeTekst(int type);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;
    TCloseQueryResult CloseQuery() override;

private:
    void OpvolgingGewijzigd();
    void ToonGewijzigd();
    void ToonView();
    void UpdateControls();
    void InstellingGewijzigd();
    bool IsVerwerken() const;
    void CalcTeBetalen(TDataSet& dataSet);
    void CalcBetaling(TDataSet& dataSet);

    TQumoClientDataSet* FTeBetalen = nullptr;
    TQumoClientDataSet* FBetalingen = nullptr;
    TQumoClientDataSet* FVestigingen = nullptr;
    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FActive = nullptr;
    TDataSource* FDS = nullptr;
    TDataSource* FDSInstellingen = nullptr;

    TQumoLookupEdit* FInstelling = nullptr;
    TQumoLookupEdit* FVestiging = nullptr;
    TQumoDBDateEdit* FVan = nullptr;
    TQumoDBDateEdit* FTot = nullptr;
    QGroupBox* FToonBox = nullptr;
    QGroupBox* FHernummeringBox = nullptr;
    QGroupBox* FOpvolgingBox = nullptr;
    QButtonGroup* FToon = nullptr;
    QButtonGroup* FHernummering = nullptr;
    QButtonGroup* FOpvolging = nullptr;
    QCheckBox* FZonderReferentie = nullptr;
    QPushButton* FLeegmaken = nullptr;
    QPushButton* FOphalen = nullptr;
    QPushButton* FAlles = nullptr;
    QPushButton* FNiets = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    int FJobID = -1;
    bool FTopLocked = false;
};
