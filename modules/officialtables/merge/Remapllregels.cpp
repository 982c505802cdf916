/*
 * Holds the rules behind the merge selection as free functions that keep no state: they work on
 * their arguments and return a text, an image, a yes or no, or a list of faults. One group builds
 * the Dutch captions from field values already turned into text. A second decides which image an
 * item gets when it or its parent is switched between kept and dropped. Controleer runs the checks
 * on both sides and gathers the messages in one list, using the helpers in the unnamed namespace.
 * The last functions judge registrations and the input for searching a pupil.
 */
#include "Remapllregels.h"

#include "types/Dbchecks.h"
#include "rtl/Literal.h"

namespace Remapllregels {

// Kinds outside this list give a null QString rather than a fallback title, so a new kind that
// needs a title must get its own case here.
QString TitelTekst(int kind)
{
    switch (kind) {
    case nkInschrijvingen:
        return S("Inschrijvingen");
    case nkAdressen:
        return S("Adressen");
    case nkFacturatie:
        return S("Facturatie");
    case nkLLVolg:
        return S("Leerling volgsysteem");
    case nkAfwezigheden:
        return S("Afwezigheden");
    case nkCvo:
        return S("CVO gegevens");
    case nkLeerlingData:
        return S("Leerling data");
    default:
        return QString();
    }
}

// Two of these codes also steer the checks below: 3 exempts a source enrolment from the comparison
// of register numbers, and 6 on a target enrolment raises the dko message. Renumbering therefore
// touches more than the captions.
QString CarriereTekst(int carriere)
{
    switch (carriere) {
    case 1:
        return S("Dagonderwijs");
    case 2:
        return S("Internaat");
    case 3:
        return S("Volwassenenonderwijs");
    case 4:
        return S("GON");
    case 5:
        return S("Ziekenhuisschool");
    case 6:
        return S("Deeltijds kunstonderwijs");
    default:
        return S("Ongekend type inschrijving");
    }
}

QString InschrijvingTekst(const QString& van, const QString& tot, const QString& scNaam, const QString& scNummer,
                          bool zonderInstelling, const QString& isCode, const QString& isNaam,
                          const QString& stamboeknummer)
{
    // The arg overload with several strings fills the places in one pass, so a percent sign with a
    // digit inside a name is not taken for another placeholder. The finished school text goes into
    // the outer template in the same way.
    const QString school = zonderInstelling ? S("%1 (%2)").arg(scNaam, scNummer)
                                            : S("%1 - %2 (%3)").arg(isCode, isNaam, scNummer);
    if (stamboeknummer.isEmpty())
        return S("%1 - %2 : %3").arg(van, tot, school);
    return S("%1 - %2 : %3 (Stamboeknr: %4)").arg(van, tot, school, stamboeknummer);
}

QString LoopbaanTekst(const QString& van, const QString& tot, const QString& klOmschrijving,
                      const QString& agOmschrijving, const QString& leerjaar, const QString& graad)
{
    return S("%1 - %2 : %3 (%4, leerjaar %5, graad %6)").arg(van, tot, klOmschrijving, agOmschrijving, leerjaar, graad);
}

// The part in brackets appears only if there is a percentage above zero or a comment. With "72,5"
// and "Herkansing" the result ends in "(72,5 %, Herkansing)"; with "0" and no comment just the
// date and attest remain.
QString GetuigschriftTekst(const QString& datum, const QString& attest, const QString& percentage,
                           const QString& commentaar)
{
    QString text = S("%1 : %2").arg(datum, attest);
    const QString procent = percentage.trimmed();
    bool isGetal = false;
    const double waarde = QString(procent).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&isGetal);
    const bool metProcent = isGetal && waarde > 0;
    const QString opmerking = commentaar.trimmed();
    if (!metProcent && opmerking.isEmpty())
        return text;
    text += S(" (");
    if (metProcent)
        text += S("%1 %").arg(procent);
    if (!opmerking.isEmpty()) {
        // A text still ending in the opening bracket means no percentage was added, so the comment
        // then comes without a comma before it.
        if (!text.endsWith(QLatin1Char('(')))
            text += S(", ");
        text += opmerking;
    }
    return text + S(")");
}

QString DkoVerificatieTekst(const QString& agOmschrijving, const QString& agCode)
{
    return S("%1 - %2").arg(agOmschrijving, agCode);
}

