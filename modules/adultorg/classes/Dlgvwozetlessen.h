#pragma once
// Changing or deleting many lesson moments at once.
//
// The dialog "Lessen Wijzigen" (TVWOZetLessenForm) changes or deletes the
// lesson moments of a lesson list, those of the ticked organised
// module variants within a period, optionally only on ticked weekdays and
// every other week.
//
//     TVWOZetLessenForm dialog(this);
//     dialog.SetIMVIDS({"12=Module A", "9=Module B"});
//     dialog.SetDS(2, DSLessen);                  // the module list follows
//     dialog.SetDS(0, DSLesgevers); ...           // 1 rooms, 3 lesson places
//     dialog.SetPeriode(van, tot);
//     if (dialog.exec() == QDialog::Accepted)
//         dialog.SetLessen(*CDSLessen, dialog.Van(), dialog.Tot());
//
// Each item of "Te wijzigen" changes only while its "Wijzigen?" box is
// ticked. A room is given only to lessons that have a lesson place (or get
// one), a lesson place only to lessons that have a room; either clears the
// extra-mural bit. Extra-mural activity empties both. BerekenLesDagen tells
// the caller that start and end times were changed, so that the lesson
// days of the variants are computed again.
//
// Every other week: with E the Sunday that ends the week of the start date,
// a lesson up to E is selected, a later one when E + 14k + 7 < date <=
// E + 14k + 14 for some k in 0 .. n - 1, n the days from start to end
// divided by 7 and rounded half to even.

#include "widgets/Qumodlg.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class TDataSet;
class TDataSource;
class TQumoCustomLookupEdit;
class TQumoDBDateEdit;

class TVWOZetLessenForm : public TQumoDlg
{
public:
    explicit TVWOZetLessenForm(QWidget* parent = nullptr);
    ~TVWOZetLessenForm() override;

    // Lines "id=description" of the module variants.
    void SetIMVIDS(const QStringList& lines);
    const QStringList& GetIMVIDS() const { return FIMVIDS; }
    // 0 teachers, 1 rooms, 2 the lesson data (fills the module list), 3
    // lesson places.
    void SetDS(int kind, TDataSource* source);
    TDataSource* GetDS(int kind) const;
    // 0 teacher, 1 room, 2 lesson place; -1 is none.
    void SetID(int kind, int id);
    int GetID(int kind) const;
    // 0 start, 1 end, as "hh:nn".
    void SetUur(int kind, double time);
    void SetPeriode(const QDate& van, const QDate& tot);
    QDate Van() const;
    QDate Tot() const;

    // Applies the dialog to the lessons between the dates (both inclusive).
    void SetLessen(TDataSet& lessen, const QDate& van, const QDate& tot);
    bool BerekenLesDagen() const { return FBerekenLesDagen; }

    // The selection of SetLessen: whether a lesson on `datum` is selected
    // (the weekdays and "Tweewekelijks" as the dialog has them).
    bool Geselecteerd(const QDate& datum, const QDate& van, const QDate& tot) const;
    // The number of two-week blocks after the start week.
    static int AantalBlokken(const QDate& van, const QDate& tot);

    // The controls, by their captions.
    TQumoDBDateEdit* DEVan = nullptr;
    TQumoDBDateEdit* DETot = nullptr;
    QCheckBox* CBEnkelOp = nullptr;
    std::array<QCheckBox*, 7> CBDagen{};
    QCheckBox* CBTweewekelijks = nullptr;
    QLabel* LModules = nullptr;
    QListWidget* LBModules = nullptr;
    QCheckBox* CBWLesgever = nullptr;
    TQumoCustomLookupEdit* LULesgever = nullptr;
    QCheckBox* CBWLokaal = nullptr;
    TQumoCustomLookupEdit* LULokaal = nullptr;
    QCheckBox* CBWLesplaats = nullptr;
    TQumoCustomLookupEdit* LULesplaats = nullptr;
    QCheckBox* CBWUren = nullptr;
    QLineEdit* EVanuur = nullptr;
    QLineEdit* ETotuur = nullptr;
    QLineEdit* EPauze = nullptr;
    QLineEdit* ELestijden = nullptr;
    QCheckBox* CBWAfstand = nullptr;
    QCheckBox* CBAfstand = nullptr;
    QCheckBox* CBWGeenStandaard = nullptr;
    QCheckBox* CBGeenStandaard = nullptr;
    QCheckBox* CBWVervalt = nullptr;
    QCheckBox* CBVervalt = nullptr;
    QCheckBox* CBWBuitenschools = nullptr;
    QCheckBox* CBBuitenschools = nullptr;
    QCheckBox* CBWEnkelLestijden = nullptr;
    QLineEdit* EEnkelLestijden = nullptr;
    QCheckBox* CBVerwijderen = nullptr;

    // The OK button's work: the checks, then closing when the period holds.
    void BOKClick();

private:
    void PasAan();
    void VanuurGewijzigd();
    void Herbereken();
    void VulModules();
    QString ModuleFilter() const;

    QStringList FIMVIDS;
    TDataSource* FLesgevers = nullptr;
    TDataSource* FLokalen = nullptr;
    TDataSource* FLessen = nullptr;
    TDataSource* FLesplaatsen = nullptr;
    bool FModulesZichtbaar = false;
    bool FBerekenLesDagen = false;
    bool FBezig = false;
};
