/*
 * Shows one RL document read-only: a header bound to the master row in FShowRL and, below it, the
 * page that belongs to the row's RL_TYPE. Opening the master drives everything else:
 * ShowRLAfterOpen picks the detail dataset for the type, opens it on the same RL_ID and turns
 * FPages to the matching page, and closing the master closes the details again. UpdateActions
 * derives the state of the buttons from the current row, and MaakAnnulatie turns that row into a
 * job for a cancelling or stopping message. The print and signing methods read the same current
 * row, so they depend on the master being open. Datasets and sources must exist before the layout
 * is built, because the controls bind to them as they are created.
 */
#include "Frmrldetails.h"

#include "Docsignutils.h"
#include "Frmrlfoutdetails.h"
#include "Recordkeys.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "staff/Rljobdata.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cShowRLProvider = "DSPShowRL";
// Supplies the number of the new document when MaakAnnulatie creates a cancellation.
constexpr auto cRLGenerator = "DSPRLPerPersoneel";
// Code list in which GetDocumentSourceType looks up the document type's ID.
constexpr auto cDocumentTypes = "DSDT";
constexpr auto cRLDetailProvider = "DSPRLDetail";
// Also serves as the key by which GetReportFileName and ListReportDataSet recognise this form's
// own report.
constexpr auto cReportFiche = "Fiche RL";

// The type datasets: RL_TYPE and provider.
const struct
{
    // Key for the dataset, source and page maps. A non-zero type without an entry here, such as 3
    // or 12, makes ShowRLAfterOpen raise an error.
    int Type;
    // A provider that is listed twice gives one shared dataset, as with types 5 and 6.
    const char* Provider;
} cTypeDataSets[] = {{1, "DSPShowRL1"},   {2, "DSPShowRL2"},   {4, "DSPShowRL4"},   {5, "DSPShowRLA"},
                     {6, "DSPShowRLA"},   {7, "DSPShowRL7"},   {8, "DSPShowRL8"},   {9, "DSPShowRL9"},
                     {10, "DSPShowRL10"}, {11, "DSPShowRL11"}, {13, "DSPShowRL13"}, {14, "DSPShowRL14"},
                     {16, "DSPShowRL16"}, {17, "DSPShowRL17"}, {18, "DSPShowRL18"}};

// The cancelling and stopping messages: the button, the document's type
// and the range of its event code.
enum TAnnulatieIndex { aRL2, aRL5, aRL10, aRL11, aRL13 };

// The field must exist in the dataset, because the result of the lookup is dereferenced directly.
QString Text(TDataSet& dataSet, const char* field)
{
    return dataSet.FieldByName(S(field))->AsString();
}

} // namespace

