#include "staff/Personeelslid.h"

#include "db/Db.h"
#include "rtl/Datetime.h"

// --- entry into service ---------------------------------------------------------------

QUMO_BEGIN_CLASS(TIndienst, TPersistent)
    .Int("SCID", &TIndienst::SCID, &TIndienst::SetSCID)
    .Int("ISID", &TIndienst::ISID, &TIndienst::SetISID)
    .DateTime("Tot", [](const TIndienst& i) { return Sysutils::QDateToDateTime(i.Tot()); },
              [](TIndienst& i, double v) { i.SetTot(Sysutils::DateTimeToQDate(v)); })
    .DateTime("Van", [](const TIndienst& i) { return Sysutils::QDateToDateTime(i.Van()); },
              [](TIndienst& i, double v) { i.SetVan(Sysutils::DateTimeToQDate(v)); })
QUMO_END_CLASS

TIndienst::TIndienst() = default;

TIndienst::~TIndienst() = default;

// --- field maps ---------------------------------------------------------------------------

TPersoneelsLidFieldMap::TPersoneelsLidFieldMap(TDataSet* dataSet)
    : TFieldMap(dataSet)
{
    TPersoneelsLidFieldMap::InitFields();
}

TPersoneelsLidFieldMap::~TPersoneelsLidFieldMap() = default;

void TPersoneelsLidFieldMap::InitFields()
{
    TFieldMap::InitFields();
    FGSM = FieldByName(QStringLiteral("PS_GSM"));
    FEmail = FieldByName(QStringLiteral("PS_EMAIL"));
    FGD = FieldByName(QStringLiteral("PS_GEBOORTEDATUM"));
    FCode = FieldByName(QStringLiteral("PS_CODE"));
    FSN = FieldByName(QStringLiteral("PS_STAMBOEKNUMMER"));
    FID = FieldByName(QStringLiteral("PS_ID"));
    FGeslacht = FieldByName(QStringLiteral("PS_GESLACHT"));
    FVoorNaam = FieldByName(QStringLiteral("PS_VOORNAAM"));
    FGg = FieldByName(QStringLiteral("PS_GEBOORTEGEMEENTE_FK"));
    FRR = FieldByName(QStringLiteral("PS_RIJKSREGISTERNUMMER"));
    FGO = FieldByName(QStringLiteral("PS_GEBOORTEDATUMONGEKEND"));
    FNaam = FieldByName(QStringLiteral("PS_NAAM"));
    FBurg = FieldByName(QStringLiteral("PS_BURGERLIJKESTAAT_FPK"));
    FAN = FieldByName(QStringLiteral("PS_ANDEREVOORNAAM"));
}

TPersoneelAdresFieldMap::TPersoneelAdresFieldMap(TDataSet* dataSet)
    : TFieldMap(dataSet)
{
    TPersoneelAdresFieldMap::InitFields();
}

TPersoneelAdresFieldMap::~TPersoneelAdresFieldMap() = default;

void TPersoneelAdresFieldMap::InitFields()
{
    TFieldMap::InitFields();
    FStraat = FieldByName(QStringLiteral("PA_STRAAT"));
    FAdresID = FieldByName(QStringLiteral("PA_ID"));
    FGemeente = FieldByName(QStringLiteral("PA_GEMEENTE_FK"));
    FTelefoon = FieldByName(QStringLiteral("PA_TELEFOON"));
    FStraatNR = FieldByName(QStringLiteral("PA_STRAATNR"));
    FStraatBus = FieldByName(QStringLiteral("PA_STRAATBUS"));
}

// --- staff member ---------------------------------------------------------------------------

