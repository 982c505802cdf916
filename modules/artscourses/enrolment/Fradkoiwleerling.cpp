/*
 * Fixes the shared pupil page to the old decree by passing false for nieuwDecreet.
 */
#include "Fradkoiwleerling.h"

#include "widgets/Dbcontrols.h"

TInsLeerlingFrame::TInsLeerlingFrame(QWidget* parent) : TInsLeerlingBase<TDKOInschrijvingFrame>(false, parent) {}

TInsLeerlingFrame::~TInsLeerlingFrame() = default;

QLineEdit* TInsLeerlingFrame::EDatum() const
{
    return EInschrijfDatum;
}