// Sets up the master dataset first, then the dataset and source of each type with their calculated
// fields, and the layout last. Nothing is opened here; InitDataModule does that once a document ID
// is known.
TRLDetailsForm::TRLDetailsForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Steekkaart/Zerozu Bekijken details RL"));
    SetTabCaption(S("RL Details"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TRLPerPersoneelForm"));
    SetRightsKey(S("TRLPerPersoneelForm"));

    FShowRL = CreateClientDataSet(S(cShowRLProvider), S("CDSShowRL"));
    Recordkeys::SetKeyAndStamp(FShowRL, "RL_");
    // These names exist only on the client. ShowRLCalcFields fills them, and the header controls
    // bind to them as to ordinary fields, so a name changed here must change in both places.
    for (const char* name : {"IS_OMSCHRIJVING", "RL_STATUSOMSCHRIJVING", "CP_OMSCHRIJVING", "RL_HANDTEKENING",
                             "RL_OMSCHRIJVING", "PS_DESCRIPTION"})
        FShowRL->AddCalcField(S(name), TFieldType::ftString, 200);
    // Date-only counterpart of RL_DATUMVERZENDING, so that the header shows no time of day.
    FShowRL->AddCalcField(S("RL_VERZENDDATUM"), TFieldType::ftDate);
    FShowRL->OnCalcFields = [this](TDataSet& dataSet) { ShowRLCalcFields(dataSet); };
    FShowRL->AfterOpen = [this](TDataSet& dataSet) { ShowRLAfterOpen(dataSet); };
    // The details belong to the master row and must not outlive it. The handler runs long after
    // the constructor, when the type map has been filled.
    FShowRL->BeforeClose = [this](TDataSet&) {
        if (FCurrentRLDataset)
            FCurrentRLDataset->Close();
        // An RL 9 document also opens the RL 14 dataset, while FCurrentRLDataset points to RL 9
        // alone, so this one needs its own close. The lookup is dereferenced unchecked, so the
        // type table has to keep its entry for 14.
        FTypeDataSets.value(14)->Close();
        // MaakAnnulatie tests this pointer before it reads detail fields, so it may not keep
        // pointing to a closed dataset.
        FCurrentRLDataset = nullptr;
    };
    // Status, type and event code come from the current row, so the buttons have to be judged
    // again whenever that row changes.
    FShowRL->AfterScroll = [this](TDataSet&) { UpdateActions(); };
    FDSShowRL = CreateDataSource(FShowRL);
    SetMainDataSource(FDSShowRL);
    SetMasterKey(FShowRL, S("RL_ID"));
    // What the document reports, for its print.
    FRLDetail = CreateClientDataSet(S(cRLDetailProvider), S("CDSRLDetail"));

    // The table is in ascending order of type, so when a provider comes up a second time the
    // dataset of the lower type already exists.
    for (const auto& def : cTypeDataSets) {
        // A reference into the map: the entry starts as a null pointer and is filled through it
        // below. While it is held, the same map is only read with value(), which inserts nothing.
        TQumoClientDataSet*& dataSet = FTypeDataSets[def.Type];
        // RL 5 and 6 share the address dataset.
        for (const auto& other : cTypeDataSets)
            if (other.Type < def.Type && QLatin1String(other.Provider) == QLatin1String(def.Provider))
                dataSet = FTypeDataSets.value(other.Type);
        // Still null means that no lower type uses this provider. For type 6 the loop above has
        // already found the dataset of type 5.
        if (!dataSet) {
            // Dropping the first three characters swaps the prefix: DSPShowRL1 becomes CDSShowRL1.
            dataSet = CreateClientDataSet(S(def.Provider), S("CDS%1").arg(S(def.Provider).mid(3)));
            FTypeSources[def.Type] = CreateDataSource(dataSet);
        } else {
            // The 5 is fixed because types 5 and 6 are the one pair in the table that shares a
            // provider. Another shared pair would need the source of its own lower type here.
            FTypeSources[def.Type] = FTypeSources.value(5);
        }
    }
    // The texts the pages show joined.
    TQumoClientDataSet* rl1 = FTypeDataSets.value(1);
    // Shown on the replacement tab as one text instead of three separate fields.
    rl1->AddCalcField(S("RL1_VERVANGTPERSONEELOMSCHRIJVING"), TFieldType::ftString, 120);
    rl1->OnCalcFields = [](TDataSet& dataSet) {
        // The replaced staff member, when the line names one.
        QString text;
        // Without this test a line that replaces nobody would show the two separating spaces
        // instead of an empty text.
        if (!Text(dataSet, "VPS_STAMBOEKNUMMER").isEmpty())
            text = Text(dataSet, "VPS_CODE") + S(" ") + Text(dataSet, "VPS_VOORNAAM") + S(" ") + Text(dataSet, "VPS_NAAM");
        dataSet.FieldByName(S("RL1_VERVANGTPERSONEELOMSCHRIJVING"))->SetAsString(text);
    };
    // Sets the columns and captions for the RL 1 grid. Fields left out of the list, such as
    // RL1_OPMERKING and RL1_RICHTGRAAD, are still bound by name elsewhere on the page.
    rl1->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"RL1_BEGINDATUM", "Begindatum"},
                                {"RL1_EINDDATUM", "Einddatum"},
                                {"RL1_UREN", "Uren"},
                                {"RL1_ADMTOESTAND", "ATO"},
                                {"RL1_AMBT", "Ambt"},
                                {"RL1_VAK", "Vak"},
                                {"RL1_DOCODE", "Dienstonderbreking"},
                                {"RL1_ODEINDDATUM", "Einddatum DO"},
                                {"RL1_ODUREN", "Aantal uren DO"},
                                {"RL1_GEENKANDIDAATHOOFDAMBT", "Gn kand. hoofdambt"},
                                {"RL1_GEENKANDIDAATVEVO", "Gn kand. VE/VO"},
                                {"RL1_GEENKANDIDAATTAAL", "Gn kand. taal"},
                                {"RL1_TAO", "Melding TAO"},
                                {"RL1_TBSOB", "TBSOB uren"},
                                {"RL1_TBSOBAFSTAND", "TBSOB afstand"},
                                {"RL1_GELIJKSTELVAK", "Gelijkgesteld vak"},
                                {"RL1_GRAAD", "Graad"},
                                {"RL1_GELIJKSTELONDV", "Gelijkgesteld onderwijs"},
                                {"RL1_HERWAARDERING", "Herwaardering"},
                                {"RL1_LEERJAAR", "Leerjaar"},
                                {"RL1_MELDINGRW", "Melding wedertewerkstelling"},
                                {"RL1_ONDERWIJSVORM", "Onderwijsvorm"},
                                {"RL1_OPLEIDINGSVORM", "Opleidingsvorm"},
                                {"VPS_CODE", "Code vervangen"},
                                {"VPS_NAAM", "Naam vervangen"},
                                {"VPS_VOORNAAM", "Voornaam vervangen"}});
    };
    // Both providers deliver a code and a description as P_CODE and P_OMSCHRIJVING. They are
    // joined under a name of the type's own, to which its page binds.
    for (int type : {2, 4}) {
        TQumoClientDataSet* dataSet = FTypeDataSets.value(type);
        const QString name = type == 2 ? S("RL2_CODE") : S("RL4_ONTSLAGCODE");
        dataSet->AddCalcField(name, TFieldType::ftString, 280);
        // The name is captured by value because the handler runs after this loop iteration has
        // ended.
        dataSet->OnCalcFields = [name](TDataSet& row) {
            row.FieldByName(name)->SetAsString(Text(row, "P_CODE") + S(" ") + Text(row, "P_OMSCHRIJVING"));
        };
    }
    TQumoClientDataSet* rl8 = FTypeDataSets.value(8);
    // Gives the grid one school column, whichever of the two sources of the name is filled.
    rl8->AddCalcField(S("RL8_SCHOOL"), TFieldType::ftString, 280);
    rl8->OnCalcFields = [](TDataSet& dataSet) {
        // The institution's own code and name, else the official name.
        const QString code = Text(dataSet, "IS_CODE");
        dataSet.FieldByName(S("RL8_SCHOOL"))
            ->SetAsString(code.isEmpty() ? Text(dataSet, "SC_NAAM") : code + S(" ") + Text(dataSet, "IS_NAAMGEBRUIKER"));
    };
    rl8->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"RL8_SCHOOL", "Naam school"},
                                {"RL8_BEGINDATUM", "Begindatum"},
                                {"RL8_EINDDATUM", "Einddatum"},
                                {"RL8_UREN", "Uren"}});
    };

    // KiesTenLaste uses the two group boxes that BuildPages creates, so this dataset may not be
    // opened before the layout exists.
    TQumoClientDataSet* rl7 = FTypeDataSets.value(7);
    rl7->AfterOpen = [this](TDataSet&) { KiesTenLaste(); };
    // The choice between the two forms depends on the row, so it is made again after each move and
    // not just after opening.
    rl7->AfterScroll = [this](TDataSet&) { KiesTenLaste(); };
    rl7->AddCalcField(S("RL7_BURGSTAATOMSCHRIJVING"), TFieldType::ftString, 40);
    // The status code arrives as text. Surrounding spaces are trimmed, so " 2 " gives Gehuwd,
    // while blank or non-numeric text counts as 0 and gives an empty description.
    rl7->OnCalcFields = [](TDataSet& dataSet) {
        bool ok = false;
        int code = dataSet.FieldByName(S("RL7_BURGSTAAT"))->AsString().trimmed().toInt(&ok);
        if (!ok)
            code = 0;
        dataSet.FieldByName(S("RL7_BURGSTAATOMSCHRIJVING"))->SetAsString(BurgerlijkeStaat(code));
    };

    // Documents are viewed here and not changed. Deleting is the one edit that can be allowed,
    // depending on the sending status.
    OnCanInsert = [](TQumoDBForm&) { return false; };
    OnCanEdit = [](TQumoDBForm&) { return false; };
    OnCanDelete = [this](TQumoDBForm&) { return MagVerwijderen(); };

    // The file name given here is a general one. While a document is loaded, GetReportFileName
    // answers with the layout for its type instead.
    AddReportDef(S(cReportFiche), S("rl.arf"), true);
    // Comes last because the controls bind to the sources created above.
    BuildLayout();
}

// Puts the status letter before its description. The letter is matched without regard to case but
// shown as it came in, so "v" gives "v - Verzonden". Empty, longer or unlisted values get the text
// for an unknown status.
QString TRLDetailsForm::StatusOmschrijving(const QString& status)
{
    static const struct
    {
        const char* Letter;
        const char* Text;
    } statussen[] = {{"B", "Bevestigd"}, {"F", "Fout bericht"},     {"O", "In opmaak"},
                     {"V", "Verzonden"}, {"X", "Te verzenden"}, {"Z", "Zending aangemaakt"}};
    if (status.size() == 1)
        for (const auto& s : statussen)
            if (status.compare(S(s.Letter), Qt::CaseInsensitive) == 0)
                return status + S(" - ") + S(s.Text);
    return status + S(" - ") + S("Onbekende status");
}

// Code 6 has no text and falls under the default with every other unlisted number, giving an empty
// string.
QString TRLDetailsForm::BurgerlijkeStaat(int code)
{
    switch (code) {
    case 1:
        return S("Ongehuwd");
    case 2:
        return S("Gehuwd");
    case 3:
        return S("Weduwe of weduwnaar");
    case 4:
        return S("Gescheiden");
    case 5:
        return S("Feitelijk gescheiden");
    case 7:
        return S("Geestelijke : ongehuwd");
    case 8:
        return S("Geestelijke : gehuwd");
    default:
        return QString();
    }
}

