#pragma once
// The shared enumerations, code lists and Dutch captions of the
// administration (part of the unit Admtypes; include "types/Admtypes.h"):
// staff forms and documents, absence and gender codes, registration-register
// statuses, adult-education and arts-school routines, image kinds and the
// SoundEx number of names.
//
// Caption tables are indexed by the ordinal of their enumeration or by
// position from 0, as the choice lists that show them are. They are
// compile-time constants; `toString()` gives a QString.
//
// Everything here is stateless.

#include "schoolcore_export.h"
#include "rtl/Currency.h"
#include "types/Admtypes.h"

#include <QChar>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTime>
#include <QVariant>
#include <QtGlobal>

#include <array>

// --- enumerations ------------------------------------------------------------------

enum class TUserKoppelingRol : quint8
{
    Onbekend, Vader, Moeder, Voogd, Plusvader, Plusmoeder, Grootvader, Grootmoeder, Andere
};
enum class TToetsQuotering : quint8 { tqPunt, tqLetter, tqSymbool };
enum class TDag : quint8 { maandag, dinsdag, woensdag, donderdag, vrijdag, zaterdag, zondag };
// Customer-specific behaviour the database options switch on.
enum class TMaatwerktype : quint8 { mtVendal, mtNone };
enum class TImageType : quint8 { itStempel, itLogo };
enum class TSourceType : quint8 { stInstelling, stVestigingsplaats, stInrichtendeMacht, stScholengemeenschap };
enum class TRKSType : quint8 { rkstPunt, rkstCommentaar, rkstAttitude };
enum class TLeerlingInterventieUser : quint8 { liuUnread, liuFavourite };

// The official staff forms.
enum class TPersType : quint8
{
    ptPers1, ptPers2, ptPers3, ptPers4, ptPers5, ptPers6, ptPers7, ptPers8, ptPers9, ptPers10,
    ptPers11, ptPers12, ptPers13, ptPers14, ptPers15, ptPers16, ptPers16bis, ptPers16tris,
    ptPers17, ptPers18, ptPers19, ptPers19bis
};
inline constexpr int PersTypeCount = 22;

// Staff documents (DocumentDesc holds their codes).
enum class TDocType : quint8
{
    dtUnknown, dtRVAC131A, dtRVAC131B, dtRVAC4, dtRVAC61, dtRVAC61SV, DtOvereenk, dtDienstatt, dtAL3,
    dtAL3bis, dtAONG, dtPensas, dtPensam, dtUBH, dtUB, dtDOOvereenk, dtAONGoud, dtBezoldiging,
    dtVisualDoc, dtArbeidsOngevalPreventie
};
inline constexpr int DocTypeCount = 20;

enum class TDoctypeOrder : quint8
{
    Overige, Personeel_Overige, Personeel_RL, Personeel_Persona, Personeel_Overeenkomsten, Personeel_RVA,
    Leerlingen, Cursisten_Overige, Cursisten_Studiebewijzen, Leerlingen_Overige, Leerlingen_Studiebewijzen
};

// Registration register: priority groups, capacity levels and the statuses
// of a registration.
enum class TTypeVoorrangsgroep : quint8
{
    irvgZittendeLeerling, irvgAanmeldingen, irvgBroerZus, irvgKindPersoneel, irvgNederlandstaligeOuders,
    irvgCampusLeerling, irvgIndicator, irvgVrijeInschrijving, irvgOndervertegenwoordigd,
    irvgNederlandstaligeLeerlingen
};
enum class TTypeCapaciteit : quint8
{
    irtcSchool, irtcVestigingsplaats, irtcHoofdstructuur, irtcLeerjaar, irtcGeboortejaar, irtcTypeBuitengewoon,
    irtcPedagogisheEenheid, irtcAdmGroep, irtcAdmGroepCombinatie, irtcOpleidingsvorm
};
enum class TIRStatus : quint8
{
    irsNo, irsNv, irsNafw, irsNcap, irsNdu, irsNeu, irsNohi, irsNpaw, irsNscr, irsU, irsG, irsN, irsUI, irsGd
};
inline constexpr int IRStatusCount = 14;