QUMO_BEGIN_CLASS(TPersoneelsLid, TPersistent)
    .Bool("GeboortedatumOngekend", &TPersoneelsLid::GeboortedatumOngekend, &TPersoneelsLid::SetGeboortedatumOngekend)
    // A one-character property, streamed as a text as character properties are.
    .String("Geslacht",
            [](const TPersoneelsLid& p) { return p.Geslacht().isNull() ? QString() : QString(p.Geslacht()); },
            [](TPersoneelsLid& p, const QString& v) { p.SetGeslacht(v.isEmpty() ? QChar() : v.at(0)); })
    .Int("Gemeente", &TPersoneelsLid::Gemeente, &TPersoneelsLid::SetGemeente)
    .Int("ID", &TPersoneelsLid::ID, &TPersoneelsLid::SetID)
    .Int("AdresID", &TPersoneelsLid::AdresID, &TPersoneelsLid::SetAdresID)
    .Int("GeboorteGemeente", &TPersoneelsLid::GeboorteGemeente, &TPersoneelsLid::SetGeboorteGemeente)
    .String("StraatNR", &TPersoneelsLid::StraatNR, &TPersoneelsLid::SetStraatNR)
    .String("VoorNaam", &TPersoneelsLid::VoorNaam, &TPersoneelsLid::SetVoorNaam)
    .String("RijksregisterNr", &TPersoneelsLid::RijksregisterNr, &TPersoneelsLid::SetRijksregisterNr)
    .String("Naam", &TPersoneelsLid::Naam, &TPersoneelsLid::SetNaam)
    .String("Straat", &TPersoneelsLid::Straat, &TPersoneelsLid::SetStraat)
    .String("StraatBus", &TPersoneelsLid::StraatBus, &TPersoneelsLid::SetStraatBus)
    .String("GSM", &TPersoneelsLid::GSM, &TPersoneelsLid::SetGSM)
    .String("Email", &TPersoneelsLid::Email, &TPersoneelsLid::SetEmail)
    .String("StamboekNummer", &TPersoneelsLid::StamboekNummer, &TPersoneelsLid::SetStamboekNummer)
    .String("Telefoon", &TPersoneelsLid::Telefoon, &TPersoneelsLid::SetTelefoon)
    .String("Code", &TPersoneelsLid::Code, &TPersoneelsLid::SetCode)
    .DateTime("GeboorteDatum", [](const TPersoneelsLid& p) { return Sysutils::QDateToDateTime(p.GeboorteDatum()); },
              [](TPersoneelsLid& p, double v) { p.SetGeboorteDatum(Sysutils::DateTimeToQDate(v)); })
    .Int("Burgerlijkestaat", &TPersoneelsLid::Burgerlijkestaat, &TPersoneelsLid::SetBurgerlijkestaat)
    .String("AndereVoorNamen", &TPersoneelsLid::AndereVoorNamen, &TPersoneelsLid::SetAndereVoorNamen)
    .Object<TIndienst>("Indienst", &TPersoneelsLid::Indienst)
    .String("FotoFile", &TPersoneelsLid::FotoFile, &TPersoneelsLid::SetFotoFile)
QUMO_END_CLASS

TPersoneelsLid::TPersoneelsLid() = default;

TPersoneelsLid::~TPersoneelsLid() = default;

void TPersoneelsLid::LoadFromFieldMap(const TPersoneelsLidFieldMap& m)
{
    FGO = m.GeboortedatumOngekendField()->AsString() == QLatin1String("+");
    const QString geslacht = m.GeslachtField()->AsString();
    FGeslacht = geslacht.isEmpty() ? QLatin1Char('M') : geslacht.at(0);
    FID = m.IDField()->AsInteger();
    FGg = m.GeboorteGemeenteField()->AsInteger();
    FBurg = m.BurgerlijkestaatField()->AsInteger();
    FVoorNaam = m.VoorNaamField()->AsString();
    FAN = m.AndereNamenField()->AsString();
    FRR = m.RijksregisterNrField()->AsString();
    FNaam = m.NaamField()->AsString();
    FCode = m.CodeField()->AsString();
    FGSM = m.GSMField()->AsString();
    FEmail = m.EmailField()->AsString();
    FSN = m.StamboekNummerField()->AsString();
    FGD = m.GeboorteDatumField()->AsDate();
}

void TPersoneelsLid::LoadAdresFromFieldMap(const TPersoneelAdresFieldMap& m)
{
    FAdresID = m.AdresIDField()->AsInteger();
    FGemeente = m.GemeenteField()->AsInteger();
    FStraat = m.StraatField()->AsString();
    FStraatNR = m.StraatNRField()->AsString();
    FStraatBus = m.StraatBusField()->AsString();
    FTelefoon = m.TelefoonField()->AsString();
}
