/*
 * Shows the stored lines of a CODA 128 file in a grid and splits the selected line into its
 * fields, on a page that suits the type of that line. The layout table drives both sides: Bouw
 * creates a page of edits from it, and LijnGekozen later cuts the text with the same entries, so
 * both must walk it in the same order. Opening the dataset or moving to another row runs
 * LijnGekozen, which joins the two stored halves, picks the page by the leading characters and
 * fills it. The forms at the end vary the provider, the link to the master and the captions.
 */
#include "statements/Frmcodata.h"

#include "Screenrights.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"

#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Codatechniek {

namespace {

// The widths of the two stored halves, together the 128 positions that the layout table counts in.
constexpr int cDeel1 = 80;
constexpr int cDeel2 = 48;

} // namespace

// Each entry gives a caption, a 1-based start position and a width, optionally followed by the
// start and width of a second part. On each page the ranges join up without gaps from 1 to 128, so
// a changed width moves every later start. The order of the pages is fixed by the numbers that Tab
// returns, and the order of the fields by the indexes used in Veld.
const QList<TTab>& Tabs()
{
    static const QList<TTab> tabs{
        {"Beginopname",
         {{"Identificatie", 1, 1},
          {"Nullen", 2, 4},
          {"Datum aanmaak", 6, 6},
          {"Bankidentificatienr of nullen", 12, 3},
          {"Toepassingscode", 15, 2},
          {"Duplicaat", 17, 1},
          {"Blanco", 18, 7},
          {"Referte bestand bank", 25, 10},
          {"Naam geadresseerde", 35, 26},
          {"Bic rekeninghoudende bank", 61, 11},
          {"Identificatie rekeninghouder", 72, 11},
          {"Blanco", 83, 1},
          {"Code Afzonderlijke toepassing", 84, 5},
          {"Blanco of Transaction ref", 89, 16},
          {"Blanco of Related ref", 105, 23},
          {"Versiecode", 128, 1}}},
        {"Oud saldo",
         {{"Identificatie", 1, 1},
          {"Structuur rekening", 2, 1},
          {"Papieren afschrift", 3, 3},
          {"Rekeningnummer", 6, 37},
          {"Teken", 43, 1},
          {"Saldo", 44, 15},
          {"Datum", 59, 6},
          {"Rekeninghouder", 65, 26},
          {"Omschrijving", 91, 35},
          {"Gecodeerd afschrift", 126, 3}}},
        {"Beweging (1)",
         {{"Identificatie", 1, 1},
          {"Artikel", 2, 1},
          {"Volgnummer", 3, 4},
          {"Detailnummer", 7, 4},
          {"Referte instelling", 11, 21},
          {"Teken en bedrag", 32, 1, 33, 15},
          {"Valutadatum", 48, 6},
          {"Verrichtingscode", 54, 8},
          {"Soort mededeling", 62, 1},
          {"Mededeling", 63, 53},
          {"Boekingsdatum", 116, 6},
          {"Papieren afschrift", 122, 3},
          {"Globalisatie", 125, 1},
          {"Vervolg", 126, 1},
          {"Blanco", 127, 1},
          {"Binding", 128, 1}}},
        {"Beweging (2)",
         {{"Identificatie", 1, 1},
          {"Artikel", 2, 1},
          {"Volgnummer", 3, 4},
          {"Detailnummer", 7, 4},
          {"Mededeling vervolg", 11, 53},
          {"Referte cliënt", 64, 35},
          {"Bic bank tegenpartij", 99, 11},
          {"Blanco", 110, 16},
          {"Vervolg", 126, 1},
          {"Blanco", 127, 1},
          {"Binding", 128, 1}}},
        {"Beweging(3)",
         {{"Identificatie", 1, 1},
          {"Artikel", 2, 1},
          {"Volgnummer", 3, 4},
          {"Detailnummer", 7, 4},
          {"Rekening tegenpartij", 11, 37},
          {"Naam tegenpartij", 48, 35},
          {"Mededeling (vervolg)", 83, 43},
          {"Code vervolg", 126, 1},
          {"Blanco", 127, 1},
          {"Binding", 128, 1}}},
        {"Informatie (1)",
         {{"Identificatie", 1, 1},
          {"Artikel", 2, 1},
          {"Volgnummer", 3, 4},
          {"Detailnummer", 7, 4},
          {"Referte instelling", 11, 21},
          {"Verrichtingscode", 32, 8},
          {"Soort mededeling", 40, 1},
          {"Mededeling", 41, 40},
          {"Mededeling vervolg", 81, 33},
          {"Blanco", 114, 12},
          {"Vervolg", 126, 1},
          {"Blanco", 127, 1},
          {"Binding", 128, 1}}},
        {"Informatie (2)",
         {{"Identificatie", 1, 1},
          {"Artikel", 2, 1},
          {"Volgnummer", 3, 4},
          {"Detailnummer", 7, 4},
          {"Mededeling vervolg", 11, 55, 66, 50},
          {"Blanco", 116, 10},
          {"Vervolg", 126, 1},
          {"Blanco", 127, 1},
          {"Binding", 128, 1}}},
        {"Informatie (3)",
         {{"Identificatie", 1, 1},
          {"Artikel", 2, 1},
          {"Volgnummer", 3, 4},
          {"Detailnummer", 7, 4},
          {"Mededeling vervolg", 11, 50, 61, 40},
          {"Blanco", 101, 25},
          {"Code vervolg", 126, 1},
          {"Blanco", 127, 1},
          {"Binding", 128, 1}}},
        {"Vrij bericht",
         {{"Identificatie", 1, 1},
          {"Blanco", 2, 1},
          {"Volgnummer", 3, 4},
          {"Detailnummer", 7, 4},
          {"Blanco", 11, 22},
          {"Tekst ", 33, 40},
          {"Tekst vervolg", 73, 40},
          {"Blanco", 113, 15},
          {"Binding", 128, 1}}},
        {"Nieuw saldo",
         {{"Identificatie", 1, 1},
          {"Papieren afschrift", 2, 3},
          {"Rekeningnummer", 5, 37},
          {"Teken", 42, 1},
          {"Nieuw saldo", 43, 15},
          {"Datum", 58, 6},
          {"Blanco", 64, 64},
          {"Binding", 128, 1}}},
        {"Eindopname",
         {{"Identificatie", 1, 1},
          {"Blanco", 2, 15},
          {"Aantal artikels 1, 2, 3 en 8", 17, 6},
          {"Debetomzet", 23, 15},
          {"Creditomzet", 38, 15},
          {"Blanco", 53, 75},
          {"Code meervoudig bestand", 128, 1}}},
    };
    return tabs;
}

