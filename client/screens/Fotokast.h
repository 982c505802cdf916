#pragma once
// Copying the photos of a list of persons (pupils, participants, staff)
// between the photo folder and the photo cabinet, as the transfer screens
// run it: every step is a line of the screen's log ("[I]", "[W]", "[E]"),
// and a run ends with its statistics. The screens differ only in their
// words and in the columns of their persons.

#include "basescreens_export.h"

#include <QString>

#include <functional>

class QProgressBar;
class TCustomFotoManager;
class TDataSet;

namespace Fotokast {

// The words of a transfer screen. "%1" is the record number where a line
// has one.
struct TTeksten
{
    QString Kastnaam;          // followed by the cabinet's name
    QString KastOK = QStringLiteral("[I] Kastnaam fotos OK");
    QString KastOntbreekt = QStringLiteral("[E] Kastnaam fotos niet gevonden");
    QString GeenRecords;       // an empty list
    QString AantalRecords;     // followed by the count
    QString StartNaarKast, StartUitKast;
    QString Houder;            // "%1" the number: the start of a person's lines
    QString GeenFoto;          // after Houder
    QString GeenFotoUitKast;   // the same from the cabinet; empty: GeenFoto
    QString Gekopieerd[2];     // [0] to the cabinet, [1] to the folder, after Houder
    QString GeenBeschikbaar;   // after Houder, a failure without an error
    QString Totalen[2][5];     // per direction: copied, failed, without photo, not found, total
    // A stored name outside the photo folder: an error of the person with
    // the reason (else the photo counts as not found in the folder).
    bool OngeldigeNaamIsFout = true;
};

// How a screen's lines spell: the pupils' ("fotos", "succes", "kopiëren")
// or the older one of the staff and participants ("foto's", "success",
// "kopieeren").
enum class TSpelling { Nieuw, Oud };

// The lines that only differ in the person they name: `wie` as a line
// starts ("Leerling"), `persoon` after "Geen foto toegekend aan"; the
// records, the copy lines and the totals.
BASESCREENS_EXPORT void VulTeksten(TTeksten& teksten, const QString& wie, const QString& persoon, TSpelling spelling);

// What a screen gives a run: its log, its progress bar, and what it does
// while the run is busy (true) and after (false, also after an error).
struct TScherm
{
    std::function<void(const QString& line)> Melding;
    QProgressBar* Voortgang = nullptr;
    std::function<void(bool bezig)> Bezig;
};

// The lines after the list opened: the cabinet, the photo folder, the
// number of records (the progress bar's maximum).
BASESCREENS_EXPORT void Geopend(TDataSet& personen, TCustomFotoManager& manager, const TTeksten& teksten,
                                const TScherm& scherm);

// Copies the photo of every person to the cabinet (`naarKast`) or from it.
// `veld`: the columns' prefix ("LL_", "PS_"): NAAM, VOORNAAM,
// GEBOORTEDATUM, FOTO. The list goes back to its first row.
BASESCREENS_EXPORT void Kopieer(TDataSet& personen, TCustomFotoManager& manager, bool naarKast, const QString& veld,
                                const TTeksten& teksten, const TScherm& scherm);

} // namespace Fotokast
