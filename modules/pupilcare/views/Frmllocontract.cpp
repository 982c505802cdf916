/*
 * Shows contract rows in a grid above tab pages whose editors follow the current row, with a pupil
 * card on top of the screen. The frame's constructor sets up the company and project lists, then
 * the contracts that look names up in them, then the pages. DoSetMasterBrowser finds the school
 * and pupil fields in the master and links both lists to the institution. When the contracts open,
 * the pupil and school are read from those fields and passed to the card and the frame. Showing
 * the screen sets the captions of the free fields again.
 */
#include "Frmllocontract.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Fralloleerlingfiche.h"
#include "Llozorgregels.h"
#include "Vrijveldcaptions.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Dmqumo.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cContractProvider = "DSPLLOContractData";
constexpr auto cBedrijfProvider = "DSPSelectBedrijf";
constexpr auto cProjectProvider = "DSPSelectProject";

} // namespace

TLLOContractFrame::TLLOContractFrame(TQumoDBForm* form, QWidget* parent) : TLLOBaseFrame(form, parent)
{
    // Both lists exist before FContracten, because its lookup fields are given their pointers.
    FBedrijven = form->CreateClientDataSet(S(cBedrijfProvider), S("CDSSelectBedrijf"));
    FBedrijven->SetReadOnly(true);
    FProjecten = form->CreateClientDataSet(S(cProjectProvider), S("CDSSelectProject"));
    FProjecten->SetReadOnly(true);
    FCaptions = form->AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("LCVVC")));

    FContracten = form->CreateClientDataSet(S(cContractProvider), S("CDSLeerlingContract"));
    FContracten->SetIDField(S("LC_ID"));
    FContracten->SetReadOnly(true);
    // LC_BEDRIJF has no value of its own: it shows the BD_NAAM of the row whose BD_ID equals
    // LC_BEDRIJF_FK. LC_PROJECT works the same way through PJ_ID.
    FContracten->AddLookupField(S("LC_BEDRIJF"), TFieldType::ftString, 50, S("LC_BEDRIJF_FK"), FBedrijven, S("BD_ID"),
                                S("BD_NAAM"));
    FContracten->AddLookupField(S("LC_PROJECT"), TFieldType::ftString, 128, S("LC_PROJECT_FK"), FProjecten, S("PJ_ID"),
                                S("PJ_OMSCHRIJVING"));
    FContracten->AddCalcField(S("COORDINATORVOORNAAM"), TFieldType::ftString, 101);
    FContracten->AddCalcField(S("BEGELEIDERVOORNAAM"), TFieldType::ftString, 101);
    FContracten->OnCalcFields = [](TDataSet& dataSet) {
        // The school's tutors read as first name and name.
        for (const char* rol : {"COORDINATOR", "BEGELEIDER"}) {
            // The field names are put together from the role: for COORDINATOR the values of
            // COORDINATOREIGENVOORNAAM and COORDINATORNAAM are joined into the calculated
            // COORDINATORVOORNAAM. The data must therefore deliver both source fields for each
            // role.
            const QString naam = S(rol);
            dataSet.FieldByName(naam + S("VOORNAAM"))
                ->SetAsString(Llozorgregels::BegeleiderNaam(dataSet.FieldByName(naam + S("EIGENVOORNAAM"))->AsString(),
                                                            dataSet.FieldByName(naam + S("NAAM"))->AsString()));
        }
    };
    // Runs before the contracts are fetched, so the lookups find their rows. A list that is
    // already open is left alone and isn't read again for the next enrolment.
    FContracten->BeforeOpen = [this](TDataSet&) {
        // The names of the companies and projects come from their lists.
        for (TQumoClientDataSet* lijst : {FBedrijven, FProjecten})
            if (!lijst->Active())
                lijst->Open();
    };
    FContracten->AfterOpen = [](TDataSet& dataSet) {
        // Captions for fields shown on the tab pages as well as in the grid. The _FK fields carry
        // the same caption as their lookup fields, since page "Contract - algemeen" has an editor
        // for each of them.
        dataSet.SetDisplayLabels({{"LC_VAN", "Van"}, {"LC_TOT", "Tot"}, {"LC_BEDRIJF", "Bedrijf"},
                                  {"LC_PROJECT", "Project"}, {"LC_BEOORDELING", "Beoordeling"},
                                  {"LC_SOORTCONTRACT_FKP", "Soort contract"}, {"LC_PROJECT_FK", "Project"},
                                  {"LC_BEDRIJF_FK", "Bedrijf"}, {"LC_AANMELDENPLAATS", "Plaats"},
                                  {"LC_AANMELDENBIJ", "Aanmelden bij"}, {"LC_AANMELDENTIJD", "Om"},
                                  {"LC_PARITAIRCOMITEE", "Paritair comitée"}, {"LC_NACE_FKP", "NACE code"},
                                  {"LC_AANTALHALVEDAGEN", "Halve dagen/week"},
                                  {"LC_GEZONDHEIDSTOEZICHT_FKP", "Gezondheidstoezicht"},
                                  {"LC_SOORTSTAGE_FKP", "Soort stage"}, {"LC_VOORTIJDIGEINDE", "Voortijdig einde"},
                                  {"LC_RSZKENGETAL_FKP", "RSZ Kengetal"},
                                  {"LC_PERMANENTEAANWEZIGHEID_FKP", "Perm. Aanw. begeleider"},
                                  {"COORDINATORVOORNAAM", "Coordinator"}, {"BEGELEIDERVOORNAAM", "Begeleider"},
                                  {"LC_MENTOR", "Mentor"}, {"LC_MENTORTEL", "Tel."}, {"LC_MENTORMAIL", "Email"}});
        // Picks the columns of the grid. A field that is missing here can still be bound to an
        // editor on a page.
        dataSet.ShowOnlyFields({{"LC_VAN", "Van"}, {"LC_TOT", "Tot"}, {"LC_BEDRIJF", "Bedrijf"},
                                {"LC_PROJECT", "Project"}, {"LC_BEOORDELING", "Beoordeling"},
                                {"LC_BEGELEIDER1", "Begeleider 1"}, {"LC_BEGELEIDERTEL1", "Tel. 1"},
                                {"LC_BEGELEIDER2", "Begeleider 2"}, {"LC_BEGELEIDERTEL2", "Tel. 2"},
                                {"LC_BEGELEIDER3", "Begeleider 3"}, {"LC_BEGELEIDERTEL3", "Tel. 3"},
                                {"LC_BEGELEIDER4", "Begeleider 4"}, {"LC_BEGELEIDERTEL4", "Tel. 4"},
                                {"LC_BEGELEIDER5", "Begeleider 5"}, {"LC_BEGELEIDERTEL5", "Tel. 5"}});
        // The format goes to the dataset's fields, where mm stands for the month; in Qt's own
        // toString it would be the minutes.
        for (const char* veld : {"LC_VAN", "LC_TOT", "LC_VOORTIJDIGEINDE"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    FDSContracten = form->CreateDataSource(FContracten);
    // Needs FDSContracten and must come before the pages, which are built through FVelden from
    // here on.
    FVelden = TContractEditors(this, FDSContracten, true);

    auto* grid = Named<TQumoDBgrid>(S("GRContract"), this);
    grid->SetDataSource(FDSContracten);
    grid->SetReadOnly(true);

    auto* tabs = Named<QTabWidget>(S("PCContract"), this);
    // The row gets an empty label, because the check box carries the caption itself.
    const auto vlag = [this](QFormLayout* layout, int bit, const char* caption, const char* name) {
        layout->addRow(QString(), FVelden.Vlag(bit, caption, name));
    };

    // Contract - algemeen
    auto* algemeen = new QFormLayout(TContractEditors::Pagina(tabs, S("Contract - algemeen")));
    FVelden.Code(algemeen, "LC_SOORTCONTRACT_FKP", "STCT", "LCSoortContract", false);
    FVelden.Edit(algemeen, "LC_BEOORDELING", "EDBeoordeling");
    // This editor is bound to the key LC_PROJECT_FK and finds the description in FProjecten.
    // EDProject further down shows the same project as plain text through the lookup field.
    // LEBedrijf and EDBedrijf form the same kind of pair.
    auto* project = Named<TQumoLookupEdit>(S("LEProject"), this);
    project->SetLookupDataSet(FProjecten, S("PJ_ID"), S("PJ_OMSCHRIJVING"));
    project->Bind(FDSContracten, S("LC_PROJECT_FK"));
    project->SetRecordForm(S("TProjectenForm"), {S("IS_ID")});
    FVelden.Rij(algemeen, "LC_PROJECT_FK", project);
    FVelden.Datum(algemeen, "LC_VAN", "EDVan", false);
    FVelden.Datum(algemeen, "LC_TOT", "EDTot", false);
    auto* bedrijf = Named<TQumoLookupEdit>(S("LEBedrijf"), this);
    bedrijf->SetLookupDataSet(FBedrijven, S("BD_ID"), S("BD_NAAM"));
    bedrijf->Bind(FDSContracten, S("LC_BEDRIJF_FK"));
    bedrijf->SetRecordForm(S("TFicheBedrijfForm"), {S("IS_ID")});
    FVelden.Rij(algemeen, "LC_BEDRIJF_FK", bedrijf);
    FVelden.Edit(algemeen, "LC_BEDRIJF", "EDBedrijf");
    FVelden.Edit(algemeen, "LC_PROJECT", "EDProject");

    // Contract - uurrooster
    auto* uurPagina = TContractEditors::Pagina(tabs, S("Contract - uurrooster"));
    auto* uur = new QVBoxLayout(uurPagina);
    auto* aanmelding = new QFormLayout;
    aanmelding->addRow(new QLabel(S("Aanmelding"), uurPagina));
    FVelden.Edit(aanmelding, "LC_AANMELDENPLAATS", "EDAanmeldenPlaats");
    FVelden.Edit(aanmelding, "LC_AANMELDENBIJ", "EDAanmeldenBij");
    FVelden.Edit(aanmelding, "LC_AANMELDENTIJD", "EDAanmeldenTijd");
    aanmelding->addRow(new QLabel(S("Bezoek door schoolpersoneel"), uurPagina));
    // These bits share their numbering with "Opnemen in zending" on page "Stage", which is bit 0.
    // A new flag needs a number that neither page uses.
    vlag(aanmelding, 1, "Tijdens de werkuren", "CBWerkuren");
    vlag(aanmelding, 2, "Na telefonische afspraak", "CBTelefonisch");
    vlag(aanmelding, 3, "Bij voorkeur", "CBVoorkeur");
    uur->addLayout(aanmelding);
    auto* regeling = new QGridLayout;
    regeling->addWidget(new QLabel(S("Uurregeling"), uurPagina), 0, 0);
    // Each heading spans two columns: the morning is above columns 1 and 2, the afternoon above
    // columns 3 and 4.
    regeling->addWidget(new QLabel(S("Voormiddag"), uurPagina), 0, 1, 1, 2);
    regeling->addWidget(new QLabel(S("Namiddag"), uurPagina), 0, 3, 1, 2);
    // Row 0 holds the headings, so the day number, 1 to 7, is also the row number. The parts 0 to
    // 3 go to columns 1 to 4: day 3, part 2 lands on row 3, column 3, the first one under
    // "Namiddag".
    for (int dag = 1; dag <= 7; ++dag) {
        regeling->addWidget(new QLabel(Contractregels::DagNaam(dag), uurPagina), dag, 0);
        for (int deel = 0; deel < 4; ++deel) {
            const QString veld = Contractregels::RoosterVeld(dag, deel);
            // The field name makes the editor's name, so the 28 editors are told apart as long as
            // RoosterVeld gives each day and part its own field.
            auto* editor = Named<TContractTijdEdit>(S("ED") + veld, uurPagina);
            editor->Bind(FDSContracten, veld);
            editor->setReadOnly(true);
            regeling->addWidget(editor, dag, deel + 1);
        }
    }
    uur->addLayout(regeling);
    uur->addStretch();

    // Stage
    auto* stage = new QFormLayout(TContractEditors::Pagina(tabs, S("Stage")));
    FVelden.Edit(stage, "LC_PARITAIRCOMITEE", "EDParitairComite", true);
    FVelden.Code(stage, "LC_NACE_FKP", "NACE", "LCNace", true);
    FVelden.Edit(stage, "LC_AANTALHALVEDAGEN", "EDHalveDagen", true);
    FVelden.Code(stage, "LC_GEZONDHEIDSTOEZICHT_FKP", "GZHT", "LCGezondheidstoezicht", true);
    FVelden.Code(stage, "LC_SOORTSTAGE_FKP", "STST", "LCSoortStage", true);
    FVelden.Datum(stage, "LC_VOORTIJDIGEINDE", "EDVoortijdigEinde", true);
    vlag(stage, 0, "Opnemen in zending", "CBOpnemenInZending");
    FVelden.Code(stage, "LC_RSZKENGETAL_FKP", "RSZK", "LCRsz", true);
    FVelden.Code(stage, "LC_PERMANENTEAANWEZIGHEID_FKP", "STPA", "LCPermanenteAanwezigheid", true);

    // Vrije velden: the labels' names end in the caption codes of "LCVVC".
    FVrijeVelden = TContractEditors::Pagina(tabs, S("Vrije velden"));
    auto* vrij = new QFormLayout(FVrijeVelden);
    for (int i = 1; i <= 2; ++i) {
        // The number ties three names together: for 1 the combo LCVRIJPARAM1 reads parameter type
        // LCVP1 and is bound to LC_VRIJPARAM1_FKP. Changing the numbering in one place breaks the
        // link.
        auto* combo = Named<TQumoParamLookupCombo>(S("LCVRIJPARAM%1").arg(i), FVrijeVelden);
        combo->SetParamType(S("LCVP%1").arg(i));
        combo->Bind(FDSContracten, S("LC_VRIJPARAM%1_FKP").arg(i));
        // The text is a starting caption, which SetVVCaptions can replace. The object name is what
        // the replacement goes by, so renaming the label cuts it off from its caption.
        auto* label = Named<QLabel>(S("LBVRIJPARAM%1").arg(i), S("Vrije param %1").arg(i), FVrijeVelden);
        vrij->addRow(label, combo);
    }
    for (int i = 1; i <= 3; ++i) {
        auto* editor = Named<TQumoDBEdit>(S("EDVRIJVELD%1").arg(i), FVrijeVelden);
        editor->Bind(FDSContracten, S("LC_VRIJVELD%1").arg(i));
        editor->setReadOnly(true);
        auto* label = Named<QLabel>(S("LBVRIJVELD%1").arg(i), S("Vrij veld &%1").arg(i), FVrijeVelden);
        // The ampersand in the caption is a shortcut key, and Qt needs the buddy to know which
        // editor gets the focus.
        label->setBuddy(editor);
        vrij->addRow(label, editor);
    }
    auto* vernieuw = Named<QToolButton>(S("BVernieuwBenamingen"), FVrijeVelden);
    vernieuw->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(abmRefreshCaption))));
    vernieuw->setToolTip(S("Benamingen vrije velden ophalen"));
    connect(vernieuw, &QToolButton::clicked, this, TQumoForm::Guarded([this] { VernieuwBenamingen(); }));
    vrij->addRow(QString(), vernieuw);

    // Begeleiders
    auto* begeleidersPagina = TContractEditors::Pagina(tabs, S("Begeleiders"));
    auto* begeleiders = new QGridLayout(begeleidersPagina);
    begeleiders->addWidget(new QLabel(S("Begeleiders in bedrijf"), begeleidersPagina), 0, 0, 1, 4);
    // Adds one person on the given row: the title in column 0, then name, telephone and mail in
    // columns 1 to 3. Used for the company's tutors and for the mentor.
    const auto persoon = [&](int rij, const QString& titel, const QString& naam, const QString& tel,
                             const QString& mail) {
        begeleiders->addWidget(new QLabel(titel, begeleidersPagina), rij, 0);
        int kolom = 1;
        for (const QString& veld : {naam, tel, mail}) {
            auto* editor = Named<TQumoDBEdit>(S("ED") + veld, begeleidersPagina);
            editor->Bind(FDSContracten, veld);
            editor->setReadOnly(true);
            begeleiders->addWidget(editor, rij, kolom++);
        }
    };
    // The heading is on row 0, so tutor i comes on row i. Rows 1 to 5 are taken and the next
    // heading follows on row 6.
    for (int i = 1; i <= 5; ++i)
        persoon(i, S("&%1").arg(i), S("LC_BEGELEIDER%1").arg(i), S("LC_BEGELEIDERTEL%1").arg(i),
                S("LC_BEGELEIDERMAIL%1").arg(i));
    begeleiders->addWidget(new QLabel(S("Begeleiders in school"), begeleidersPagina), 6, 0, 1, 4);
    // Counts on below the second heading: the two school tutors take rows 7 and 8, the mentor's
    // heading row 9 and the mentor row 10. Row 11 then takes the spare height.
    int rij = 7;
    for (const auto& [veld, naam, titel] : {std::tuple{"COORDINATORVOORNAAM", "EDCoordinator", "Coordinator"},
                                            std::tuple{"BEGELEIDERVOORNAAM", "EDBegeleiderSchool", "Begeleider"}}) {
        auto* editor = Named<TQumoDBEdit>(S(naam), begeleidersPagina);
        editor->Bind(FDSContracten, S(veld));
        editor->setReadOnly(true);
        begeleiders->addWidget(new QLabel(S(titel), begeleidersPagina), rij, 0);
        // rij moves on here, after the label above has used it. The editor spans three columns, as
        // there is just a name to show.
        begeleiders->addWidget(editor, rij++, 1, 1, 3);
    }
    begeleiders->addWidget(new QLabel(S("Mentor"), begeleidersPagina), rij, 0, 1, 4);
    persoon(rij + 1, S("Mentor"), S("LC_MENTOR"), S("LC_MENTORTEL"), S("LC_MENTORMAIL"));
    begeleiders->setRowStretch(rij + 2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid, 1);
    layout->addWidget(tabs, 2);
}

