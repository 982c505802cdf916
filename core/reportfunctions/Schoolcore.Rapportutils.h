#pragma once
// Attitudes on primary-school report cards: a four-step scale stored as the
// numbers 10, 20, 30 and 40, printed in the school's own words.
//
// The table is shared by the whole process. The values are fixed; the texts
// start as "Onvoldoende", "Matig", "Goed" and "Zeer goed" and the session
// replaces them once per login from the school's parameter rows. It is not
// locked: it is written on the user-interface thread at login and only read
// while reports and screens run.

#include "schoolcore_export.h"

#include <QString>

class SCHOOLCORE_EXPORT TRapportUtils
{
public:
    TRapportUtils() = delete;

    // The text of the item with that value; empty for any other value.
    static QString AttitudeQuotering(int value);
    // Always 4.
    static int AttitudeQuoteringItemCount();
    // The value and text of the item at index 0 to 3; another index raises
    // Exception "Ongeldige attitude quotering index: <index>".
    static QString GetAttitudeQuoteringItem(int index, int& value);
    // Replaces the text of the item at index 0 to 3 and returns the text it
    // had; another index raises as above and changes nothing.
    static QString SetAttitudeQuotering(int index, const QString& text);
};
