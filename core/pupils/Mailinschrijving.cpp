/*
 * Reads an enrolment form in ini format into objects for the pupil, the address and, in the
 * extended variant, the comments. The loading entry points first check that the pupil and address
 * sections exist; only then do the parts read their keys, and otherwise they keep what they held.
 * Once a part loads, it overwrites its fields, with an empty text or a default for a key that is
 * absent. The property lists make the same values reachable by name.
 */
#include "pupils/Mailinschrijving.h"

#include "rtl/FormatSettings.h"
#include "rtl/Inifiles.h"
#include "rtl/Textutils.h"

namespace {

// Section names as the forms write them. The check for a usable form and the readers share these
// constants, so the two cannot drift apart.
const QString SectieLeerling = QStringLiteral("Leerling");
const QString SectieCommentaar = QStringLiteral("Commentaar");
const QString SectieAdres = QStringLiteral("Adres");

// The forms send "1", "J", "Ja", "ja" for yes; anything else written is no.
bool ReadJaNee(TCustomIniFile& ini, const QString& section, const QString& key, bool defaultValue)
{
    // The empty default makes an absent key and a key without a value look alike; both give
    // defaultValue.
    const QString text = ini.ReadString(section, key, QString());
    if (text.isEmpty())
        return defaultValue;
    // Only the first character counts, so "Ja" and "10" are both yes. Taking it relies on the
    // empty text having been handled above.
    const QChar c = text.at(0);
    return c == QLatin1Char('1') || c == QLatin1Char('J') || c == QLatin1Char('j');
}

// An absent key gives an empty text, so loading a second form does not leave texts of the first
// behind.
QString Read(TCustomIniFile& ini, const QString& section, const char* key)
{
    return ini.ReadString(section, QString::fromLatin1(key), QString());
}

} // namespace

// --- TLeerlingGegevens -------------------------------------------------------

QUMO_BEGIN_CLASS(TLeerlingGegevens, TPersistent)
    .Int64("RijksregisterNummer", &TLeerlingGegevens::RijksregisterNummer, &TLeerlingGegevens::SetRijksregisterNummer)
    .DateTime("Geboortedatum", &TLeerlingGegevens::Geboortedatum, &TLeerlingGegevens::SetGeboortedatum)
    .Bool("GeboortedatumOnBekend", &TLeerlingGegevens::GeboortedatumOnBekend, &TLeerlingGegevens::SetGeboortedatumOnBekend)
    .Int("GeboorteGemeenteLand", &TLeerlingGegevens::GeboorteGemeenteLand, &TLeerlingGegevens::SetGeboorteGemeenteLand)
    .String("Naam", &TLeerlingGegevens::Naam, &TLeerlingGegevens::SetNaam)
    .String("Voornaam", &TLeerlingGegevens::Voornaam, &TLeerlingGegevens::SetVoornaam)
    .String("GeboorteGemeenteNaam", &TLeerlingGegevens::GeboorteGemeenteNaam, &TLeerlingGegevens::SetGeboorteGemeenteNaam)
    .String("GeboorteGemeentePostCode", &TLeerlingGegevens::GeboorteGemeentePostCode, &TLeerlingGegevens::SetGeboorteGemeentePostCode)
    .String("Email", &TLeerlingGegevens::Email, &TLeerlingGegevens::SetEmail)
    .Enum<TLeerlingGeslacht>("Geslacht", {"man", "vrouw"}, &TLeerlingGegevens::Geslacht, &TLeerlingGegevens::SetGeslacht)
    .String("GSM", &TLeerlingGegevens::GSM, &TLeerlingGegevens::SetGSM)
    .String("NaamVader", &TLeerlingGegevens::NaamVader, &TLeerlingGegevens::SetNaamVader)
    .String("VoornaamVader", &TLeerlingGegevens::VoornaamVader, &TLeerlingGegevens::SetVoornaamVader)
    .String("NaamMoeder", &TLeerlingGegevens::NaamMoeder, &TLeerlingGegevens::SetNaamMoeder)
    .String("VoornaamMoeder", &TLeerlingGegevens::VoornaamMoeder, &TLeerlingGegevens::SetVoornaamMoeder)
    .String("GSMVader", &TLeerlingGegevens::GSMVader, &TLeerlingGegevens::SetGSMVader)
    .String("GSMMoeder", &TLeerlingGegevens::GSMMoeder, &TLeerlingGegevens::SetGSMMoeder)
    .Bool("GSMLeerlingSelect", &TLeerlingGegevens::GSMLeerlingSelect, &TLeerlingGegevens::SetGSMLeerlingSelect)
    .Bool("GSMVaderSelect", &TLeerlingGegevens::GSMVaderSelect, &TLeerlingGegevens::SetGSMVaderSelect)
    .Bool("GSMMoederSelect", &TLeerlingGegevens::GSMMoederSelect, &TLeerlingGegevens::SetGSMMoederSelect)
    .Bool("GSMNoodtelefoonSelect", &TLeerlingGegevens::GSMNoodtelefoonSelect, &TLeerlingGegevens::SetGSMNoodtelefoonSelect)
    .String("EmailMoeder", &TLeerlingGegevens::EmailMoeder, &TLeerlingGegevens::SetEmailMoeder)
    .String("Emailvader", &TLeerlingGegevens::Emailvader, &TLeerlingGegevens::SetEmailvader)
