#pragma once
// The tree in which the school's data is gathered for the Bingel learning
// platform: the institution with its establishment places, classes and class
// groups; the pupils with their addresses, contact details, school careers,
// family members and pupil-guidance results; staff employments with their
// assignments. The synchronisation fills and sends it; this unit holds the
// structure, its error marks and the look-ups and duplicate checks over it.
//
//     TInstelling instelling;
//     TVestigingsplaats* plaats = instelling.Vestigingsplaatsen().Add();
//     plaats->SetInstelling(&instelling);
//     TKlas* klas = plaats->Klassen().Add();
//     klas->SetVestigingsplaats(plaats);
//     ...
//     if (TIdentificatie* other = leerlingen.CheckDubbeleInsz(leerling)) ...
//
// Every list owns its items; the sub-lists of an item are made when they are
// first asked for and freed with the item. The back references (Instelling,
// Vestigingsplaats, Klas, KlasItem, Leerling) are plain references that the
// filler sets; nothing sets them on its own.
//
// Most texts go to the platform as 8-bit texts in the Windows-1252 code page:
// their setters keep what that code page can hold and turn any other
// character into '?', so what the tree holds is what will be sent. The few
// full Unicode texts (BodyString, RijksregisterString) are kept as given.
//
// Dates are QDates; a null QDate is "no date", day 0 of the runtime library,
// which sorts before every real date.

#include "schoolcore_export.h"

#include <QDate>
#include <QString>

#include <memory>
#include <vector>

class TStringList;

namespace Bingelstructuren {

// The text as an 8-bit Windows-1252 text holds it.
SCHOOLCORE_EXPORT QString ToAnsi(const QString& text);
// Raises EQumoError "List index (<index>) out of bounds".
[[noreturn]] SCHOOLCORE_EXPORT void RaiseIndexError(int index);

} // namespace Bingelstructuren

// A list that owns its items: Add appends a new, empty item and returns it.
template <class T>
class SCHOOLCORE_EXPORT TBingelLijst
{
public:
    TBingelLijst() = default;
    TBingelLijst(const TBingelLijst&) = delete;
    TBingelLijst& operator=(const TBingelLijst&) = delete;

    T* Add()
    {
        FItems.push_back(std::make_unique<T>());
        return FItems.back().get();
    }
    T* GetItem(int Aindex) const
    {
        if (Aindex < 0 || Aindex >= Count())
            Bingelstructuren::RaiseIndexError(Aindex);
        return FItems[static_cast<size_t>(Aindex)].get();
    }
    int Count() const { return static_cast<int>(FItems.size()); }
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<T>> FItems;
};