void TLLOContractFrame::SetMasterBrowser(TDataSource* master)
{
    // Without a master, or without an IS_ID anywhere in its chain, the lists keep the link they
    // had. That is no error here, unlike a missing school or pupil in the screen's
    // DoSetMasterBrowser.
    TDataSource* instelling = master != nullptr ? TQumoDBForm::FindDataSourceInChain(master, S("IS_ID")) : nullptr;
    if (instelling == nullptr)
        return;
    for (TQumoClientDataSet* lijst : {FBedrijven, FProjecten})
        lijst->SetMasterdataSource(instelling, S("IS_ID"));
}

void TLLOContractFrame::SetVVCaptions()
{
    // Goes by the object names of the labels on the page, with upper and lower case kept apart. It
    // can run any number of times: showEvent and VernieuwBenamingen both come here, and the
    // caption table is closed again after each pass.
    Vrijveldcaptions::PasLabelNamenToe(*FCaptions, FVrijeVelden->findChildren<QLabel*>(), Qt::CaseSensitive);
    FCaptions->Close();
}

void TLLOContractFrame::VernieuwBenamingen()
{
    // The tables are refreshed before the labels are set; the other way round the labels would
    // keep the old captions until the next time.
    FCaptions->RefreshCache();
    Contractregels::VernieuwVrijeParams(Form()->GetConnection());
    SetVVCaptions();
}

