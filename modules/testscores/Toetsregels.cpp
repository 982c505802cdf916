/*
 * Supplies the filters, defaults, checks and texts for setting up learning areas, domains, symbols
 * and report periods. Filters are built in two steps: VeldFilter makes one condition or nothing,
 * and EnFilter joins what is there. Quotation letters pass through VerlaatLetters whenever
 * BewaarLetters keeps them, so chosen defaults hold them trimmed and in capitals. Nothing is
 * remembered between calls; counts, existing order numbers and current defaults come from the
 * caller.
 */
#include "Toetsregels.h"

#include "comn/Qumoutils.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"

#include <QBuffer>

#include <algorithm>

namespace Toetsregels {

QStringList Leerjaren()
{
    QStringList jaren;
    for (int jaar = MinLeerjaar; jaar <= MaxLeerjaar; ++jaar)
        jaren << QString::number(jaar);
    return jaren;
}

// Only -1 means no choice; an id of 0 still gives a condition. The field name goes into the text
// as it stands, so it must be a column name from the code.
QString VeldFilter(const char* field, qint64 id)
{
    if (id == -1)
        return {};
    return S("(%1=%2)").arg(S(field)).arg(id);
}

// Dropping empty parts avoids a dangling " AND ". If all parts are empty the result is empty too.
QString EnFilter(const QStringList& parts)
{
    QStringList gevuld;
    for (const QString& part : parts)
        if (!part.isEmpty())
            gevuld << part;
    return gevuld.join(S(" AND "));
}

// The grade is always part of the filter. Grade 3 with category -1 gives "(ILG_LEERJAAR=3)"; with
// category 5, " AND (OLG_CATEGORIE_FKP=5)" follows.
QString LeergebiedLookupFilter(int leerjaar, qint64 categorie)
{
    return EnFilter({S("(ILG_LEERJAAR=%1)").arg(leerjaar), VeldFilter("OLG_CATEGORIE_FKP", categorie)});
}

QString OffDomeinenFilter(qint64 categorie, qint64 leergebied)
{
    return EnFilter({VeldFilter("OLG_CATEGORIE_FKP", categorie), VeldFilter("ILG_ID", leergebied)});
}

// Takes the same two ids as OffDomeinenFilter, but the area is matched on the domain's foreign key
// ILM_INGLEERGEBIED_FK instead of ILG_ID.
QString IngDomeinenFilter(qint64 categorie, qint64 leergebied)
{
    return EnFilter({VeldFilter("OLG_CATEGORIE_FKP", categorie), VeldFilter("ILM_INGLEERGEBIED_FK", leergebied)});
}

QStringList TypeQuoteringen()
{
    return {S("Punten"), S("Letter"), S("Symbool")};
}

// Null gives an empty text, and an unknown type shows its raw value so that it stays visible.
QString TypeQuoteringTekst(const QVariant& type)
{
    if (type.isNull())
        return {};
    switch (type.toInt()) {
    case tqPunten:
        return S("Punt");
    case tqLetter:
        return S("Letter");
    case tqSymbool:
        return S("Symbool");
    default:
        return type.toString();
    }
}

QString LetterNodigTekst()
{
    return S("Minstens 1 letter is noodzakelijk!");
}

// " abc " becomes "ABC". Trimming comes first, so input of spaces alone counts as empty and raises
// the error.
QString VerlaatLetters(const QString& letters)
{
    const QString tekst = letters.trimmed();
    if (tekst.isEmpty())
        Qumoutils::RaiseClientError(LetterNodigTekst());
    return tekst.toUpper();
}

// For another type the letters are dropped unchecked, so leftover input cannot block saving. For
// the letter type an empty entry raises the error here as well.
QString BewaarLetters(int type, const QString& letters)
{
    return type == tqLetter ? VerlaatLetters(letters) : QString();
}

// Without AddAll the other defaults are ignored and the domain starts with points, "-" and no
// letters. With it, letters are taken over only for the letter type.
TNieuwDomein NieuwDomein(const TDomeinStandaard& standaard)
{
    if (!standaard.AddAll)
        return {tqPunten, S("-"), QString()};
    return {standaard.TypeQuotering, S(standaard.Appreciatie ? "+" : "-"),
            standaard.TypeQuotering == tqLetter ? standaard.Letters : QString()};
}

// Works on a copy, so fields not set here, such as AddAll, keep their values, and huidig is
// untouched if the letters are refused.
TDomeinStandaard KeuzeStandaard(const TDomeinStandaard& huidig, int type, bool appreciatie, const QString& letters)
{
    TDomeinStandaard keuze = huidig;
    keuze.TypeQuotering = type;
    keuze.Appreciatie = appreciatie;
    keuze.Letters = BewaarLetters(type, letters);
    return keuze;
}

int NieuweVolgorde(int aantalRijen)
{
    return aantalRijen + 2;
}

QString KopieZelfdeLeerjaarTekst()
{
    return S("Van en naar leerjaar moeten verschillend zijn.\n\r\n\rCopieren afgebroken!");
}

void CheckKopie(int vanLeerjaar, int naarLeerjaar)
{
    if (vanLeerjaar == naarLeerjaar)
        Qumoutils::RaiseClientError(KopieZelfdeLeerjaarTekst());
}

QVariantList KopieJobData(qint64 instelling, int vanLeerjaar, int naarLeerjaar)
{
    return {instelling, vanLeerjaar, naarLeerjaar};
}

// Takes the count before adding, hence the strict comparison: at MaxSymbolen no further symbol
// fits.
bool SymboolToevoegenToegestaan(int aantal)
{
    return aantal < MaxSymbolen;
}

int NieuweSymboolQuotering(int aantal)
{
    return aantal + 1;
}

// An empty result means the size is accepted. Width and height may each equal their maximum.
QString SymboolFout(const QSize& grootte)
{
    if (grootte.width() <= MaxSymboolBreedte && grootte.height() <= MaxSymboolHoogte)
        return {};
    return Sysutils::Format(S("Foutief symbool, mag max.  %dx%d zijn."), {MaxSymboolBreedte, MaxSymboolHoogte});
}

// Encodes the image as PNG in memory; the buffer writes straight into stroom. A null image cannot
// be saved and leaves the array empty, which SymboolBeeld turns back into a null image.
QByteArray SymboolStroom(const QImage& beeld)
{
    QByteArray stroom;
    QBuffer buffer(&stroom);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, "PNG");
    return stroom;
}

