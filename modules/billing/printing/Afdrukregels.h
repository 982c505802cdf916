#pragma once
// The rules of the document prints of a detail book (Frmprintdoccsc.h):
// the checks of a print's range, the job data of job 200 for it, the
// condition that leaves documents out of the report, and the file name of
// one document's PDF.

#include <QString>
#include <QVariantList>

#include <optional>

class QDateTime;
class TDataSet;
class TQumoClientDataSet;

namespace Afdrukregels {

// What the user chose on a print screen, as typed.
struct Keuze
{
    QString Detailboek; // the look-up's text
    QString JaarVan, MaandVan, JaarTot, MaandTot;
    QString VanDocument, TotDocument;
};

inline constexpr auto MaandNietCorrect = "Maand niet correct";
inline constexpr auto VanGroterDanTot = "Vanaf periode is groter dan tot periode";
inline constexpr auto VeldenInvullen = "Gelieve de nodige velden in te vullen";

// The refusal of a print in the order the screen checks (months 1 to 12,
// from before to, every field filled); nothing when it may print.
std::optional<QString> Weigering(const Keuze& keuze);

// The values of a print run; -1 where nothing was chosen.
struct JobKeuze
{
    QString TypeDetailboek;
    int Detailboek = -1;
    int JaarVan = 0, MaandVan = 0, JaarTot = 0, MaandTot = 0;
    qint64 VanDocument = 0, TotDocument = 0;
    int Rekeningperiode = -1;
    int Mededeling = -1;
    int Openstaande = -1;
    int Criterium = -1;
    int TypeLijst = 1;
};

// The 19 values of job 200 for a range print; index 14 and 17 stay empty.
QVariantList JobWaarden(const JobKeuze& keuze, const QDateTime& werkdatum);

// The document number of an edit: the trimmed text as an integer; a text
// that is no integer stops the print with the conversion's message.
qint64 Documentnummer(const QString& text);

// Whether the POM step follows the document print: a sales book of
// invoices with a POM sender and a beneficiary.
bool PomStap(const QString& verkoopAankoop, const QString& typeDetailboek, int pomAfzender,
             const QString& begunstigde);
// The document ids of the POM step, joined by ";".
QString IdLijst(const QList<qint64>& ids);

// The report's condition on the job's rows: one row during the export,
// every row when the electronic documents print too, else the rows that
// do not go out electronically.
QString RapportFilter(bool export_, qint64 tnID, bool elektronischOokAfdrukken);
// The same as a filter on the prepared rows (field TN_ID, TN_EMAIL).
QString RapportFilterRijen(bool export_, qint64 tnID, bool elektronischOokAfdrukken);

// The number format of "FrmPrc" and "FrmQty" for a count of decimals.
QString Formaat(int decimalen);

// The PDF of one prepared document in the folder: name_firstname_number.pdf,
// with path separators and ".." of the names made "_".
QString ExportBestand(const QString& map, const QString& naam, const QString& voornaam, const QString& document);
// The same for the current row of the print job's rows.
QString ExportBestand(const QString& map, const TDataSet& rij);

// The ids (CD_ID) of the book's documents in the periods and numbers of
// `periode`, read from "DSPSelIDS" (`selIds`, closed again).
QList<qint64> DocumentIds(TQumoClientDataSet& selIds, qint64 boek, const JobKeuze& periode);

} // namespace Afdrukregels
