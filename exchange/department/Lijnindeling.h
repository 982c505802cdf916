#pragma once
// The layout of a department record: one row per field, in the order of the
// record, with its name, width, kind and the member or accessor it maps to.
//
// Every line class of the department's files answers its layout
// (`TCustomZerozuLijn::Indeling`), and the line does the rest from it: it
// writes a field (`GetFieldValues`) and the whole text (`GetLine`), parses a
// text (`SetLine`), names and counts its fields (`GetFieldNames`,
// `GetFieldCount`), and its `Check` reports a number that does not fit its
// field. A record class is its table and its own checks:
//
//     const TLijnIndeling& TRL14Lijn::Indeling() const
//     {
//         using L = TRL14Lijn;
//         static const TLijnIndeling indeling = TZerozuLijn::Kop().Plus({
//             Veld::Tekst<&L::FIBAN>("IBAN nummer", 34),
//             Veld::Tekst<&L::FBIC>("BIC code", 11),
//             Veld::Opvulling("Spaces"),
//         });
//         return indeling;
//     }
//
// Positions follow from the widths: a row starts where the one before it
// ends, the first at position 1 (`Positie`). The blanks that close a record
// (`Opvulling`, or `Blanco` without a width) take what is left of its 210
// characters, so a field the department adds before them, or widens, is one
// row. A layout is made of parts (`Plus`): a class starts from the part its
// base class offers (the record head, the head of a count line, ...) and adds
// its rows; no field carries a number, so a row added to a part moves the
// rows after it in every layout built on it. `Vervang` swaps one row of a
// part for a class that writes or reads that field its own way.
//
// A row maps its field to a data member (`&L::FNaam`), to an element of an
// array member (`.Element(i)`), or to a getter and a setter (`&L::Naam,
// &L::SetNaam`, or `(int index)` accessors for numbered flags). A row
// without a setter (`nullptr`) is written but not read. The member pointers
// are taken inside the class's own `Indeling`, where its private members are
// in reach; a class exposes no more than before.
//
// Values: a number of any width is zero-padded on the left and written as
// zeros when unset (-1); a text is padded with blanks and read back without
// its trailing blanks; a date is "dd.mm.yyyy" ("00.00.0000" for none); the
// other kinds use the codecs of `TCustomZerozuLijn` of the same name.
// Reading records a bad value as an error of the line, as those codecs do,
// field after field in the order of the table.

#include "deptexchange_export.h"

#include "Zerozuzending.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <array>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <vector>

class TLijnIndeling;

struct TVeld;

namespace Lijnindeling {
// Pred (`bool (L::*)() const`) for the line.
template<auto Pred>
bool Voorwaarde(const TCustomZerozuLijn& lijn);
// Lees (`void (L::*)(const QString& line, int pos, const TVeld&)`) on the line.
template<auto Lees>
void Lezer(TCustomZerozuLijn& lijn, const QString& line, int pos, const TVeld& veld);
} // namespace Lijnindeling

enum class TVeldSoort : quint8 {
    Getal,          // whole number, zero-padded on the left
    Vlag,           // a yes/no written as one of two characters
    Decimaal,       // number with a decimal point, zero-padded on the left
    Tekst,          // text, blank-padded on the right
    Teken,          // one character
    Datum,          // "dd.mm.yyyy"
    OnbekendeDatum, // "dd.mm.yyyy", or "00.00.yyyy" when only the year is known
    Tijd,           // "hh:nn:ss"
    JaNee,          // blank, "N" or "J"
    HoofdStructuur, // three-digit main structure, "000" for none
    HoofdStructuurOf999, // the same with "999" for none, both ways
    Vast,           // a fixed text, not read
    Opvulling,      // blanks to the end of the record, checked when read
    Blanco,         // blanks, not read
    Aanvulling,     // blanks to the end of the record that are no field
    Gat,            // positions a layout leaves out: no field, not written
    Eigen,          // written and read by the class's own member functions
};

