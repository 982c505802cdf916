#pragma once
// The id of the school year of the work year, for a screen whose lists
// take it as their parameter SJ_ID: looked up again only once the user
// chose another work year.

#include "basescreens_export.h"

#include <QString>

class BASESCREENS_EXPORT TWerkjaarID
{
public:
    // Raises "Kon de id van schooljaar %s niet bepalen" when the work year
    // has no school year.
    int ID();
    // The id the last look-up found; -1 before one or after one failed.
    int Laatste() const { return FID; }

private:
    QString FWerkJaar;
    int FID = -1;
};
