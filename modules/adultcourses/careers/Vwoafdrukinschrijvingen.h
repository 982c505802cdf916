#pragma once
// The rules of the enrolment prints that the class-wise prints and the
// prints per organised training variant share: the four documents and
// their order, the bits a print sets on the enrolment (VWI_FLAGS), the PDF
// names, the texts of a mail and the periods of the training-variant
// screen.
//
//     const int bits = Vwoafdrukinschrijvingen::VlagWaarde(RapportInschrijving, {false, true, false, false, false});
//     // 8192 + 4

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>

namespace Vwoafdrukinschrijvingen {

// The actions of the choice dialog ("&Actie").
inline constexpr int ActiePrinter = 0;
inline constexpr int ActieScherm = 1;
inline constexpr int ActiePDF = 2;
inline constexpr int ActieMail = 3;

// The documents, in the order of the choice ("&Formulier").
inline constexpr int RapportInschrijving = 0;
inline constexpr int RapportBEV = 1;
inline constexpr int RapportSteekkaart = 2;
inline constexpr int RapportC98 = 3;
inline constexpr int RapportAantal = 4;

// Bits of VWI_FLAGS the screens show or set, and of LL_FLAGS.
inline constexpr int BitVrijeVlag1 = 1; // free flags 1 to 5: bits 1 to 5
inline constexpr int BitBEVAfgedrukt = 11;
inline constexpr int BitModelBVV = 12;
inline constexpr int BitInschrijvingAfgedrukt = 13;
inline constexpr int BitIsSemester = 14;
inline constexpr int BitRVAC98 = 18; // of LL_FLAGS

// The display name and the template of a document; empty outside the list.
QString RapportNaam(int index);
QString RapportBestand(int index);
QStringList RapportNamen();
// The index of a display name (any case); -1 when it is none of the four.
int RapportIndex(const QString& naam);

// What a print of the document adds to the enrolment's flags: 8192 for the
// enrolment proof, 2048 for the paid-educational-leave form, and 2, 4, 8,
// 16, 32 for the free flags ticked.
int VlagWaarde(int rapport, const std::array<bool, 5>& vrijeVlaggen);

// The action a print of the framework asks for: a preview 1, an export 2,
// anything else 0.
int ActieVoorPrintsoort(bool voorbeeld, bool uitvoer);

// A text as one part of a file name: path separators become "_" and
// what no file name may hold is replaced (Mgrdocument::SafeFileName).
QString Bestandsdeel(const QString& tekst);

// The PDF file of a class-wise export: document "_" sort name, with
// "-" class code when asked, ".pdf"; made a valid file name.
QString PdfNaamKlas(const QString& rapport, const QString& naamSort, const QString& klasCode, bool metKlas);
// The PDF file of an export per training variant: document "_" sort name
// "-" first-name sort form, with "-" module-variant description when
// asked, ".pdf"; made a valid file name.
QString PdfNaamOpleiding(const QString& rapport, const QString& naamSort, const QString& voornaamSort,
                         const QString& imvOmschrijving, bool metImv);

// The mail of one participant.
QString MailOnderwerp(const QString& rapport, const QString& klasOmschrijving);
QStringList MailBody(const QString& rapport);
// The attachment, and the single export of the framework: document "-"
// name "-" first name ".pdf".
QString MailBijlage(const QString& rapport, const QString& naam, const QString& voornaam);
// "<sent> van de <ticked> documenten verstuurd."
QString MailVerstuurd(int verstuurd, int aangevinkt);

// The periods of "&Selectie periode" of the prints per training variant.
inline constexpr int PeriodeSchooljaar = 0;
inline constexpr int PeriodeWerkdatum = 1;
inline constexpr int PeriodeSemester = 2;
inline constexpr int PeriodeTrimester = 3;
inline constexpr int PeriodeAangepast = 4;
QStringList PeriodeItems();
// The dates of the period around the work date; "Aangepast" (and any other
// choice) leaves them as they are.
void PeriodeDatums(int keuze, const QDate& werkdatum, QDate& van, QDate& tot);

} // namespace Vwoafdrukinschrijvingen
