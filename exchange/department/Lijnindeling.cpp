/*
 * Turns a table of rows into placed fields and uses these to write, read and compare fixed-width
 * records. The constructor runs Plaats, which derives the positions from the widths; Plus and
 * Vervang leave their layout as it is and construct a new one, so positions are worked out afresh.
 * Waarde gives the text of one field and Lees walks the fields of a whole line, both through the
 * function pointers in the row. Those pointers lead to the codecs here, which apply the options of
 * the row and leave the formatting to TCustomZerozuLijn.
 */
#include "Lijnindeling.h"

#include "comn/Qumoutils.h"
#include "types/Admtypes.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// The kinds for which width 0 means the rest of the record; Plaats gives them their real width.
bool IsOpvulling(TVeldSoort soort)
{
    return soort == TVeldSoort::Opvulling || soort == TVeldSoort::Blanco || soort == TVeldSoort::Aanvulling;
}

} // namespace

namespace Lijnindeling {

QString Kopie(const QString& line, int pos, int breedte)
{
    if (breedte <= 0 || pos < 1)
        return QString();
    // Positions count from 1 and mid counts from 0: position 18 with width 6 becomes mid(17, 6),
    // characters 18 to 23. A line that ends earlier gives a shorter text.
    return line.mid(pos - 1, breedte);
}

bool IsBlanco(const QString& line, int pos, int breedte)
{
    for (int i = 0; i < breedte; ++i) {
        if (TCustomZerozuLijn::ZerozuStringToChar(line, pos + i) != QLatin1Char(' '))
            return false;
    }
    return true;
}

QString CGetal::Schrijf(const TCustomZerozuLijn& lijn, qint64 waarde, const TVeld& veld)
{
    // With this option 0 and the unset -1 look the same in the record: both become "999" in a
    // field of width 3.
    if (veld.NegensAlsLeeg && waarde <= 0)
        return QString(veld.Breedte, QLatin1Char('9'));
    return lijn.ZerozuInt64Number(waarde, veld.Breedte);
}

qint64 CGetal::Lees(TCustomZerozuLijn& lijn, const QString& line, int pos, const TVeld& veld)
{
    // Tested before the codec sees the text, so a blank field gives the unset value without an
    // error on the line.
    if (veld.LeegIsOngezet && IsBlanco(line, pos, veld.Breedte))
        return -1;
    if (veld.Breed)
        return lijn.ZerozuNumberToInt64(line, pos, veld.Breedte);
    return lijn.ZerozuNumberToInt(line, pos, veld.Breedte);
}

QString CDecimaal::Schrijf(const TCustomZerozuLijn& lijn, double waarde, const TVeld& veld)
{
    return lijn.ZerozuDecimal(waarde, veld.Breedte, veld.Decimalen);
}

QString CDecimaal::Schrijf(const TCustomZerozuLijn& lijn, const Currency& waarde, const TVeld& veld)
{
    // Currency shares the double format; on reading, Als makes a Currency again from the double
    // that Lees returns.
    return Schrijf(lijn, waarde.ToDouble(), veld);
}

double CDecimaal::Lees(TCustomZerozuLijn& lijn, const QString& line, int pos, const TVeld& veld)
{
    return lijn.ZerozuDecimalToDouble(line, pos, veld.Breedte);
}

QString CTekst::Schrijf(const TCustomZerozuLijn&, const QString& waarde, const TVeld& veld)
{
    return TCustomZerozuLijn::ZerozuString(waarde, veld.Breedte);
}

QString CTekst::Lees(TCustomZerozuLijn&, const QString& line, int pos, const TVeld& veld)
{
    // The plain codec drops trailing blanks, so a field that must keep them is copied character by
    // character.
    if (veld.MetBlancos)
        return Kopie(line, pos, veld.Breedte);
    return TCustomZerozuLijn::ZerozuStringToStr(line, pos, veld.Breedte);
}

QString CTeken::Schrijf(const TCustomZerozuLijn&, QChar waarde, const TVeld&)
{
    return TCustomZerozuLijn::ZerozuChar(waarde);
}

QChar CTeken::Lees(TCustomZerozuLijn&, const QString& line, int pos, const TVeld&)
{
    return TCustomZerozuLijn::ZerozuStringToChar(line, pos);
}

QChar CTekenOfLeeg::Lees(TCustomZerozuLijn&, const QString& line, int pos, const TVeld&)
{
    // Read as a text of one character, which loses its trailing blank: a blank comes back empty
    // and becomes QChar(), where CTeken would return the blank itself.
    const QString teken = TCustomZerozuLijn::ZerozuStringToStr(line, pos, 1);
    return teken.isEmpty() ? QChar() : teken.at(0);
}

QString CVlag::Schrijf(const TCustomZerozuLijn&, bool waarde, const TVeld& veld)
{
    // Tekst holds the character for yes at 0 and for no at 1, so it needs at least two: with "JN",
    // true writes "J" and false "N".
    return QString(QLatin1Char(veld.Tekst[waarde ? 0 : 1]));
}

bool CVlag::Lees(TCustomZerozuLijn&, const QString& line, int pos, const TVeld& veld)
{
    return TCustomZerozuLijn::ZerozuStringToChar(line, pos) == QLatin1Char(veld.Tekst[0]);
}

QString CDatum::Schrijf(const TCustomZerozuLijn&, const QDate& waarde, const TVeld& veld)
{
    // Mirrors Lees: a date without value goes out as blanks and blanks come back as an invalid
    // QDate. Without the option ZerozuDate writes the invalid date in its own form.
    if (veld.LeegIsOngezet && !waarde.isValid())
        return TCustomZerozuLijn::Spaces(veld.Breedte);
    return TCustomZerozuLijn::ZerozuDate(waarde);
}

QDate CDatum::Lees(TCustomZerozuLijn& lijn, const QString& line, int pos, const TVeld& veld)
{
    if (veld.LeegIsOngezet && IsBlanco(line, pos, veld.Breedte))
        return QDate();
    return lijn.ZerozuDateToDate(line, pos);
}

QString CTijd::Schrijf(const TCustomZerozuLijn&, const QTime& waarde, const TVeld&)
{
    return TCustomZerozuLijn::ZerozuTime(waarde);
}

QTime CTijd::Lees(TCustomZerozuLijn& lijn, const QString& line, int pos, const TVeld&)
{
    return lijn.ZerozuTimeToTime(line, pos);
}

QString CJaNee::Schrijf(const TCustomZerozuLijn&, TZerozuBoolean waarde, const TVeld&)
{
    return TCustomZerozuLijn::ZerozuBool(waarde);
}

TZerozuBoolean CJaNee::Lees(TCustomZerozuLijn& lijn, const QString& line, int pos, const TVeld&)
{
    return lijn.ZerozuBoolToBool(line, pos);
}

QString CHoofdStructuur::Schrijf(const TCustomZerozuLijn&, THoofdStructuur waarde, const TVeld&)
{
    return TCustomZerozuLijn::HoofdStructuurToStr(waarde);
}

THoofdStructuur CHoofdStructuur::Lees(TCustomZerozuLijn&, const QString& line, int pos, const TVeld& veld)
{
    return Admtypes::StringToHS(TCustomZerozuLijn::ZerozuStringToStr(line, pos, veld.Breedte));
}

QString CHoofdStructuurOf999::Schrijf(const TCustomZerozuLijn& lijn, THoofdStructuur waarde, const TVeld& veld)
{
    // Just the none value differs from the plain codec; Lees turns 999 back into hsOnbekend, so
    // none survives writing and reading.
    return waarde == hsOnbekend ? QStringLiteral("999") : CHoofdStructuur::Schrijf(lijn, waarde, veld);
}

THoofdStructuur CHoofdStructuurOf999::Lees(TCustomZerozuLijn& lijn, const QString& line, int pos, const TVeld& veld)
{
    return Zerozuzending::GeenStructuurBij999(CHoofdStructuur::Lees(lijn, line, pos, veld));
}

} // namespace Lijnindeling

