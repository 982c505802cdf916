#pragma once
// The management of the Diddit synchronisation: per institution and kind
// the synchronisation state of every record, putting chosen records back in
// the queue, comparing the school's records with what Diddit holds (server
// job 435) and queueing the differences after the comparison dialog, and
// creating the missing study groups from the lesson allocation.

#include "Didditvergelijking.h"
#include "comn/Idlist.h"
#include "widgets/Qumodbform.h"

#include <QDate>

class QAction;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

// The differences of a comparison before they are queued.
class TDidditCompareForm : public TQumoForm
{
    QUMO_FORM_CLASS(TDidditCompareForm)
public:
    explicit TDidditCompareForm(QWidget* parent = nullptr);

    // The kind word of the lines of records the overview does not hold.
    QString FType;
    // One line per id: the overview's NAAM of that ID, else the kind word
    // + " met ID " + the id. Without a dataset "Er is geen QumoData ingesteld".
    void SetInQumo(const QList<qint64>& ids, TDataSet* qumoData);
    void SetInDiddit(const QList<Didditvergelijking::TDidditItem>& items);

    QTabWidget* PCVerschillen = nullptr;
    QPlainTextEdit* MInQumo = nullptr;
    QPlainTextEdit* MInDiddit = nullptr;
    QPushButton* BOk = nullptr;
    QPushButton* BCancel = nullptr;
};

class TDidditBeheerForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDidditBeheerForm)
public:
    static constexpr int JobDidditCall = 435;
    static constexpr int CallMaakStudiegroepen = 100;

    explicit TDidditBeheerForm(QWidget* parent = nullptr);
    ~TDidditBeheerForm() override;

    TQumoClientDataSet* CDSData = nullptr;
    TQumoClientDataSet* CDSActions = nullptr;
    TQumoLookupEdit* LEInstelling = nullptr;
    QComboBox* CBType = nullptr;
    QComboBox* CBFilter = nullptr;
    QLabel* LLesverdeling = nullptr;
    QLabel* LSituatie = nullptr;
    TQumoDBgrid* DBGData = nullptr;
    QAction* AOphalen = nullptr;
    QAction* ASelecteerAlles = nullptr;
    QAction* ASelecteerNiets = nullptr;
    QAction* AOpnieuw = nullptr;
    QAction* AVergelijk = nullptr;
    QAction* ALesverdeling = nullptr;
    TIDList Geselecteerd;

    void UpdateActions();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoAfterCreateFormEvent() override;

private:
    void InstellingChange();
    void OphalenClick();
    void Selecteer(bool aan);
    void OpnieuwClick();
    void VergelijkClick();
    void LesverdelingClick();
    void ApplyFilter();
    void Queue(qint64 id, const QString& action);
    void ApplyQueue();

    int FISID = -1;
    int FInstellingsnummer = -1;
    int FSchooljaar = -1;
    int FLTID = -1;
};
