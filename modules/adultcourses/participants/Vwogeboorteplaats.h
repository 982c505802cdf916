#pragma once
// The search of a participant's place of birth that the participant files
// and the enrolment wizard open from their birth-place look-up: the place
// search over the places list, on the chosen place (or empty without one).

#include <QDate>
#include <QString>

class QWidget;
class TDataSet;
class TDataSource;

namespace Vwogeboorteplaats {

struct TZoekopdracht {
    // The search's caption; empty keeps its own.
    QString Caption;
    // Leaves out the countries that are no country of birth.
    bool FilterLanden = false;
    // Offers the places and countries valid on that date (when valid).
    QDate Geboren;
};

// Opens the search over `bron` (keyed "GM_ID", showing `displayField`) at
// `id` (none when not above 0); on OK with a current row in `gemeenten`
// (the list behind `bron`), `id` becomes that place's and true is returned.
bool Zoek(QWidget* window, TDataSource* bron, TDataSet* gemeenten, const QString& displayField,
          const TZoekopdracht& opdracht, qint64& id);

} // namespace Vwogeboorteplaats