TLijnIndeling::TLijnIndeling(std::initializer_list<TVeld> rijen)
    : TLijnIndeling(std::vector<TVeld>(rijen))
{
}

TLijnIndeling::TLijnIndeling(std::vector<TVeld> rijen)
    : FRijen(std::move(rijen))
{
    Plaats();
}

TLijnIndeling TLijnIndeling::Plus(std::initializer_list<TVeld> rijen) const
{
    return Plus(std::vector<TVeld>(rijen));
}

TLijnIndeling TLijnIndeling::Plus(const std::vector<TVeld>& rijen) const
{
    std::vector<TVeld> alle = FRijen;
    // The copied rows still have their original widths, so a part that already ends in blanks of
    // width 0 cannot be extended: Plaats raises an error because those blanks are no longer last.
    alle.insert(alle.end(), rijen.begin(), rijen.end());
    return TLijnIndeling(std::move(alle));
}

TLijnIndeling TLijnIndeling::Plus(const TLijnIndeling& deel) const
{
    return Plus(deel.FRijen);
}

TLijnIndeling TLijnIndeling::Vervang(const char* naam, const TVeld& veld) const
{
    std::vector<TVeld> rijen = FRijen;
    for (TVeld& rij : rijen) {
        // The first row with this name is replaced, and the name is compared as it stands in the
        // table, with "%1" not filled in. If the new row has another width, the rows after it
        // move.
        if (std::strcmp(rij.Naam, naam) == 0) {
            rij = veld;
            return TLijnIndeling(std::move(rijen));
        }
    }
    Qumoutils::RaiseQumoError(QStringLiteral("Interne fout: de indeling heeft geen veld \"%s\""),
                              {QString::fromUtf8(naam)});
}