QString DkoLoopbaanTekst(const QString& van, const QString& tot, const QString& klCode, const QString& vak,
                         const QString& psNaam, const QString& psVoornaam)
{
    return S("%1 - %2 : %3 (vak %4, leerkracht %5 %6)").arg(van, tot, klCode, vak, psNaam, psVoornaam);
}

QString OpleidingInschrijvingTekst(const QString& op, const QString& opleiding)
{
    return S("Inschrijving op %1, opleiding %2").arg(op, opleiding);
}

QString CurriculumTekst(const QString& van, const QString& tot, const QString& klas, const QString& oeCode,
                        const QString& oeNaam, const QString& agOmschrijving)
{
    return S("%1 - %2, klas %3, Eenheid %4 %5, Adm. groep %6").arg(van, tot, klas, oeCode, oeNaam, agOmschrijving);
}

QString DatumAttestTekst(const QString& datum, const QString& attest)
{
    return S("%1 - %2").arg(datum, attest);
}

QString VwoLoopbaanTekst(const QString& van, const QString& tot, const QString& klas, const QString& vomCode,
                         const QString& vomOmschrijving)
{
    return S("%1 - %2, klas %3, module %4 %5").arg(van, tot, klas, vomCode, vomOmschrijving);
}

QString AdresTekst(const QString& type, const QString& straat, const QString& nummer, const QString& bus,
                   const QString& postnummer, const QString& gemeente)
{
    QString text = S("Type adres: %1, %2 %3").arg(type, straat, nummer);
    // arg binds to the literal only, not to the joined string, so the address part already filled
    // in is not searched for placeholders again.
    if (!bus.isEmpty())
        return text + S(" bus %1, %2 %3").arg(bus, postnummer, gemeente);
    return text + S(", %1 %2").arg(postnummer, gemeente);
}

QString AantalNaTekst(const QString& omschrijving, int aantal)
{
    return S("%1: %2").arg(omschrijving.trimmed()).arg(aantal);
}

QString AantalVoorTekst(int aantal, const QString& omschrijving)
{
    return S("%1 %2").arg(aantal).arg(omschrijving.trimmed());
}

QString AfwezighedenTekst(int aantal)
{
    return S("Aantal afwezigheidsrecords: %1").arg(aantal);
}

QString LeerlingTekst(const QString& naam, const QString& voornaam, const QString& geboortedatum, int id)
{
    // The first arg fills places 1 to 3 together; the id follows in a separate call because it is
    // a number and that overload takes strings only.
    return S("%1 %2 -  %3 - ID %4").arg(naam, voornaam, geboortedatum).arg(id);
}

// Only the two images for kept and dropped are switchable; any other image is left alone by
// GeflipteBeeld and KindBeeld.
bool Reageert(int image)
{
    return image == ImgBehouden || image == ImgNietBehouden;
}

// Gives the image after a switch. In the target tree an item under a dropped parent stays as it
// is, so it cannot be kept while its parent goes. In the source tree the parent has no say: there
// a kept child under a dropped enrolment is possible, which is the case Loopbanen and Onderdelen
// check.
int GeflipteBeeld(int image, bool targetTree, int parentImage)
{
    if (!Reageert(image))
        return image;
    if (targetTree && parentImage == ImgNietBehouden)
        return image;
    return image == ImgBehouden ? ImgNietBehouden : ImgBehouden;
}

// Makes a child follow its parent: under a dropped parent a kept child becomes dropped, under any
// other parent image a dropped child becomes kept. An earlier separate choice for the child is
// thus overwritten.
int KindBeeld(int childImage, int parentImage)
{
    if (parentImage == ImgNietBehouden)
        return childImage == ImgBehouden ? ImgNietBehouden : childImage;
    return childImage == ImgNietBehouden ? ImgBehouden : childImage;
}

