#pragma once
// The weekly timetable of one staff member in one teaching-load
// distribution: one school week as a grid of days by lesson hours, with A
// and B weeks, changed only through the lesson-hour wizard (which ends an
// entry before the week shown and starts a new one, never rewriting the
// past).
//
// Its master is a distribution row of the simulations list (LT_ID,
// LT_SCHOOLJAAR_FK, LT_WEKENA, LT_WEKENB) with the institution (IS_ID)
// among its masters; no menu opens it, other screens do by class name.

#include "Weekrooster.h"

#include "widgets/Qumodbform.h"

#include <QDate>

#include <cstdint>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class TDagGrid;
class TFLesuurWizardDialog;
class TQumoDBgrid;
class TQumoLookupEdit;
class TWeekBalk;

class TUurroosterForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TUurroosterForm)
public:
    explicit TUurroosterForm(QWidget* parent = nullptr);

    enum TWeergave { wvVakLeerlingenLokaal = 0, wvUren = 1, wvUurschema = 2, wvGeldig = 3 };

    TQumoClientDataSet* CDSTijden = nullptr;
    TQumoClientDataSet* CDSLTDetails = nullptr;
    TQumoClientDataSet* CDSLookupLTD = nullptr;
    TQumoClientDataSet* CDSPersoneel = nullptr;
    TQumoClientDataSet* CDSLookupPersoneel = nullptr;
    TQumoClientDataSet* CDSSelectUurschema = nullptr;
    TQumoClientDataSet* CDSUren = nullptr;
    TQumoClientDataSet* CDSSelectLokaal = nullptr;
    TQumoClientDataSet* CDSSelectSJ = nullptr;

    void FillWeken();
    void SetWeek(const QDate& datum);
    // The week of that index, shown from `van` to `tot`.
    void SetFilter(int weekIndex, const QDate& tot, const QDate& van);
    void FillGrid();
    void VorigeWeek();
    void VolgendeWeek();
    void KiesWeek(int index);

    // A double click on a data cell (day column, hour row from 0).
    void OpenWizard(int col, int row);
    // Carries out the wizard's action on lesson `les` of the cell (none for
    // an empty cell).
    void DoeActie(const TFLesuurWizardDialog& wizard, const std::optional<Weekrooster::TUur>& les);

    const QList<Weekrooster::TWekenInfo>& WekenInfo() const { return FWekenInfo; }
    const Weekrooster::TDagRooster& Rooster() const { return FRooster; }
    Weekrooster::TDagRooster& Rooster() { return FRooster; }
    QDate WeekVan() const { return FWeekVan; }
    QDate WeekTot() const { return FWeekTot; }
    int WeekIndex() const { return FWeekIndex; }
    int Weergave() const;
    QDate StartSchooljaar() const { return FStartSchooljaar; }
    QDate EindeSchooljaar() const { return FEindeSchooljaar; }
    // The text of a data cell as the grid draws it.
    QString CelTekst(int col, int row) const;
    QString KopTekst(int col) const;
    // The line selected in the grid of lines; -1 for none.
    int GeselecteerdeLijn() const;

    TQumoLookupEdit* LUPersoneel = nullptr;
    TQumoLookupEdit* LUUurschema = nullptr;
    QComboBox* CBWeergave = nullptr;
    QPushButton* BVorige = nullptr;
    QPushButton* BVolgende = nullptr;
    QLabel* LWeek = nullptr;
    QLabel* LWeekAB = nullptr;
    QLabel* LTotaal = nullptr;
    QLabel* LHover = nullptr;
    TDagGrid* GDagen = nullptr;
    TWeekBalk* BWeken = nullptr;
    TWeekBalk* BMaanden = nullptr;
    TQumoDBgrid* GLijnen = nullptr;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void PersoneelGekozen();
    void UurschemaGekozen();
    void BeforePostTijd(TDataSet& d);
    void Afbreken(const std::optional<Weekrooster::TUur>& les);
    void Toevoegen(const TFLesuurWizardDialog& wizard, const std::optional<Weekrooster::TUur>& les);
    void CopyFromWiz(const TFLesuurWizardDialog& wizard, bool verplaatsen);
    void UpdateKnoppen();
    void VulBalken();

    TDataSource* DSTijden = nullptr;
    TDataSource* DSLTDetails = nullptr;
    TDataSource* DSPersoneel = nullptr;
    TDataSource* DSSelectUurschema = nullptr;
    TDataSource* DSSelectLokaal = nullptr;

    QList<Weekrooster::TWekenInfo> FWekenInfo;
    Weekrooster::TDagRooster FRooster;
    int FLTID = -1;
    int FSJID = -1;
    int FSchooljaar = 0;
    QDate FStartSchooljaar;
    QDate FEindeSchooljaar;
    QDate FWeekVan;
    QDate FWeekTot;
    int FWeekIndex = -1;
    std::int64_t FWeekA = 0;
    std::int64_t FWeekB = 0;
    QString FFilter;
    bool FZonderRefresh = false;
    bool FTijdenReadOnly = true;
};