// --- the screen ----------------------------------------------------------------------------------

TLLOContractForm::TLLOContractForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LLvolg Contractgegevens"));
    SetTabCaption(S("Contract"));
    SetGroup(S("Leerling"));
    AddReportDef(S("Stageovereenkomst"), S("stageovereenkomst.arf"), true);
    AddReportDef(S("Overzicht contracten leerling"), S("ollnct.arf"));
    FCard = Named<TLLOleerlingFicheFrame>(S("LLOleerlingFicheFr"), this, this);
    // The card has a fixed height and no stretch, so the frame gets the height that is left.
    FCard->setFixedHeight(120);
    FFrame = Named<TLLOContractFrame>(S("LLOContractFr"), this, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FCard);
    layout->addWidget(FFrame, 1);
    SetMainDataSource(FFrame->DSLeerlingContract());
    // The contracts hang on the enrolment and not on the pupil. The handler below can't take the
    // pupil from the dataset's parameter for that reason and reads the master's LL_ID.
    SetMasterKey(FFrame->CDSLeerlingContract(), S("IU_ID"));
    Screenrights::NoRecordChanges(*this);
    // The frame's handler is copied before it is replaced and called first, so the captions,
    // columns and date formats stay in place.
    FFrame->CDSLeerlingContract()->AfterOpen = [this, base = FFrame->CDSLeerlingContract()->AfterOpen](TDataSet& dataSet) {
        base(dataSet);
        ShowDataFor(TLLOBaseForm::IDOf(FMasterLLID), TLLOBaseForm::IDOf(FMasterSCID), Adminprefs::WerkDatum());
    };
}