namespace {

// Both ends count as part of the period: one enrolment ending on the day the other starts overlaps
// it.
bool Overlapt(const TInschrijving& a, const TInschrijving& b)
{
    return !(a.Tot < b.Van) && !(a.Van > b.Tot);
}

bool Bevat(const TLoopbaan& loopbaan, const QDate& datum)
{
    return !(loopbaan.Van > datum) && !(loopbaan.Tot < datum);
}

// The pointer refers to the element inside the list of zijde, so it holds only while that list
// lives and is unchanged. An unknown id gives nullptr, which callers must test.
const TInschrijving* Inschrijving(const TZijde& zijde, int id)
{
    for (const TInschrijving& inschrijving : zijde.Inschrijvingen)
        if (inschrijving.ID == id)
            return &inschrijving;
    return nullptr;
}

// Keeps the order of the list, which matters because several checks let the first match decide.
// The pointers refer into the list of zijde, as with Inschrijving.
QList<const TInschrijving*> VanSchool(const TZijde& zijde, int school)
{
    QList<const TInschrijving*> result;
    for (const TInschrijving& inschrijving : zijde.Inschrijvingen)
        if (inschrijving.School == school)
            result << &inschrijving;
    return result;
}

void Inschrijvingen(const TZijde& target, const TZijde& source, QList<TFout>& fouten)
{
    const QString selecteer = S("Selecteer de correcte inschrijvingen");
    for (const TInschrijving& bron : source.Inschrijvingen) {
        if (!bron.Behouden)
            continue;
        const QList<const TInschrijving*> school = VanSchool(target, bron.School);
        // This comparison ignores the periods: each kept target enrolment in the same school with
        // another register number adds its own fault, even if the two never overlap.
        if (bron.Carriere != 3)
            for (const TInschrijving* doel : school)
                if (doel->Behouden && doel->Stamboeknummer != bron.Stamboeknummer)
                    fouten << TFout{S("Er bestaan meerdere inschrijvingen in school %1 met een verschillend stamboeknummer")
                                        .arg(bron.Instellingsnummer),
                                    S("Ga naar de inschrijvingen van de leerlingen en zet de stamboeknummers gelijk")};
        // Counts the overlapping target enrolments in list order up to the first dropped one. Two
        // kept ones in a row give 2 and so the first message; if the first overlapping one is
        // dropped, the count stays 0 and neither message follows.
        int geteld = 0;
        const TInschrijving* laatste = nullptr;
        for (const TInschrijving* doel : school) {
            if (!Overlapt(*doel, bron))
                continue;
            if (!doel->Behouden)
                break;
            ++geteld;
            laatste = doel;
        }
        if (geteld > 1)
            fouten << TFout{S("Er is meer dan 1 overlappende inschrijving voor de inschrijving van %1 tot %2 in school %3")
                                .arg(bron.VanTekst, bron.TotTekst, bron.Instellingsnummer),
                            selecteer};
        // laatste is set together with geteld, so testing the count first is what makes the
        // dereference valid.
        if (geteld >= 1 && laatste->Carriere == 6)
            fouten << TFout{S("Er zijn één of meerdere overlappende dko inschrijvingen voor de inschrijving van %1 tot %2 "
                              "in school %3")
                                .arg(bron.VanTekst, bron.TotTekst, bron.Instellingsnummer),
                            selecteer};
    }
}

void Loopbanen(const TZijde& target, const TZijde& source, QList<TFout>& fouten)
{
    for (const TLoopbaan& bron : source.Loopbanen) {
        if (!bron.Behouden)
            continue;
        for (const TLoopbaan& doel : target.Loopbanen) {
            if (doel.School != bron.School || !(Bevat(doel, bron.Van) || Bevat(doel, bron.Tot)))
                continue;
            if (doel.Behouden)
                fouten << TFout{S("Er is een overlappende periode in de te behouden leerling loopbaan van %1 - %2 en te "
                                  "verwijderen leerling loopbaan %3 - %4")
                                    .arg(doel.VanTekst, doel.TotTekst, bron.VanTekst, bron.TotTekst),
                                S("Controleer de te behouden loopbanen. Deze mogen niet overlappen in tijd binnen dezelfde "
                                  "instelling.")};
            // The first target row of the school that contains the start or end of the source row
            // decides, kept or not, so a source row gives at most one message here.
            break;
        }
    }
    // Second pass, for source rows that are kept while their own enrolment is dropped. The first
    // target enrolment in the school that covers the whole period decides: for a row from 1
    // September to 30 June it must start no later and end no earlier. A fault follows if that
    // enrolment is dropped.
    for (const TLoopbaan& bron : source.Loopbanen) {
        const TInschrijving* inschrijving = Inschrijving(source, bron.Inschrijving);
        if (!bron.Behouden || inschrijving == nullptr || inschrijving->Behouden)
            continue;
        for (const TInschrijving* doel : VanSchool(target, bron.School)) {
            if (doel->Van > bron.Van || doel->Tot < bron.Tot)
                continue;
            if (!doel->Behouden)
                fouten << TFout{S("Er werd geen te houden inschrijving gevonden in school %1 voor de periode %2 - %3")
                                    .arg(inschrijving->Instellingsnummer, bron.VanTekst, bron.TotTekst),
                                QString()};
            break;
        }
    }
}

// Shared by the osp and vwo checks; melding must hold %1 for the school number and %2 for the
// date. Only items kept under a dropped source enrolment count.
void Onderdelen(const TZijde& target, const TZijde& source, const QList<TOnderdeel>& onderdelen, const QString& melding,
                QList<TFout>& fouten)
{
    for (const TOnderdeel& onderdeel : onderdelen) {
        const TInschrijving* inschrijving = Inschrijving(source, onderdeel.Inschrijving);
        if (!onderdeel.Behouden || inschrijving == nullptr || inschrijving->Behouden)
            continue;
        const QList<const TInschrijving*> school = VanSchool(target, inschrijving->School);
        // The first target enrolment of the school decides, without regard to its period. The
        // isEmpty test must come first, since first() may not be called on an empty list.
        if (!school.isEmpty() && !school.first()->Behouden)
            fouten << TFout{melding.arg(inschrijving->Instellingsnummer, onderdeel.DatumTekst), QString()};
    }
}

void Adressen(const TZijde& zijde, QList<TFout>& fouten)
{
    for (const int adres : zijde.NietBehoudenAdressen)
        if (zijde.GebruikteAdressen.contains(adres))
            fouten << TFout{S("Adres met id %1 mag niet verwijderd worden omdat het gebruikt wordt").arg(adres),
                            S("Selecteer het adres terug als te behouden.")};
}

} // namespace