// Builds the header, the errors button and the stack of pages, in that order. Runs once, from the
// constructor.
void TRLDetailsForm::BuildLayout()
{
    auto* layout = new QVBoxLayout(this);
    auto* header = new QGridLayout;
    const struct
    {
        const char* Caption;
        // Either a field of the provider or one of the calculated fields added in the constructor.
        const char* Field;
        // Object name of the edit. It tells apart controls with the same caption, such as the two
        // called "Ref.".
        const char* Name;
    } controls[] = {{"Datum", "RL_DATUMGELDIGHEID", "EDatum"},    {"Zending", "RL_OMSCHRIJVING", "EZending"},
                    {"WS", "RL_BESTEMMING", "EWS"},              {"Status", "RL_STATUSOMSCHRIJVING", "EStatus"},
                    {"Ref.", "RL_ZENDING", "ERefZending"},       {"Verzonden", "RL_VERZENDDATUM", "EVerzonden"},
                    {"Terug", "RL_DATUMTERUGZENDING", "ETerug"}, {"Ref.", "RL_TERUGZENDING", "ERefTerug"},
                    {"Instelling", "IS_OMSCHRIJVING", "EInstelling"}, {"Contact", "CP_OMSCHRIJVING", "EContact"},
                    {"Personeel", "PS_DESCRIPTION", "EPersoneel"}, {"Handtekening", "RL_HANDTEKENING", "EHandtekening"}};
    int i = 0;
    for (const auto& control : controls) {
        auto* label = new QLabel(S(control.Caption), this);
        auto* edit = Named<TQumoDBEdit>(S(control.Name), this);
        edit->setReadOnly(true);
        edit->Bind(FDSShowRL, S(control.Field));
        label->setBuddy(edit);
        // Two label and edit pairs go on each row, so a pair takes two columns. Control 5, for
        // example, lands on row 2 with its label in column 2 and its edit in column 3.
        header->addWidget(label, i / 2, (i % 2) * 2);
        header->addWidget(edit, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    layout->addLayout(header);
    FToonFouten = Named<QPushButton>(S("BToonFouten"), S("&Toon fouten"), this);
    connect(FToonFouten, &QPushButton::clicked, this, Guarded([this] { ToonFouten(); }));
    layout->addWidget(FToonFouten, 0, Qt::AlignLeft);

    FPages = Named<QStackedWidget>(S("PCDetails"), this);
    // Has to be added first: ShowRLAfterOpen turns to index 0 when there is no document or no page
    // for it.
    FPages->addWidget(new QWidget(FPages)); // type 0: no page
    // Needs FPages, since the pages are created as its children and added to it.
    BuildPages();
    layout->addWidget(FPages, 1);
    // The master is still closed at this point, so this first call disables the errors button and
    // every cancelling button.
    UpdateActions();
}

// Builds a form with one bound row for each entry in the list. The result has a QFormLayout in
// every case, and callers rely on that when they cast its layout to append a button or an extra
// edit.
QWidget* TRLDetailsForm::FieldsWidget(QWidget* parent, int type, const QList<TVeld>& velden, const QString& title)
{
    // A title gives a framed group; without one the fields sit on a plain widget.
    QWidget* widget = title.isEmpty() ? new QWidget(parent) : new QGroupBox(title, parent);
    auto* form = new QFormLayout(widget);
    // Taken from the map the constructor filled, so the type must be one of those in the type
    // table.
    TDataSource* source = FTypeSources.value(type);
    for (const TVeld& veld : velden) {
        // Entries that leave out the third value are shown as text edits; the pages mark their
        // yes/no fields with true.
        if (veld.Check) {
            auto* box = Named<TQumoDBCheckBox>(S("CB%1").arg(S(veld.Field)), widget);
            box->setText(S(veld.Caption));
            box->Bind(source, S(veld.Field));
            // A check box has no read-only mode as a line edit does, so disabling it is what keeps
            // the user from changing it.
            box->setEnabled(false);
            form->addRow(box);
            // The caption is already the text of the box, so no separate label is made.
            continue;
        }
        // The object name is E plus the field name, and BuildPages looks up the RL 14 edits by it.
        // A field shown in two groups, such as RL7_KINDEREN, yields the same name twice, so a
        // lookup should start from the group concerned.
        auto* edit = Named<TQumoDBEdit>(S("E%1").arg(S(veld.Field)), widget);
        edit->setReadOnly(true);
        edit->Bind(source, S(veld.Field));
        auto* label = new QLabel(S(veld.Caption), widget);
        // The buddy lets an ampersand in the caption act as a shortcut that moves the focus to the
        // edit.
        label->setBuddy(edit);
        form->addRow(label, edit);
    }
    return widget;
}

// The index is a TAnnulatieIndex value. It selects the slot in FAnnulatieButtons and, on a click,
// the definition that MaakAnnulatie uses.
QPushButton* TRLDetailsForm::AnnulatieButton(QWidget* parent, int index, const char* text, const char* name)
{
    auto* button = Named<QPushButton>(S(name), S(text), parent);
    connect(button, &QPushButton::clicked, this, Guarded([this, index] { MaakAnnulatie(index); }));
    // The list must already have its full size, because assigning by index does not make it grow.
    FAnnulatieButtons[index] = button;
    return button;
}

// Records where the page ended up in the stack. Index and type differ as soon as a type is
// skipped: after the blank page and the pages for 1 and 2, type 4 gets index 3. Turning to a page
// therefore has to go through FTypePages.
int TRLDetailsForm::AddPage(int type, QWidget* page)
{
    // A name given earlier, such as PCRL1 for the tabs of RL 1, is kept.
    if (page->objectName().isEmpty())
        page->setObjectName(S("TSRL%1").arg(type));
    const int index = FPages->addWidget(page);
    FTypePages[type] = index;
    return index;
}

void TRLDetailsForm::BuildPages()
{
    // One slot for each TAnnulatieIndex value. UpdateActions dereferences every slot, so each of
    // the five buttons has to be created before it is called next.
    FAnnulatieButtons = QList<QPushButton*>(5, nullptr);

    // RL 1: the lines of the assignment package and the current line's
    // assignment, its Zerozu data and what it replaces.
    {
        auto* tabs = Named<QTabWidget>(S("PCRL1"), FPages);
        auto* overzicht = Named<QWidget>(S("TSOverzichtRL1"), tabs);
        auto* v = new QVBoxLayout(overzicht);
        auto* grid = Named<TQumoDBgrid>(S("GRRL1"), overzicht);
        // The grid and the other tabs of this page use the same source, so the tabs show the
        // fields of the line that is current in the grid.
        grid->SetDataSource(FTypeSources.value(1));
        grid->SetReadOnly(true);
        v->addWidget(grid, 1);
        auto* memoLabel = new QLabel(S("Opmerking"), overzicht);
        auto* memo = Named<TQumoDBMemo>(S("MRL1_OPMERKING"), overzicht);
        memo->setReadOnly(true);
        memo->setMaximumHeight(90);
        memo->Bind(FTypeSources.value(1), S("RL1_OPMERKING"));
        memoLabel->setBuddy(memo);
        v->addWidget(memoLabel);
        v->addWidget(memo);
        tabs->addTab(overzicht, S("Overzicht RL1"));
        tabs->addTab(FieldsWidget(tabs, 1,
                                  {{"RL1_EINDDATUM", "Einddatum"},
                                   {"RL1_AMBT", "Ambt"},
                                   {"RL1_VAK", "Vak"},
                                   {"RL1_ADMTOESTAND", "Adm. toestand"},
                                   {"RL1_GELIJKSTELVAK", "Gelijkgesteld vak"},
                                   {"RL1_GRAAD", "Graad"},
                                   {"RL1_ONDERWIJSVORM", "Onderwijsvorm"},
                                   {"RL1_UREN", "Uren"},
                                   {"RL1_GELIJKSTELONDV", "Gelijkgesteld onderwijs"},
                                   {"RL1_LEERJAAR", "Leerjaar"},
                                   {"RL1_RICHTGRAAD", "Richtgraad"},
                                   {"RL1_VWOMODULE", "VWO Module"},
                                   {"RL1_VWOOPLEIDING", "VWO Opleiding"},
                                   {"RL1_VWOSTUDIEGEBIED", "VWO Studiegebied"}}),
                     S("Opdracht"));
        // Flags appear as check boxes, while entries that carry a code or a number of hours stay
        // text.
        tabs->addTab(FieldsWidget(tabs, 1,
                                  {{"RL1_GEENKANDIDAATHOOFDAMBT", "Geen kandidaat in &hoofdambt", true},
                                   {"RL1_GEENKANDIDAATVEVO", "Geen kand&idaat VE/VO", true},
                                   {"RL1_GEENKANDIDAATTAAL", "Geen kandidaat vereiste taal&kennis", true},
                                   {"RL1_TADD", "Ti&jdelijk andere opdracht"},
                                   {"RL1_VOLLEDIGJAAR", "Aanstelling vo&lledig jaar", true},
                                   {"RL1_REAFFECTATIE", "&Reaffectatie of tewerkstelling", true},
                                   {"RL1_DOORLOPEND", "Tijdelijke aanstelling doorlo&pend", true},
                                   {"RL1_TBSOB", "TBSO&B uren"},
                                   {"RL1_TBSOBAFSTAND", "Afstand TBSOB &uren"},
                                   {"RL1_TIVOLI", "Tivoli"},
                                   {"RL1_HERWAARDERING", "Pool/herwaardering"},
                                   {"RL1_MANDAAT", "Mandaat"}}),
                     S("Zerozu"));
        // Holds two titled groups, and so needs a plain widget with its own layout around them.
        auto* vervanging = new QWidget(tabs);
        auto* vv = new QVBoxLayout(vervanging);
        vv->addWidget(FieldsWidget(vervanging, 1,
                                   {{"RL1_DOCODE", "Dienstonderbreking"}, {"RL1_VERVANGTPERSONEELOMSCHRIJVING", "Personeelslid"}},
                                   S("Vervangt personeelslid")));
        vv->addWidget(FieldsWidget(vervanging, 1,
                                   {{"RL1_ODCODE", "Code"}, {"RL1_ODUREN", "Aantal uren DO"}, {"RL1_ODEINDDATUM", "Einddatum DO"}},
                                   S("Opdrachtgebonden Dienstonderbreking")));
        vv->addStretch(1);
        tabs->addTab(vervanging, S("Vervanging/DO"));
        AddPage(1, tabs);
    }

    // RL 2: the interruption, with the delivery and strike data.
    {
        auto* page = new QWidget(FPages);
        auto* v = new QVBoxLayout(page);
        // RL2_CODE is the calculated field that joins the code with its description.
        QWidget* kop = FieldsWidget(page, 2,
                                    {{"RL2_EINDDATUM", "Einddatum"},
                                     {"RL2_CODE", "Code"},
                                     {"RL2_DATUMONGEVAL", "Datum ongeval"},
                                     {"RL2_OPDRACHTGEVER", "Opdrachtgever"},
                                     {"RL2_OPMERKING", "Opmerking"}});
        // The button goes below the fields in the same form. Whether it can be used is decided in
        // UpdateActions.
        static_cast<QFormLayout*>(kop->layout())->addRow(AnnulatieButton(kop, aRL2, "&Melding annulatie aanmaken", "BAnnulatieRL2"));
        v->addWidget(kop);
        auto* groepen = new QHBoxLayout;
        groepen->addWidget(FieldsWidget(page, 2,
                                        {{"RL2_BEVALLINGVERMOEDELIJK", "Vermoedelijk"},
                                         {"RL2_BEVALLINGWERKELIJK", "Werkelijk"},
                                         {"RL2_MISKRAAM", "Miskraam"},
                                         {"RL2_MISKRAAMDATUM", "Dag miskraam"},
                                         {"RL2_AANTALKINDEREN", "Aantal kinderen"},
                                         {"RL2_BEVALLINGPRESTATIE", "Prestatie op Werk. datum", true}},
                                        S("Bevalling")));
        groepen->addWidget(FieldsWidget(page, 2, {{"RL2_STAKINGSDAGEN", "Dagen"}, {"RL2_STAKINGSUREN", "Uren"}},
                                        S("Staking")));
        v->addLayout(groepen);
        v->addStretch(1);
        AddPage(2, page);
    }

    AddPage(4, FieldsWidget(FPages, 4, {{"RL4_ONTSLAGCODE", "&Ontslagcode"}, {"RL4_OPMERKING", "Opmerking"}}));

    // RL 5 and 6: the address.
    {
        // Bound to the source of type 5, which is also the source registered for type 6.
        QWidget* page = FieldsWidget(FPages, 5,
                                     {{"RLA_STRAAT", "Straat"},
                                      {"RLA_NR", "Nr"},
                                      {"RLA_BUS", "Bus"},
                                      {"RLA_POSTNR", "Postnr."},
                                      {"RLA_GEMEENTE", "Gemeente"},
                                      {"RLA_NISLAND", "NIS land"},
                                      {"RLA_LAND", "Land"}});
        static_cast<QFormLayout*>(page->layout())
            ->addRow(AnnulatieButton(page, aRL5, "&Melding stopzetting aanmaken", "BStopzettingRL5"));
        // Both types turn to the same stack page. For an RL 6 document the stop button remains
        // visible there but is disabled, since its definition requires type 5.
        FTypePages[6] = AddPage(5, page);
    }

    // RL 7: the partner, the marital status and one of the two forms of
    // the dependants.
    {
        auto* page = new QWidget(FPages);
        auto* v = new QVBoxLayout(page);
        v->addWidget(FieldsWidget(page, 7,
                                  {{"RL7_PARTNERNAAM", "Naam"},
                                   {"RL7_PARTNERVOORNAAM", "Voornaam"},
                                   {"RL7_PARTNERGEBOORTEDATUM", "Geb. datum"},
                                   {"RL7_PARTNERBEROEP", "Beroep"},
                                   {"RL7_PARTNEROVERLEDEN", "Dat. Overleden"},
                                   {"RL7_PARTNERINKOMEN", "Inkomen"},
                                   {"RL7_PARTNERINVALIDE", "Invalide", true}},
                                  S("Partner")));
        v->addWidget(FieldsWidget(page, 7,
                                  {{"RL7_BURGSTAAT", "Burg. staat"},
                                   {"RL7_BURGSTAATOMSCHRIJVING", "Omschrijving"},
                                   {"RL7_ZELFINVALIDE", "Invalide", true}}));
        // The older form of the dependants. It and the next group are both created here, and
        // KiesTenLaste shows one of them according to the row.
        FTenLasteOud = FieldsWidget(page, 7,
                                    {{"RL7_VALIDE", "Valide"},
                                     {"RL7_KINDEREN", "Valide kinderen"},
                                     {"RL7_INVALIDE", "Invalide"},
                                     {"RL7_INVALIDEKINDEREN", "Invalide kinderen"}},
                                    S("Personen ten laste"));
        // The two groups have the same title, so the object name is what distinguishes them.
        FTenLasteOud->setObjectName(S("GBTenLasteOud"));
        // Adds the counts of other persons and of ascendants. The fields for children are the same
        // as in the older form, so the label of RL7_KINDEREN depends on which form is showing.
        FTenLasteNieuw = FieldsWidget(page, 7,
                                      {{"RL7_KINDEREN", "Kinderen"},
                                       {"RL7_ANDERE", "Andere personen"},
                                       {"RL7_INVALIDEKINDEREN", "Invalide kinderen"},
                                       {"RL7_INVALIDEANDERE", "Invalide andere personen"},
                                       {"RL7_ASCENDENTEN", "ascendenten/zijverwanten >= 65j"},
                                       {"RL7_INVALIDEASCENDENTEN", "Invalide asc./zijverw. >= 65j"}},
                                      S("Personen ten laste"));
        FTenLasteNieuw->setObjectName(S("GBTenLasteNieuw"));
        v->addWidget(FTenLasteOud);
        v->addWidget(FTenLasteNieuw);
        v->addStretch(1);
        AddPage(7, page);
    }

    // RL 8: the rows of the cumulation.
    {
        auto* page = new QWidget(FPages);
        auto* v = new QVBoxLayout(page);
        auto* grid = Named<TQumoDBgrid>(S("GRRL8"), page);
        grid->SetDataSource(FTypeSources.value(8));
        grid->SetReadOnly(true);
        auto* label = new QLabel(S("&Gegevens cumul:"), page);
        // Lets the shortcut in the caption move the focus to the grid.
        label->setBuddy(grid);
        v->addWidget(label);
        v->addWidget(grid, 1);
        AddPage(8, page);
    }

    // RL 9: the identity and the address, with the bank account of RL 14.
    {
        auto* page = new QWidget(FPages);
        auto* h = new QHBoxLayout(page);
        h->addWidget(FieldsWidget(page, 9,
                                  {{"RL9_NAAM", "Naam"},
                                   {"RL9_VOORNAAM", "Voornaam"},
                                   {"RL9_ANDEREVOORNAAM", "Andere voorn."},
                                   {"RL9_GEBOORTEDATUM", "Geb. datum"},
                                   {"RL9_POSTNR", "PostNr"},
                                   {"RL9_GEMEENTE", "Gemeente"},
                                   {"RL9_STRAAT", "Straat"},
                                   {"RL9_NR", "Nr"},
                                   {"RL9_BUS", "Bus"}}));
        QWidget* rechts = FieldsWidget(page, 9,
                                       {{"RL9_NATIONALITEIT", "Nationaliteit"},
                                        {"RL9_DATUMINDIENST", "Datum in dienst"},
                                        {"RL9_RIJKSREGISTERNUMMER", "Nr. Rijksregister"},
                                        {"RL9_BANKREKENING", "Bankrekening"},
                                        {"RL9_GESLACHT", "Geslacht"}});
        // Made by hand because FieldsWidget binds a whole form to a single source, while these two
        // edits take their values from RL 14. ShowRLAfterOpen opens that dataset along with RL 9
        // for this reason.
        auto* iban = Named<TQumoDBEdit>(S("ERL9_IBAN"), rechts);
        iban->setReadOnly(true);
        iban->Bind(FTypeSources.value(14), S("RL14_IBAN"));
        auto* bic = Named<TQumoDBEdit>(S("ERL9_BIC"), rechts);
        bic->setReadOnly(true);
        bic->Bind(FTypeSources.value(14), S("RL14_BIC"));
        static_cast<QFormLayout*>(rechts->layout())->addRow(S("IBAN"), iban);
        static_cast<QFormLayout*>(rechts->layout())->addRow(S("BIC"), bic);
        h->addWidget(rechts);
        AddPage(9, page);
    }

    {
        // Like RL 11 and RL 13 below, a single form with its cancelling button as the last row.
        QWidget* page = FieldsWidget(FPages, 10, {{"RL10_PLAGEUREN", "&Plageuren"}});
        static_cast<QFormLayout*>(page->layout())
            ->addRow(AnnulatieButton(page, aRL10, "&Melding annulatie aanmaken", "BAnnulatieRL10"));
        AddPage(10, page);
    }
    {
        QWidget* page = FieldsWidget(FPages, 11, {{"RL11_DATUMUITDIENST", "Datum uit dienst"}});
        static_cast<QFormLayout*>(page->layout())
            ->addRow(AnnulatieButton(page, aRL11, "&Melding annulatie aanmaken", "BAnnulatieRL11"));
        AddPage(11, page);
    }
    {
        QWidget* page = FieldsWidget(FPages, 13,
                                     {{"RL13_ADMTOESTAND", "Adm. Toestand"},
                                      {"RL13_BEDRAG", "Bedrag premie"},
                                      {"RL13_TYPEPREMIE", "Type Premie"}});
        static_cast<QFormLayout*>(page->layout())->addRow(AnnulatieButton(page, aRL13, "&Annulatie melding", "BAnnulatieRL13"));
        AddPage(13, page);
    }
    {
        QWidget* page = FieldsWidget(FPages, 14, {{"RL14_IBAN", "IBAN"}, {"RL14_BIC", "BIC"}});
        // Relies on the name FieldsWidget derives from the field, and dereferences the result, so
        // renaming the field means changing this line too. An IBAN has at most 34 characters.
        page->findChild<QLineEdit*>(S("ERL14_IBAN"))->setMaxLength(34);
        // A BIC has 8 or 11 characters.
        page->findChild<QLineEdit*>(S("ERL14_BIC"))->setMaxLength(11);
        AddPage(14, page);
    }
    // RL 16 shows nothing of its end date.
    AddPage(16, new QWidget(FPages));
    AddPage(17, FieldsWidget(FPages, 17,
                             {{"RL17_TYPEVOORDEEL", "Type voordeel"},
                              {"RL17_OMSCHRIJVING", "Omschrijving"},
                              {"RL17_ADMTOESTAND", "Adm toestand"},
                              {"RL17_ADMTOESTANDOMSCHRIJVING", "Omschrijving"},
                              {"RL17_TYPEGEBRUIK", "Type gebruik"},
                              {"RL17_TYPEGEBRUIKOMSCHRIJVING", "Omschrijving"},
                              {"RL17_BEDRAG", "Bedrag"},
                              {"RL17_EINDDATUM", "Einddatum"},
                              {"RL17_EIGENBIJDRAGE", "Eigen bijdrage"},
                              {"RL17_SOLIDARITEITSBIJDRAGE", "Solidariteitsbijdrage"},
                              {"RL17_NUMMERPLAAT", "Nummerplaat"}}));
    AddPage(18, FieldsWidget(FPages, 18, {{"RL18_REDENCODE", "Reden stopzetting"}, {"RL18_REDENDESC", "Omschrijving"}}));
}

// Chooses the form of the dependants by whether RL7_ANDERE has a value. A stored 0 is a value and
// selects the newer form; a null, an empty dataset or a closed one selects the older form. The
// state of the dataset is tested first so that the field is read only from an actual row.
void TRLDetailsForm::KiesTenLaste()
{
    TQumoClientDataSet* rl7 = FTypeDataSets.value(7);
    const bool nieuw = rl7->Active() && !rl7->IsEmpty() && !rl7->FieldByName(S("RL7_ANDERE"))->IsNull();
    FTenLasteOud->setVisible(!nieuw);
    FTenLasteNieuw->setVisible(nieuw);
}

// Opens the master when the RL_ID parameter holds a positive number. A dataset that is already
// open is left as it is, and without a usable ID the form stays empty.
void TRLDetailsForm::InitDataModule()
{
    TParam* param = FShowRL->FindParam(S("RL_ID"));
    if (!FShowRL->Active() && param && !param->IsNull() && param->Value().toInt() > 0)
        FShowRL->Open();
}

// Fills the client-side fields of a master row from the joined columns, so it may write to
// calculated fields only.
void TRLDetailsForm::ShowRLCalcFields(TDataSet& dataSet)
{
    // With code A, number 123, name School and P_CODE B this reads "A - 123 School (B)".
    dataSet.FieldByName(S("IS_OMSCHRIJVING"))
        ->SetAsString(Text(dataSet, "IS_CODE") + S(" - ") + Text(dataSet, "SC_INSTELLINGSNUMMER") + S(" ")
                      + Text(dataSet, "IS_NAAMGEBRUIKER") + S(" (") + Text(dataSet, "P_CODE") + S(")"));
    dataSet.FieldByName(S("RL_STATUSOMSCHRIJVING"))->SetAsString(StatusOmschrijving(Text(dataSet, "RL_STATUSVERZENDING")));
    dataSet.FieldByName(S("CP_OMSCHRIJVING"))
        ->SetAsString(Text(dataSet, "IC_TELEFOON") + S(" ") + Text(dataSet, "IC_VOORNAAM") + S(" ") + Text(dataSet, "IC_NAAM"));
    dataSet.FieldByName(S("RL_HANDTEKENING"))
        ->SetAsString(Text(dataSet, "RL_HANDTEKENINGVOORNAAM") + S(" ") + Text(dataSet, "RL_HANDTEKENINGNAAM"));
    // The widths line up the numbers: type 2 with event 23001 starts as " 2 - 23001 - ", followed
    // by the description.
    dataSet.FieldByName(S("RL_OMSCHRIJVING"))
        ->SetAsString(Sysutils::Format(S("%2d - %5d - %s "), {dataSet.FieldByName(S("RL_TYPE"))->AsInteger(),
                                                              dataSet.FieldByName(S("RL_GEBEURTENISCODE"))->AsInteger(),
                                                              Text(dataSet, "DC_OMSCHRIJVING")}));
    dataSet.FieldByName(S("PS_DESCRIPTION"))
        ->SetAsString(Sysutils::Format(S("%:5s - %s - %s %s"), {Text(dataSet, "PS_CODE"), Text(dataSet, "PS_STAMBOEKNUMMER"),
                                                                Text(dataSet, "PS_VOORNAAM"), Text(dataSet, "PS_NAAM")}));
    const TField* verzonden = dataSet.FieldByName(S("RL_DATUMVERZENDING"));
    // A document without a sending moment must show an empty date, so null is handled before any
    // conversion.
    if (verzonden->IsNull())
        dataSet.FieldByName(S("RL_VERZENDDATUM"))->Clear();
    else
        dataSet.FieldByName(S("RL_VERZENDDATUM"))->SetAsDate(Sysutils::DateTimeToQDateTime(verzonden->AsDateTime()).date());
}

// Completes the opening of a document: resets the state of the previous one, opens the detail data
// for its type and turns to the page.
void TRLDetailsForm::ShowRLAfterOpen(TDataSet& dataSet)
{
    // A freshly loaded document can be cancelled again, provided its type, event and status allow
    // it.
    FAnnulatieGemaakt = false;
    dataSet.SetDisplayLabels({{"RL_DATUMGELDIGHEID", "Datum"},
                              {"RL_OMSCHRIJVING", "Zending"},
                              {"RL_BESTEMMING", "WS"},
                              {"RL_STATUSOMSCHRIJVING", "Status"},
                              {"RL_ZENDING", "Ref."},
                              {"RL_VERZENDDATUM", "Verzonden"},
                              {"RL_DATUMTERUGZENDING", "Terug"},
                              {"RL_TERUGZENDING", "Ref."},
                              {"IS_OMSCHRIJVING", "Instelling"},
                              {"CP_OMSCHRIJVING", "Contact"},
                              {"PS_DESCRIPTION", "Personeel"},
                              {"RL_HANDTEKENING", "Handtekening"}});
    // Cleared before the early exits below, so that they leave no detail dataset of a former
    // document behind.
    FCurrentRLDataset = nullptr;
    if (dataSet.IsEmpty()) {
        FPages->setCurrentIndex(0);
        UpdateActions();
        return;
    }
    const int type = dataSet.FieldByName(S("RL_TYPE"))->AsInteger();
    // Type 0 has no detail data, so the blank page is shown and FCurrentRLDataset stays null.
    if (type == 0) {
        FPages->setCurrentIndex(0);
    } else {
        TQumoClientDataSet* typeData = FTypeDataSets.value(type);
        if (!typeData) {
            // The page and the buttons are put in order before the error is raised, because
            // nothing after it runs. RaiseClientError has to throw: the code below uses typeData
            // without testing it again.
            FPages->setCurrentIndex(0);
            UpdateActions();
            Qumoutils::RaiseClientError(Sysutils::Format(S("Interne fout : Onbekend RL type %d."), {type}));
        }
        // A list, because one type may need more than its own dataset to fill its page.
        QList<TQumoClientDataSet*> dataSets{typeData};
        // RL 9 shows the bank account of RL 14 too.
        if (type == 9)
            dataSets << FTypeDataSets.value(14);
        for (TQumoClientDataSet* d : dataSets) {
            // Closed first, so that the new RL_ID takes effect with the open that follows.
            d->Close();
            d->ParamByName(S("RL_ID"))->SetValue(dataSet.FieldByName(S("RL_ID"))->AsInteger());
            d->Open();
        }
        // Set after the opens have succeeded, so a failing open leaves the pointer null.
        FCurrentRLDataset = typeData;
        FPages->setCurrentIndex(FTypePages.value(type));
    }
    UpdateActions();
}

// Decides on deletion from the sending status. F, P and X may go at once and O after a day; V, B,
// Z and any other value may not.
bool TRLDetailsForm::MagVerwijderen() const
{
    if (!FShowRL->Active() || FShowRL->IsEmpty())
        return false;
    const QString status = FShowRL->FieldByName(S("RL_STATUSVERZENDING"))->AsString();
    // These comparisons are case-sensitive, unlike the lookup in StatusOmschrijving.
    if (status == S("F") || status == S("P") || status == S("X"))
        return true;
    // A document left "In opmaak" for more than a day may go.
    if (status == S("O")) {
        const TField* changed = FShowRL->FieldByName(S("RL_VERANDERDOP"));
        // The date value counts in days, so adding 1 means 24 hours. A document changed on Monday
        // at 10:00 may go after Tuesday 10:00 and not at that very moment. Without a change date
        // it may not be deleted.
        return !changed->IsNull() && changed->AsDateTime() + 1 < Sysutils::Now();
    }
    return false;
}

namespace {

// States which documents a button applies to: the RL type and the event codes, with both bounds
// included.
struct TAnnulatieDef
{
    int Type;
    int EventFrom;
    int EventTo;
};
// The order must follow TAnnulatieIndex, as the entries are picked by that index. RL 2 accepts a
// range of codes; the others accept one code, given as both bounds.
constexpr TAnnulatieDef cAnnulaties[] = {
    {2, 23001, 23999}, {5, 21001, 21001}, {10, 21014, 21014}, {11, 21016, 21016}, {13, 21020, 21020}};

} // namespace

// A document can be cancelled when its type and event code fit the definition and its status is V
// or B, so only after it was sent. RL 2 with event 23005 and status V qualifies, but with status X
// it does not. The event codes that MaakAnnulatie gives to the new messages fall outside these
// ranges.
bool TRLDetailsForm::AnnulatieMogelijk(const TAnnulatie& annulatie) const
{
    // Once a cancellation has been made, the flag blocks every further one until the document is
    // opened again.
    if (FAnnulatieGemaakt || !FShowRL->Active() || FShowRL->IsEmpty())
        return false;
    const QString status = FShowRL->FieldByName(S("RL_STATUSVERZENDING"))->AsString();
    const int event = FShowRL->FieldByName(S("RL_GEBEURTENISCODE"))->AsInteger();
    return FShowRL->FieldByName(S("RL_TYPE"))->AsInteger() == annulatie.Type && event >= annulatie.EventFrom
           && event <= annulatie.EventTo && (status == S("V") || status == S("B"));
}

// Called after opening, after each move to another row and after making a cancellation. Before
// BuildPages has run the button list is empty and the loop does nothing.
void TRLDetailsForm::UpdateActions()
{
    for (int i = 0; i < FAnnulatieButtons.size(); ++i) {
        const TAnnulatieDef& def = cAnnulaties[i];
        // The first member is not read by AnnulatieMogelijk, so null will do here.
        FAnnulatieButtons.at(i)->setEnabled(AnnulatieMogelijk({nullptr, def.Type, def.EventFrom, def.EventTo}));
    }
    // The dataset handlers are connected before this button is created, hence the test. It is
    // enabled for status F alone.
    if (FToonFouten)
        FToonFouten->setEnabled(FShowRL->Active() && !FShowRL->IsEmpty()
                                && FShowRL->FieldByName(S("RL_STATUSVERZENDING"))->AsString() == S("F"));
}

// Creates a new document that cancels or stops the shown one. It takes a new ID, copies the shared
// data from the current row, adds the items this kind of message needs and hands the whole to a
// job.
void TRLDetailsForm::MaakAnnulatie(int index)
{
    const TAnnulatieDef& def = cAnnulaties[index];
    // Tested again at the click, so the rule holds even if the button's state is behind.
    if (!AnnulatieMogelijk({nullptr, def.Type, def.EventFrom, def.EventTo}))
        return;
    TQumoClientDataSet& rl = *FShowRL;
    // Bit 2 of RL2_FLAGS marks an RL 2 that was cancelled before: flags 3 leads to the question,
    // flags 4 does not. Any answer but yes ends here, before a new ID has been taken.
    if (index == aRL2 && FCurrentRLDataset && !FCurrentRLDataset->IsEmpty()
        && (FCurrentRLDataset->FieldByName(S("RL2_FLAGS"))->AsInteger() & 2) != 0
        && Qumodlg::MessageDlg(S("Deze RL2 werd reeds eerder geannuleerd.  Wenst U hem nogmaals te annuleren ?"),
                               mtWarning, {mbYes, mbNo})
               != mrYes)
        return;
    const std::shared_ptr<TCustomQumoConnection> connection = FindConnection();
    if (!connection)
        Qumoutils::RaiseClientError(S("Interne fout: Geen connectie om ID RL op te vragen?"));
    // The ID is taken beforehand because it travels with the job data as the key of the new
    // document.
    const int newID = int(connection->GetNewID(S(cRLGenerator)));

    // The number of items after the common ones, by TAnnulatieIndex. It has to match the cases
    // below: RL 2 fills items 15 and 16, RL 5 none and the others item 15.
    const int n[] = {2, 0, 1, 1, 1};
    QVariantList data = Rljobdata::Create(n[index]);
    // Institution, staff member, contact, signatory and validity date are taken over unchanged
    // from the document being cancelled. Only the ID and the status are new.
    Rljobdata::TRLCommon common;
    common.ISID = rl.FieldByName(S("IS_ID"))->AsInteger();
    common.RLID = newID;
    common.TypeRL = rl.FieldByName(S("RL_TYPE"))->AsInteger();
    common.HSID = rl.FieldByName(S("RL_HOOFDSTRUCTUUR_FKP"))->AsInteger();
    common.PSID = rl.FieldByName(S("RL_PERSONEEL_FK"))->AsInteger();
    common.CPID = rl.FieldByName(S("RL_CONTACT_FK"))->AsInteger();
    common.VIPSID = rl.FieldByName(S("RL_HANDTEKENINGVAN_FK"))->AsInteger();
    common.VINaam = Text(rl, "RL_HANDTEKENINGNAAM");
    common.VIVoornaam = Text(rl, "RL_HANDTEKENINGVOORNAAM");
    common.Geldigheid = rl.FieldByName(S("RL_DATUMGELDIGHEID"))->AsDate();
    // X stands for "Te verzenden", so the new document still has to be sent, whatever the status
    // of the original.
    common.Status = S("X");
    // The ID of the original document, which the RL 2 and RL 13 messages carry as a reference.
    const int rlID = rl.FieldByName(S("RL_ID"))->AsInteger();
    int job = 0;
    switch (index) {
    case aRL2:
        // The event of an RL 2 cancellation follows from the original: 23001 becomes 25001. The
        // other messages have a fixed code.
        Rljobdata::SetCommon(data, common, Rljobdata::Int32(rl.FieldByName(S("RL_GEBEURTENISCODE"))->AsInteger() + 2000));
        data[15] = Rljobdata::Int32(rlID);
        data[16] = true;
        job = 32;
        break;
    case aRL5:
        Rljobdata::SetCommon(data, common, Rljobdata::UInt16(21008));
        job = 34;
        break;
    case aRL10:
        Rljobdata::SetCommon(data, common, Rljobdata::UInt16(21015));
        data[15] = Rljobdata::UInt8(0);
        job = 39;
        break;
    case aRL11:
        Rljobdata::SetCommon(data, common, Rljobdata::UInt16(21017));
        // Repeats the leaving date of the original. Without an open detail dataset an invalid date
        // is passed.
        data[15] = FCurrentRLDataset ? FCurrentRLDataset->FieldByName(S("RL11_DATUMUITDIENST"))->AsDate() : QDate();
        job = 40;
        break;
    case aRL13:
        Rljobdata::SetCommon(data, common, Rljobdata::UInt16(21021));
        data[15] = Rljobdata::Int32(rlID);
        job = 232;
        break;
    }
    // Item 13 stays unassigned for these messages.
    data[13] = QVariant();
    ExecuteJob(job, -1, CreateJobData(data));
    // Set once the job call has returned. If that call throws, the flag stays false and the user
    // can try again.
    FAnnulatieGemaakt = true;
    UpdateActions();
    // The RL numbers for the message, in the order of TAnnulatieIndex and equal to the types in
    // cAnnulaties.
    const int types[] = {2, 5, 10, 11, 13};
    Qumodlg::MessageDlg(S("Met succes annulatie RL %1 aangemaakt.").arg(types[index]), mtInformation, {mbOK});
}

// Opens the form with the errors of the current document. It is created on first use and kept, so
// a later click reuses the same window.
void TRLDetailsForm::ToonFouten()
{
    if (!FShowRL->Active() || FShowRL->IsEmpty())
        return;
    if (!FFoutenForm) {
        FFoutenForm = new TRLFoutDetailsForm(this);
        FFoutenForm->SetConnection(GetConnection());
    }
    // Done at every click and not just on creation, since another document may have been loaded in
    // the meantime.
    FFoutenForm->Initialize(FShowRL->FieldByName(S("IS_ID"))->AsInteger(), FDSShowRL);
    FFoutenForm->show();
}

// --- printing

void TRLDetailsForm::DoOnGetPrintParams(QStringList& params)
{
    // The base parameters come first, then the IDs of the person, the document and the institution
    // as name=value texts such as RL_ID=42. Without a document these three are left out.
    TQumoDBForm::DoOnGetPrintParams(params);
    if (FShowRL->Active() && !FShowRL->IsEmpty())
        params << S("PS_ID=%1").arg(FShowRL->FieldByName(S("RL_PERSONEEL_FK"))->AsInteger())
               << S("RL_ID=%1").arg(FShowRL->FieldByName(S("RL_ID"))->AsInteger())
               << S("IS_ID=%1").arg(FShowRL->FieldByName(S("IS_ID"))->AsInteger());
    AddSignParams(params);
}

// For an RL 9 document this asks for rl9.arf. Other reports, and this one while no document is
// loaded, get their name from the base class.
QString TRLDetailsForm::GetReportFileName(const QString& reportName)
{
    if (reportName == S(cReportFiche) && FShowRL->Active() && !FShowRL->IsEmpty()) {
        // Each type prints its own layout: the report folder's, else the
        // one the module ships.
        const QString file = S("rl%1.arf").arg(FShowRL->FieldByName(S("RL_TYPE"))->AsInteger());
        // Has to precede the request for the print manager, which it prepares.
        Appqumoglue::MaybeInitAppPrint();
        TPrintManager* manager = Printmanager::PrintManager();
        // Without a print manager the bare file name is returned, with no folder resolved.
        return manager ? manager->ReportFileOrShipped(file, S(":/staffgov/reports")) : file;
    }
    return TQumoDBForm::GetReportFileName(reportName);
}

// The report runs over the master dataset, which holds the one document on screen.
TDataSet* TRLDetailsForm::ListReportDataSet(const QString& reportName)
{
    if (reportName == S(cReportFiche))
        return FShowRL;
    return TQumoDBForm::ListReportDataSet(reportName);
}

// Reloads the detail rows at each call, so that the print belongs to the document now shown. The
// method is const but does reopen FRLDetail; with no document it returns an empty list and opens
// nothing.
QList<TDataSet*> TRLDetailsForm::ExtraReportDataSets() const
{
    if (!FShowRL->Active() || FShowRL->IsEmpty())
        return {};
    // Closed before the parameter changes, so that the next open fetches the rows for the new ID.
    FRLDetail->Close();
    FRLDetail->ParamByName(S("RL_ID"))->SetAsInteger(FShowRL->FieldByName(S("RL_ID"))->AsInteger());
    FRLDetail->Open();
    return {FShowRL, FRLDetail};
}

// --- signing

QString TRLDetailsForm::PackageName(const QString&)
{
    // This and the following signing methods read the current master row without testing for one,
    // so FShowRL must be open on a document when they are called.
    return TQumoDocsignUtils::RLDescription(FShowRL);
}

// Built from the type and the validity date, so documents of the same type and date get the same
// name. The argument is ignored.
QString TRLDetailsForm::DocumentName(const QString&)
{
    return TQumoDocsignUtils::RLDocumentName(Text(*FShowRL, "RL_TYPE"),
                                             FShowRL->FieldByName(S("RL_DATUMGELDIGHEID"))->AsDate());
}

// The staff member the document is about, as opposed to the signatory returned by GetStafPsID.
int TRLDetailsForm::GetPersoonID()
{
    return FShowRL->FieldByName(S("RL_PERSONEEL_FK"))->AsInteger();
}

// Translates the type into the ID of its document type through the code list: type 9 is looked up
// as RL9. The lookup dataset is local and goes away on return.
int TRLDetailsForm::GetDocumentSourceType()
{
    TQumoParamClientDataset types(S(cDocumentTypes), GetConnection());
    return int(types.IDFromCode(S("RL%1").arg(FShowRL->FieldByName(S("RL_TYPE"))->AsInteger())));
}

// Identifies the document together with GetDocumentSourceType, which tells what kind of document
// the number belongs to.
int TRLDetailsForm::GetDocumentSourceId()
{
    return FShowRL->FieldByName(S("RL_ID"))->AsInteger();
}

// Hands out the field itself and not its value, so what the caller reads follows the current row.
// The field remains the property of FShowRL.
TField* TRLDetailsForm::GetInstellingIDField()
{
    return FShowRL->FieldByName(S("IS_ID"));
}

// The person in whose name the document is signed. MaakAnnulatie copies the same field to a
// cancellation.
int TRLDetailsForm::GetStafPsID()
{
    return FShowRL->FieldByName(S("RL_HANDTEKENINGVAN_FK"))->AsInteger();
}