// Pupil follow-up and groups.
enum class TTypeOpvolgingCodesAfw : quint8
{
    oaCheckB, oaCheckBM, oaCheckC, oaCheckD, oaCheckI, oaCheckS, oaCheckZ, oaCheck4, oaCountDates, oaOfficieus,
    oaCheckTU
};
enum class TMijnGroepType : quint8 { mgtKlas, mgtKlasGroep, mgtLeseenheid, mgtLeerlingGroep };
enum class TDiscimusControle : quint8
{
    DCGeregistreerdpersoon, DCInschrijving, DCInschrijvingAdm, DCLeerlingKenmerken, DCAfwezigheden,
    DCAanwezigheden, DCTuchtmeldingen, DCLeerlingOndersteuning, DCInternaatInschrijving, DCWeigering
};
using TDiscimusControleSet = TEnumSet<TDiscimusControle>;

// Agenda.
enum class TAgendaType : quint8
{
    atVakantie, atLessenrooster, atUurschema, atKlas, atKlasgroep, atLeseenheid, atLokaal, atResource,
    atLeerkracht, atVrijekalender, atLeerlingprive, atLeerkrachtPrive, atInstelling, atWebsite, atLeerlingLes
};
enum class TAgendaPuntType : quint8
{
    aptUurschema, aptLessenrooster, aptLesomschrijving, aptVrijeKalender, aptAfwezigkalender, aptLokaal,
    aptResource, aptLeerkrachtPrive, aptLeerlingPrive, aptAandachtspunt
};

// Other modules.
enum class TTypeStructuurschema : quint8 { ssSecundair, ssVWO };
enum class TDKOLesverplaatsingStatus : quint8 { lvConcept, lvAangevraagd, lvGoedgekeurd, lvGeweigerd };
enum class TDidditMailType : quint8 { ddtmtLeerlingfiche, ddtmtOffice365 };
enum class TPrintBasisType : quint8 { omLagerPrint, omKleuterPrint, omPuntenPrint, omControle };
enum class TPuntentype : quint8 { ptZorg, ptICT, ptAdmin, ptStim };
enum class TutoActionType : quint8 { utoControl, utoNext, utoVerwerk, utoUitvoeren };
enum class TSRItemType : quint8 { srBKW, srDKW, srOTJ, srSBK, srContext };
enum class TGetuigschriftKwalificatieType : quint8 { gktBeroepskwalificatie, gktDeelkwalificatie };
enum class TTaxonomieAfterImportAction : quint8
{
    aDoNothing, aDoAfterDavinci, aDoAfterKBI, aDoAfterImportVWOOpleidingsBevoegdheden,
    aDoAfterImportOpleidingsgebiedHist, aDoAfterImportOpleidingHist, aDoAfterImportVerdiendStudiebewijsTypes
};
enum class TWebZerozuCallType : quint8
{
    wectLaadZendingOp, wectRaadpleegZendingInfo, wectRaadpleegAfTeHalenTerugZendingen, wectHaalTerugZendingAf,
    wectFouten, wectFileNietGevonden, wectOverzicht
};
enum class TDimonaStatus : quint8
{
    dsNew, dsWellReceived, dsNotWellReceived, dsAccepted, dsAcceptedWithWarning, dsRefused,
    dsPendingIdentification, dsCanceled
};
enum class TDimonaCallType : quint8 { dctDimonaIn, dctCancel, dctGet };
enum class TDimonaDetailType : quint8 { ddtAnomaly, ddtInformation, ddtMessage };
enum class TMAGDADienst : quint8 { md_GeefDossierKBI };
enum class TMAGDAElementType : quint8
{
    met_Personalia, met_Trajecten, met_ToeleidingenDiplomaGelijkschakeling, met_VoorkeurenKlant, met_Lesvoorkeuren
};
enum class TMAGDALesmomentType : quint8 { mlt_MOCursus, mlt_NT2Cursus };
enum class TMAGDAOpschortingType : quint8 { mot_Contract, mot_Wooncode };
enum class TMAGDACentrumType : quint8 { mcet_NT2Cursus, mcet_VoorkeurenKlant };
enum class TMAGDARepliekType : quint8 { mrt_Geslaagd, mrt_GeslaagdMetUitzonderingen, mrt_Mislukt };

// --- records -----------------------------------------------------------------------

// A kind of certificate supplement: its bit in a supplement mask and its
// name. The name refers to constant text (AanvullingTypes).
struct TAanvType
{
    qint32 BitWaarde = 0;
    QStringView Naam;
};

// The grade code and year before a given one (DKOGetVorigeGraadLeerjaar);
// both empty when there is none.
struct TDKOVorigeGraadLeerjaar
{
    QString graad;
    QString leerjaar;
};

