#pragma once
// The career line record of adult education.
//
// A career line ("loopbaan", fields VL_, provider "DSPVWOLoopbaan") is a
// participant's place in one class of one organised
// module variant over a period. This unit names its flag bits, the bits of
// its wished lesson moments, the code lists it points to and the placement
// codes the client acts on, and computes the fields the career screens show
// for a line:
//
//     Vwoloopbaan::Cursusnummer(1234)              // "00000004D2"
//     Vwoloopbaan::Schooljaar(QDate(2026, 9, 7))   // "2026-2027"
//     if (Vwoloopbaan::InschrijvingsdatumBewerkbaar(plaatsingstatus)) ...
//
// A line runs while VL_STOPZETTINGSDATUM is empty and is stopped once it
// holds a date; the client never sets "UITGESCHREVEN" itself, it reads what
// the server's jobs leave on stopped lines.

#include <QDate>
#include <QString>

namespace Vwoloopbaan {

// --- VL_FLAGS
inline constexpr int VlagWachtlijst = 1;             // bit 0: waits on the waiting list
inline constexpr int VlagPlaatsingsstatusWijzigbaar = 2; // bit 1: placement status may be edited
inline constexpr int VlagFinancierbaar = 8;          // bit 3: "Financierbaar"
inline constexpr int VlagNietMelden = 16;            // bit 4: "Niet melden"
inline constexpr int VlagHVN = 32;                   // bit 5: comes from an HVN placement
inline constexpr int VlagTweedeZit = 64;             // bit 6: "Heeft 2de zit?"
inline constexpr int VlagGedelibereerd = 128;        // bit 7: "Gedelibereerd"
inline constexpr int VlagGoedkeuringEvaluatiecommissie = 256; // bit 8
inline constexpr int VlagVormingsEducatiefVerlof = 4096;      // bit 12
inline constexpr int VlagSemester = 16384;           // bit 14: semester model
inline constexpr int VlagBestaandeModule = 32768;    // bit 15: "Bestaande module"

// Flags of the joined records that act on a line.
inline constexpr int KlasVlagNietMeldenUit = 33554432; // VWK_FLAGS bit 25: disables "Niet melden"
inline constexpr int IMVVlagGeenVerlof = 4;          // IMV_FLAGS bit 2: no educational leave
inline constexpr int InschrijvingVlagVerlofAfgedrukt = 2048; // VWI_FLAGS bit 11

// --- VL_GEWENSTLESMOMENTVLAG: 21 bits, seven days per part of the day.
enum class TDagdeel { Voormiddag = 0, Namiddag = 1, Avond = 2 };
inline constexpr int AantalDagen = 7;      // Monday (0) to Sunday (6)
inline constexpr int AantalLesmomentBits = 21;

// The bit of a part of a day (0 .. 20); day 0 is Monday.
int LesmomentBit(TDagdeel dagdeel, int dag);
// Whether the wished moments hold that part of that day; a null value
// (empty field) holds none.
bool HeeftLesmoment(int vlag, TDagdeel dagdeel, int dag);
int ZetLesmoment(int vlag, TDagdeel dagdeel, int dag, bool aan);
// "VM", "NM", "AV" and "MA" .. "ZO".
QString DagdeelCode(TDagdeel dagdeel);
QString DagCode(int dag);

// --- the code lists of a line (P_Type of "DSPSelectVWOParamsForCDS")
inline constexpr const char* LijstToelatingsvoorwaarde = "VWTV";
inline constexpr const char* LijstEvaluatieresultaat = "VWER";
inline constexpr const char* LijstPlafondOverschreden = "VWPO";
inline constexpr const char* LijstVerblijfsdocument = "VWVD";
inline constexpr const char* LijstStopzettingsmotivatie = "VWSM";
inline constexpr const char* LijstPlaatsingsstatus = "VWPS";
inline constexpr const char* LijstWerksituatie = "VWWS";
inline constexpr const char* LijstVerificatiebeslissing = "VWVB";
inline constexpr const char* LijstVerificatiemotivering = "VWVM";
inline constexpr const char* LijstDerdeBetalerregelingen = "VWDB";
inline constexpr const char* LijstWerkritme = "VWWR";
inline constexpr const char* LijstVerblijfsstatus = "VWVBS";
inline constexpr const char* LijstArbeidsstatuut = "VAST";
inline constexpr const char* LijstDiplomaSOStatus = "VDSO";
inline constexpr const char* LijstWerkzoekendeStatus = "VWZS";
inline constexpr const char* LijstDiplomaSOInLEDStatus = "VDSL";
inline constexpr const char* LijstNT2TestDeelgenomen = "VWND";
inline constexpr const char* LijstNT2TestResultaat = "VWNR";
// The leave types come from the general list ("ParmDropDown").
inline constexpr const char* LijstVerloftype = "VERL";

// --- placement codes ("VWPS") the client acts on
inline constexpr const char* PlaatsingGereserveerd = "GERESERVEERD";
inline constexpr const char* PlaatsingToegewezen = "TOEGEWEZEN";
inline constexpr const char* PlaatsingIngeschreven = "INGESCHREVEN";
inline constexpr const char* PlaatsingUitgeschreven = "UITGESCHREVEN";
inline constexpr const char* PlaatsingNietToegewezen = "NT_TOEGEWEZEN";
inline constexpr const char* PlaatsingNietIngeschreven = "NT_INGESCHREVEN";

// The server's numeric placement state (PLAATSINGSTATUS) allows editing
// the enrolment date for 0, 2 and 6 only.
bool InschrijvingsdatumBewerkbaar(int plaatsingstatus);

// --- the computed fields of a line
// IS_CODE " (" SC_INSTELLINGSNUMMER ")".
QString Schoolcode(const QString& isCode, const QString& instellingsnummer);
// VO_CODE " (" VOO_CODE ")" and VO_OMSCHRIJVING " (" VOO_OMSCHRIJVING ")".
QString Opleidingcode(const QString& voCode, const QString& vooCode);
QString Opleidingomschrijving(const QString& voOmschrijving, const QString& vooOmschrijving);
// "%d-%d" of the school year of VL_VAN and the next; empty without a date.
QString Schooljaar(const QDate& van);
// SJ_ID: the id of the school year of VL_VAN (-1 without a date).
int SchooljaarID(const QDate& van);
// IMV_ID as ten hexadecimal digits ("%.10x").
QString Cursusnummer(qint64 imvID);
// VOM_CODE " " VOM_OMSCHRIJVING " (" IMV_VAN "-" IMV_TOT ") "
// IMV_REGISTRATIEMOMENT " - " Cursusnummer, dates in the short date format
// (an empty date stays empty).
QString Module(const QString& vomCode, const QString& vomOmschrijving, const QDate& imvVan, const QDate& imvTot,
               const QDate& registratiemoment, qint64 imvID);
// VWK_CODE " " VWK_OMSCHRIJVING.
QString Klas(const QString& vwkCode, const QString& vwkOmschrijving);
// LL_NAAM " " LL_VOORNAAM.
QString NaamVoornaam(const QString& naam, const QString& voornaam);
// code ": " description; empty when the code is.
QString WerkzoekendeStatusOmsExt(const QString& code, const QString& omschrijving);

// The bit views of VL_FLAGS.
inline bool Financierbaar(int flags) { return (flags & VlagFinancierbaar) != 0; }
inline bool VormingsEducatiefVerlof(int flags) { return (flags & VlagVormingsEducatiefVerlof) != 0; }
inline bool Semester(int flags) { return (flags & VlagSemester) != 0; }
inline bool HeeftTweedeZit(int flags) { return (flags & VlagTweedeZit) != 0; }
inline bool VanHVN(int flags) { return (flags & VlagHVN) != 0; }
inline bool OpWachtlijst(int flags) { return (flags & VlagWachtlijst) != 0; }

} // namespace Vwoloopbaan
