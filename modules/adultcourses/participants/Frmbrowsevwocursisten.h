#pragma once
// The participant lists of adult education share this base (it is not a
// screen of its own): a read-only list on the member's provider, a grid
// whose default link opens the participant's file, the participant's tabs
// as links and the period choice "Toon lijst cursisten voor".
//
// Period items (Y the work year): 0 the work date, 1 the school year
// (1/9/Y-30/6/Y+1), 2 and 3 its semesters (1/9/Y-31/1/Y+1 and
// 1/2/Y+1-30/6/Y+1), 4 "Alle" (30/12/1899-31/12/2999) or, on the list of an
// institution, the next school year. Before each load the list's
// parameters "werkdatum", "einddatum" and "begindatum" get the work date and
// the period, each only when the provider has it; another choice reloads an
// open list. The choice is kept in the screen's settings (".Defaults",
// "SituationOn"); only 0 and 1 come back, anything else as 0.
//
// Links: the tabs of the participant bound to an institution are offered
// only by a member that answers HaveInstelling, those of his careers and
// stays also only when a master of the list holds an "IS_ID" once the data
// are open; a link taken away stays away.
//
// Rows of a career on the waiting list (bit 0 of "VL_FLAGS") are painted in
// the waiting-list colour, except the focused row; sorting on the name or
// first name sorts on the sort names.

#include "Frmbrowsebasis.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class QButtonGroup;
class QGroupBox;

class TBrowseVWOCursistenForm : public TBrowseBasisForm
{
public:
    // Whether the list is bound to an institution.
    virtual bool HaveInstelling() const { return false; }

    // The period item chosen; -1 while the choice is hidden.
    int Situatie() const;
    // Chooses the item (reloads an open list); an item the list does not
    // have is ignored.
    void SetSituatie(int item);
    // The number of period items the list offers (0: no choice).
    int SituatieCount() const;
    QString SituatieCaption(int item) const;
    // The period of the chosen item (that of the work date while the
    // choice is hidden).
    QDate BeginDatum() const;
    QDate EindDatum() const;

    // The period of item 0 to 4 for the work date: `volgendSchooljaar`
    // gives item 4 as the next school year instead of every date.
    static void Periode(int item, const QDate& werkdatum, bool volgendSchooljaar, QDate& begin, QDate& eind);

    // The links of the participant's tabs, in order (their names).
    static QStringList TabLinks();

protected:
    TBrowseVWOCursistenForm(QWidget* parent, const QString& providerName);

    // The columns of a list of the participants' stays at an institution
    // (name, first name, birth date, register number, dates in and out,
    // national number), linked on the participant and the stay.
    void SetVerblijfKolommen();
    // Shows the period choice with items 0 to 4 (item 4 the next school
    // year when `volgendSchooljaar`).
    void ShowSituatie(bool volgendSchooljaar);
    // An item of the member's own after items 0 to 4.
    void AddSituatie(const QString& caption);
    // The period of a member's own item; the default is that of the work
    // date.
    virtual void EigenPeriode(int item, QDate& begin, QDate& eind) const;
    // The choice changed: the default reloads an open list.
    virtual void SituatieGewijzigd();
    // Closes and opens the list again when it is open.
    void Herlaad();
    // The data source among this list's masters with the field; nullptr
    // when none.
    TDataSource* MasterMetVeld(const QString& fieldName) const;

    void InitDataModule() override;
    void DoBeforeOpen() override;
    void DoAfterOpen() override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

    // The report being printed (its name).
    const QString& HuidigRapport() const { return FRapport; }

private:
    void AddTabLinks();
    void WithdrawLink(int index);

    QGroupBox* FSituatieBox = nullptr;
    QButtonGroup* FSituatie = nullptr;
    bool FVolgendSchooljaar = false;
    QString FRapport;
};
