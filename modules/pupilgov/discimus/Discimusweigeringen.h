#pragma once
// The computed texts of a refusal the register returned, from the row's
// reason and capacity fields. No widgets.

#include <QString>

namespace Discimusweigeringen {

struct TWeigeringVelden
{
    QString ShortText4;     // the kind of education ("321": special)
    QString ExtraLongText1; // the type of special education
    QString Reden;          // J_EXTRALONGTEXT2
    QString Datum;          // J_DATE3 as shown
    QString LongText4;      // the kind of capacity
    QString Capaciteit;     // J_INTEGER8 as text
    QString ExtraLongText3; // the kind of queue
    QString WachtrijPlaats; // J_INTEGER9 as text
    QString ExtraLongText4; // the pedagogical unit
};

struct TWeigeringTeksten
{
    QString TypeBuitengewoon;
    QString Datum;
    QString CapaciteitSoort;
    QString Capaciteit;
    QString WachtrijSoort;
    QString WachtrijPlaats;
    QString PedagogischeEenheid;
};

// "N/A" wherever the reason leaves a text without meaning.
TWeigeringTeksten Teksten(const TWeigeringVelden& rij);

} // namespace Discimusweigeringen
