/*
 * Keeps four caption lists alive for the whole run, each a static inside its accessor, and hands
 * them out by reference, so callers share and can change the same object. A Set... routine passes
 * its accessor's list and its captions to FillOnce, which writes only into an empty list. An
 * accessor fills nothing itself, so the Set... routine has to run before a position is read. The
 * status captions work apart from this, straight from a constant array.
 */
#include "types/Departementconst.h"

#include <QStringView>

#include <initializer_list>
#include <iterator>

namespace Departementconst {

namespace {

// Copies the views in the given order into strings the list owns. Emptiness is the only mark of
// being filled: a cleared list is filled again, while a single entry added beforehand keeps all
// the captions out.
void FillOnce(QStringList& list, std::initializer_list<QStringView> texts)
{
    if (!list.isEmpty())
        return;
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (QStringView text : texts)
        list.append(text.toString());
}

} // namespace

QStringList& lcdDiscimusLiveCallOmschrijving()
{
    static QStringList list;
    return list;
}

QStringList& LCDiscimusInternaatOmschrijving()
{
    static QStringList list;
    return list;
}

QStringList& LCDiscimusDKOOmschrijving()
{
    static QStringList list;
    return list;
}

QStringList& LCDiscimusDeleteOmschrijving()
{
    static QStringList list;
    return list;
}

void SetlcdDiscimusLiveCallOmschrijvingen()
{
    FillOnce(lcdDiscimusLiveCallOmschrijving(),
             {u"Raadpleeg sleutels GRP",
              u"Raadpleeg geregistreerd persoon",
              u"Raadpleeg inschrijving(en)",
              u"Raadpleeg inschrijving(en) adm groep",
              u"Raadpleeg leerlingkenmerken",
              u"Raadpleeg aanwezigheidsinformatie",
              u"Raadpleeg aanwezigheidsinformatie overzicht",
              u"Raadpleeg totalen aanwezigheidsinformatie",
              u"Raadpleeg totalen aanwezigheidsinformatie overzicht",
              u"Zoek leerlingkenmerken",
              u"Raadpleeg studiebewijzen",
              u"Raadpleeg tuchtmeldingen",
              u"Raadpleeg inschrijvingen schoolloopbaan",
              u"Raadpleeg toelatingsvoorwaarden secundair",
              u"Raadpleeg ondersteuning"});
}

void SetDiscimusInternaatLivecallOmschrijvingen()
{
    FillOnce(LCDiscimusInternaatOmschrijving(),
             {u"Raadpleeg geregistreerd persoon",
              u"Raadpleeg sleutels GRP",
              u"Raadpleeg inschrijving(en) internaat",
              u"Synchroniseer inschrijving(en) internaat"});
}

void SetlcdDiscimusDKOLiveCallOmschrijvingen()
{
    FillOnce(LCDiscimusDKOOmschrijving(),
             {u"Raadpleeg Geregistreerd Persoon DKO",
              u"Raadpleeg Inschrijvingen DKO",
              u"Annuleer Inschrijvingen DKO",
              u"Annuleer Geregistreerd Persoon DKO"});
}

// The captions follow the order of TDiscimusLivecallDeleteTaken, so both change together:
// DLCDAnnuleerTuchtmelding has ordinal 4 and finds "Annuleer Tuchtmelding".
void SetLCDiscimusDeleteOmschrijvingen()
{
    FillOnce(LCDiscimusDeleteOmschrijving(),
             {u"Raadpleeg Sleutels GRP",
              u"Raadpleeg Aanwezigheidsinformatie",
              u"Annuleer Aanwezigheidsinformatie",
              u"Annuleer Studieresultaat",
              u"Annuleer Tuchtmelding",
              u"Annuleer Ondersteuning",
              u"Annuleer Leerlingkenmerk",
              u"Annuleer Inschrijving adm.",
              u"Annuleer Inschrijving",
              u"Annuleer Geregistreerd Persoon"});
}

QString GetDiscimusIDStatusdescription(int status)
{
    // The position is the status, so 3 gives "Creatie OK"; a caption inserted halfway would shift
    // the later ones.
    static constexpr QStringView Teksten[] = {
        u"Nieuw record",
        u"Gepland voor creatie",
        u"Creatie mislukt",
        u"Creatie OK",
        u"Gepland voor verwijdering",
        u"Verwijdering mislukt",
        u"Verwijderd",
    };
    // The limit follows the array's size, and the test must come before the indexing.
    if (status < 0 || status >= static_cast<int>(std::size(Teksten)))
        return QString();
    return Teksten[status].toString();
}

} // namespace Departementconst
