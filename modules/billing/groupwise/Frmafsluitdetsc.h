#pragma once
// The emptying of delivery books (TAfsluitDetSC3Form, "Extra|Leegmaken
// detailboeken|Leveringen"): the delivery books of the main group of the
// selection, listed by server job 225 as rows of the screen's job; the user
// ticks books (posted at once), types "Tot met jaar en maand" and deletes
// their deliveries up to that period with "&Start verwijdering", once every
// ticked book is locked (temporarily or for good) at least that far. The
// base screen proposes the work date's year and month; the registered one
// starts with empty edits.

#include "widgets/Qumodbform.h"

#include "db/Db.h"

#include <QVariantList>

class QComboBox;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QTabWidget;
class TQumoClientDataSet;
class TQumoDBgrid;

class TAfsluitDetSCForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TAfsluitDetSCForm)
public:
    explicit TAfsluitDetSCForm(QWidget* parent = nullptr);

    // "&Start verwijdering".
    void StartVerwijdering();
    void SelecteerAlles(bool selected);
    int JobId() const { return FJobId; }
    int HoofdgroepId() const { return FHoofdgroepId; }
    const QVariantList& JobData() const { return FJobData; }

    TQumoClientDataSet* CDSDossier = nullptr;
    TQumoClientDataSet* CDSBkh = nullptr;
    TQumoClientDataSet* CDSSlot = nullptr;
    QTabWidget* PCMain = nullptr;
    TQumoDBgrid* GRBkh = nullptr;
    QPushButton* BSelectieAlles = nullptr;
    QPushButton* BSelectieNiets = nullptr;
    QLineEdit* EDJaar = nullptr;
    QLineEdit* EDMaand = nullptr;
    QComboBox* CBTestVerwerkt = nullptr;
    QPushButton* BTStart = nullptr;

protected:
    // Starts with empty year and month edits (the registered screen).
    TAfsluitDetSCForm(QWidget* parent, bool legeperiode);

    void showEvent(QShowEvent* event) override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    TCloseQueryResult CloseQuery() override;
    bool CanClose() override;

private:
    void HoofdgroepGewijzigd();
    // Lists the books of the main group again (job 225, listing).
    void Herbouw(int hoofdgroep);
    void WerkBij();

    // The main group of the selection.
    TDataSourceWatch FHoofdgroep;
    int FHoofdgroepId = -1;
    int FJobId = -1;
    QVariantList FJobData;
};

class TAfsluitDetSC3Form : public TAfsluitDetSCForm
{
    QUMO_FORM_CLASS(TAfsluitDetSC3Form)
public:
    explicit TAfsluitDetSC3Form(QWidget* parent = nullptr);
};
