/*
 * Builds the form for the declaration of a work accident and binds its editors to one dataset. The
 * constructor makes that dataset and then the tab pages, through helpers that lay out a page, a
 * group of check boxes or a municipality choice. No record is loaded at that point: the base class
 * later opens the header and the declaration and calls MemberOpened, which refuses an empty result
 * and adapts the attachment captions to the document's date. For that last step the check boxes
 * are remembered with their field and bit.
 */
#include "Frmaangifteongeval.h"

#include "Docdetailrules.h"
#include "Fraselectgemeente.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPArbeidsOngevalAangifte";

// The eight pairs of a description and its code of the accident.
constexpr const char* cCodes[][2] = {
    {"AOA_SOORTWERK", "Soort werk"},
    {"AOA_AFWIJKENDEGEBEURTENIS", "Afwijkende gebeurtenis"},
    {"AOA_VOORWERP", "Voorwerp"},
    {"AOA_WIJZEVERWONDING", "Wijze van verwonding"},
    {"AOA_LETSEL", "Aard van het letsel"},
    {"AOA_VERWONDDEEL", "Verwond lichaamsdeel"},
    {"AOA_OORZAAK", "Oorzaak"},
    {"AOA_VORM", "Vorm"},
};

} // namespace

// The order matters. SetMemberDataSet must run before the first editor is made, because the
// editors bind to the member source at once, and PCAangifte must exist before the first call of
// Pagina.
TArbeidsOngevalAangifteForm::TArbeidsOngevalAangifteForm(QWidget* parent) : TDocDetailsForm(parent)
{
    SetCaption(S("PS: Aangifte Arbeidsongeval"));
    CDSAangifte = CreateClientDataSet(S(cProvider), S("CDSAangifte"));
    SetMemberDataSet(CDSAangifte);
    // Shows the time fields as hours and minutes. A field that FindField doesn't find is skipped,
    // so a provider that leaves one out still opens.
    CDSAangifte->AfterOpen = [](TDataSet& d) {
        for (const char* veld : {"AOA_TIJDONGEVAL", "AOA_TIJDEERSTEZORGEN", "AOA_TIJDSTOPZETTING", "AOA_STARTUUR1",
                                 "AOA_STARTUUR2", "AOA_STOPUUR1", "AOA_STOPUUR2"})
            if (TField* field = d.FindField(S(veld)))
                field->SetDisplayFormat(S("hh:nn"));
    };
    AddReportDef(S("Aangifte - model A"), S("ongevala.arf"), true);
    AddReportDef(S("Aangifte - Model B"), S("ongevalb.arf"));
    AddReportDef(S("Aangifte - Model C"), S("ongevalc.arf"));
    AddReportDef(S("Getuigenverklaring"), S("ongevalg.arf"));
    AddReportDef(S("Medisch attest Medex"), S("medex.arf"));
    AddReportDef(S("Medisch attest genezing"), S("genezing.arf"));
    AddReportDef(S("Aanvraag vergoeding verplaatsingskosten"), S("ongeval_verplaatsingskosten.arf"));

    PCAangifte = new QTabWidget(this);
    PCAangifte->setObjectName(S("PCAangifte"));
    Body()->addWidget(PCAangifte, 1);

    // The unchecked cast holds because Pagina puts a QGridLayout on each page it makes.
    const auto grid = [](QWidget* page) { return static_cast<QGridLayout*>(page->layout()); };

    // The accident.
    QWidget* ongeval = Pagina("Ongeval");
    QGridLayout* g = grid(ongeval);
    AddFieldEditor(g, 0, 0, S("AOA_DATUMONGEVAL"), S("Datum ongeval"), true);
    AddFieldEditor(g, 0, 1, S("AOA_TIJDONGEVAL"), S("Uur"));
    AddFieldEditor(g, 1, 0, S("AOA_PLAATSONGEVAL"), S("Plaats"));
    // Gemeente fills grid columns 2 and 3, the same cells as an AddFieldEditor call with column 1.
    // The right side of a row can therefore hold one or the other, not both.
    Gemeente(g, 1, "AOA_GEMEENTEONGEVAL_FK", "Gemeente");
    AddFieldEditor(g, 2, 0, S("AOA_OMGEVINGONGEVAL"), S("Omgeving"));
    AddFieldEditor(g, 2, 1, S("AOA_AFDELINGACTIVITEIT"), S("Afdeling"));
    AddFieldEditor(g, 3, 0, S("AOA_ALGEMENEACTIVITEIT"), S("Algemene activiteit"));
    AddFieldEditor(g, 3, 1, S("AOA_SPECIFIEKEACTIVITEIT"), S("Specifieke activiteit"));
    AddFieldEditor(g, 4, 0, S("AOA_BEZIGHEID"), S("Bezigheid"));
    // The eight pairs take rows 5 to 12, which leaves row 13 for Gebeurtenissen, 14 for
    // Omschrijving and 15 for the check boxes. A pair added to cCodes moves these down by itself.
    int rij = 5;
    for (const auto& [veld, opschrift] : cCodes) {
        AddFieldEditor(g, rij, 0, S(veld), S(opschrift));
        // The name of the code field is that of the description with CODE behind it: AOA_VORM
        // gives AOA_VORMCODE. A new pair must follow that pattern.
        AddFieldEditor(g, rij, 1, S(veld) + S("CODE"), S("Code"));
        ++rij;
    }
    g->addWidget(new QLabel(S("Gebeurtenissen"), ongeval), rij, 0);
    auto* gebeurtenissen = Named<TQumoDBMemo>(S("MEAOA_GEBEURTENISSEN"), ongeval);
    gebeurtenissen->Bind(MemberSource(), S("AOA_GEBEURTENISSEN"));
    g->addWidget(gebeurtenissen, rij++, 1, 1, 3);
    g->addWidget(new QLabel(S("Omschrijving"), ongeval), rij, 0);
    auto* omschrijving = Named<TQumoDBMemo>(S("MEAOA_OMSCHRIJVING"), ongeval);
    omschrijving->Bind(MemberSource(), S("AOA_OMSCHRIJVING"));
    g->addWidget(omschrijving, rij++, 1, 1, 3);
    // AOA_ONGEVALOPTIES is one field whose bits 0 to 24 are divided over four pages: these eleven
    // here, 9 to 11 under Aansprakelijke, 5 to 8 and 22 to 24 under Slachtoffer, 13 to 16 under
    // Tewerkstelling slachtoffer. Keep each bit on one page, since BitBox returns the first match
    // and the object name is built from field and bit.
    Bits(ongeval, g, rij, "AOA_ONGEVALOPTIES", {0, 1, 2, 3, 4, 12, 17, 18, 19, 20, 21}, "Omstandigheden");

    // The witnesses.
    QWidget* getuigen = Pagina("Getuigen");
    g = grid(getuigen);
    // Each witness takes two rows, name and address above the municipality: witness 1 has rows 0
    // and 1, witness 3 rows 4 and 5. The fixed rows 6 and 7 further down depend on this count of
    // three.
    for (int n = 1; n <= 3; ++n) {
        const QString nr = QString::number(n);
        AddFieldEditor(g, (n - 1) * 2, 0, S("AOA_GETUIGENAAM") + nr, S("Getuige %1").arg(n));
        AddFieldEditor(g, (n - 1) * 2, 1, S("AOA_GETUIGEADRES") + nr, S("Adres"));
        // qPrintable points into a temporary that lives until the end of this statement, so
        // Gemeente may read the name but must not keep the pointer.
        Gemeente(g, (n - 1) * 2 + 1, qPrintable(S("AOA_GETUIGEGEMEENTE%1_FK").arg(n)), "Gemeente");
    }
    g->addWidget(new QLabel(S("Korte getuigenis"), getuigen), 6, 0);
    auto* getuigenis = Named<TQumoDBMemo>(S("MEAOA_KORTEGETUIGENIS"), getuigen);
    getuigenis->Bind(MemberSource(), S("AOA_KORTEGETUIGENIS"));
    g->addWidget(getuigenis, 6, 1, 1, 3);
    Bits(getuigen, g, 7, "AOA_GETUIGENOPTIES", {0, 1, 2, 3, 4}, "Getuigen");

    // The police report.
    g = grid(Pagina("Proces verbaal"));
    AddFieldEditor(g, 0, 0, S("AOA_NUMMERPV"), S("Nummer"));
    AddFieldEditor(g, 0, 1, S("AOA_DATUMPV"), S("Datum"), true);
    AddFieldEditor(g, 1, 0, S("AOA_PLAATSPV"), S("Plaats"));
    AddFieldEditor(g, 1, 1, S("AOA_PERSPV"), S("Opgesteld door"));

    // The liable third parties.
    QWidget* aansprakelijke = Pagina("Aansprakelijke");
    g = grid(aansprakelijke);
    // n picks both the editor column and the field suffix: the first party has
    // AOA_AANSPRAKELIJKENAAM at the left, the second AOA_AANSPRAKELIJKENAAM2 at the right,
    // captioned "Naam (2)". The five fields fill rows 0 to 4, so the check boxes go in row 5.
    for (int n = 0; n < 2; ++n) {
        const QString suf = n == 0 ? QString() : S("2");
        const char* velden[][2] = {{"NAAM", "Naam"}, {"ADRES", "Adres"}, {"VERZ", "Verzekeraar"},
                                   {"POLIS", "Polis"}, {"DOSSIERNR", "Dossiernummer"}};
        int r = 0;
        for (const auto& [veld, opschrift] : velden)
            AddFieldEditor(g, r++, n, S("AOA_AANSPRAKELIJKE") + S(veld) + suf,
                           n == 0 ? S(opschrift) : S(opschrift) + S(" (2)"));
    }
    Bits(aansprakelijke, g, 5, "AOA_ONGEVALOPTIES", {9, 10, 11}, "Aansprakelijkheid");

    // The employer.
    g = grid(Pagina("Werkgever"));
    AddFieldEditor(g, 0, 0, S("AOA_ONDERNEMINGSNUMMER"), S("Ondernemingsnummer"));
    AddFieldEditor(g, 0, 1, S("AOA_RSZ"), S("RSZ"));
    AddFieldEditor(g, 1, 0, S("AOA_RSZPPO"), S("RSZPPO"));
    AddFieldEditor(g, 1, 1, S("AOA_NACEBEL"), S("NACE-BEL"));
    AddFieldEditor(g, 2, 0, S("AOA_ACTIVITEITDIENST"), S("Activiteit van de dienst"));
    AddFieldEditor(g, 2, 1, S("AOA_AANTALPSINDIENST"), S("Aantal personeelsleden"));
    AddFieldEditor(g, 3, 0, S("AOA_DIENSTADRES"), S("Adres van de dienst"));
    Gemeente(g, 3, "AOA_DIENSTGEMEENTE_FK", "Gemeente");
    AddFieldEditor(g, 4, 0, S("AOA_VERZEKERINGNAAM"), S("Verzekeraar"));
    AddFieldEditor(g, 4, 1, S("AOA_VERZEKERINGADRES"), S("Adres verzekeraar"));
    AddFieldEditor(g, 5, 0, S("AOA_PREVENTIEADVISEUR"), S("Preventieadviseur"));
    AddFieldEditor(g, 5, 1, S("AOA_AANGEVER"), S("Aangever"));
    AddFieldEditor(g, 6, 0, S("AOA_TAALROL"), S("Taalrol"));

    // The victim: health insurance, care and absence.
    QWidget* slachtoffer = Pagina("Slachtoffer");
    g = grid(slachtoffer);
    AddFieldEditor(g, 0, 0, S("AOA_ZIEKENFONDS"), S("Ziekenfonds"));
    AddFieldEditor(g, 0, 1, S("AOA_ZIEKENFONDSADRES"), S("Adres ziekenfonds"));
    Gemeente(g, 1, "AOA_ZIEKENFONDSGEMEENTE_FK", "Gemeente ziekenfonds");
    AddFieldEditor(g, 2, 0, S("AOA_DATUMEERSTEZORGEN"), S("Eerste zorgen op"), true);
    AddFieldEditor(g, 2, 1, S("AOA_TIJDEERSTEZORGEN"), S("Uur"));
    AddFieldEditor(g, 3, 0, S("AOA_MEDISCHEDIENST"), S("Medische dienst"));
    AddFieldEditor(g, 3, 1, S("AOA_MEDISCHEDIENSTADRES"), S("Adres"));
    Gemeente(g, 4, "AOA_MEDISCHEDIENSTGEMEENTE_FK", "Gemeente medische dienst");
    AddFieldEditor(g, 5, 0, S("AOA_NAAMZIEKENHUIS"), S("Ziekenhuis"));
    AddFieldEditor(g, 5, 1, S("AOA_ADRESZIEKENHUIS"), S("Adres"));
    Gemeente(g, 6, "AOA_GEMEENTEZIEKENHUIS_FK", "Gemeente ziekenhuis");
    AddFieldEditor(g, 7, 0, S("AOA_ONDERBROKENOP"), S("Werk onderbroken op"), true);
    AddFieldEditor(g, 7, 1, S("AOA_TIJDSTOPZETTING"), S("Uur"));
    AddFieldEditor(g, 8, 0, S("AOA_DUURONDERBREKING"), S("Duur onderbreking"));
    AddFieldEditor(g, 8, 1, S("AOA_WERKHERVATOP"), S("Werk hervat op"), true);
    AddFieldEditor(g, 9, 0, S("AOA_ONGESCHIKTHEIDPERCENT"), S("Ongeschiktheid (%)"));
    Bits(slachtoffer, g, 10, "AOA_ONGEVALOPTIES", {5, 6, 7, 8, 22, 23, 24}, "Gevolgen");

    // The employment of the victim.
    QWidget* tewerkstelling = Pagina("Tewerkstelling slachtoffer");
    g = grid(tewerkstelling);
    AddFieldEditor(g, 0, 0, S("AOA_FUNCTIE"), S("Functie"));
    AddFieldEditor(g, 0, 1, S("AOA_ANDEREFUNCTIE"), S("Andere functie"));
    AddFieldEditor(g, 1, 0, S("AOA_BEROEPSCATEGORIE"), S("Beroepscategorie"));
    AddFieldEditor(g, 1, 1, S("AOA_BEROEPSCATEGORIEANDERE"), S("Andere beroepscategorie"));
    AddFieldEditor(g, 2, 0, S("AOA_ISCOCODE"), S("ISCO-code"));
    AddFieldEditor(g, 2, 1, S("AOA_TEWERKSTELLINGDUUR"), S("Duur tewerkstelling"));
    AddFieldEditor(g, 3, 0, S("AOA_DATUMINDIENST"), S("In dienst op"), true);
    AddFieldEditor(g, 3, 1, S("AOA_DATUMUITDIENST"), S("Uit dienst op"), true);
    AddFieldEditor(g, 4, 0, S("AOA_AANTALDAGEN"), S("Aantal dagen per week"));
    AddFieldEditor(g, 4, 1, S("AOA_ANCCATEGORIE"), S("Anciënniteit categorie"));
    AddFieldEditor(g, 5, 0, S("AOA_ANCDIENST"), S("Anciënniteit dienst"));
    AddFieldEditor(g, 5, 1, S("AOA_ANCFUNCTIE"), S("Anciënniteit functie"));
    AddFieldEditor(g, 6, 0, S("AOA_STARTUUR1"), S("Begin werkdag (1)"));
    AddFieldEditor(g, 6, 1, S("AOA_STOPUUR1"), S("Einde werkdag (1)"));
    AddFieldEditor(g, 7, 0, S("AOA_STARTUUR2"), S("Begin werkdag (2)"));
    AddFieldEditor(g, 7, 1, S("AOA_STOPUUR2"), S("Einde werkdag (2)"));
    AddFieldEditor(g, 8, 0, S("AOA_ANDEREINSTELLINGEN"), S("Andere instellingen"));
    Bits(tewerkstelling, g, 9, "AOA_ONGEVALOPTIES", {13, 14, 15, 16}, "Tewerkstelling");

    // Prevention.
    g = grid(Pagina("Preventie"));
    for (int n = 1; n <= 3; ++n) {
        AddFieldEditor(g, n - 1, 0, S("AOA_MAATREGEL%1").arg(n), S("Maatregel %1").arg(n));
        AddFieldEditor(g, n - 1, 1, S("AOA_MAATREGELCODE%1").arg(n), S("Code"));
    }
    AddFieldEditor(g, 3, 0, S("AOA_ATO"), S("ATO"));
    AddFieldEditor(g, 3, 1, S("AOA_CONTACTEN"), S("Contacten"));

    // Protective equipment.
    QWidget* middelen = Pagina("Maatregelen - beschermingsmiddelen");
    g = grid(middelen);
    Bits(middelen, g, 0, "AOA_BESCHERMINGSMIDDELEN", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
         "Beschermingsmiddelen");
    AddFieldEditor(g, 1, 0, S("AOA_BESCHERMINGANDERE"), S("Andere"));

    // The rest: the notice and the attachments.
    QWidget* andere = Pagina("Andere");
    g = grid(andere);
    AddFieldEditor(g, 0, 0, S("AOA_DATUMKENNISGEVING"), S("Datum kennisgeving"), true);
    AddFieldEditor(g, 0, 1, S("AOA_REDENLAATTIJDIG"), S("Reden laattijdig"));
    g->addWidget(new QLabel(S("Opmerkingen"), andere), 1, 0);
    auto* opmerkingen = Named<TQumoDBMemo>(S("MEAOA_OPMERKINGEN"), andere);
    opmerkingen->Bind(MemberSource(), S("AOA_OPMERKINGEN"));
    g->addWidget(opmerkingen, 1, 1, 1, 3);
    Bits(andere, g, 2, "AOA_BIJGEVOEGDEDOCUMENTEN", {0, 1, 2, 3, 4, 5}, "Bijgevoegde documenten");
}

