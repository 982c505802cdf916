#pragma once
// The companions of the lesson allocation: the choice of a teacher and a
// titular for one or many allocation lines, the load of one person over
// the lines, and the change of the teacher of lesson moments in a period
// (DoSetLesgever, for screens that hold lesson moments).

#include "widgets/Qumodlg.h"

#include <QString>

#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;
class TDataSet;
class TDataSource;
class TQumoDBDateEdit;
class TQumoLookupEdit;

namespace Vwolesverdeling {
class TPersoonStats;
}

// "Lesgever/Titularis toekennen": two look-ups over one staff list; OK only
// when both hold a person.
class TVWOAssignLesgeverTitularisForm : public TQumoDlg
{
public:
    explicit TVWOAssignLesgeverTitularisForm(QWidget* parent = nullptr);

    void SetLijst(TDataSet* personeel);
    // Look-up 1 is the teacher, 2 the titular; -1: none.
    qint64 GetID(int lookup) const;
    void SetID(int lookup, qint64 id);
    // Shown behind the caption, joined by " : ".
    void SetExtraTekst(const QString& tekst);

    TQumoLookupEdit* LULesgever() const { return FLULesgever; }
    TQumoLookupEdit* LUTitularis() const { return FLUTitularis; }
    QPushButton* BOK() const { return FBOK; }

private:
    void UpdateOK();

    TQumoLookupEdit* FLULesgever = nullptr;
    TQumoLookupEdit* FLUTitularis = nullptr;
    QPushButton* FBOK = nullptr;
};

// The statistics of one person: a row per combination of teacher, titular,
// subject and module, and the totals under it.
class TVWOLesverdelingPersonStatForm : public TQumoDlg
{
public:
    explicit TVWOLesverdelingPersonStatForm(QWidget* parent = nullptr);

    void SetPersoon(const QString& naam);
    void SetPersoonID(int id) { FPersoonID = id; }
    // Fills the grid and the totals (the person id set before).
    void SetStats(const Vwolesverdeling::TPersoonStats& stats);

    QTableWidget* GStats() const { return FGStats; }
    QLabel* LTotaal() const { return FLTotaal; }

private:
    int FPersoonID = -1;
    QTableWidget* FGStats = nullptr;
    QLabel* FLTotaal = nullptr;
};

// "Lesgever wijzigen": a teacher and a period; OK only with a start date,
// an end after it and a teacher, otherwise the dialog stays open.
class TVWOZetLesgeverForm : public TQumoDlg
{
public:
    explicit TVWOZetLesgeverForm(QWidget* parent = nullptr);

    void SetPersoneel(TDataSet* personeel);
    TQumoLookupEdit* LULesgever() const { return FLULesgever; }
    TQumoDBDateEdit* DEVan() const { return FDEVan; }
    TQumoDBDateEdit* DETot() const { return FDETot; }
    QPushButton* BOK() const { return FBOK; }
    bool MagBevestigen() const;

private:
    TQumoLookupEdit* FLULesgever = nullptr;
    TQumoDBDateEdit* FDEVan = nullptr;
    TQumoDBDateEdit* FDETot = nullptr;
    QPushButton* FBOK = nullptr;
};

namespace Dlgvwolesverdeling {

// Sets the teacher (VWL_LESGEVER_FK) of the lesson moments (VWL_DATUM,
// VWL_ID) of the period the user chooses, from the earliest date (today when
// that lies before) to the latest, to the teacher he chooses from the staff
// source; answers how many lesson moments changed (0 on Annuleren).
int DoSetLesgever(TDataSet& lesmomenten, TDataSource* personeel, QWidget* parent = nullptr);

} // namespace Dlgvwolesverdeling