// An 8-bit text property: `Name()` and `SetName(value)`.
#define QUMO_BINGEL_TEXT(Name)                                                                                         \
public:                                                                                                                \
    const QString& Name() const { return F##Name; }                                                                    \
    void Set##Name(const QString& value) { F##Name = Bingelstructuren::ToAnsi(value); }                               \
                                                                                                                       \
private:                                                                                                               \
    QString F##Name;

// A property kept as given (numbers, dates, Unicode texts).
#define QUMO_BINGEL_VALUE(Type, Name, Initial)                                                                         \
public:                                                                                                                \
    Type Name() const { return F##Name; }                                                                              \
    void Set##Name(const Type& value) { F##Name = value; }                                                             \
                                                                                                                       \
private:                                                                                                               \
    Type F##Name = Initial;

// A sub-list made on first use and owned by the item.
#define QUMO_BINGEL_LIST(ListType, Name)                                                                               \
public:                                                                                                                \
    ListType& Name() const                                                                                             \
    {                                                                                                                  \
        if (!F##Name)                                                                                                  \
            F##Name = std::make_unique<ListType>();                                                                    \
        return *F##Name;                                                                                               \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    mutable std::unique_ptr<ListType> F##Name;

// A reference to an object the item does not own.
#define QUMO_BINGEL_REF(Type, Name)                                                                                    \
public:                                                                                                                \
    Type* Name() const { return F##Name; }                                                                             \
    void Set##Name(Type* value) { F##Name = value; }                                                                   \
                                                                                                                       \
private:                                                                                                               \
    Type* F##Name = nullptr;

class TInstelling;
class TVestigingsplaats;
class TKlas;
class TIdentificatie;

// --- the institution tree

class SCHOOLCORE_EXPORT TKlasgroep
{
    QUMO_BINGEL_TEXT(Code)
    QUMO_BINGEL_TEXT(Graad)
    QUMO_BINGEL_TEXT(VakkenPakketCode)
    QUMO_BINGEL_REF(TKlas, Klas)

public:
    bool HeeftFout() const { return FHeeftFout; }
    // True also marks the class (and so upwards); false clears this item only.
    void SetHeeftFout(bool value);

private:
    bool FHeeftFout = false;
};

class SCHOOLCORE_EXPORT TKlasgroepLijst : public TBingelLijst<TKlasgroep>
{
};

class SCHOOLCORE_EXPORT TKlas
{
    QUMO_BINGEL_TEXT(Code)
    QUMO_BINGEL_VALUE(int, Schooljaar, 0)
    QUMO_BINGEL_VALUE(int, KlasID, 0)
    QUMO_BINGEL_TEXT(KlasIDuitgebreid)
    QUMO_BINGEL_TEXT(Hoofdstructuur)
    QUMO_BINGEL_LIST(TKlasgroepLijst, Klasgroepen)
    QUMO_BINGEL_VALUE(bool, NietSynchroniseren, false)
    QUMO_BINGEL_REF(TVestigingsplaats, Vestigingsplaats)

public:
    bool HeeftFout() const { return FHeeftFout; }
    // True also marks the establishment place; false clears this item only.
    void SetHeeftFout(bool value);

private:
    bool FHeeftFout = false;
};

class SCHOOLCORE_EXPORT TKlasLijst : public TBingelLijst<TKlas>
{
};

class SCHOOLCORE_EXPORT TVestigingsplaats
{
    QUMO_BINGEL_TEXT(Code)
    QUMO_BINGEL_TEXT(Omschrijving)
    QUMO_BINGEL_LIST(TKlasLijst, Klassen)
    QUMO_BINGEL_REF(TInstelling, Instelling)

public:
    bool HeeftFout() const { return FHeeftFout; }
    // True also marks the institution; false clears this item only.
    void SetHeeftFout(bool value);

    // The first class of this place with the id; null when there is none.
    TKlas* GetKlas(int aKlasID) const;

private:
    bool FHeeftFout = false;
};

class SCHOOLCORE_EXPORT TVestigingsplaatsLijst : public TBingelLijst<TVestigingsplaats>
{
};

class SCHOOLCORE_EXPORT TInstelling
{
    QUMO_BINGEL_TEXT(Instellingsnummer)
    QUMO_BINGEL_TEXT(Hoofdstructuur)
    QUMO_BINGEL_TEXT(Instellingscode)
    QUMO_BINGEL_TEXT(Naam)
    QUMO_BINGEL_TEXT(Straat)
    QUMO_BINGEL_TEXT(Straatnummer)
    QUMO_BINGEL_TEXT(Bus)
    QUMO_BINGEL_TEXT(Postnummer)
    QUMO_BINGEL_TEXT(Gemeente)
    QUMO_BINGEL_LIST(TVestigingsplaatsLijst, Vestigingsplaatsen)
    QUMO_BINGEL_VALUE(bool, SyncAtief, false)
    // The message sent to the platform.
    QUMO_BINGEL_VALUE(QString, BodyString, QString())
    QUMO_BINGEL_VALUE(bool, HeeftFout, false)

public:
    TInstelling();
    ~TInstelling();
    TInstelling(const TInstelling&) = delete;
    TInstelling& operator=(const TInstelling&) = delete;

    // The first class with the id, searching the places in order and each
    // place's classes in order; null when there is none.
    TKlas* GetKlas(int aKlasID) const;
};

// --- pupils

class SCHOOLCORE_EXPORT TTelecom
{
    QUMO_BINGEL_TEXT(TypeTelecom)
    QUMO_BINGEL_TEXT(NaamContactpersoon)
    QUMO_BINGEL_TEXT(VoornaamContactpersoon)
    QUMO_BINGEL_TEXT(Taal)
    QUMO_BINGEL_TEXT(Email)
    QUMO_BINGEL_TEXT(EmailOntvanger)
    QUMO_BINGEL_TEXT(Gsm)
    QUMO_BINGEL_TEXT(Telefoon)
    QUMO_BINGEL_TEXT(Fax)
    QUMO_BINGEL_TEXT(Web)
    QUMO_BINGEL_TEXT(Verwijderen)
};

class SCHOOLCORE_EXPORT TTelecomLijst : public TBingelLijst<TTelecom>
{
};

class SCHOOLCORE_EXPORT TAdres
{
    QUMO_BINGEL_TEXT(Naam)
    QUMO_BINGEL_TEXT(Naam2)
    QUMO_BINGEL_TEXT(Voornaam)
    QUMO_BINGEL_TEXT(TypeAdres)
    QUMO_BINGEL_TEXT(Straat)
    QUMO_BINGEL_TEXT(Straat2)
    QUMO_BINGEL_TEXT(Straatnummer)
    QUMO_BINGEL_TEXT(Bus)
    QUMO_BINGEL_TEXT(Postnummer)
    QUMO_BINGEL_TEXT(Gemeente)
    QUMO_BINGEL_TEXT(Land)
    QUMO_BINGEL_TEXT(Mailing)
    QUMO_BINGEL_TEXT(Taal)
    QUMO_BINGEL_TEXT(Verwijderen)
    QUMO_BINGEL_LIST(TTelecomLijst, Telecoms)
};

class SCHOOLCORE_EXPORT TAdressenLijst : public TBingelLijst<TAdres>
{
};

// One period of a pupil's school career in one class.
class SCHOOLCORE_EXPORT TLoopbaan
{
    QUMO_BINGEL_TEXT(Instellingsnummer)
    QUMO_BINGEL_TEXT(Vestigingsplaats)
    QUMO_BINGEL_TEXT(Klas)
    QUMO_BINGEL_TEXT(Klasgroep)
    QUMO_BINGEL_VALUE(int, KlasID, 0)
    QUMO_BINGEL_TEXT(KlasIDuitgebreid)
    QUMO_BINGEL_VALUE(QDate, DatumVanaf, QDate())
    QUMO_BINGEL_VALUE(QDate, DatumTot, QDate())
    // The pupil's number in the class.
    QUMO_BINGEL_VALUE(int, Klasnummer, 0)
    QUMO_BINGEL_TEXT(Schooljaar)
    // The career's record number.
    QUMO_BINGEL_VALUE(int, LB_ID, 0)
    QUMO_BINGEL_VALUE(int, LeerlingID, 0)
    QUMO_BINGEL_REF(TKlas, KlasItem)
    QUMO_BINGEL_REF(TIdentificatie, Leerling)

public:
    bool HeeftFout() const { return FHeeftFout; }
    // True also marks the pupil; false clears this item only.
    void SetHeeftFout(bool value);

    // DatumVanaf <= date <= DatumTot, a null date counting as day 0: a career
    // without end date covers no real date.
    bool Covers(const QDate& date) const;

private:
    bool FHeeftFout = false;
};

class SCHOOLCORE_EXPORT TLoopbaanLijst : public TBingelLijst<TLoopbaan>
{
};

class SCHOOLCORE_EXPORT TFamilieLid
{
    // The family member's pupil identifier.
    QUMO_BINGEL_TEXT(IdenGUID)
};

class SCHOOLCORE_EXPORT TFamilieledenLijst : public TBingelLijst<TFamilieLid>
{
};

// One pupil-guidance test result.
class SCHOOLCORE_EXPORT TVCLBResultaat
{
    QUMO_BINGEL_VALUE(QDate, Datum, QDate())
    QUMO_BINGEL_TEXT(Moment)
    QUMO_BINGEL_VALUE(int, Score, 0)
    QUMO_BINGEL_TEXT(Zone)
    QUMO_BINGEL_VALUE(int, Percentiel, 0)
    QUMO_BINGEL_TEXT(Vak)
};

class SCHOOLCORE_EXPORT TVCLBResultatenLijst : public TBingelLijst<TVCLBResultaat>
{
};

// One pupil. A new pupil has no record number (0), "#" as its identifiers
// (the platform's "not yet known"), no absences and is not homeless ("-").
class SCHOOLCORE_EXPORT TIdentificatie
{
    QUMO_BINGEL_TEXT(Kenmerk)
    // The pupil's record number.
    QUMO_BINGEL_VALUE(int, IdenID, 0)
    QUMO_BINGEL_TEXT(IdenGUID)
    QUMO_BINGEL_TEXT(IdenGUIDuitgebreid)
    QUMO_BINGEL_TEXT(Naam)
    QUMO_BINGEL_TEXT(Voornaam)
    // The national register number ("NULL" when the pupil has none).
    QUMO_BINGEL_TEXT(Rijksregister)
    QUMO_BINGEL_VALUE(QString, RijksregisterString, QString())
    QUMO_BINGEL_TEXT(CodeIdentificatie)
    QUMO_BINGEL_VALUE(QDate, Geboortedatum, QDate())
    QUMO_BINGEL_TEXT(Geslacht)
    QUMO_BINGEL_LIST(TAdressenLijst, Adressen)
    QUMO_BINGEL_LIST(TLoopbaanLijst, Loopbanen)
    QUMO_BINGEL_TEXT(Geboorteplaats)
    QUMO_BINGEL_TEXT(Geboorteland)
    QUMO_BINGEL_TEXT(Nationaliteit)
    QUMO_BINGEL_TEXT(Moedertaal)
    QUMO_BINGEL_TEXT(Thuistaal)
    QUMO_BINGEL_TEXT(Thuisloos)
    QUMO_BINGEL_VALUE(QDate, DatumInschrijving, QDate())
    QUMO_BINGEL_VALUE(QDate, DatumUitschrijving, QDate())
    QUMO_BINGEL_VALUE(int, AantalAfwezigheden, 0)
    QUMO_BINGEL_LIST(TFamilieledenLijst, Familieleden)
    QUMO_BINGEL_TEXT(LVBSCode)
    QUMO_BINGEL_TEXT(LVBSOmschrijving)
    QUMO_BINGEL_LIST(TVCLBResultatenLijst, VCLBResultaten)
    QUMO_BINGEL_TEXT(Leefsituatie)
    QUMO_BINGEL_TEXT(Eenoudergezin)
    QUMO_BINGEL_TEXT(BurgerlijkeStaatOuders)
    QUMO_BINGEL_TEXT(Contactafspraken)
    QUMO_BINGEL_TEXT(MedischeInformatie)
    QUMO_BINGEL_TEXT(Allergieen)
    QUMO_BINGEL_TEXT(VorigeSchoolInfo)
    QUMO_BINGEL_TEXT(Stamboeknummer)
    QUMO_BINGEL_VALUE(bool, HeeftFout, false)

public:
    TIdentificatie();
    ~TIdentificatie();
    TIdentificatie(const TIdentificatie&) = delete;
    TIdentificatie& operator=(const TIdentificatie&) = delete;
};

class SCHOOLCORE_EXPORT TIdentificatieLijst : public TBingelLijst<TIdentificatie>
{
    // The message sent to the platform.
    QUMO_BINGEL_VALUE(QString, BodyString, QString())

public:
    // The first pupil with that record number; null when there is none.
    TIdentificatie* GetLeerlingByID(int aLeerlingID) const;
    // Appends the Klas text of every career, pupil by pupil, repeats
    // included; does nothing without a list.
    void GetKlasLijst(TStringList* AStringlist) const;
    // The first other pupil (another IdenID) with exactly the same national
    // register number; null when there is none, and always for "NULL".
    TIdentificatie* CheckDubbeleInsz(const TIdentificatie* aLeerling) const;
    // When the career covers the date and has a class number: the first
    // career of any pupil that covers the date too, with the same class
    // number and Klas text and another LB_ID. Null otherwise.
    TLoopbaan* CheckDubbeleKlasNummer(const TLoopbaan* aLoopbaan, const QDate& aOpDatum) const;
};

// --- staff

class SCHOOLCORE_EXPORT TOpdracht
{
    QUMO_BINGEL_VALUE(QDate, DatumVanaf, QDate())
    QUMO_BINGEL_VALUE(QDate, DatumTot, QDate())
    QUMO_BINGEL_TEXT(ATO)
    QUMO_BINGEL_VALUE(double, AantalUren, 0.0)
    QUMO_BINGEL_TEXT(Ambt)
};

class SCHOOLCORE_EXPORT TOpdrachtenLijst : public TBingelLijst<TOpdracht>
{
};

class SCHOOLCORE_EXPORT TDienstverband
{
    QUMO_BINGEL_TEXT(Instellingsnummer)
    QUMO_BINGEL_TEXT(Hoofdstructuur)
    QUMO_BINGEL_VALUE(QDate, DatumVanaf, QDate())
    QUMO_BINGEL_VALUE(QDate, DatumTot, QDate())
    QUMO_BINGEL_TEXT(Actief)
    QUMO_BINGEL_VALUE(QDate, DatumVasteBenoeming, QDate())
    QUMO_BINGEL_TEXT(HoofdInstelling)
    QUMO_BINGEL_TEXT(HoofdAmbt)
    QUMO_BINGEL_LIST(TOpdrachtenLijst, Opdrachten)
    // The employment's record number.
    QUMO_BINGEL_VALUE(int, DVID, 0)
};

class SCHOOLCORE_EXPORT TDienstverbandLijst : public TBingelLijst<TDienstverband>
{
};

#undef QUMO_BINGEL_TEXT
#undef QUMO_BINGEL_VALUE
#undef QUMO_BINGEL_LIST
#undef QUMO_BINGEL_REF
