#pragma once
// The participant lists of the older course-participant module share this
// base (not a screen of its own): a read-only list on the member's
// provider, the period choice "Toon lijst cursisten voor" and the links to
// the participant's screens of the module, the file ("Fiche") the default.
//
// Period items (Y the work year): 0 the work date, 1 the school year
// (1/9/Y-30/6/Y+1), 2 the first semester (1/9/Y-31/1/Y+1), 3 the second
// (1/2/Y+1-30/6/Y+1). Before each load the list's parameters "werkdatum",
// "einddatum" and "begindatum" get the work date and the period, each only
// when the provider has it; another choice reloads an open list. The
// choice is kept in the screen's settings (".Defaults", "SituationOn"); a
// stored 0 or 1 comes back, anything else as 0.
//
// Links: when the screen is set up, the links of the enrolment moments,
// the curricula, the certificates, the exemptions and the contracts are
// offered only by a member bound to an institution (HaveInstelling); once
// the data are open, those of the visited schools, the moments, the
// curricula and the free fields stay only when the list or the list it
// was opened from holds an "IS_ID". Opened from the menu, before it stands on an
// institution, the list therefore offers none of these five; opened from
// the institution list it offers all. A link taken away stays away.
//
// Rows are coloured as the module's grids are (Cursrijkleur.h); sorting on
// the name or first name sorts on the sort names.

#include "Frmbrowsebasis.h"

#include <QDate>
#include <QString>
#include <QStringList>

class QButtonGroup;
class QGroupBox;

class TBrowseCursistenForm : public TBrowseBasisForm
{
public:
    // Whether the list is bound to an institution.
    virtual bool HaveInstelling() const { return false; }

    // The period item chosen.
    int Situatie() const;
    // Chooses the item (reloads an open list); an item the list does not
    // have is ignored.
    void SetSituatie(int item);
    QString SituatieCaption(int item) const;
    QGroupBox* SituatieBox() const { return FSituatieBox; }
    // The period of the chosen item.
    QDate BeginDatum() const;
    QDate EindDatum() const;
    // The period of item 0 to 3 for a work date in work year `jaar`.
    static void Periode(int item, const QDate& werkdatum, int jaar, QDate& begin, QDate& eind);

    // The names of the links, in order.
    static QStringList LinkNamen();

protected:
    TBrowseCursistenForm(QWidget* parent, const QString& providerName);

    // The data source among this list's own and its masters' with the
    // field; nullptr when none.
    TDataSource* BronMetVeld(const QString& fieldName) const;

    void InitDataModule() override;
    void DoBeforeOpen() override;
    void DoAfterOpen() override;
    void DoOnGetPrintParams(QStringList& params) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void SetLinkAvailable(int index, bool available);
    bool LinkAvailable(int index) const;
    void Herlaad();

    QGroupBox* FSituatieBox = nullptr;
    QButtonGroup* FSituatie = nullptr;
};