// Accident prevention: zone 1..3, expected effect 1..5, chance of
// repetition 1..5.
using TAOPZone = quint8;
using TAOPEffect = quint8;
using TAOPHerhaling = quint8;
// The zones of one effect, by chance of repetition 1..5 (index 0..4).
using TAOPEffectArray = std::array<TAOPZone, 5>;
using TAOPZoneArray = std::array<TAOPZone, 25>;

// One application of the adult-education language houses for a
// registration (fields in the order the exchange fills them).
struct THVNAanmeldrecord
{
    int HVNID = 0;
    int Vlaggen = 0;
    int VLID = 0;
    int JID = 0;
    bool Gekoppeld = false;
    int ModuleVariant = 0;
    int OpleidingsVariant = 0;
    int LessenPerweek = 0;
    int WerkRitme = 0;
    int PlaatsingsWeigeringType = 0;
    int GewensteLesmomentenVlag = 0;
    QDate GewensteStartDatum;
    QDate Aanmelddatum;
    QDate Conclusiedatum;
    QString GewenstCentrum;
    QString GewenstCrab;
    qint64 AanmeldingIDID = 0;
    QList<int> WerkSituaties;
    QString DerdeBetalerRegeling;
    QString ExtraInfo;
    int ToelatingsVoorwaarde = 0;
    int INGModuleVariant = 0;
    int INGOplVariant = 0;
    int Opleidingsgebied = 0;
    int PlaatsingsStatus = 0;
    int PlafondType = 0;
    int Stopzettingsmotivatie = 0;
    int Tarief = 0;
    int Verblijfsdocument = 0;
    int NieuweIMVID = 0;
    int NieuweCIOID = 0;
    QDate Reservatiedatum;
    QDate Toewijzingsdatum;
    QDate InschrijvingsDatum;
    QDate Stopzettingsdatum;
    QDate Uitschrijfdatum;
    QDate WijzigdatumIMV;
    qint64 PlaatsingIDID = 0;
    bool EducatiefVerlof = false;
    bool Financierbaar = false;
    double BetaaldViaDerde = 0;
    double InschrijvingsGeld = 0;
};

// A registration of the adult-education language houses with its
// applications.
struct THVNRecord
{
    int ISID = 0;
    int SCID = 0;
    int VWKID = 0;
    int AantalRecords = 0;
    bool IsPlaatsing = false;
    bool IsInschrijving = false;
    QString Naam;
    QString Voornaam;
    QString RRNR;
    QString Geslacht;
    QString Postcode;
    QString Straat;
    QString Straatnr;
    QString StraatBus;
    QString GeboortePlaats;
    QString AdresGemeente;
    QString Telefoon;
    QString Email;
    int LeerlingID = 0;
    int Nationaliteit = 0;
    int GeboorteLand = 0;
    int AdresLandID = 0;
    QDate GeboorteDatum;
    bool GeboorteDatumOnGekend = false;
    int DiplomaLand = 0;
    int HoogstBehaaldDiploma = 0;
    QDate HoogsteGewensteStartDatum;
    QDate HoogsteAanmelddatum;
    QDate HoogsteReservatiedatum;
    QDate HoogsteToewijzingsdatum;
    QDate HoogsteInschrijvingsDatum;
    QList<int> WerkSituaties;
    QList<THVNAanmeldrecord> AanmeldRecords;
};