// One row of a layout.
struct TVeld
{
    using TSchrijver = QString (*)(const TCustomZerozuLijn& lijn, const TVeld& veld);
    using TLezer = void (*)(TCustomZerozuLijn& lijn, const QString& line, int pos, const TVeld& veld);
    using TAdres = const void* (*)(const TCustomZerozuLijn& lijn, const TVeld& veld);
    using TVoorwaarde = bool (*)(const TCustomZerozuLijn& lijn);

    // The field's name; "%1" in it stands for Nummer.
    const char* Naam = "";
    // 0: to the end of the record.
    int Breedte = 0;
    TVeldSoort Soort = TVeldSoort::Blanco;
    // Decimaal: the digits after the point.
    int Decimalen = 0;
    // The element of an array member, or the argument of an indexed
    // accessor.
    int Index = 0;
    // Above 0: replaces "%1" in the name.
    int Nummer = 0;
    // Vast: the text; Vlag: the characters for yes and no.
    const char* Tekst = "";
    // Null for the blank kinds; Lees also for a row that is only written.
    TSchrijver Schrijf = nullptr;
    TLezer Lees = nullptr;
    // The data member the row maps to, for setters that cut a text to its
    // field; null for accessors.
    TAdres Adres = nullptr;
    // When set and false for the line: the field is blank and not read
    // (Geldig), or blank when written and read as always (Schrijfbaar).
    TVoorwaarde Geldig = nullptr;
    TVoorwaarde Schrijfbaar = nullptr;
    // Getal: a value of 0 or less is written as nines.
    bool NegensAlsLeeg = false;
    // Getal and Datum: a blank field reads as the unset value without an
    // error; a date without value is written blank.
    bool LeegIsOngezet = false;
    // Tekst: read with its blanks.
    bool MetBlancos = false;
    // Getal: the member holds more than an int.
    bool Breed = false;

    // This row for element `index` of an array member or indexed accessor.
    constexpr TVeld Element(int index) const { return Met(&TVeld::Index, index); }
    // This row with `nummer` in its name.
    constexpr TVeld Genummerd(int nummer) const { return Met(&TVeld::Nummer, nummer); }
    // This row only where Pred (`bool (L::*)() const`) holds: blanks and not
    // read elsewhere.
    template<auto Pred>
    constexpr TVeld Alleen() const
    {
        return Met(&TVeld::Geldig, &Lijnindeling::Voorwaarde<Pred>);
    }
    // This row written as blanks where Pred does not hold; read always.
    template<auto Pred>
    constexpr TVeld GeschrevenAlleen() const
    {
        return Met(&TVeld::Schrijfbaar, &Lijnindeling::Voorwaarde<Pred>);
    }
    constexpr TVeld NegensVoorLeeg() const { return Met(&TVeld::NegensAlsLeeg, true); }
    constexpr TVeld BlancoIsOngezet() const { return Met(&TVeld::LeegIsOngezet, true); }
    constexpr TVeld BlancosBewaard() const { return Met(&TVeld::MetBlancos, true); }
    // This row read by the class's own Lees (`void (L::*)(const QString&
    // line, int pos, const TVeld&)`), written as its kind writes.
    template<auto Lees>
    constexpr TVeld GelezenDoor() const
    {
        return Met(&TVeld::Lees, &Lijnindeling::Lezer<Lees>);
    }

private:
    template<class M, class V>
    constexpr TVeld Met(M TVeld::*lid, V waarde) const
    {
        TVeld veld = *this;
        veld.*lid = waarde;
        return veld;
    }
};

// The rows of one record, or of a part of one, with their positions.
class DEPTEXCHANGE_EXPORT TLijnIndeling
{
public:
    // The records of the department's files are 210 characters long.
    static constexpr int LijnLengte = 210;

    TLijnIndeling() = default;
    TLijnIndeling(std::initializer_list<TVeld> rijen);
    explicit TLijnIndeling(std::vector<TVeld> rijen);

    // This layout followed by the rows, or by another layout.
    TLijnIndeling Plus(std::initializer_list<TVeld> rijen) const;
    TLijnIndeling Plus(const std::vector<TVeld>& rijen) const;
    TLijnIndeling Plus(const TLijnIndeling& deel) const;
    // A copy with the row of that name replaced; a name the layout does not
    // have raises EQumoError.
    TLijnIndeling Vervang(const char* naam, const TVeld& veld) const;