QUMO_END_CLASS

TLeerlingGegevens::TLeerlingGegevens() = default;
TLeerlingGegevens::~TLeerlingGegevens() = default;

// Draws on two sections: the pupil's own data comes from the pupil section, the parents' data and
// the phone choices from the comments section. That second section is not required by the form
// check; without it those texts are empty and the choices false.
void TLeerlingGegevens::LoadFromIni(TCustomIniFile& ini)
{
    const QString& l = SectieLeerling;
    const QString& c = SectieCommentaar;
    // Dotted or dashed national numbers are no whole number and give 0.
    FRijksregisterNummer = Sysutils::StrToInt64Def(
        ini.ReadString(l, QStringLiteral("RijksregisterNummer"), QStringLiteral("0")), 0);
    // The forms write dates as a Flemish desktop does, whatever this
    // process's settings are.
    FGeboortedatum = ini.ReadDate(l, QStringLiteral("GeboorteDatum"), 0, TFormatSettings());
    // Only "J" or "j" counts as yes here. This key does not go through ReadJaNee, so "Ja" or "1"
    // leaves it false, as does an absent key.
    FGeboortedatumOnBekend =
        ini.ReadString(l, QStringLiteral("GeboorteDatumOnbekend"), QStringLiteral("N")).toUpper() == QLatin1String("J");
    // An absent country code becomes 150, the same default as for the address.
    FGeboorteGemeenteLand = ini.ReadInteger(l, QStringLiteral("GeboorteLandNisCode"), 150);
    // The keys follow the spelling of the forms, which is not always that of the properties:
    // "VoorNaam" fills Voornaam. Renaming a property must leave the key alone.
    FNaam = Read(ini, l, "Naam");
    FVoornaam = Read(ini, l, "VoorNaam");
    FGeboorteGemeenteNaam = Read(ini, l, "GeboorteGemeenteNaam");
    FGeboorteGemeentePostCode = Read(ini, l, "GeboorteGemeentePostcode");
    FEmail = Read(ini, l, "Email");
    // "V" or "v" gives vrouw; anything else, an absent key included, gives man.
    FGeslacht = ini.ReadString(l, QStringLiteral("Geslacht"), QStringLiteral("M")).toUpper() == QLatin1String("V")
        ? vrouw
        : man;
    FGSM = Read(ini, l, "GSM");
    // From here on the keys are read from the comments section, c instead of l.
    FNaamVader = Read(ini, c, "NaamVader");
    FVoornaamVader = Read(ini, c, "VoornaamVader");
    FNaamMoeder = Read(ini, c, "NaamMoeder");
    FVoornaamMoeder = Read(ini, c, "VoornaamMoeder");
    FGSMVader = Read(ini, c, "GSMVader");
    FGSMMoeder = Read(ini, c, "GSMMoeder");
    // These four choices are read independently, so several can be true at once or none at all.
    FGSMLeerlingSelect = ReadJaNee(ini, c, QStringLiteral("GSMLeerlingSelect"), false);
    FGSMVaderSelect = ReadJaNee(ini, c, QStringLiteral("GSMVaderSelect"), false);
    FGSMMoederSelect = ReadJaNee(ini, c, QStringLiteral("GSMMoederSelect"), false);
    FGSMNoodtelefoonSelect = ReadJaNee(ini, c, QStringLiteral("GSMNoodtelefoonSelect"), false);
    FEmailMoeder = Read(ini, c, "EmailMoeder");
    FEmailvader = Read(ini, c, "EmailVader");
}

