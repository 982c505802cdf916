#include "Vwohvnaanmeldingen.h"

#include "db/Db.h"
#include "rtl/Literal.h"
#include "rtl/Textutils.h"
#include "widgets/Qumodlg.h"

namespace Vwohvnaanmeldingen {

namespace {

constexpr int cEducatiefVerlof = 0x20;
constexpr int cFinancierbaar = 0x40;

int Int(TDataSet& dataSet, const char* field)
{
    TField* f = dataSet.FieldByName(S(field));
    return f->IsNull() ? 0 : f->AsInteger();
}

qint64 Int64(TDataSet& dataSet, const char* field)
{
    TField* f = dataSet.FieldByName(S(field));
    return f->IsNull() ? 0 : f->AsLargeInt();
}

double Decimal(TDataSet& dataSet, const char* field)
{
    TField* f = dataSet.FieldByName(S(field));
    return f->IsNull() ? 0 : f->AsFloat();
}

QString Text(TDataSet& dataSet, const char* field)
{
    TField* f = dataSet.FieldByName(S(field));
    return f->IsNull() ? QString() : f->AsString();
}

// The column's date; null when the column is.
QDate Date(TDataSet& dataSet, const char* field)
{
    TField* f = dataSet.FieldByName(S(field));
    return f->IsNull() ? QDate() : f->AsDate();
}

// The column's date when it has one, else what the member held.
void DateWhenSet(QDate& member, TDataSet& dataSet, const char* field)
{
    TField* f = dataSet.FieldByName(S(field));
    if (!f->IsNull())
        member = f->AsDate();
}

// Raises the latest date to the element's when that is later.
void RaiseTo(QDate& latest, const QDate& date)
{
    if (date.isValid() && (!latest.isValid() || date > latest))
        latest = date;
}

} // namespace

QList<int> WerkSituaties(const QString& text)
{
    QString codes = text;
    codes.remove(QLatin1Char(' '));
    QList<int> result;
    if (codes.isEmpty())
        return result;
    for (const QString& code : codes.split(QLatin1Char(',')))
        result.append(Sysutils::StrToInt(code));
    return result;
}

void InitHVNRecord(THVNRecord& record)
{
    record.ISID = -1;
    record.SCID = -1;
    record.VWKID = -1;
    record.AantalRecords = -1;
    record.IsPlaatsing = false;
    record.IsInschrijving = false;
    record.Naam.clear();
    record.Voornaam.clear();
    record.RRNR.clear();
    record.Geslacht.clear();
    record.Postcode.clear();
    record.Straat.clear();
    record.Straatnr.clear();
    record.StraatBus.clear();
    record.GeboortePlaats.clear();
    record.AdresGemeente.clear();
    record.Telefoon.clear();
    record.Email.clear();
    record.LeerlingID = -1;
    record.Nationaliteit = -1;
    record.GeboorteLand = -1;
    record.AdresLandID = -1;
    record.GeboorteDatum = QDate();
    record.GeboorteDatumOnGekend = false;
    record.DiplomaLand = -1;
    record.HoogstBehaaldDiploma = -1;
    record.HoogsteGewensteStartDatum = QDate();
    record.HoogsteAanmelddatum = QDate();
    record.HoogsteReservatiedatum = QDate();
    record.HoogsteToewijzingsdatum = QDate();
    record.HoogsteInschrijvingsDatum = QDate();
    record.WerkSituaties.clear();
    record.AanmeldRecords.clear();
}

void FillAlgemeen(THVNRecord& record, TDataSet& dataSet)
{
    const int leerling = Int(dataSet, "HA_LEERLING_FK");
    record.LeerlingID = leerling > 0 ? leerling : -1;
    record.SCID = Int(dataSet, "HA_SCHOOL_FK");
    record.ISID = Int(dataSet, "IS_ID");
    record.Naam = Text(dataSet, "HA_FAMILIENAAM");
    record.Voornaam = Text(dataSet, "HA_VOORNAAM");
    record.RRNR = Text(dataSet, "HA_RIJKSREGISTERNUMMER");
    record.Geslacht = Text(dataSet, "HA_GESLACHT");
    record.Postcode = Text(dataSet, "HA_ADRESPOSTCODE");
    record.Straat = Text(dataSet, "HA_ADRESSTRAAT");
    record.Straatnr = Text(dataSet, "HA_ADRESSTRAATNR");
    record.StraatBus = Text(dataSet, "HA_ADRESSTRAATBUS");
    record.AdresGemeente = Text(dataSet, "HA_ADRESGEMEENTE");
    record.GeboortePlaats = Text(dataSet, "HA_GEBOORTEPLAATS");
    record.Telefoon = Text(dataSet, "KBD_TELEFOON");
    record.Email = Text(dataSet, "KBD_EMAIL");
    record.Nationaliteit = Int(dataSet, "HA_NATIONALITEIT_FK");
    record.GeboorteLand = Int(dataSet, "HA_GEBOORTELAND_FK");
    record.AdresLandID = Int(dataSet, "HA_ADRESLAND_FK");
    DateWhenSet(record.GeboorteDatum, dataSet, "HA_GEBOORTEDATUM");
    record.GeboorteDatumOnGekend = Text(dataSet, "HA_GEBOORTEDATUMONGEKEND") == S("+");
    record.DiplomaLand = Int(dataSet, "HA_DIPLOMALAND_FK");
    record.HoogstBehaaldDiploma = Int(dataSet, "HA_HOOGSTBEHAALDEDIPLOMA_FK");
    record.WerkSituaties = WerkSituaties(Text(dataSet, "HA_WERKSITUATIES"));
}

void FillAanmelding(THVNRecord& record, int index, TDataSet& dataSet)
{
    THVNAanmeldrecord& element = record.AanmeldRecords[index];
    element.GewensteStartDatum = QDate();
    element.Conclusiedatum = QDate();
    element.Vlaggen = Int(dataSet, "HA_FLAGS");
    element.LessenPerweek = Int(dataSet, "HA_AANTALLESSENPERWEEK");
    element.GewenstCentrum = Text(dataSet, "HA_GEWENSTECENTRA");
    element.GewenstCrab = Text(dataSet, "HA_GEWENSTECRABPOSTKANTONS");
    element.GewensteStartDatum = Date(dataSet, "HA_GEWENSTESTARTDATUM");
    DateWhenSet(element.Aanmelddatum, dataSet, "HA_AANMELDINGSDATUM");
    element.ModuleVariant = Int(dataSet, "HA_MODULEVARIANT_FK");
    element.OpleidingsVariant = Int(dataSet, "HA_OPLEIDINGSVARIANT_FK");
    element.WerkRitme = Int(dataSet, "HA_WERKRITME_FK");
    element.GewensteLesmomentenVlag = Int(dataSet, "HA_GEWENSTLESMOMENTVLAG");
    element.Conclusiedatum = Date(dataSet, "HA_CONCLUSIEDATUM");
    element.PlaatsingsWeigeringType = Int(dataSet, "HA_PLAATSWEIGERING_FK");
    element.AanmeldingIDID = Int64(dataSet, "IDIDAANMELDING");
    element.WerkSituaties = WerkSituaties(Text(dataSet, "HA_WERKSITUATIES"));
    element.Opleidingsgebied = Int(dataSet, "VOH_VWOOPLEIDINGSGEBIED_FK");
    RaiseTo(record.HoogsteGewensteStartDatum, element.GewensteStartDatum);
    RaiseTo(record.HoogsteAanmelddatum, element.Aanmelddatum);
}

void FillPlaatsing(THVNRecord& record, int index, TDataSet& dataSet)
{
    THVNAanmeldrecord& element = record.AanmeldRecords[index];
    element.Reservatiedatum = QDate();
    element.Toewijzingsdatum = QDate();
    element.InschrijvingsDatum = QDate();
    element.Stopzettingsdatum = QDate();
    element.Uitschrijfdatum = QDate();
    element.PlaatsingIDID = Int64(dataSet, "IDIDPLAATSING");
    element.EducatiefVerlof = (element.Vlaggen & cEducatiefVerlof) != 0;
    element.Financierbaar = (element.Vlaggen & cFinancierbaar) != 0;
    element.BetaaldViaDerde = Decimal(dataSet, "HA_BETAALDVIADERDEPARTIJ");
    element.DerdeBetalerRegeling = Text(dataSet, "HA_DERDEBETALERREGELINGEN");
    element.ExtraInfo = Text(dataSet, "HA_EXTRAINFO");
    element.INGModuleVariant = Int(dataSet, "IMV_ID");
    element.INGOplVariant = Int(dataSet, "HA_VWOINGOPLVARIANT_FK");
    element.InschrijvingsDatum = Date(dataSet, "HA_INSCHRIJFDATUM");
    element.InschrijvingsGeld = Decimal(dataSet, "HA_INSCHRIJFGELD");
    element.PlaatsingsStatus = Int(dataSet, "HA_PLAATSINGSSTATUS_FK");
    element.PlafondType = Int(dataSet, "HA_PLAFONDOVERSCHREDEN_FK");
    element.Reservatiedatum = Date(dataSet, "HA_RESERVATIEDATUM");
    element.Stopzettingsdatum = Date(dataSet, "HA_STOPZETTINGSDATUM");
    element.Stopzettingsmotivatie = Int(dataSet, "HA_STOPZETTINGSMOTIVATIE_FK");
    element.Tarief = Int(dataSet, "HA_VWOTARIEF_FK");
    element.ToelatingsVoorwaarde = Int(dataSet, "HA_TOELATINGSVOORWAARDE_FK");
    element.Toewijzingsdatum = Date(dataSet, "HA_TOEWIJZINGSDATUM");
    element.Uitschrijfdatum = Date(dataSet, "HA_UITSCHRIJVINGSDATUM");
    element.Verblijfsdocument = Int(dataSet, "HA_VERBLIJFSDOCUMENT_FK");
    element.Opleidingsgebied = Int(dataSet, "VOH_VWOOPLEIDINGSGEBIED_FK");
    RaiseTo(record.HoogsteReservatiedatum, element.Reservatiedatum);
    RaiseTo(record.HoogsteToewijzingsdatum, element.Toewijzingsdatum);
    RaiseTo(record.HoogsteInschrijvingsDatum, element.InschrijvingsDatum);
}

void CheckRecord(const THVNRecord& record, int index)
{
    if (record.AanmeldRecords.at(index).INGModuleVariant != 0)
        return;
    Qumodlg::MessageDlg(S("De ingerichte modulevariant werd niet gevonden.\r\n"
                          "Er kan nog wel ingeschreven worden voor een andere IMV."),
                        mtWarning, {mbOK});
}

void PrintRecord(const THVNRecord& record)
{
    Q_UNUSED(record);
}

} // namespace Vwohvnaanmeldingen
