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

#include "widgets/Qumodbform.h"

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

class TVWOCursistParticipatiesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOCursistParticipatiesForm)
public:
    explicit TVWOCursistParticipatiesForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSLijst() const { return FLijst; }
    TQumoClientDataSet* CDSParticipaties() const { return FParticipaties; }
    TQumoClientDataSet* CDSCodes() const { return FCodes; }
    TQumoDBgrid* Grid() const { return FGrid; }
    QMenu* FilterMenu() const { return FFilterMenu; }
    QLabel* FilterLabel() const { return FFilterLabel; }
    QList<TFilterMenuItem*> FilterItems() const;
    int SelectedSchooljaar() const { return FSelectedSchooljaar; }

    QAction* AWijzig = nullptr;
    QAction* AVerwijder = nullptr;
    QAction* APeriode = nullptr;
    QAction* ADavinciParticipatie = nullptr;
    QAction* ADavinciSchooljaar = nullptr;
    QAction* AFiltersLeeg = nullptr;

    void Wijzig();
    void Verwijder();
    void WijzigPeriode();
    // The period change itself (what the period dialog's OK runs).
    void VoerPeriodeUit(const QDate& van, const QDate& tot, int oudeCode, int nieuweCode);
    void DubbelKlik();
    void DavinciParticipatie();
    void DavinciSchooljaar();
    void UpdateActies();
    void BouwFilterMenu();
    void PasFilterToe();
    void FiltersLeegMaken();
    // Writes the (filtered) list as the report's data set "Participaties".
    void SchrijfParticipaties(const QString& fileName);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    bool Vervalt() const;
    int MasterInt(TDataSource* source, const char* field) const;
    void Herlees(bool terugNaarLes);
    void ToonCalls(const QString& header, const QString& params);

    TQumoClientDataSet* FLijst = nullptr;
    TDataSource* FDSLijst = nullptr;
    TQumoClientDataSet* FParticipaties = nullptr;
    TQumoClientDataSet* FCodes = nullptr;
    TDataSource* FDSCodes = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QToolButton* FFilterKnop = nullptr;
    QMenu* FFilterMenu = nullptr;
    QLabel* FFilterLabel = nullptr;
    QToolButton* FDavinciKnop = nullptr;
    TDataSource* FSchool = nullptr;
    TDataSource* FLeerling = nullptr;
    int FSchooljaarWerkdatum = -1;
    bool fCanEditParticipaties = false;
    bool FDoBuildFilter = true;
    int FSelectedSchooljaar = -1;
    int FCodesInstelling = -1;
};