    // The fields, numbered from 1 as GetFieldValues counts them.
    int Aantal() const { return int(FVelden.size()); }
    const TVeld& Veld(int index) const;
    // 1-based position and width of a field.
    int Positie(int index) const;
    int Breedte(int index) const;
    QString Naam(int index) const;
    // The field as the line writes it.
    QString Waarde(const TCustomZerozuLijn& lijn, int index) const;
    // Blanks written after the fields that are no field of their own.
    int AanvullingBreedte() const { return FAanvulling; }
    // The characters the rows cover, gaps included.
    int Lengte() const { return FLengte; }

    // Every field the line reads, in the order of the rows, then the check of
    // the closing blanks; from field `vanaf` on when the fields before it
    // were read already.
    void Lees(TCustomZerozuLijn& lijn, const QString& line, int vanaf = 1) const;

    // The width of the row that maps to the data member at `lid` in `lijn`;
    // -1 when no row does.
    int BreedteVan(const TCustomZerozuLijn& lijn, const void* lid) const;
    // Whether this layout starts with the rows of `deel`.
    bool BegintMet(const TLijnIndeling& deel) const;

private:
    struct TGeplaatst
    {
        TVeld Veld;
        int Positie = 0;
        int Breedte = 0;
    };

    void Plaats();
    const TGeplaatst& Geplaatst(int index) const;

    std::vector<TVeld> FRijen;
    std::vector<TGeplaatst> FVelden;
    // Rows that are read but are no field (Aanvulling).
    std::vector<TGeplaatst> FOnderaan;
    int FAanvulling = 0;
    int FLengte = 0;
};