// Pads or cuts each half to its exact width, so the result always has 128 characters. A first half
// of 75 characters gets five blanks; without them everything from position 81 on would shift to
// the left. Joining also matters for fields that cross the border, such as "Naam tegenpartij" at
// 48 to 82.
QString Record(const QString& deel1, const QString& deel2)
{
    return deel1.leftJustified(cDeel1, QLatin1Char(' '), true) +
           deel2.leftJustified(cDeel2, QLatin1Char(' '), true);
}

// Returns the index in Tabs() for a record, or -1 when no page fits. It reads the first two
// characters unchecked, so the text must have at least two; Record guarantees that.
int Tab(const QString& record)
{
    const QChar type = record.at(0);
    const QChar artikel = record.at(1);
    // Movement and information records take three consecutive pages, chosen by the second
    // character. "23" gives 2 + 2 = 4, "Beweging(3)", and "31" gives 5, "Informatie (1)".
    const auto perArtikel = [artikel](int eerste) {
        if (artikel == QLatin1Char('1'))
            return eerste;
        if (artikel == QLatin1Char('2'))
            return eerste + 1;
        if (artikel == QLatin1Char('3'))
            return eerste + 2;
        return -1;
    };
    switch (type.toLatin1()) {
    case '0':
        return 0;
    case '1':
        return 1;
    case '2':
        return perArtikel(2);
    case '3':
        return perArtikel(5);
    case '4':
        return 8;
    case '8':
        return 9;
    case '9':
        return 10;
    default:
        return -1;
    }
}

} // namespace Codatechniek

TCodaTaForm::TCodaTaForm(QWidget* parent) : TQumoDBForm(parent)
{
    Bouw("DSPCodaTechVa", true);
}

TCodaTaForm::TCodaTaForm(QWidget* parent, const char* provider, bool perBeweging) : TQumoDBForm(parent)
{
    Bouw(provider, perBeweging);
}