// --- TAdresGegevens ----------------------------------------------------------

QUMO_BEGIN_CLASS(TAdresGegevens, TPersistent)
    .String("Straat", &TAdresGegevens::Straat, &TAdresGegevens::SetStraat)
    .String("StraatNummer", &TAdresGegevens::StraatNummer, &TAdresGegevens::SetStraatNummer)
    .String("StraatBus", &TAdresGegevens::StraatBus, &TAdresGegevens::SetStraatBus)
    .String("GemeentePostCode", &TAdresGegevens::GemeentePostCode, &TAdresGegevens::SetGemeentePostCode)
    .String("GemeenteNaam", &TAdresGegevens::GemeenteNaam, &TAdresGegevens::SetGemeenteNaam)
    .Int("LandNISCode", &TAdresGegevens::LandNISCode, &TAdresGegevens::SetLandNISCode)
    .String("Telefoon", &TAdresGegevens::Telefoon, &TAdresGegevens::SetTelefoon)
QUMO_END_CLASS

TAdresGegevens::TAdresGegevens() = default;
TAdresGegevens::~TAdresGegevens() = default;

// The section is a parameter, so the same reader can serve any section that has these keys; the
// enrolment passes the address section.
void TAdresGegevens::LoadFromIni(TCustomIniFile& ini, const QString& section)
{
    FStraat = Read(ini, section, "Straat");
    // The keys for number and box are shorter than the property names StraatNummer and StraatBus.
    FStraatNummer = Read(ini, section, "Nummer");
    FStraatBus = Read(ini, section, "Bus");
    FGemeentePostCode = Read(ini, section, "GemeentePostCode");
    FGemeenteNaam = Read(ini, section, "GemeenteNaam");
    // Falls back to 150 when the key is absent, as the pupil's country of birth does.
    FLandNISCode = ini.ReadInteger(section, QStringLiteral("LandNisCode"), 150);
    FTelefoon = Read(ini, section, "Telefoon");
}

// --- TDKOCommentaar ----------------------------------------------------------

QUMO_BEGIN_CLASS(TDKOCommentaar, TPersistent)
    .String("Selectie", &TDKOCommentaar::Selectie, &TDKOCommentaar::SetSelectie)
    .String("Instrument", &TDKOCommentaar::Instrument, &TDKOCommentaar::SetInstrument)
    .String("SP", &TDKOCommentaar::SP, &TDKOCommentaar::SetSP)
    .String("AMC1", &TDKOCommentaar::AMC1, &TDKOCommentaar::SetAMC1)
    .String("AMC2", &TDKOCommentaar::AMC2, &TDKOCommentaar::SetAMC2)
    .String("AMC3", &TDKOCommentaar::AMC3, &TDKOCommentaar::SetAMC3)
    .String("LP1", &TDKOCommentaar::LP1, &TDKOCommentaar::SetLP1)
    .String("LP2", &TDKOCommentaar::LP2, &TDKOCommentaar::SetLP2)
    .String("NaamVader", &TDKOCommentaar::NaamVader, &TDKOCommentaar::SetNaamVader)
    .String("VoorNaamVader", &TDKOCommentaar::VoorNaamVader, &TDKOCommentaar::SetVoorNaamVader)
    .String("NaamMoeder", &TDKOCommentaar::NaamMoeder, &TDKOCommentaar::SetNaamMoeder)
    .String("VoorNaamMoeder", &TDKOCommentaar::VoorNaamMoeder, &TDKOCommentaar::SetVoorNaamMoeder)
    .String("DagOnderwijs", &TDKOCommentaar::DagOnderwijs, &TDKOCommentaar::SetDagOnderwijs)
QUMO_END_CLASS