void TLLOContractForm::ShowDataFor(int leerlingID, int schoolID, const QDateTime& datum)
{
    FCard->ShowDataFor(leerlingID, schoolID, datum);
    FFrame->ShowDataFor(leerlingID, schoolID, datum);
}

void TLLOContractForm::DoSetMasterBrowser(TDataSource* master)
{
    FFrame->SetDatamodule(dynamic_cast<TQumoAdminDataModule*>(DMQumo()));
    TDataSource* school = master != nullptr ? FindDataSourceWithField(master, S("SC_ID")) : nullptr;
    // The lines below use school without another test, so they count on RaiseClientError not
    // returning.
    if (school == nullptr || school->DataSet() == nullptr)
        Qumoutils::RaiseClientError(S("Geen SCHOOL-ID gevonden"));
    // The fields themselves are kept, not their values. Each later read gives the row on which the
    // master stands at that moment, and the pointers are valid as long as the master's dataset
    // keeps its fields.
    FMasterSCID = school->DataSet()->FindField(S("SC_ID"));
    // The pupil comes from the same dataset as the school.
    FMasterLLID = school->DataSet()->FindField(S("LL_ID"));
    if (FMasterLLID == nullptr)
        Qumoutils::RaiseClientError(S("Geen LEERLING-ID gevonden"));
    // Done before the base class gets the master, so the company and project lists already have
    // their institution when contracts are opened.
    FFrame->SetMasterBrowser(master);
    TQumoDBForm::DoSetMasterBrowser(master);
}

void TLLOContractForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("LL_ID=") + QString::number(TLLOBaseForm::IDOf(FMasterLLID))
           << S("IU_ID=") + FFrame->CDSLeerlingContract()->ParamByName(S("IU_ID"))->Value().toString();
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TLLOContractForm::GetReportFileName(const QString& reportName)
{
    // The name found by the base class is passed through the helper of TLLOBaseForm. This screen
    // doesn't descend from that class, so it has to call it by name.
    return TLLOBaseForm::ShippedReportFileName(TQumoDBForm::GetReportFileName(reportName));
}

QList<TDataSet*> TLLOContractForm::ExtraReportDataSets() const
{
    return {FCard->CDSLLOLeerlingData()};
}

void TLLOContractForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    FCard->LayoutFoto();
    // Runs through RunUserAction and not directly, because fetching the captions can fail and Qt
    // doesn't support exceptions that leave an event handler.
    RunUserAction([this] { FFrame->SetVVCaptions(); });
}

void TLLOContractForm::resizeEvent(QResizeEvent* event)
{
    // The photo is laid out after the base class has handled the new size.
    TQumoDBForm::resizeEvent(event);
    FCard->LayoutFoto();
}
