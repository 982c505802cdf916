#pragma once
// The rules of the rental page of the arts-school enrolment wizards, without
// widgets: which rentals of last school year can be extended, whether an
// instrument is already among the pupil's rentals, and the rent total the
// payments page receives.

#include "rtl/Currency.h"

#include <QDate>

class TDKOHuurInstrumenten;

namespace Dkoiwhuurregels {

// A rental due back on 30 June of the calendar year of the enrolment's
// start and not handed in.
bool TeVerlengen(const QDate& inlevering, const QDate& ingeleverd, const QDate& start);
// The instrument is among the pupil's rented instruments.
bool AlVerlengd(const TDKOHuurInstrumenten& huur, int instrumentID);
// Rent, deposit and extra amount of every rented instrument.
Currency Totaal(const TDKOHuurInstrumenten& huur);

} // namespace Dkoiwhuurregels