QImage SymboolBeeld(const QByteArray& stroom)
{
    return stroom.isEmpty() ? QImage() : QImage::fromData(stroom);
}

// Going through a number removes leading zeros: "0102" gives "T102".
QString PeriodeModelCode(const QString& schooljaarCode)
{
    return S("T") + QString::number(schooljaarCode.trimmed().toInt());
}

QString PeriodeModelOmschrijving(int jaar)
{
    return Sysutils::Format(S("Toetsenrapport voor schooljaar %d - %d"), {jaar, jaar + 1});
}

QString PeriodeModelVraag(const QString& schooljaarCode)
{
    return S("Periodemodel voor het geselecteerde jaar ") + schooljaarCode + S(" niet gevonden!\r\nToevoegen periodemodel?");
}

QString StandaardPeriodesVraag()
{
    return S("Geen rapportperiodes gevonden!\r\nStandaard rapportperiodes aanmaken?");
}

QString PeriodeModelOntbreektToetsen()
{
    return S("Periodemodel niet gevonden voor geselecteerd schooljaar!!!\r\nToetsen kunnen niet aangemaakt worden.");
}

QString PeriodeModelOntbreektRapport()
{
    return S("Periodemodel niet gevonden voor opgegeven werkdatum!!!\r\nGegevens kunnen niet opgehaald worden.");
}

// The months follow the school year rather than the calendar. Maart is the seventh, so it gets
// "MAA", "Rapport voor de maand maart" and 14. The numbers run from 2 to 20 in steps of two,
// leaving a free one between neighbours.
QList<TStandaardPeriode> StandaardPeriodes()
{
    static const char* const maanden[] = {"September", "Oktober", "November", "December", "Januari",
                                          "Februari",  "Maart",   "April",    "Mei",      "Juni"};
    QList<TStandaardPeriode> periodes;
    int i = 0;
    for (const char* maand : maanden) {
        ++i;
        const QString naam = S(maand);
        periodes << TStandaardPeriode{naam.left(3).toUpper(), S("Rapport voor de maand ") + naam.toLower(), 2 * i};
    }
    return periodes;
}

int NieuwePeriodeVolgorde(int maxVolgorde)
{
    return maxVolgorde + 1;
}

int MaxVolgorde(const QList<int>& volgordes)
{
    // max_element returns the end iterator for an empty list, which must not be read. The 0 makes
    // NieuwePeriodeVolgorde start at 1.
    return volgordes.isEmpty() ? 0 : *std::max_element(volgordes.cbegin(), volgordes.cend());
}

// A single institution wins even over a different preference. Otherwise the preference counts only
// if it is in the list, and -1 is the value VeldFilter reads as no choice.
qint64 KiesInstelling(const QList<qint64>& instellingen, qint64 voorkeur)
{
    if (instellingen.size() == 1)
        return instellingen.first();
    return instellingen.contains(voorkeur) ? voorkeur : -1;
}

} // namespace Toetsregels