TArbeidsOngevalAangifteForm::~TArbeidsOngevalAangifteForm() = default;

// Adds a tab and returns the page inside its scroll area, so that callers place their editors on
// the page's grid.
QWidget* TArbeidsOngevalAangifteForm::Pagina(const char* caption)
{
    auto* scroll = new QScrollArea(PCAangifte);
    scroll->setWidgetResizable(true);
    // Spaces and hyphens are dropped for the object name, so "Proces verbaal" becomes
    // TSProcesverbaal. Changing a caption therefore changes the object name too.
    auto* page = Named<QWidget>(S("TS") + S(caption).remove(QLatin1Char(' ')).remove(QLatin1Char('-')));
    // The layout must be in place before setWidget, or the scroll area would not show the page.
    // The page starts without a parent and becomes the property of the scroll area there.
    new QGridLayout(page);
    scroll->setWidget(page);
    PCAangifte->addTab(scroll, S(caption));
    return page;
}

// Makes one check box per listed bit, in the order of the list. They are all bound to the same
// field, each with its own bit number, so together they edit a single value. The group box spans
// the four grid columns and needs a row of its own.
void TArbeidsOngevalAangifteForm::Bits(QWidget* page, QGridLayout* grid, int row, const char* field,
                                       std::initializer_list<int> bits, const char* caption)
{
    auto* box = new QGroupBox(S(caption), page);
    auto* layout = new QVBoxLayout(box);
    // The captions depend on a date, and no document is open yet during construction, so a fixed
    // date is used. A bit without an entry in this list gets no text here.
    const QList<Docdetailrules::TBit> opschriften = Docdetailrules::AangifteBits(S(field), QDate(2008, 6, 1));
    for (int bit : bits) {
        auto* check = Named<TQumoDBCheckFlags>(S("CB%1_%2").arg(S(field)).arg(bit), box);
        check->Bind(MemberSource(), S(field), bit);
        for (const Docdetailrules::TBit& b : opschriften)
            if (b.Bit == bit)
                check->setText(b.Opschrift);
        layout->addWidget(check);
        FBitBoxes.append({S(field), bit, check});
    }
    grid->addWidget(box, row, 0, 1, 4);
}