void TCodaTaForm::Bouw(const char* provider, bool perBeweging)
{
    SetCaption(S("Coda 128 technisch"));
    SetGroup(S("Coda 128"));
    SetTabCaption(S("Coda 128"));
    Screenrights::NoRecordChanges(*this);

    CDSCodaTechV = CreateClientDataSet(S(provider), S("CDSCodaTechV"));
    CDSCodaTechV->SetIDField(S("J_ID"));
    CDSCodaTechV->SetReadOnly(true);
    // Both handlers end in LijnGekozen, which needs the pages and edits made further down, so the
    // dataset may not be opened before Bouw has finished.
    CDSCodaTechV->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels(
            {{"J_LONGTEXT1", "Positie 1 tot en met 80"}, {"J_LONGTEXT2", "Positie 81 tot en met 128"}});
        dataSet.HideFields({"J_ID", "J_INTEGER1"});
        LijnGekozen();
    };
    CDSCodaTechV->AfterScroll = [this](TDataSet&) { LijnGekozen(); };
    auto* source = CreateDataSource(CDSCodaTechV);
    SetMainDataSource(source);
    // With perBeweging the rows must match the master on J_INTEGER5 as well as on the job;
    // otherwise all rows of the job that the provider delivers are shown.
    SetMasterKey(CDSCodaTechV,
                 perBeweging ? S("J_JOBID=J_JOBID;J_INTEGER5=J_INTEGER5") : S("J_JOBID=J_JOBID"));

    const QFont vast = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    GRLijnen = new TQumoDBgrid(this);
    GRLijnen->setObjectName(S("GRLijnen"));
    GRLijnen->SetDataSource(source);
    GRLijnen->setFont(vast);

    PCRecords = new QTabWidget(this);
    PCRecords->setObjectName(S("PCRecords"));
    // The screen turns the pages, the user does not.
    PCRecords->tabBar()->setEnabled(false);
    for (const Codatechniek::TTab& tab : Codatechniek::Tabs()) {
        auto* pagina = new QWidget(PCRecords);
        auto* form = new QFormLayout(pagina);
        QList<QList<QLineEdit*>> velden;
        for (const Codatechniek::TVeld& veld : tab.Velden) {
            QList<QLineEdit*> delen;
            auto* rij = new QWidget(pagina);
            auto* rijLayout = new QHBoxLayout(rij);
            rijLayout->setContentsMargins(0, 0, 0, 0);
            // A field with two parts gets two edits side by side; a width of 0 means there is no
            // second part.
            for (int breedte : {veld.Breedte, veld.Breedte2}) {
                if (breedte == 0)
                    continue;
                auto* edit = new QLineEdit(rij);
                // The name holds the page, field and part, all counted from 0. The page is not
                // added yet, so count() is still its own index: the amount in "Beweging (1)" is
                // E2_5_1 and its sign E2_5_0.
                edit->setObjectName(
                    S("E%1_%2_%3").arg(PCRecords->count()).arg(velden.size()).arg(delen.size()));
                edit->setFont(vast);
                edit->setMaxLength(breedte);
                // The width doubles as stretch factor, so a sign of 1 and an amount of 15 share
                // the row in that proportion.
                rijLayout->addWidget(edit, breedte);
                delen << edit;
            }
            form->addRow(QString::fromUtf8(veld.Caption), rij);
            velden << delen;
        }
        FVelden << velden;
        PCRecords->addTab(pagina, QString::fromUtf8(tab.Caption));
    }
    // Has to come after the loop above, because it finds only the edits that exist by then.
    // Read-only edits still accept setText from LijnGekozen.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->setReadOnly(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GRLijnen, 1);
    layout->addWidget(PCRecords);
    resize(900, 640);
}

// Indexes outside the table give nullptr, because value() falls back to an empty list or a null
// pointer.
QLineEdit* TCodaTaForm::Veld(int tab, int veld, int deel) const
{
    return FVelden.value(tab).value(veld).value(deel);
}

// Fills the page for the current row. Without an open dataset and a row there is nothing to read,
// and a record without a page leaves the display as it is.
void TCodaTaForm::LijnGekozen()
{
    if (!CDSCodaTechV->Active() || CDSCodaTechV->IsEmpty())
        return;
    const QString record = Codatechniek::Record(CDSCodaTechV->FieldByName(S("J_LONGTEXT1"))->AsString(),
                                                CDSCodaTechV->FieldByName(S("J_LONGTEXT2"))->AsString());
    const int tab = Codatechniek::Tab(record);
    if (tab < 0)
        return;
    PCRecords->setCurrentIndex(tab);
    const QList<Codatechniek::TVeld>& velden = Codatechniek::Tabs().at(tab).Velden;
    for (int i = 0; i < velden.size(); ++i) {
        const Codatechniek::TVeld& veld = velden.at(i);
        // Positions count from 1 and mid() from 0, hence the minus one. The amount at 33 with
        // width 15 becomes mid(32, 15). Veld needs no null check here, since Bouw made an edit for
        // each part in the same table.
        Veld(tab, i, 0)->setText(record.mid(veld.Van - 1, veld.Breedte));
        if (veld.Breedte2 > 0)
            Veld(tab, i, 1)->setText(record.mid(veld.Van2 - 1, veld.Breedte2));
    }
}

// The base constructor has already run Bouw with the general captions, so the ones set here
// replace them; the group stays.
TCodaTaDForm::TCodaTaDForm(QWidget* parent) : TCodaTaForm(parent, "DSPCodaTechVa", true)
{
    SetCaption(S("Fact : Binnenkomende betalingen (Coda 128) :  coda lijn"));
    SetTabCaption(S("Coda lijn"));
}

// Linked by job alone, so the rows do not change with the movement selected in the master.
TCodaTaHForm::TCodaTaHForm(QWidget* parent) : TCodaTaForm(parent, "DSPCodaTechVHoofda", false)
{
    SetCaption(S("Fact : Binnenkomende betalingen (Coda 128) : coda hoofding"));
    SetTabCaption(S("Coda hoofding"));
}

TCodaTaVForm::TCodaTaVForm(QWidget* parent) : TCodaTaForm(parent, "DSPCodaTechVVollediga", false)
{
    SetCaption(S("Fact : Binnenkomende betalingen (Coda 128) : coda volledig"));
    SetTabCaption(S("Coda volledig"));
}