TDKOCommentaar::TDKOCommentaar() = default;
TDKOCommentaar::~TDKOCommentaar() = default;

// Reads from the comments section alone and reports nothing back: with the section absent, all
// texts end up empty.
void TDKOCommentaar::LoadFromIni(TCustomIniFile& ini)
{
    const QString& c = SectieCommentaar;
    // The loop below appends, so without this a second load would add its choices to those of the
    // first.
    FSelectie.clear();
    // The choices are numbered from 1 without a stored count, so the first absent or empty one
    // ends the list. With Selectie1 "Piano", Selectie2 "Zang" and no Selectie3 the result is "
    // Piano Zang"; a Selectie4 would not be reached.
    for (int i = 1;; ++i) {
        const QString value = ini.ReadString(c, QStringLiteral("Selectie%1").arg(i), QString());
        if (value.isEmpty())
            break;
        // The space goes before each value, the first one included, so a filled text starts with a
        // space.
        FSelectie += QLatin1Char(' ') + value;
    }
    FInstrument = Read(ini, c, "Instrument");
    FSP = Read(ini, c, "SP");
    FAMC1 = Read(ini, c, "AMC1");
    FAMC2 = Read(ini, c, "AMC2");
    FAMC3 = Read(ini, c, "AMC3");
    FLP1 = Read(ini, c, "LP1");
    FLP2 = Read(ini, c, "LP2");
    // The parents' names are also read into the pupil's data from this same section. The two
    // copies are separate: changing one later does not change the other.
    FNaamVader = Read(ini, c, "NaamVader");
    FVoorNaamVader = Read(ini, c, "VoorNaamVader");
    FNaamMoeder = Read(ini, c, "NaamMoeder");
    FVoorNaamMoeder = Read(ini, c, "VoorNaamMoeder");
    FDagOnderwijs = Read(ini, c, "Dagonderwijs");
}

// --- TEmailInschrijving ------------------------------------------------------

TEmailInschrijving::TEmailInschrijving(TComponent* owner)
    : TComponent(owner)
    , FLeerlingData(std::make_unique<TLeerlingGegevens>())
    , FLeerlingAdres(std::make_unique<TAdresGegevens>())
{
}

TEmailInschrijving::~TEmailInschrijving() = default;

// The ini object lives only for this call, which is enough because the parts keep the values and
// not the ini. Returns false when the file lacks a required section.
bool TEmailInschrijving::LoadFromFile(const QString& fileName)
{
    TMemIniFile ini(fileName);
    return LoadFromIni(ini);
}

// Looks only at whether the sections are there, not at their keys. The comments section is not
// asked for, since each value read from it has a default.
bool TEmailInschrijving::CheckIni(TCustomIniFile& ini)
{
    return ini.SectionExists(SectieLeerling) && ini.SectionExists(SectieAdres);
}

// Checks before anything is read, so a rejected form leaves both parts exactly as they were. A
// caller that reuses the object must look at the result, or it may take the previous pupil's data
// for the new one.
bool TEmailInschrijving::LoadFromIni(TCustomIniFile& ini)
{
    const bool ok = CheckIni(ini);
    if (ok) {
        FLeerlingData->LoadFromIni(ini);
        // Both parts were created in the constructor and are owned by this object, so they need no
        // null check here.
        FLeerlingAdres->LoadFromIni(ini, SectieAdres);
    }
    return ok;
}

// --- TDKOEmailInschrijving ---------------------------------------------------

TDKOEmailInschrijving::TDKOEmailInschrijving(TComponent* owner)
    : TEmailInschrijving(owner)
    , FCommentaar(std::make_unique<TDKOCommentaar>())
{
}

TDKOEmailInschrijving::~TDKOEmailInschrijving() = default;

// Extends the base load with the comments, which are read from the same ini.
bool TDKOEmailInschrijving::LoadFromIni(TCustomIniFile& ini)
{
    // The base class name is needed: an unqualified call would call this method again without end.
    const bool ok = TEmailInschrijving::LoadFromIni(ini);
    // The comments follow the same rule as the base parts: a rejected form leaves the earlier ones
    // in place, so the three parts always stem from the same load.
    if (ok)
        FCommentaar->LoadFromIni(ini);
    return ok;
}