// A row starts where the one before it ends; the closing blanks take the
// rest of the record and must close it.
void TLijnIndeling::Plaats()
{
    FVelden.clear();
    FOnderaan.clear();
    FAanvulling = 0;
    int positie = 1;
    for (std::size_t i = 0; i < FRijen.size(); ++i) {
        // A copy, so that the width filled in below stays out of FRijen, where 0 must keep meaning
        // the rest of the record.
        TVeld veld = FRijen[i];
        if (veld.Breedte == 0 && IsOpvulling(veld.Soort)) {
            if (i + 1 != FRijen.size())
                Qumoutils::RaiseQumoError(
                    QStringLiteral("Interne fout: het veld \"%s\" vult de lijn maar is niet het laatste"),
                    {QString::fromUtf8(veld.Naam)});
            // After rows covering 40 characters positie is 41, and the blanks get 210 - 41 + 1 =
            // 170. When the record is already full positie is 211 and they get 0.
            veld.Breedte = LijnLengte - positie + 1;
        }
        if (veld.Breedte < 0 || positie - 1 + veld.Breedte > LijnLengte)
            Qumoutils::RaiseQumoError(
                QStringLiteral("Interne fout: het veld \"%s\" valt buiten de %d tekens van een lijn"),
                {QString::fromUtf8(veld.Naam), LijnLengte});
        switch (veld.Soort) {
        // A gap gets no field number but still moves the position of the rows after it.
        case TVeldSoort::Gat:
            break;
        case TVeldSoort::Aanvulling:
            // Kept out of FVelden so that Aantal does not count it; Lees checks it through
            // FOnderaan.
            FAanvulling = veld.Breedte;
            FOnderaan.push_back({veld, positie, veld.Breedte});
            break;
        default:
            FVelden.push_back({veld, positie, veld.Breedte});
            break;
        }
        positie += veld.Breedte;
    }
    FLengte = positie - 1;
}

const TLijnIndeling::TGeplaatst& TLijnIndeling::Geplaatst(int index) const
{
    // Field numbers start at 1, so an empty layout has no valid index and raises for each one.
    if (index < 1 || index > Aantal())
        Qumoutils::RaiseQumoError(QStringLiteral("Interne fout: veld %d bestaat niet (1 tot %d)"), {index, Aantal()});
    return FVelden[std::size_t(index - 1)];
}