// The parent is taken from the grid, so the grid must already be installed on its page. The frame
// is also kept in FGemeenten, which Gemeenten() hands out in order of creation.
TSelectGemeenteFrame* TArbeidsOngevalAangifteForm::Gemeente(QGridLayout* grid, int row, const char* field,
                                                            const char* caption)
{
    QWidget* parent = grid->parentWidget();
    auto* frame = Named<TSelectGemeenteFrame>(S("FRA") + S(field), parent);
    frame->Bind(MemberSource(), S(field));
    grid->addWidget(new QLabel(S(caption), parent), row, 2);
    grid->addWidget(frame, row, 3);
    FGemeenten.append(frame);
    return frame;
}

// Matches field and bit exactly and returns null when there is no such box, so callers must test
// the result.
TQumoDBCheckFlags* TArbeidsOngevalAangifteForm::BitBox(const QString& field, int bit) const
{
    for (const TBitBox& b : FBitBoxes)
        if (b.Field == field && b.Bit == bit)
            return b.Box;
    return nullptr;
}

// Runs from OpenDocument after both the header and the declaration were opened, so both can be
// read here.
void TArbeidsOngevalAangifteForm::MemberOpened()
{
    if (CDSAangifte->IsEmpty())
        Qumoutils::RaiseClientError(S(Docdetailrules::AangifteNietGevonden));
    // The attachments' captions follow the document's date.
    const QList<Docdetailrules::TBit> bijlagen =
        Docdetailrules::AangifteBits(S("AOA_BIJGEVOEGDEDOCUMENTEN"), CDSHoofding->FieldByName(S("DC_DATUM"))->AsDate());
    // Bits without a check box are passed over, and a box whose bit is not in this list keeps the
    // caption it had.
    for (const Docdetailrules::TBit& b : bijlagen)
        if (TQumoDBCheckFlags* box = BitBox(S("AOA_BIJGEVOEGDEDOCUMENTEN"), b.Bit))
            box->setText(b.Opschrift);
}
