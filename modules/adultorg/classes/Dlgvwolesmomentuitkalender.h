#pragma once
// Lesson moments made by clicking dates in a month calendar.
//
// The dialog "Aanmaken lesmomenten via kalender"
// (TVWOLesmomentUitKalenderForm): the user sets the hours, the lesson
// periods, teacher, room, lesson place, organised module variant and
// whether it is an extra-mural activity, double-clicks dates of the month
// planner (a second double click on the same day takes the lesson away
// again) and adds the collected lessons to the caller's lesson list at once.
//
//     TVWOLesmomentUitKalenderForm dialog(this);
//     dialog.SetDS(2, DSLessen);          // 0 teachers, 1 rooms, 3 variants, 4 lesson places
//     dialog.SetStartdatum(imvLesVan);    // positions the planner, counts the periods
//     dialog.SetID(0, lesgever); ...      // 1 room, 2 variant, 3 lesson place
//     dialog.exec();
//
// "&Toevoegen (%d)" appends one lesson per planner item, in calendar order,
// each posted at once (the caller's rules and checks apply); an error stops
// there, the items not added stay. Closing with items left asks whether to
// add them first.
//
// TLesData is what a planner item carries.

#include "rtl/Currency.h"
#include "widgets/Qumodlg.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDataSet;
class TDataSource;
class TPlannerItem;
class TQumoCustomLookupEdit;
class TQumoPlanner;

namespace Vwokalender {

// The bar above a month planner: the month shown ("september 2028")
// between the buttons to the month before ("BVorigeMaand") and after
// ("BVolgendeMaand"). It takes the planner's OnDatesChanged.
QWidget* Maandbalk(TQumoPlanner* planner, QWidget* parent);

} // namespace Vwokalender

class TLesData
{
public:
    TLesData(int aLeraarID, int aLokaalID, int aIngModuleVarID, int aLesplaatsID, Currency aDuur, bool aBuitenschools);

    int FLeraarID = -1;
    int FLokaalID = -1;
    int FLesplaatsID = -1;
    int FIngModuleVarID = -1;
    Currency FDuur;
    bool FBuitenschools = false;
};

class TVWOLesmomentUitKalenderForm : public TQumoDlg
{
public:
    explicit TVWOLesmomentUitKalenderForm(QWidget* parent = nullptr);
    ~TVWOLesmomentUitKalenderForm() override;

    // 0 teachers, 1 rooms, 2 the lesson data, 3 module variants, 4 lesson
    // places. Without module variants their look-up is hidden.
    void SetDS(int kind, TDataSource* source);
    TDataSource* GetDS(int kind) const;
    // 0 teacher, 1 room, 2 module variant, 3 lesson place; -1 is none.
    void SetID(int kind, int id);
    int GetID(int kind) const;
    // 0 start, 1 end, as "hh:nn"; an end before the start raises nothing
    // here.
    void SetUur(int kind, double time);

    const QDate& Startdatum() const { return FStartdatum; }
    void SetStartdatum(const QDate& date);
    // The planner's year (the school year of the work date).
    void SetJaar(int jaar);

    // What a double click on a day does (also for code).
    void DagDubbelklik(const QDate& day);
    // Appends the items' lessons to the lesson list (the "&Toevoegen"
    // button); raises at the first lesson that fails.
    void Toevoegen();
    // "&Sluiten": asks about the items left.
    void Sluiten();
    int AantalItems() const;

    TQumoPlanner* Planner() const { return FPlanner; }
    QLineEdit* EVanuur = nullptr;
    QLineEdit* ETotuur = nullptr;
    QLineEdit* EPauze = nullptr;
    QLineEdit* EDuur = nullptr;
    TQumoCustomLookupEdit* LULesgever = nullptr;
    TQumoCustomLookupEdit* LULokaal = nullptr;
    TQumoCustomLookupEdit* LULesplaats = nullptr;
    TQumoCustomLookupEdit* LUModuleVariant = nullptr;
    QCheckBox* CBBuitenschools = nullptr;
    QPushButton* BToevoegen = nullptr;
    QPushButton* BSluiten = nullptr;
    QLabel* LHint = nullptr;

    // The checks after the user changed start or end (not after SetUur).
    void TijdGewijzigd(bool start);
    void PauzeGewijzigd();
    // Leaving the lesson-period field.
    void DuurVerlaten();

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Herbereken();
    void ZetKnop();
    void BuitenschoolsGewijzigd();
    void VerwijderItem(TPlannerItem* item);
    Currency Duur() const;
    QString LabelTekst(const TQumoCustomLookupEdit* lookup) const;

    QDate FStartdatum;
    TDataSource* FLesgevers = nullptr;
    TDataSource* FLokalen = nullptr;
    TDataSource* FLessen = nullptr;
    TDataSource* FModuleVarianten = nullptr;
    TDataSource* FLesplaatsen = nullptr;
    QLabel* FModuleLabel = nullptr;
    TQumoPlanner* FPlanner = nullptr;
    QHash<TPlannerItem*, std::shared_ptr<TLesData>> FData;
};