namespace Lijnindeling {

// The class a member pointer belongs to.
template<class M>
struct TKlasseVan;
template<class T, class C>
struct TKlasseVan<T C::*>
{
    using Type = C;
};

template<class T>
struct TIsReeks : std::false_type
{
};
template<class T, std::size_t N>
struct TIsReeks<std::array<T, N>> : std::true_type
{
};
template<class T, std::size_t N>
struct TIsReeks<T[N]> : std::true_type
{
};

// The value a row's getter gives for the line.
template<auto Get>
decltype(auto) Waarde(const TCustomZerozuLijn& lijn, const TVeld& veld)
{
    using G = decltype(Get);
    using L = typename TKlasseVan<G>::Type;
    const L& l = static_cast<const L&>(lijn);
    if constexpr (std::is_member_object_pointer_v<G>) {
        if constexpr (TIsReeks<std::remove_cvref_t<decltype(l.*Get)>>::value)
            return (l.*Get)[std::size_t(veld.Index)];
        else
            return (l.*Get);
    } else if constexpr (std::is_invocable_v<G, const L&, int>) {
        return std::invoke(Get, l, veld.Index);
    } else {
        return std::invoke(Get, l);
    }
}

template<auto Get>
using TWaardeVan = std::remove_cvref_t<decltype(Waarde<Get>(std::declval<const TCustomZerozuLijn&>(),
                                                            std::declval<const TVeld&>()))>;

// Gives the row's member or setter the value read.
template<auto Set, class T>
void Zet(TCustomZerozuLijn& lijn, const TVeld& veld, const T& waarde)
{
    using S = decltype(Set);
    using L = typename TKlasseVan<S>::Type;
    L& l = static_cast<L&>(lijn);
    if constexpr (std::is_member_object_pointer_v<S>) {
        auto& lid = l.*Set;
        if constexpr (TIsReeks<std::remove_cvref_t<decltype(lid)>>::value) {
            auto& element = lid[std::size_t(veld.Index)];
            element = static_cast<std::remove_cvref_t<decltype(element)>>(waarde);
        } else {
            lid = static_cast<std::remove_cvref_t<decltype(lid)>>(waarde);
        }
    } else if constexpr (std::is_invocable_v<S, L&, int, T>) {
        std::invoke(Set, l, veld.Index, waarde);
    } else {
        std::invoke(Set, l, waarde);
    }
}

template<auto Get>
const void* AdresVan(const TCustomZerozuLijn& lijn, const TVeld& veld)
{
    using L = typename TKlasseVan<decltype(Get)>::Type;
    const L& l = static_cast<const L&>(lijn);
    if constexpr (TIsReeks<std::remove_cvref_t<decltype(l.*Get)>>::value)
        return &(l.*Get)[std::size_t(veld.Index)];
    else
        return &(l.*Get);
}

template<auto Pred>
bool Voorwaarde(const TCustomZerozuLijn& lijn)
{
    using L = typename TKlasseVan<decltype(Pred)>::Type;
    return std::invoke(Pred, static_cast<const L&>(lijn));
}

template<auto Lees>
void Lezer(TCustomZerozuLijn& lijn, const QString& line, int pos, const TVeld& veld)
{
    using L = typename TKlasseVan<decltype(Lees)>::Type;
    std::invoke(Lees, static_cast<L&>(lijn), line, pos, veld);
}

DEPTEXCHANGE_EXPORT bool IsBlanco(const QString& line, int pos, int breedte);
// The characters from the 1-based position as they stand.
DEPTEXCHANGE_EXPORT QString Kopie(const QString& line, int pos, int breedte);

// The codecs of the kinds: Schrijf gives the field's text for a value, Lees
// the value of the field's text (recording what is wrong on the line).
struct DEPTEXCHANGE_EXPORT CGetal
{
    static QString Schrijf(const TCustomZerozuLijn& lijn, qint64 waarde, const TVeld& veld);
    static qint64 Lees(TCustomZerozuLijn& lijn, const QString& line, int pos, const TVeld& veld);
};
struct DEPTEXCHANGE_EXPORT CDecimaal
{
    static QString Schrijf(const TCustomZerozuLijn& lijn, double waarde, const TVeld& veld);
    static QString Schrijf(const TCustomZerozuLijn& lijn, const Currency& waarde, const TVeld& veld);
    static double Lees(TCustomZerozuLijn& lijn, const QString& line, int pos, const TVeld& veld);
};
struct DEPTEXCHANGE_EXPORT CTekst
{
    static QString Schrijf(const TCustomZerozuLijn& lijn, const QString& waarde, const TVeld& veld);
    static QString Lees(TCustomZerozuLijn& lijn, const QString& line, int pos, const TVeld& veld);
};
struct DEPTEXCHANGE_EXPORT CTeken
{
    static QString Schrijf(const TCustomZerozuLijn& lijn, QChar waarde, const TVeld& veld);
    static QChar Lees(TCustomZerozuLijn& lijn, const QString& line, int pos, const TVeld& veld);
};
struct DEPTEXCHANGE_EXPORT CTekenOfLeeg : CTeken
{
    static QChar Lees(TCustomZerozuLijn& lijn, const QString& line, int pos, const TVeld& veld);
};
struct DEPTEXCHANGE_EXPORT CVlag
{
    static QString Schrijf(const TCustomZerozuLijn& lijn, bool waarde, const TVeld& veld);
    static bool Lees(TCustomZerozuLijn& lijn, const QString& line, int pos, const TVeld& veld);
};
struct DEPTEXCHANGE_EXPORT CDatum
{
    static QString Schrijf(const TCustomZerozuLijn& lijn, const QDate& waarde, const TVeld& veld);
    static QDate Lees(TCustomZerozuLijn& lijn, const QString& line, int pos, const TVeld& veld);
};
struct DEPTEXCHANGE_EXPORT CTijd
{
    static QString Schrijf(const TCustomZerozuLijn& lijn, const QTime& waarde, const TVeld& veld);
    static QTime Lees(TCustomZerozuLijn& lijn, const QString& line, int pos, const TVeld& veld);
};
struct DEPTEXCHANGE_EXPORT CJaNee
{
    static QString Schrijf(const TCustomZerozuLijn& lijn, TZerozuBoolean waarde, const TVeld& veld);
    static TZerozuBoolean Lees(TCustomZerozuLijn& lijn, const QString& line, int pos, const TVeld& veld);
};
struct DEPTEXCHANGE_EXPORT CHoofdStructuur
{
    static QString Schrijf(const TCustomZerozuLijn& lijn, THoofdStructuur waarde, const TVeld& veld);
    static THoofdStructuur Lees(TCustomZerozuLijn& lijn, const QString& line, int pos, const TVeld& veld);
};
struct DEPTEXCHANGE_EXPORT CHoofdStructuurOf999
{
    static QString Schrijf(const TCustomZerozuLijn& lijn, THoofdStructuur waarde, const TVeld& veld);
    static THoofdStructuur Lees(TCustomZerozuLijn& lijn, const QString& line, int pos, const TVeld& veld);
};

// The value read, as the type of the row's getter.
template<class T, class V>
T Als(const V& waarde)
{
    if constexpr (std::is_same_v<T, Currency> && std::is_same_v<V, double>)
        return Currency::FromDouble(waarde);
    else
        return static_cast<T>(waarde);
}

template<class Codec, auto Get>
QString SchrijfMet(const TCustomZerozuLijn& lijn, const TVeld& veld)
{
    return Codec::Schrijf(lijn, Waarde<Get>(lijn, veld), veld);
}

template<class Codec, auto Get, auto Set>
void LeesMet(TCustomZerozuLijn& lijn, const QString& line, int pos, const TVeld& veld)
{
    Zet<Set>(lijn, veld, Als<TWaardeVan<Get>>(Codec::Lees(lijn, line, pos, veld)));
}

} // namespace Lijnindeling

