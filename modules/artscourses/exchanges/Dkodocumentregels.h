#pragma once
// The rules of the arts school's documents for the inspection, the
// personnel and the SEMU counts, without widgets: the year columns of the
// inspection overviews and their cell codes, the staffing tree with its
// cell texts and columns, the document types of the hour package, and the
// count date and page filters of the SEMU counts.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Dkodocumentregels {

// --- inspection overviews
// The captions of the year columns from `beginjaar` to `eindjaar`, at most
// `kolommen` of them; none when the start lies later.
QStringList Jaarkolommen(int beginjaar, int eindjaar, int kolommen);
// An individual cell: empty when null, else the grade prefix of the
// hundreds (1 "H(4)", 2 "H(5)", 3 "L", 4 "M", 5 "S", 6 "H", 8 "1", any
// other "?") followed by the rest (302: "L2").
QString CelCode(const QVariant& waarde);
// The pupil group of a cell of the collective overview: 100 x the row
// (from 1) + the year offset.
int LeerlingGroep(int rij, int jaar, int beginjaar);

// --- staffing computation
enum class TNodeSoort : quint8 { Detail = 0, Samenvatting = 1, Domein = 2, Graad = 3 };

// One row of the staffing job as the tree reads it.
struct TOmkRij
{
    int Domein = 0;       // J_INTEGER1
    int Graad = 0;        // J_INTEGER2
    int TypeRecord = 0;   // J_TYPERECORD
    QString DomeinTekst;  // J_DOMEIN
    QString GraadTekst;   // J_GRAAD
    int Fin100 = 0, Fin50 = 0, Vrijstelling = 0, Toelating = 0, OverzittenMet = 0, OverzittenZonder = 0,
        Kortlopend = 0;
    double Aantal = 0, OC = 0, UrenLeraar = 0, AP = 0, Beschikbaar = 0;
    QString Structuur, WF, Leertraject;
    int Bookmark = 0; // the row's place in the dataset (from 1)
};

// One node of the tree: the record every node carries, and its children.
struct TOmkNode
{
    int Bookmark = 0;
    QString Domein;
    QString Graad;
    TNodeSoort Soort = TNodeSoort::Detail;
    int Fin100 = 0, Fin50 = 0, Vrijstelling = 0, Toelating = 0, OverzittenMet = 0, OverzittenZonder = 0,
        Kortlopend = 0;
    double Aantal = 0;
    QString Structuur, WF, Leertraject;
    double OC = 0, AP = 0, UrenLeraar = 0, Beschikbaar = 0;
    QList<TOmkNode> Kinderen;
};

// The tree of the rows in their order: domain nodes at the root with their
// grades, summaries under the grade and details under the summary before
// them (at the root when no summary came yet); grades and domains carry
// the total "Beschikbaar" of their summaries.
QList<TOmkNode> BouwBoom(const QList<TOmkRij>& rijen);
constexpr int OmkKolommen = 18;
// The caption of a tree column (0 has none).
QString OmkKolomCaption(int kolom);
// The text of a cell; `sjcode` is the school year's code.
QString OmkCelTekst(const TOmkNode& node, int kolom, const QString& sjcode);
// Whether the column is shown for the school year's code.
bool OmkKolomZichtbaar(int kolom, const QString& sjcode);
// The location factor is chosen from school year 2018; before it is "1".
bool FactorKiesbaar(const QString& sjcode);
QStringList Vestigingsfactoren();
// The money form: rounded to four decimals, no trailing zeros.
QString Geldvorm(double waarde);

// --- hour package
QStringList DocumentTypes();
// The document type of an item of the list; raises "Ongekend document type
// gekozen" for any other item.
int DocumentType(int item);
// The report template of the type; empty while there are no rows.
QString UrenpakketTemplate(int docType, bool dataOpen);
// The filter of a tab: 0 the hours not transferred, 1 those transferred.
QString UrenpakketFilter(int tab);

// --- SEMU counts
// 1 February of the year after the school year's code; invalid for a code
// that is no number.
QDate SEMUPeildatum(const QString& sjcode);
// The code of the school year after it ("2019": "2020"); empty for a code
// that is no number.
QString VolgendSchooljaarCode(const QString& sjcode);
QString SEMUFilter(int pagina);

} // namespace Dkodocumentregels
