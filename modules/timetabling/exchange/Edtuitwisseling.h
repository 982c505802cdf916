#pragma once
// The rules of the exchange with the EDT timetabling program, without
// widgets: the code checks of the basic-data export and the reading of the
// course file EDT exports.
//
//     Edtuitwisseling::EDTDagToInt(S("woe"));            // 3
//     Edtuitwisseling::EDTUurToTime(S(" 8U30"));         // 08:30
//     QString rest = S("<3A> <LAT> GR1+3B"), klas, eenheid;
//     Edtuitwisseling::ExtractKlasEnLeseenheid(rest, klas, eenheid);   // 0: "3A", "GR1"

#include <QString>
#include <QTime>

namespace Edtuitwisseling {

// The four basic-data lists of the export.
enum TLijst { elVakken, elKlassen, elPersoneel, elLokalen };

// The list's name ("Vakken", "Klassen", "Personeel", "Lokalen") and the
// default name of its file ("EXP_MAT.TXT", ...).
QString LijstNaam(TLijst lijst);
QString StandaardBestand(TLijst lijst);

// The error line of a record that fails its list's first rule ("  %s: ...",
// without the line end); empty when it passes. For staff `code` is the
// staff code, `edtCode` the EDT code and `eerder` the EDT codes of the right
// records before it (upper-cased).
QString VakFout(const QString& code);
QString KlasFout(const QString& code);
QString LokaalFout(const QString& code);
QString PersoneelFout(const QString& code, const QString& edtCode, const QStringList& eerder);

// "Controle records <%s>\r\n\r\nTotaal\t: ..." after a check.
QString Controlesamenvatting(TLijst lijst, int totaal, int ok, int fout, int skipped);
// The question before an export of a list with errors.
QString Foutvraag(TLijst lijst, const QString& fouten);
// "%s: %s record%s geexporteerd." for the number of lines written.
QString Exportbericht(TLijst lijst, int lijnen);

// One line of an export file: every value trimmed and followed by ";", a
// ";" inside a value written as a blank; ended by CR LF.
QString Exportlijn(const QStringList& waarden);

// The weekday (1 Monday to 7 Sunday) of a day as EDT writes it: 2 to 9
// leading letters of the Dutch name in any case; 0 for anything else.
int EDTDagToInt(const QString& dag);
// The time of a start as EDT writes it ("08u30", " 8U30"); an invalid time
// when it is not 5 characters or is midnight. Raises EConvertError for a
// text that is no time after its blanks and "U" are replaced.
QTime EDTUurToTime(const QString& uur);
// The number of lesson hours of a duration ("02u00", " 2u00"); 0 when it is
// not 5 characters. Raises EConvertError when its first two characters are
// no number.
int EDTDuurToInt(const QString& duur);

// The result of reading one class entry.
enum TKlasEntry { keGroep = 0, keKlas = 4, keOngeldig = 8 };
// Reads the first class entry of `rest` (the trimmed KLAS text): a plain
// class up to the next "+" with lesson unit "ALLEN", or "<class> <partition>
// unit"; `rest` keeps what follows, trimmed. A malformed entry leaves
// `rest` as it was.
TKlasEntry ExtractKlasEnLeseenheid(QString& rest, QString& klas, QString& leseenheid);

// The lesson unit of a plain class entry: the whole class.
inline constexpr auto Allen = "ALLEN";
// The description of a lesson unit the import makes.
inline constexpr auto ToegevoegdDoorImport = "Toegevoegd door EDT import ";

} // namespace Edtuitwisseling