// The rows, one function per kind. Get is a data member, a getter or an
// indexed getter; Set the same member, a setter, an indexed setter or nullptr
// for a field that is written and not read.
namespace Veld {

namespace Detail = Lijnindeling;

template<class Codec, auto Get, auto Set>
constexpr TVeld Rij(const char* naam, int breedte, TVeldSoort soort)
{
    TVeld veld;
    veld.Naam = naam;
    veld.Breedte = breedte;
    veld.Soort = soort;
    veld.Schrijf = &Detail::SchrijfMet<Codec, Get>;
    if constexpr (!std::is_null_pointer_v<decltype(Set)>)
        veld.Lees = &Detail::LeesMet<Codec, Get, Set>;
    if constexpr (std::is_member_object_pointer_v<decltype(Get)>)
        veld.Adres = &Detail::AdresVan<Get>;
    else if constexpr (std::is_member_object_pointer_v<decltype(Set)>)
        veld.Adres = &Detail::AdresVan<Set>;
    if constexpr (std::is_integral_v<Detail::TWaardeVan<Get>>)
        veld.Breed = sizeof(Detail::TWaardeVan<Get>) > sizeof(int);
    return veld;
}

template<auto Get, auto Set = Get>
constexpr TVeld Getal(const char* naam, int breedte)
{
    return Rij<Detail::CGetal, Get, Set>(naam, breedte, TVeldSoort::Getal);
}

template<auto Get, auto Set = Get>
constexpr TVeld Decimaal(const char* naam, int breedte, int decimalen)
{
    TVeld veld = Rij<Detail::CDecimaal, Get, Set>(naam, breedte, TVeldSoort::Decimaal);
    veld.Decimalen = decimalen;
    return veld;
}

template<auto Get, auto Set = Get>
constexpr TVeld Tekst(const char* naam, int breedte)
{
    return Rij<Detail::CTekst, Get, Set>(naam, breedte, TVeldSoort::Tekst);
}

// A blank read stays a blank.
template<auto Get, auto Set = Get>
constexpr TVeld Teken(const char* naam)
{
    return Rij<Detail::CTeken, Get, Set>(naam, 1, TVeldSoort::Teken);
}

// A blank read is code 0, the unset character.
template<auto Get, auto Set = Get>
constexpr TVeld TekenOfLeeg(const char* naam)
{
    return Rij<Detail::CTekenOfLeeg, Get, Set>(naam, 1, TVeldSoort::Teken);
}

// A yes/no as the first character of `tekens` for yes and the second for no
// ("JN", "10"); anything but the first reads as no.
template<auto Get, auto Set = Get>
constexpr TVeld Vlag(const char* naam, const char* tekens)
{
    TVeld veld = Rij<Detail::CVlag, Get, Set>(naam, 1, TVeldSoort::Vlag);
    veld.Tekst = tekens;
    return veld;
}

template<auto Get, auto Set = Get>
constexpr TVeld Datum(const char* naam)
{
    return Rij<Detail::CDatum, Get, Set>(naam, 10, TVeldSoort::Datum);
}

template<auto Get, auto Set = Get>
constexpr TVeld Tijd(const char* naam)
{
    return Rij<Detail::CTijd, Get, Set>(naam, 8, TVeldSoort::Tijd);
}

template<auto Get, auto Set = Get>
constexpr TVeld JaNee(const char* naam)
{
    return Rij<Detail::CJaNee, Get, Set>(naam, 1, TVeldSoort::JaNee);
}

template<auto Get, auto Set = Get>
constexpr TVeld HoofdStructuur(const char* naam)
{
    return Rij<Detail::CHoofdStructuur, Get, Set>(naam, 3, TVeldSoort::HoofdStructuur);
}

// A main structure where "999" stands for none.
template<auto Get, auto Set = Get>
constexpr TVeld HoofdStructuurOf999(const char* naam)
{
    return Rij<Detail::CHoofdStructuurOf999, Get, Set>(naam, 3, TVeldSoort::HoofdStructuurOf999);
}

// The date and the flag telling that only its year is known; reading leaves
// the flag as it was for "00.00.0000" and for a text that is no date.
template<auto Get, auto Onbekend>
constexpr TVeld OnbekendeDatum(const char* naam)
{
    TVeld veld = Datum<Get>(naam);
    veld.Soort = TVeldSoort::OnbekendeDatum;
    veld.Schrijf = [](const TCustomZerozuLijn& lijn, const TVeld& v) {
        return TCustomZerozuLijn::ZerozuUnknownDate(Detail::Waarde<Get>(lijn, v), Detail::Waarde<Onbekend>(lijn, v));
    };
    veld.Lees = [](TCustomZerozuLijn& lijn, const QString& line, int pos, const TVeld& v) {
        bool onbekend = Detail::Waarde<Onbekend>(lijn, v);
        const QDate datum = lijn.ZerozuDateToUnknownDate(line, pos, onbekend);
        Detail::Zet<Get>(lijn, v, datum);
        Detail::Zet<Onbekend>(lijn, v, onbekend);
    };
    return veld;
}

// Written by `schrijf` (`QString (L::*)(const TVeld&) const`) and read by
// `lees` (`void (L::*)(const QString& line, int pos, const TVeld&)`, nullptr
// for a field that is not read).
template<auto Schrijf, auto Lees>
constexpr TVeld Eigen(const char* naam, int breedte)
{
    TVeld veld;
    veld.Naam = naam;
    veld.Breedte = breedte;
    veld.Soort = TVeldSoort::Eigen;
    veld.Schrijf = [](const TCustomZerozuLijn& lijn, const TVeld& v) {
        using L = typename Detail::TKlasseVan<decltype(Schrijf)>::Type;
        return std::invoke(Schrijf, static_cast<const L&>(lijn), v);
    };
    if constexpr (!std::is_null_pointer_v<decltype(Lees)>) {
        veld.Lees = [](TCustomZerozuLijn& lijn, const QString& line, int pos, const TVeld& v) {
            using L = typename Detail::TKlasseVan<decltype(Lees)>::Type;
            std::invoke(Lees, static_cast<L&>(lijn), line, pos, v);
        };
    }
    return veld;
}

// A fixed text; not read.
constexpr TVeld Vast(const char* naam, const char* tekst, int breedte)
{
    TVeld veld;
    veld.Naam = naam;
    veld.Breedte = breedte;
    veld.Soort = TVeldSoort::Vast;
    veld.Tekst = tekst;
    return veld;
}

// Blanks to the end of the record (or of `breedte` characters), checked
// when read: the last `breedte` characters of the line must be blank.
constexpr TVeld Opvulling(const char* naam = "Opvulling", int breedte = 0)
{
    TVeld veld;
    veld.Naam = naam;
    veld.Breedte = breedte;
    veld.Soort = TVeldSoort::Opvulling;
    return veld;
}

// Blanks of `breedte` characters (0: to the end of the record); not read.
constexpr TVeld Blanco(const char* naam, int breedte = 0)
{
    TVeld veld;
    veld.Naam = naam;
    veld.Breedte = breedte;
    veld.Soort = TVeldSoort::Blanco;
    return veld;
}

// Blanks to the end of the record that are no field: GetLine writes them and
// reading checks them.
constexpr TVeld Aanvulling()
{
    TVeld veld;
    veld.Soort = TVeldSoort::Aanvulling;
    return veld;
}

// Positions that this layout leaves to the classes built on it: no field,
// not written, not read.
constexpr TVeld Gat(int breedte)
{
    TVeld veld;
    veld.Breedte = breedte;
    veld.Soort = TVeldSoort::Gat;
    return veld;
}

// Institution (6 digits) and main structure, the two fields that follow the
// record head of many lines; L has the accessors InstellingsNummer and
// HoofdStructuur with their setters.
template<class L>
std::vector<TVeld> InstellingEnHoofdStructuur()
{
    return {
        Getal<&L::InstellingsNummer, &L::SetInstellingsNummer>("InstellingsNummer", 6),
        HoofdStructuur<&L::HoofdStructuur, &L::SetHoofdStructuur>("HoofdStructuur"),
    };
}

// Record 0141, a participant's identity, in the count message 0140 and in the
// matrix message: the register number (7 digits) and the person. L befriends
// TCursistIdentiteit and has the members named here.
struct TCursistIdentiteit
{
    template<class L>
    static std::vector<TVeld> Velden()
    {
        return {
            Getal<&L::StamboekNummer, &L::SetStamboekNummer>("Stamnummer", 7),
            Getal<&L::FIdentificatieNummer>("Identificatienummer", 11),
            Tekst<&L::FFamilieNaam>("Familienaam", 50),
            Tekst<&L::FVoorNaam>("Voornaam", 30),
            Tekst<&L::FAndereVoorNamen>("Andere voornamen", 15),
            Getal<&L::FLand>("Land", 5),
            Tekst<&L::FAdres>("Adres", 45),
            Tekst<&L::FPostcode>("Postcode", 10),
            Getal<&L::FNationaliteit>("Nationaliteit", 5),
            OnbekendeDatum<&L::FGeboortedatum, &L::FGeboorteDatumOnbekend>("Geboortedatum"),
            Teken<&L::FGeslacht>("Geslacht"),
        };
    }
};

// Record 0140, the course unit, as the count message reads its version 1
// and the matrix message lays it out: group, unit, linear or modular, decree
// or contract (captioned as the message names it), the lesson periods and
// the three dates. L befriends TCursusEenheid and has the members named here.
struct TCursusEenheid
{
    template<class L>
    static std::vector<TVeld> Velden(const char* contractNaam)
    {
        return {
            Getal<&L::FAdmGroep>("Adm. groep", 6),
            Getal<&L::FEenheid>("Module", 6),
            Getal<&L::FLineairModulair>("Lineair/Modulair", 2),
            Getal<&L::FNormaalContract>(contractNaam, 2),
            Getal<&L::FAantalLestijden>("Aantal lestijden", 5),
            Getal<&L::FAangewendeLestijden>("Aangewende lestijden", 5),
            Datum<&L::FBegindatum>("Begindatum"),
            Datum<&L::FEinddatum>("Einddatum"),
            Datum<&L::FRegistratiemoment>("Registratiemoment"),
        };
    }
};

// The rows `rij(i)` makes for i from 0 to `aantal` - 1, in that order; `rij`
// gives one row or a vector of them.
template<class F>
std::vector<TVeld> Reeks(int aantal, F rij)
{
    std::vector<TVeld> rijen;
    for (int i = 0; i < aantal; ++i) {
        if constexpr (std::is_same_v<decltype(rij(i)), TVeld>) {
            rijen.push_back(rij(i));
        } else {
            const auto groep = rij(i);
            rijen.insert(rijen.end(), groep.begin(), groep.end());
        }
    }
    return rijen;
}

} // namespace Veld