namespace Admtypes {

// --- caption and code tables -------------------------------------------------------

inline constexpr QStringView StringsDidditMailType[] = {u"Leerlingfiche", u"MS Office 365"};

inline constexpr QStringView StringsVoorrangsgroep[] = {
    u"Zittende leerlingen",
    u"Aanmeldingen",
    u"Kinderen van dezelfde leefentiteit (broers/zussen)",
    u"Kinderen van personeel",
    u"Kinderen van ouders die het Nederlands voldoende machtig zijn",
    u"Kinderen die schoollopen op eenzelfde campus",
    u"Indicator en niet-indicator leerlingen",
    u"Vrije inschrijvingen",
    u"Ondervertegenwoordigde groepen",
    u"Nederlandstalige leerlingen",
};

inline constexpr QStringView StringsCapaciteit[] = {
    u"School",
    u"Vestigingsplaats",
    u"Hoofdstructuur",
    u"Leerjaar",
    u"Geboortejaar",
    u"Type buitengewoon onderwijs",
    u"Pedagogishe eenheid",
    u"Administratieve groep",
    u"Administratieve groep combinatie",
    u"Opleidingsvorm",
};
inline constexpr QStringView ShortStringsCapaciteit[] = {
    u"School", u"Vest. plaats", u"Hoofdstructuur", u"Leerjaar", u"Geboortejaar",
    u"Type BO", u"Pedag. eenheid", u"Adm. groep", u"AG combinatie", u"Opl. vorm",
};

// The kinds of career line.
inline constexpr QStringView CarriereTekst[] = {
    u"Voltijds/deeltijds onderwijs", u"Voltijds/deeltijds onderwijs", u"Internaat", u"OSP",
    u"GON-inschrijving", u"Ziekenhuisschool", u"DKO",
};

inline constexpr QStringView TRFStrings[] = {
    u"Individueel puntenrapport", u"Overzichtslijst", u"Individueel attituderapport"};

inline constexpr QStringView cDKOLesverplaatsingStatus[] = {u"Concept", u"Aangevraagd", u"Goedgekeurd", u"Geweigerd"};

// The actions on adult-education classes; the flag names are quoted in the
// texts themselves.
inline constexpr QStringView StringsActieVWOKlassen[] = {
    u"\"Inschrijven mag\" aanzetten",
    u"\"Inschrijven mag\" uitzetten",
    u"\"Klaar voor DaVinci\" aanzetten",
    u"\"Opleidingskompas\" aanzetten",
    u"\"Opleidingskompas\" uitzetten",
};

// The kinds of amounts due.
inline constexpr QStringView TebetalenTypeTekst[] = {
    u"Officieel Inschrijvingsgeld",
    u"Aankoop materialen",
    u"Extra Inschrijvingsgeld",
    u"Teruggave Officieel Inschrijvingsgeld",
    u"Teruggave Materiaal",
    u"Teruggave Extra Inschrijvingsgeld",
    u"Korting Officieel Inschrijvingsgeld",
    u"Administratieve kost bij uitschrijving/verlies van document",
    u"Korting door plafond",
    u"Officieel Inschrijvingsgeld betaald in ander centrum",
};

// Dual learning: agreement kinds and qualification kinds, code and text.
inline constexpr QStringView TDuaalOvereenkomstCode[] = {u"SOAO", u"OAO", u"DA", u"XXXX"};
inline constexpr QStringView TDuaalOvereenkomstOmschr[] = {
    u"Stageovereenkomst alternerende opleiding",
    u"Overeenkomst alternerende opleiding",
    u"Deeltijdse arbeidsovereenkomst",
    u"XXXX",
};
inline constexpr QStringView TDuaalKwalificatieTypeCode[] = {u"B", u"D"};
inline constexpr QStringView TDuaalKwalificatieTypeOmschr[] = {u"Beroepskwalificatie", u"Deelkwalificatie"};

// The kinds of certificate supplement, by bit.
inline constexpr TAanvType AanvullingTypes[] = {
    {1, u"Onderwijsvorm clausulering"},
    {2, u"Onderverdeling clausulering"},
    {4, u"Competenties"},
    {8, u"Modules"},
};

inline constexpr QStringView cTaxonomieAfterImportActionDesc[] = {
    u"Doe niets",
    u"Doe taken na Davinci import",
    u"Doe taken na KBI import",
    u"Doe taken na import opleidingsbevoegdheden",
    u"Doe taken na import opleidingsgebied historiek",
    u"Doe taken na import opleiding historiek",
    u"Doe taken na import verdiend studiebewijstype",
};

inline constexpr QStringView cDiscimusControleDesc[] = {
    u"Geregistreerd persoon",
    u"Inschrijving",
    u"Loopbaan - Inschrijving adm",
    u"GOK - Leerlingkenmerken",
    u"Afwezigheden",
    u"Aanwezigheden niet-leerplichtige kleuters",
    u"Tuchtmeldingen",
    u"Ondersteuning",
    u"Internaatinschrijvingen",
    u"Weigeringen",
};
// The checks of compulsory schooling (all but the boarding-school
// enrolments) and those of a boarding school.
inline constexpr TDiscimusControleSet cDiscimusControleLeerplicht =
    TDiscimusControleSet::Range(TDiscimusControle::DCGeregistreerdpersoon, TDiscimusControle::DCLeerlingOndersteuning) +
    TDiscimusControleSet{TDiscimusControle::DCWeigering};
inline constexpr TDiscimusControleSet cDiscimusControleInternaat{TDiscimusControle::DCGeregistreerdpersoon,
                                                                 TDiscimusControle::DCInternaatInschrijving};

inline constexpr QStringView DimonaStatusStrings[] = {
    u"Nieuw",     u"Aangifte goed ontvangen", u"Aangifte niet goed ontvangen", u"Aanvaard",
    u"Aanvaard met warning", u"Geweigerd", u"Verwerking bezig", u"Geannuleerd",
};

// Gender codes; the position is the gender's number.
inline constexpr QStringView cGeslacht[] = {u"M", u"V", u"O", u"X"};

// The accident-prevention risk zone: Zones[effect - 1][herhaling - 1].
inline constexpr std::array<TAOPEffectArray, 5> Zones = {{
    {1, 1, 2, 2, 3},
    {1, 2, 2, 2, 3},
    {2, 2, 2, 3, 3},
    {2, 2, 3, 3, 3},
    {2, 3, 3, 3, 3},
}};

// The school's absence codes (one character each; position 0 is a blank)
// and their texts, position by position.
inline constexpr int AfwezigCodeCount = 28;
inline constexpr QChar AfwezigCode[AfwezigCodeCount] = {
    u' ', u'*', u'+', u'°', u'A', u'B', u'C', u'D', u'I', u'L', u'O', u'P', u'R', u'S',
    u'T', u'Z', u'G', u'-', u'_', u'Q', u'W', u'F', u'M', u'K', u'V', u'H', u'Y', u'U',
};
inline constexpr QStringView AfwezigCodeDesc[AfwezigCodeCount] = {
    u"Niet melden",
    u"Pedagogische studiedag (enkel secundair)",
    u"Facultatieve verlofdag (enkel secundair)",
    u"Onthaal/beoordeling van leerlingen of opruiming na verkiezingen (enkel secundair)",
    u"Afwezig (enkel kleuter)",
    u"Problematische afwezigheden",
    u"Topsportconvenant (leerlingen met statuut A of B) (enkel voltijds onderwijs)",
    u"Doktersattest",
    u"Laattijdige inschrijving (tot uiterlijk 30 september) (enkel voltijds onderwijs)",
    u"Laattijdig aangekomen",
    u"Opvang en begeleiding",
    u"Persoonlijke reden",
    u"Andere reden",
    u"Sportieve of culturele manifestatie (enkel basis)",
    u"Orde- en tuchtmaatregelen (enkel secundair)",
    u"Ziekte (briefje van ouders of van meerderjarige leerling)",
    u"Spreiding lesprogramma over twee schooljaren (enkel secundair)",
    u"Afwezig reden onbekend (niet melden)",
    u"Verlof (niet melden)",
    u"Rouwperiode",
    u"Leerlingenstages",
    u"Problematische afwezigheid werkplekleren (enkel DBSO)",
    u"Niet ingevuld werkplekleren (enkel DBSO)",
    u"Geweigerd werkplekleren door leerling of ouders (enkel DBSO)",
    u"Verplaatsing van trekkende bevolking (enkel basis)",
    u"Revalidatie (enkel basis)",
    u"Tucht - preventieve schorsing",
    u"Tucht - tijdelijke uitsluiting",
};

// 31 December 2999: the open end date of submission files.
inline constexpr QDate EndOfZerozu = QDate::fromJulianDay(2816787);

// The code of each staff document type, by TDocType (dtUnknown has none).
inline constexpr QStringView DocumentDesc[DocTypeCount] = {
    u"",      u"RVAC131A", u"RVAC131B", u"RVAC4", u"RVAC61", u"RVAC61SV", u"OVEREENK",
    u"DIENSTATT", u"AL3",  u"AL3Bis",   u"AONG",  u"PENSAS", u"PENSAM",   u"UBH",
    u"UB",    u"OVKDO",    u"AONGOUD",  u"BEZO",  u"INVUL",  u"AOP",
};

// --- staff forms and documents -------------------------------------------------------

// "Pers 1" .. "Pers 16", "Pers 16bis", "Pers 16tris", "Pers 17" .. "Pers 19bis".
SCHOOLCORE_EXPORT QString PersTypeToString(TPersType type);
// The same by ordinal 0 to 21; else "Onbekend type pers : <n>".
SCHOOLCORE_EXPORT QString GetPersDescription(int number);
// The document code of a form: "PERS1" .. "PERS16", "PERS16b", "PERS16t", ...
SCHOOLCORE_EXPORT QString PersTypeToDocType(TPersType type);
// The class name of the form's screen ("TPers01Form", "TPers16bisForm").
SCHOOLCORE_EXPORT QString PersTypeToFormName(TPersType type);

SCHOOLCORE_EXPORT QString GetDocDescription(TDocType type);
// Empty outside 0 to 19.
SCHOOLCORE_EXPORT QString GetDocDescription(int type);
// The type whose code equals the text in any case (types 19 down to 1);
// dtUnknown when none does.
SCHOOLCORE_EXPORT TDocType GetDocType(const QString& code);

// The caption of a department RL staff document: by its type alone when the
// event code is 0, else by the event code (group = code div 1000, number =
// code mod 1000); an event code without a caption gives "<type caption>
// (Onbekende gebeurteniscode : <code>)".
SCHOOLCORE_EXPORT QString GetRLDescription(int rlType, int gebeurtenisCode = 0);

// The natures of a staff function: FunctieAard(0 .. FunctieAardCount()-1).
SCHOOLCORE_EXPORT int FunctieAardCount();
SCHOOLCORE_EXPORT QString FunctieAard(int aard);
// The kind of person in an accident-prevention record.
SCHOOLCORE_EXPORT QString GetAOPPersoonType(int soort);

// An allowance: bedrag x tarief x aantal rounded to cents, halves away from
// zero. False, and the result left alone, when the amount is zero or
// negative; otherwise whether the allowance is positive.
SCHOOLCORE_EXPORT bool CalcVergoeding(Currency bedrag, Currency tarief, Currency aantal, Currency& resultaat);

SCHOOLCORE_EXPORT QString DimonaStatusToString(TDimonaStatus status);
SCHOOLCORE_EXPORT QString MAGDARepliekTypeAsString(TMAGDARepliekType type);
// The maximum daily childcare amount in force on the date (tax fiches).
SCHOOLCORE_EXPORT Currency ZoekMaxDagtariefKinderopvang(const QDate& date);

// --- pupils and absences ---------------------------------------------------------------

// "_", or "WE"/"VA" in any case.
SCHOOLCORE_EXPORT bool CodeIsVerlof(const QString& code);
SCHOOLCORE_EXPORT bool CodeIsPedStudiedag(const QString& code);
SCHOOLCORE_EXPORT bool CodeIsFacultVerlofdag(const QString& code);
// Whether a day code counts as present for the submission files: empty, or
// beginning with a blank, "-" or "L".
SCHOOLCORE_EXPORT bool IsZerozuAanwezig(const QString& code);

// The position of a gender code in cGeslacht (exact), else the default.
SCHOOLCORE_EXPORT int GetGeslachtAsInteger(const QString& code, int standaard);
// The code at a position 0 to 3, else the default.
SCHOOLCORE_EXPORT QString GetGeslachtAsString(int index, const QString& standaard);

// Registration-register status codes: the member name without "irs"
// (NO, NAFW, UI, ... in any case on input). An unknown text raises
// Exception "Ongeldige IRStatus: <text>".
SCHOOLCORE_EXPORT TIRStatus StringToIRStatus(const QString& text);
// The member name without "irs", in its own case (irsNafw gives "Nafw").
SCHOOLCORE_EXPORT QString IRStatusToString(TIRStatus status);

// Clears the list, then adds the names of the supplement kinds whose bit is
// in the mask, in table order.
SCHOOLCORE_EXPORT void FillWithAanvulTypes(int mask, QStringList& list);
// The index (0 to 3) of the supplement kind of that name in any case; -1.
SCHOOLCORE_EXPORT int GetAanvullingType(const QString& naam);

// Study certificates of the Flemish qualification structure: whether a code
// needs details, a detail of a kind (1 to 4), or a preparatory-year code.
SCHOOLCORE_EXPORT bool OKDONeedsDetails(const QString& code);
SCHOOLCORE_EXPORT bool OKDONeedsDetailType(int soort, const QString& code);
SCHOOLCORE_EXPORT bool OKDONeedsVVP(const QString& code);

// The distinction of a percentage (lower bound included, upper excluded,
// 0 to 101); empty outside.
SCHOOLCORE_EXPORT QString GetScoreOmschrijving(float percentage);

// --- adult education and department exchanges -----------------------------------------

// Course numbers 343 to 349; a text is trimmed and read as a number (not a
// number: false).
SCHOOLCORE_EXPORT bool NT2OSPOpleiding(int opleiding);
SCHOOLCORE_EXPORT bool NT2OSPOpleiding(const QString& opleiding);
SCHOOLCORE_EXPORT bool MatrixOpleiding(int opleiding);
SCHOOLCORE_EXPORT bool MatrixOpleiding(const QString& opleiding);

// Ten upper-case hexadecimal digits, zero-padded.
SCHOOLCORE_EXPORT QString ZerozuCursusNummer(int id);

// Whether the postcode fits the mask of the country code: 103 and 111
// "99999", 113 and 150 "9999", 129 "9999 XX" ("9" a digit, "X" a capital
// A to Z, a blank a blank, same length). Other countries: only an empty
// postcode.
SCHOOLCORE_EXPORT bool CheckZerozuPostCode(int landCode, const QString& postcode);

// The state of a part-time training course from its dates (values holding a
// QDate or QDateTime count as dates): 3 when the third is a date; else, when
// the second is, 4 if the fourth is a date after the second, otherwise 2;
// else 1 when the first is a date; else 0.
SCHOOLCORE_EXPORT int GetOSPZerozuStatus(const QVariant& eerste, const QVariant& tweede, const QVariant& derde,
                                         const QVariant& vierde);
SCHOOLCORE_EXPORT int GetOSPMatrixStatus(const QVariant& eerste, const QVariant& tweede, const QVariant& derde);

// "yyyy-mm-dd".
SCHOOLCORE_EXPORT QString DateTimeToDiscimusDate(const QDate& date);
// Characters 1-4, 6-7 and 9-10 as year, month and day; a null date when they
// do not form one.
SCHOOLCORE_EXPORT QDate DiscimusDateToDateTime(const QString& text);
// Characters 1-2, 4-5, 7-8 and 10-12 as hours, minutes, seconds and
// milliseconds; a null time when they do not form one.
SCHOOLCORE_EXPORT QTime DiscimusTimeToDateTime(const QString& text);
// "dd.mm.yyyy".
SCHOOLCORE_EXPORT QString Datum(const QDate& date);

// --- arts school ----------------------------------------------------------------------

// The rules of Dkocommon and Dkobedragberekening under the names the
// screens know from this unit.
SCHOOLCORE_EXPORT int GetSectieFromGeboortedatum(const QDate& referentiedatum, const QDate& geboortedatum,
                                                 const QString& domeinCode);
SCHOOLCORE_EXPORT int GetDKOAantalJaren(int domein, int graad, int sectie);
SCHOOLCORE_EXPORT bool DKOVolgendeGraadLeerjaar(QString& graadLetter, int& leerjaar, int graad, int sectie,
                                                int domein);
SCHOOLCORE_EXPORT int DKOGraadLeerjaarToKlasFlags(int graad, int leerjaar);
SCHOOLCORE_EXPORT int DKONDGraadLeerjaarToKlasFlags(int graad, int leerjaar, bool hernummeren);

// The grade code and year before the given ones in a study direction ("1"
// to "5"); at the start of a grade the last year of the grade before, or
// both empty at the start of the first grade. Where no rule of the direction
// applies: the same grade with the year minus 1 (a year that is not a
// number raises EConvertError). Another direction gives both empty.
SCHOOLCORE_EXPORT TDKOVorigeGraadLeerjaar DKOGetVorigeGraadLeerjaar(const QString& studierichting,
                                                                    const QString& leerjaar,
                                                                    const QString& graadCode,
                                                                    const QString& vierdeCode);

// --- other ------------------------------------------------------------------------------

// The image kind of a file extension (with or without the dot, any case):
// 0 png, 1 bmp, 2 jpg/jpeg, 3 gif, 255 otherwise.
SCHOOLCORE_EXPORT int SoortImageFromExt(const QString& extensie);

// The SoundEx number of a name, for phonetic search: the four-character
// SoundEx code (first character upper-cased, then the digits of the standard
// letter groups, H and W transparent, padded with "0") packed as
// ((letter - 'A') * 26 + d1) * 7 + d2) * 7 + d3 in 16 bits. 0 for an empty
// name.
SCHOOLCORE_EXPORT quint16 GetSoundEx(const QString& naam);

} // namespace Admtypes
