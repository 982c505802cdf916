#pragma once
// The attendance list of one participant in one school.
//
// "VWO: Cursist participaties" (tab "Participaties" of the participant
// lists): every lesson moment of all his career lines with his code on it,
// filtered through a menu of the values that occur in the list (school
// year, trimester, month, class, module, Davinci code, participation code;
// the school year of the work date ticked at the start). Codes change per
// lesson or per period with the dialogs of a career's list, each change
// applied at once; the Davinci calls of one attendance or of the ticked
// school year open in the call log. The print reads the filtered list as
// the data set "Participaties".
//
//     lijst->OpenFormLink(S("Participaties"));

#include "Frmvwoloopbaanparticipaties.h"

#include <QDate>
#include <QList>

class QAction;
class QLabel;
class QMenu;
class QToolButton;
class TDataSource;
class TFilterMenuItem;
class TQumoClientDataSet;
class TQumoDBgrid;

class TVWOCursistParticipatiesForm : public TVWOParticipatieLijstForm
{
    QUMO_FORM_CLASS(TVWOCursistParticipatiesForm)
public:
    explicit TVWOCursistParticipatiesForm(QWidget* parent = nullptr);

    QMenu* FilterMenu() const { return FFilterMenu; }
    QLabel* FilterLabel() const { return FFilterLabel; }
    QList<TFilterMenuItem*> FilterItems() const;
    int SelectedSchooljaar() const { return FSelectedSchooljaar; }

    QAction* ADavinciParticipatie = nullptr;
    QAction* ADavinciSchooljaar = nullptr;
    QAction* AFiltersLeeg = nullptr;

    void DubbelKlik();
    void DavinciParticipatie();
    void DavinciSchooljaar();
    void UpdateActies() override;
    void BouwFilterMenu();
    void PasFilterToe();
    void FiltersLeegMaken();
    // Writes the (filtered) list as the report's data set "Participaties".
    void SchrijfParticipaties(const QString& fileName);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void ParticipatieParams(TQumoClientDataSet& participaties) override;
    // Read again with the filter menu as it stands.
    void Herlees(bool terugNaarLes) override;

private:
    void ToonCalls(const QString& header, const QString& params);

    QToolButton* FFilterKnop = nullptr;
    QMenu* FFilterMenu = nullptr;
    QLabel* FFilterLabel = nullptr;
    QToolButton* FDavinciKnop = nullptr;
    TDataSource* FSchool = nullptr;
    int FSchooljaarWerkdatum = -1;
    bool fCanEditParticipaties = false;
    bool FDoBuildFilter = true;
    int FSelectedSchooljaar = -1;
};