// The order of the calls is the order of the messages. An empty list means that none of the checks
// found a fault.
QList<TFout> Controleer(const TZijde& target, const TZijde& source)
{
    QList<TFout> fouten;
    Inschrijvingen(target, source, fouten);
    Loopbanen(target, source, fouten);
    Onderdelen(target, source, source.Osp,
               S("Er werd geen te houden inschrijving gevonden in school %1 voor osp inschrijving op %2"), fouten);
    Onderdelen(target, source, source.Vwo,
               S("Er werd geen te houden inschrijving gevonden in school %1 voor vwo inschrijving op %2"), fouten);
    Adressen(source, fouten);
    Adressen(target, fouten);
    return fouten;
}

// All conditions must hold together: a school from the set, type 0 or 1000, and a status other
// than 2 and 6. An empty set therefore never blocks.
bool BlokkeertRegistratie(int type, int status, int school, const QSet<int>& scholen)
{
    return scholen.contains(school) && (type == 0 || type == 1000) && status != 2 && status != 6;
}

// Blank text, text that is not a whole number and a value of zero, such as "000", all count as not
// given.
bool RijksregisternummerGegeven(const QString& text)
{
    bool ok = false;
    const qulonglong waarde = text.trimmed().toULongLong(&ok);
    return ok && waarde != 0;
}

// One of three is enough: a valid birth date, both names, or an id that parses as an int. Of the
// names at least one must be longer than one character: "A" with "B" is refused, "A" with "Bo" is
// accepted.
bool ZoekenMogelijk(const QString& naam, const QString& voornaam, const QDate& geboortedatum, const QString& id)
{
    if (geboortedatum.isValid())
        return true;
    const QString n = naam.trimmed();
    const QString v = voornaam.trimmed();
    if (!n.isEmpty() && !v.isEmpty() && (n.size() > 1 || v.size() > 1))
        return true;
    bool ok = false;
    id.trimmed().toInt(&ok);
    return ok;
}

QString LikePatroon(const QString& text)
{
    const QString sort = Dbchecks::MakeSortName(text);
    // An empty sort name gives a single wildcard, which matches any text; otherwise the name may
    // occur anywhere in the value.
    return sort.isEmpty() ? S("%") : S("%") + sort + S("%");
}

} // namespace Remapllregels