const TVeld& TLijnIndeling::Veld(int index) const
{
    return Geplaatst(index).Veld;
}

int TLijnIndeling::Positie(int index) const
{
    return Geplaatst(index).Positie;
}

int TLijnIndeling::Breedte(int index) const
{
    return Geplaatst(index).Breedte;
}

QString TLijnIndeling::Naam(int index) const
{
    const TVeld& veld = Veld(index);
    const QString naam = QString::fromUtf8(veld.Naam);
    // A row named "Vlag %1" with Nummer 3 is called "Vlag 3".
    return veld.Nummer > 0 ? naam.arg(veld.Nummer) : naam;
}

QString TLijnIndeling::Waarde(const TCustomZerozuLijn& lijn, int index) const
{
    const TVeld& veld = Veld(index);
    // Either condition failing blanks the field at its full width, so the fields after it stay in
    // place. A null condition counts as met.
    if ((veld.Geldig && !veld.Geldig(lijn)) || (veld.Schrijfbaar && !veld.Schrijfbaar(lijn)))
        return TCustomZerozuLijn::Spaces(veld.Breedte);
    switch (veld.Soort) {
    case TVeldSoort::Opvulling:
    case TVeldSoort::Blanco:
    case TVeldSoort::Aanvulling:
    case TVeldSoort::Gat:
        return TCustomZerozuLijn::Spaces(veld.Breedte);
    case TVeldSoort::Vast:
        // Neither padded nor cut, so the text in the table must have exactly Breedte characters.
        return QString::fromUtf8(veld.Tekst);
    default:
        return veld.Schrijf ? veld.Schrijf(lijn, veld) : TCustomZerozuLijn::Spaces(veld.Breedte);
    }
}

void TLijnIndeling::Lees(TCustomZerozuLijn& lijn, const QString& line, int vanaf) const
{
    // Field 5 is index 4; a vanaf below 1 starts at the first field.
    for (std::size_t i = std::size_t(std::max(vanaf, 1) - 1); i < FVelden.size(); ++i) {
        const TGeplaatst& geplaatst = FVelden[i];
        // The condition is asked of the line while it is being read, so a field it depends on must
        // stand earlier in the table.
        if (geplaatst.Veld.Geldig && !geplaatst.Veld.Geldig(lijn))
            continue;
        if (geplaatst.Veld.Soort == TVeldSoort::Opvulling)
            lijn.CheckTrailer(line, geplaatst.Breedte);
        else if (geplaatst.Veld.Lees)
            geplaatst.Veld.Lees(lijn, line, geplaatst.Positie, geplaatst.Veld);
    }
    // Done whatever vanaf is, as these blanks have no field number.
    for (const TGeplaatst& geplaatst : FOnderaan)
        lijn.CheckTrailer(line, geplaatst.Breedte);
}

int TLijnIndeling::BreedteVan(const TCustomZerozuLijn& lijn, const void* lid) const
{
    for (const TGeplaatst& geplaatst : FVelden) {
        // Compares addresses, so lid must point into this same line object. For an array member
        // Adres gives the address of the row's own element; rows with accessors alone have no
        // Adres and are skipped.
        if (geplaatst.Veld.Adres && geplaatst.Veld.Adres(lijn, geplaatst.Veld) == lid)
            return geplaatst.Breedte;
    }
    return -1;
}

bool TLijnIndeling::BegintMet(const TLijnIndeling& deel) const
{
    if (deel.FRijen.size() > FRijen.size())
        return false;
    for (std::size_t i = 0; i < deel.FRijen.size(); ++i) {
        const TVeld& a = FRijen[i];
        const TVeld& b = deel.FRijen[i];
        // Rows count as equal when they use the same functions, width and index; names and
        // conditions are not compared. Closing blanks compare with their 0 from the table, not
        // with the width they were given. An empty part matches any layout.
        if (a.Schrijf != b.Schrijf || a.Lees != b.Lees || a.Breedte != b.Breedte || a.Index != b.Index)
            return false;
    }
    return true;
}
