#pragma once
// The period box of the preference pages of the career lists (service
// interruptions, assignments): the five periods of the list, and the dates
// of a period of one's own, which only that period enables.

#include "types/Admtypesperiodes.h"

#include <QDate>

#include <array>

class QGroupBox;
class QRadioButton;
class QWidget;
class TQumoDBDateEdit;

class TPeriodeKeuze
{
public:
    struct TKnop
    {
        const char* Name;
        const char* Caption;
    };
    // The group box "Periode" (GBPeriode) on `parent`, with a button per
    // period in the order of the periods and the dates "&Van" and "&Tot".
    TPeriodeKeuze(QWidget* parent, const std::array<TKnop, 5>& knoppen);

    QGroupBox* Box() const { return FBox; }

    // Shows a list's period, and the dates when it is one's own.
    void Load(TLoopbaanPeriode periode, const QDate& begin, const QDate& eind);
    // Whether the box differs from a list's period (or its own dates).
    bool Modified(TLoopbaanPeriode periode, const QDate& begin, const QDate& eind) const;
    // Gives a list the box's own dates (only while its own period is
    // checked) and the checked period.
    template <class TScreen> void Save(TScreen& screen, void (TScreen::*setPeriode)(TLoopbaanPeriode)) const
    {
        if (Custom())
            screen.SetCustomDatums(Begin(), Eind());
        const int periode = Checked();
        if (periode >= 0)
            (screen.*setPeriode)(TLoopbaanPeriode(periode));
    }

private:
    bool Custom() const;
    QDate Begin() const;
    QDate Eind() const;
    // The highest checked period, -1 when none is.
    int Checked() const;
    void EnableDates();

    QGroupBox* FBox = nullptr;
    std::array<QRadioButton*, 5> FRB{};
    TQumoDBDateEdit* FCustomBegin = nullptr;
    TQumoDBDateEdit* FCustomEind = nullptr;
};
