/*
 * Computes what several school documents show: year columns and cell codes, a staffing tree with
 * its cell texts, and the types, templates, filters and dates of the other documents. The staffing
 * part is the largest: BouwBoom turns a flat, ordered row list into nodes and adds up the totals,
 * after which OmkCelTekst and OmkKolomZichtbaar decide per column number what appears. Those
 * column numbers are shared with OmkKolomCaption and must stay in step across the three functions.
 * School years after 2017 follow other display rules than earlier ones. Nothing is remembered
 * between calls.
 */
#include "Dkodocumentregels.h"

#include "comn/Qumoutils.h"
#include "rtl/Currency.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"

namespace Dkodocumentregels {

QStringList Jaarkolommen(int beginjaar, int eindjaar, int kolommen)
{
    QStringList captions;
    // Whichever limit comes first ends the list: 2019 to 2025 with five columns stops at 2023.
    for (int jaar = beginjaar; jaar <= eindjaar && captions.size() < kolommen; ++jaar)
        captions << QString::number(jaar);
    return captions;
}

QString CelCode(const QVariant& waarde)
{
    if (!waarde.isValid() || waarde.isNull())
        return {};
    const int code = waarde.toInt();
    // The hundreds choose the prefix and the last two digits follow it without padding: 803 gives
    // "1" and "3", so "13". A code below 100 has grade 0 and gets "?".
    const int graad = code / 100;
    const int rest = code % 100;
    QString prefix;
    switch (graad) {
    case 1:
        prefix = S("H(4)");
        break;
    case 2:
        prefix = S("H(5)");
        break;
    case 3:
        prefix = S("L");
        break;
    case 4:
        prefix = S("M");
        break;
    case 5:
        prefix = S("S");
        break;
    case 6:
        prefix = S("H");
        break;
    case 8:
        prefix = S("1");
        break;
    default:
        prefix = S("?");
        break;
    }
    return prefix + QString::number(rest);
}

int LeerlingGroep(int rij, int jaar, int beginjaar)
{
    // Row 3 and year 2021 with start year 2019 give 302. The year offset must stay below 100, or
    // the number would run into the groups of the next row.
    return 100 * rij + (jaar - beginjaar);
}

// --- staffing ---------------------------------------------------------------------------------

namespace {

// Copies only the fields that belong to the kind of node. Domain and grade nodes get no figures
// here, because BouwBoom fills in their "Beschikbaar" once their summaries are added up.
TOmkNode NodeVan(const TOmkRij& rij, TNodeSoort soort)
{
    TOmkNode node;
    node.Bookmark = rij.Bookmark;
    node.Domein = rij.DomeinTekst;
    node.Soort = soort;
    if (soort != TNodeSoort::Domein)
        node.Graad = rij.GraadTekst;
    if (soort == TNodeSoort::Samenvatting) {
        node.AP = rij.AP;
        node.UrenLeraar = rij.UrenLeraar;
        node.Beschikbaar = rij.Beschikbaar;
    } else if (soort == TNodeSoort::Detail) {
        node.Fin100 = rij.Fin100;
        node.Fin50 = rij.Fin50;
        node.Vrijstelling = rij.Vrijstelling;
        node.Toelating = rij.Toelating;
        node.OverzittenMet = rij.OverzittenMet;
        node.OverzittenZonder = rij.OverzittenZonder;
        node.Kortlopend = rij.Kortlopend;
        node.Aantal = rij.Aantal;
        node.Structuur = rij.Structuur;
        node.WF = rij.WF;
        node.Leertraject = rij.Leertraject;
        node.OC = rij.OC;
        node.AP = rij.AP;
        node.UrenLeraar = rij.UrenLeraar;
    }
    return node;
}

bool Na2017(const QString& sjcode)
{
    // This compares text, not numbers: "2018" passes and "2017" does not. For codes of four digits
    // the order is the same as that of the numbers.
    return sjcode > QLatin1String("2017");
}

} // namespace

// One pass over the rows, in which a change of key opens a new node. Only neighbouring rows are
// compared, so rows of one domain, and of one grade within it, must be adjacent; a key that
// returns later gets a second node.
QList<TOmkNode> BouwBoom(const QList<TOmkRij>& rijen)
{
    QList<TOmkNode> boom;
    int domeinSleutel = -1;
    int graadSleutel = -1;
    double domeinTotaal = 0;
    double graadTotaal = 0;
    // The current nodes as places in the tree: the domain at the root, the
    // grade in it, the summary in a grade (kept over a change of grade, as
    // the rows come).
    int domein = -1;
    int graad = -1;
    // Places are kept as indexes because appending to a QList can move its elements, which would
    // leave a pointer to a node dangling.
    struct TPlaats
    {
        int Domein = -1, Graad = -1, Index = -1;
    } samenvatting;
    // Writes the running total into the open grade and resets it for the next one. It must run
    // while `domein` and `graad` still point to the node being closed.
    const auto sluitGraad = [&] {
        if (domein >= 0 && graad >= 0) {
            boom[domein].Kinderen[graad].Beschikbaar = graadTotaal;
            graadTotaal = 0;
        }
    };
    const auto sluitDomein = [&] {
        if (domein >= 0) {
            // The last grade of a domain has no grade change after it, so it is closed here,
            // before the domain. With grade summaries of 2 and 3, then 4 in a next grade, the
            // grades get 5 and 4 and the domain 9.
            sluitGraad();
            boom[domein].Beschikbaar = domeinTotaal;
            domeinTotaal = 0;
        }
    };
    for (const TOmkRij& rij : rijen) {
        if (rij.Domein != domeinSleutel) {
            sluitDomein();
            boom << NodeVan(rij, TNodeSoort::Domein);
            domein = int(boom.size()) - 1;
            // A new domain always opens its own first grade, even when the grade key equals that
            // of the previous domain; comparing grade keys alone would miss that change.
            boom[domein].Kinderen << NodeVan(rij, TNodeSoort::Graad);
            graad = 0;
            domeinSleutel = rij.Domein;
            graadSleutel = rij.Graad;
        } else if (rij.Graad != graadSleutel) {
            sluitGraad();
            boom[domein].Kinderen << NodeVan(rij, TNodeSoort::Graad);
            graad = int(boom[domein].Kinderen.size()) - 1;
            graadSleutel = rij.Graad;
        }
        if (rij.TypeRecord == 1) {
            // Without a summary so far, the detail lands at the root, after the open domain.
            // `domein` still points to the right node, because it is a stored index and not the
            // last place in the tree.
            if (samenvatting.Index < 0)
                boom << NodeVan(rij, TNodeSoort::Detail);
            else
                boom[samenvatting.Domein].Kinderen[samenvatting.Graad].Kinderen[samenvatting.Index].Kinderen
                    << NodeVan(rij, TNodeSoort::Detail);
        } else {
            QList<TOmkNode>& kinderen = boom[domein].Kinderen[graad].Kinderen;
            // Every record type other than 1 is treated as a summary. Only these rows add to the
            // totals; details do not, so their hours are not counted twice.
            kinderen << NodeVan(rij, TNodeSoort::Samenvatting);
            samenvatting = {domein, graad, int(kinderen.size()) - 1};
            graadTotaal += rij.Beschikbaar;
            domeinTotaal += rij.Beschikbaar;
        }
    }
    // No key change follows the last row, so the last domain and grade get their totals here. With
    // no rows at all, nothing is open and the call does nothing.
    sluitDomein();
    return boom;
}

QString OmkKolomCaption(int kolom)
{
    // The position in this array is the column number used in OmkCelTekst and OmkKolomZichtbaar,
    // so a new caption in the middle would shift all later columns there.
    static const char* const captions[OmkKolommen] = {"",
                                                      "Domein",
                                                      "Graad",
                                                      "Struucturonderdeel",
                                                      "Leertraject",
                                                      "100% fin",
                                                      "50% fin",
                                                      "Aantal",
                                                      "OC",
                                                      "Uren-leraar",
                                                      "AP",
                                                      "WF",
                                                      "Beschikbaar",
                                                      "Vrijstelling",
                                                      "Toelating",
                                                      "Kortlopend",
                                                      "Overzitten met vrijstelling",
                                                      "Overzitten zonder vrijstelling"};
    return kolom >= 0 && kolom < OmkKolommen ? S(captions[kolom]) : QString();
}

QString Geldvorm(double waarde)
{
    return Sysutils::CurrToStr(Currency::FromDouble(waarde));
}

QString OmkCelTekst(const TOmkNode& node, int kolom, const QString& sjcode)
{
    const bool na2017 = Na2017(sjcode);
    // This list comes first and decides which columns a kind of node fills at all; the second
    // switch only formats. A new column therefore needs its number here as well as a case below.
    QList<int> getoond;
    switch (node.Soort) {
    case TNodeSoort::Detail:
        getoond = {0, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17};
        break;
    case TNodeSoort::Samenvatting:
        getoond = {0, 9, 10, 12};
        break;
    case TNodeSoort::Domein:
        getoond = {0, 1, 10, 12};
        break;
    case TNodeSoort::Graad:
        getoond = {0, 2, 12};
        break;
    }
    if (!getoond.contains(kolom))
        return {};
    switch (kolom) {
    case 0:
        switch (node.Soort) {
        case TNodeSoort::Detail:
            return S("OC");
        case TNodeSoort::Samenvatting:
            return na2017 ? S("Struucturonderdeel") : S("AP");
        case TNodeSoort::Domein:
            return S("Domein");
        case TNodeSoort::Graad:
            return S("Graad");
        }
        return S("??");
    case 1:
        return node.Domein;
    case 2:
        return node.Graad;
    case 3:
        return node.Structuur;
    case 4:
        return node.Leertraject;
    case 5:
        return QString::number(node.Fin100);
    case 6:
        return QString::number(node.Fin50);
    case 7:
        return Geldvorm(node.Aantal);
    case 8:
        // After 2017 the value is written with five fixed decimals, before that in the money form.
        return na2017 ? Sysutils::FloatToStrF(node.OC, Sysutils::ffFixed, 5, 5) : Geldvorm(node.OC);
    case 9:
        return Geldvorm(node.UrenLeraar);
    case 10:
        // A domain node has no AP of its own, so it shows a zero amount up to 2017. After that the
        // column is empty for every node.
        return na2017 ? QString() : Geldvorm(node.Soort == TNodeSoort::Domein ? 0.0 : node.AP);
    case 11:
        return na2017 ? node.WF.left(4) : QString();
    case 12:
        return Geldvorm(node.Soort == TNodeSoort::Detail ? 0.0 : node.Beschikbaar);
    case 13:
        return QString::number(node.Vrijstelling);
    case 14:
        return QString::number(node.Toelating);
    case 15:
        return QString::number(node.Kortlopend);
    case 16:
        return QString::number(node.OverzittenMet);
    case 17:
        return QString::number(node.OverzittenZonder);
    default:
        return {};
    }
}

bool OmkKolomZichtbaar(int kolom, const QString& sjcode)
{
    // Column 11 stays hidden in every school year, so this test comes before the lists.
    if (kolom == 11)
        return false;
    static const QList<int> altijd = {0, 1, 2, 5, 6, 7};
    if (altijd.contains(kolom))
        return true;
    // From 2018 the structure, learning path, exemption and both repeat columns appear, while
    // hours (9) and AP (10) disappear. Columns 14 and 15 are in none of the lists.
    if (Na2017(sjcode))
        return QList<int>{3, 4, 8, 12, 13, 16, 17}.contains(kolom);
    return QList<int>{8, 9, 10, 12}.contains(kolom);
}

bool FactorKiesbaar(const QString& sjcode)
{
    bool ok = false;
    const int jaar = sjcode.trimmed().toInt(&ok);
    // Here the code is read as a number, so a code that is no number makes the factor fixed.
    return ok && jaar > 2017;
}

QStringList Vestigingsfactoren()
{
    return {S("1"), S("1.05"), S("1.4")};
}

// --- hour package -----------------------------------------------------------------------------

QStringList DocumentTypes()
{
    return {S("Melding van de besteding van het urenpakket"),
            S("Opgave van de uren voor tijdelijke projecten, ICT-coördinatie en mentorschap"),
            S("Opgave van de uren voor het administratief, hulpopvoedend en bestuurspersoneel")};
}

// Translates the place in DocumentTypes into a type number; the third item is 4, not 3. Reordering
// that list requires the same change here.
int DocumentType(int item)
{
    switch (item) {
    case 0:
        return 1;
    case 1:
        return 2;
    case 2:
        return 4;
    default:
        Qumoutils::RaiseClientError(S("Ongekend document type gekozen"));
    }
}

QString UrenpakketTemplate(int docType, bool dataOpen)
{
    if (!dataOpen)
        return {};
    // Types 1 and 2 share one template; only type 4 has its own.
    return docType == 4 ? S("DKOBestedingUrenpakketAdm.arf") : S("DKOBestedingUrenpakket.arf");
}

QString UrenpakketFilter(int tab)
{
    switch (tab) {
    case 0:
        return S("(J_TYPERECORD<>3)");
    case 1:
        return S("(J_TYPERECORD=3)");
    default:
        return {};
    }
}

// --- SEMU -------------------------------------------------------------------------------------

QDate SEMUPeildatum(const QString& sjcode)
{
    bool ok = false;
    const int jaar = sjcode.trimmed().toInt(&ok);
    // Code "2019" gives 1 February 2020.
    return ok ? QDate(jaar + 1, 2, 1) : QDate();
}

QString VolgendSchooljaarCode(const QString& sjcode)
{
    bool ok = false;
    const int jaar = sjcode.trimmed().toInt(&ok);
    return ok ? QString::number(jaar + 1) : QString();
}

QString SEMUFilter(int pagina)
{
    return S("j_typerecord=%1").arg(pagina);
}

} // namespace Dkodocumentregels
