/*
 * A grid lists the simulations of one institution, above a pane bound to the same dataset. What is
 * not bound to a field follows the dataset's events: opening and scrolling run UpdateControls,
 * FillWeken and ToonToegang, which redraw the buttons, the week table and the access sentence from
 * the current row. A click on a week or a change of the access puts the row in edit state and
 * writes its fields without posting. Cleaning up runs a job and reopens the list. The functions in
 * namespace Frmlesverdeling work on plain values and touch no dataset.
 */
#include "Frmlesverdeling.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dlgtoegangagenda.h"
#include "Frmlesverdelingdetails.h"
#include "Dmqumoadmin.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QDateTime>
#include <QEvent>
#include <QFont>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cLesverdelingenProvider = "DSPLesverdelingen";
constexpr auto cSchooljarenProvider = "DSPSelectSJ";
constexpr auto cRights = "TLesVerdelingForm";
// Lesson times and substitutions of a simulation: its clean step deletes
// them (job data: the simulation's id).
constexpr int cJobVervangingTaken = 403;
// Bit of LT_FLAGS: the simulation feeds the study groups of Diddit.
constexpr int cDidditBit = 0;

// Each text serves as the link's name and its caption, and some are searched for with
// FindFormLink; use the constants so that these stay equal.
constexpr auto cLinkScholen = "Deelnemende scholen";
constexpr auto cLinkUurverdeling = "Uurverdeling";
constexpr auto cLinkLeerkrachtverdeling = "Leerkrachtverdeling";
constexpr auto cLinkVervangingen = "Vervangingen";
constexpr auto cLinkImport = "Import weekrooster in agenda";

// Keeps null apart from 0, which the access periods need: null means no day count, 0 means the
// date itself.
std::optional<int> OptionalInt(const TField* field)
{
    if (!field || field->IsNull())
        return std::nullopt;
    return field->AsInteger();
}

} // namespace

namespace Frmlesverdeling {

// Gives the Mondays of a school year, from the week that holds 1 September up to the last Monday
// before the next 1 September. For 2024, 1 September is a Sunday (day 7), so 6 days are taken off
// and the list starts on 26 August 2024; it ends on 25 August 2025, as 1 September 2025 is itself
// a Monday and falls outside. That makes 53 weeks; some years have 54, which still fits the 64-bit
// week masks.
QList<QDate> Weken(int year)
{
    QList<QDate> weken;
    const QDate september(year, 9, 1);
    const QDate einde(year + 1, 9, 1);
    for (QDate week = september.addDays(1 - september.dayOfWeek()); week < einde; week = week.addDays(7))
        weken << week;
    return weken;
}

// No value, 0 and a number each give their own wording. With voor 3 and na 0 the sentence reads
// "... vangt aan 3 dagen voor de startdatum van de vervanging, en vervalt op de einddatum van de
// vervanging". The brackets around the choices are needed, since + binds tighter than ?:.
QString ToegangZin(std::optional<int> voor, std::optional<int> na)
{
    QString zin = S("Toegang tot de agendas van de lesgroepen die je vervangt vangt ");
    if (!voor)
        zin += S("onmiddellijk aan");
    else
        zin += S("aan ") + (*voor != 0 ? QString::number(*voor) + S(" dagen voor") : S("op"))
               + S(" de startdatum van de vervanging");
    zin += S(", en vervalt ");
    if (!na)
        zin += S("op het einde van het schooljaar");
    else
        zin += (*na != 0 ? QString::number(*na) + S(" dagen na") : S("op")) + S(" de einddatum van de vervanging");
    return zin;
}

// Names only the counts above zero: 12 and 0 give "Er zijn 12 lestijden binnen deze
// lesverdeling...". At least one must be positive or the sentence has a gap; Opkuisen sees to
// that.
QString OpkuisVraag(qint64 tijden, qint64 vervangingen)
{
    QStringList delen;
    if (tijden > 0)
        delen << QString::number(tijden) + S(" lestijden");
    if (vervangingen > 0)
        delen << QString::number(vervangingen) + S(" vervangingen");
    return S("Er zijn ") + delen.join(S(" en ")) + S(" binnen deze lesverdeling. Deze allemaal verwijderen?");
}

// Moves a week one step round the circle of no mark, A, B and no mark again. Week n is bit n - 1,
// so week 3 has value 4: masks A/B go from 0/0 to 4/0, then 0/4, then 0/0. The week must be at
// least 1 and fit in 64 bits, which WeekClick checks against the list of weeks. It never sets a
// week in both masks.
void WisselWeek(qint64& wekenA, qint64& wekenB, int week)
{
    // The 1 is widened before the shift, as the later weeks of the year lie beyond 32 bits.
    const qint64 bit = qint64(1) << (week - 1);
    if (wekenA & bit) {
        wekenA &= ~bit;
        wekenB |= bit;
    } else if (wekenB & bit) {
        wekenB &= ~bit;
    } else {
        wekenA |= bit;
    }
}

} // namespace Frmlesverdeling

TLesVerdelingForm::TLesVerdelingForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Lesverdeling overzicht simulaties"));
    SetTabCaption(S("Eigen Lesverdelingen"));
    SetGroup(S("Roosters"));
    SetRightsKey(S(cRights));
    SetDefaultBrowserForm(S("TBrowseLesVerdelingInstellingenForm"));

    CDSSchooljaren = CreateClientDataSet(S(cSchooljarenProvider), S("CDSSchooljaren"));
    CDSSchooljaren->Sort(S("SJ_CODE"));
    DSSchooljaren = CreateDataSource(CDSSchooljaren);

    CDSLesverdelingen = CreateClientDataSet(S(cLesverdelingenProvider), S("CDSLesverdelingen"));
    CDSLesverdelingen->SetIDField(S("LT_ID"));
    // Exists only for the grid, which cannot show one bit of LT_FLAGS; the check box CBDiddit
    // works on LT_FLAGS itself.
    CDSLesverdelingen->AddCalcField(S("LT_DIDDIT"), TFieldType::ftBoolean);
    CDSLesverdelingen->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("LT_DIDDIT"))
            ->SetAsBoolean((dataSet.FieldByName(S("LT_FLAGS"))->AsInteger() & (1 << cDidditBit)) != 0);
    };
    // This handler and the next ones use controls that are made further down, so the dataset must
    // not be opened before the constructor is done.
    CDSLesverdelingen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LT_SCHOOLJAAR", "Schooljaar"},
                                  {"LT_SCHOOLJAAR_FK", "Schooljaar"},
                                  {"LT_OMSCHRIJVING", "Omschrijving"},
                                  {"LT_VERSLEUTELD", "Vergrendeld"},
                                  {"LT_ACTIEF", "Actief"},
                                  {"LT_INAGENDA", "Agenda"},
                                  {"LT_DIDDIT", "Diddit"},
                                  {"LT_AANGEMAAKTOP", "Aangemaakt op"}});
        dataSet.HideFields({"LT_ID", "LT_INSTELLING_FK", "LT_FLAGS", "LT_SCHOOLJAAR_FK", "LT_WEKENA", "LT_WEKENB",
                            "LT_AGENDAPERIODEVOOR", "LT_AGENDAPERIODENA", "LT_AANTALTIJDEN",
                            "LT_AANTALVERVANGINGEN", "LT_DATUMLAATSTEIMPORT", "LT_AGENDA_FK", "LT_VERANDERDDOOR",
                            "LT_VERANDERDOP"});
        dataSet.FieldByName(S("LT_AANGEMAAKTOP"))->SetDisplayFormat(S("dd/mm/yyyy hh:nn"));
        // Acts while the row is still being edited, so that the boxes depending on the active mark
        // follow at once and not only after a scroll.
        dataSet.FieldByName(S("LT_ACTIEF"))->OnChange = [this](TField&) { UpdateControls(); };
        // Another school year has other Mondays, so the table is built anew.
        dataSet.FieldByName(S("LT_SCHOOLJAAR_FK"))->OnChange = [this](TField&) { FillWeken(); };
        // The columns' first order; the user's own arrangement follows it.
        if (!FKolommenGeordend) {
            // Opkuisen closes and reopens the dataset, so this handler can run again; without the
            // flag the user's column order would then be lost.
            FKolommenGeordend = true;
            GLesverdelingen->SetColumnOrder({S("LT_SCHOOLJAAR"), S("LT_OMSCHRIJVING"), S("LT_VERSLEUTELD"),
                                             S("LT_ACTIEF"), S("LT_INAGENDA"), S("LT_DIDDIT"), S("LT_AANGEMAAKTOP")});
        }
        UpdateControls();
        FillWeken();
        ToonToegang();
    };
    CDSLesverdelingen->AfterScroll = [this](TDataSet&) {
        UpdateControls();
        FillWeken();
        ToonToegang();
    };
    CDSLesverdelingen->OnNewRecord = [this](TDataSet& dataSet) { NewRecord(dataSet); };
    CDSLesverdelingen->BeforePost = [this](TDataSet& dataSet) { BeforePost(dataSet); };
    CDSLesverdelingen->AfterCancel = [this](TDataSet&) {
        UpdateControls();
        FillWeken();
    };
    DSLesverdelingen = CreateDataSource(CDSLesverdelingen);
    SetMainDataSource(DSLesverdelingen);
    // The list is opened for one institution through this parameter; NewRecord reads it back to
    // fill LT_INSTELLING_FK.
    SetMasterKey(CDSLesverdelingen, S("IS_ID"));
    SetFieldsToParams({S("LT_ID")});

    // A locked or active simulation stays.
    OnCanDelete = [this](TQumoDBForm&) {
        // An empty field is treated differently in the two tests: it counts as not locked, but not
        // as inactive, so it then blocks the deletion. New rows get "-" in both.
        return CDSLesverdelingen->FieldByName(S("LT_VERSLEUTELD"))->AsString() != S("+")
               && CDSLesverdelingen->FieldByName(S("LT_ACTIEF"))->AsString() == S("-");
    };

    AddFormLink(S(cLinkScholen), S(cLinkScholen), S("TLesVerdelingScholenForm"));
    AddFormLink(S(cLinkUurverdeling), S(cLinkUurverdeling), S("TUurverdelingSimulatieForm"));
    AddFormLink(S(cLinkLeerkrachtverdeling), S(cLinkLeerkrachtverdeling), S("TLesverdelingSimulatieForm"));
    AddFormLink(S(cLinkVervangingen), S(cLinkVervangingen), S("TLesverdelingOverzichtForm"));
    AddFormLink(S(cLinkImport), S(cLinkImport), S("TImportLesverdelingTijdenForm"));
    for (const char* name : {cLinkUurverdeling, cLinkLeerkrachtverdeling, cLinkVervangingen})
        FindFormLink(S(name))->Snapshot = true;

    // --- controls
    auto* layout = new QVBoxLayout(this);
    auto* tools = CreateRecordToolBar(S("TBLesverdelingen"));
    layout->addWidget(tools);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    layout->addWidget(splitter, 1);
    GLesverdelingen = Schermdelen::Grid(splitter, "GLesverdelingen", DSLesverdelingen);

    auto* fiche = new QWidget(splitter);
    auto* ficheLayout = new QVBoxLayout(fiche);
    auto* form = new QFormLayout();
    ficheLayout->addLayout(form);
    LUSchooljaar = Schermdelen::Keuze(fiche, "LUSchooljaar", CDSSchooljaren, "SJ_ID", "SJ_CODE");
    LUSchooljaar->Bind(DSLesverdelingen, S("LT_SCHOOLJAAR_FK"));
    form->addRow(S("&Schooljaar"), LUSchooljaar);
    EDOmschrijving = Schermdelen::Veld<TQumoDBEdit>(fiche, "EDOmschrijving", DSLesverdelingen, "LT_OMSCHRIJVING");
    form->addRow(S("&Omschrijving"), EDOmschrijving);
    // These fields hold the texts "+" and "-", the same values the rest of the form compares with.
    // The Diddit box is made separately because it stands for a bit.
    const auto check = [&](const char* name, const char* caption, const char* field) {
        auto* box = Named<TQumoDBCheckBox>(S(name), fiche);
        box->setText(S(caption));
        box->SetValueChecked(S("+"));
        box->SetValueUnchecked(S("-"));
        box->Bind(DSLesverdelingen, S(field));
        form->addRow(QString(), box);
        return box;
    };
    CBVersleuteld = check("CBVersleuteld", "&Vergrendeld", "LT_VERSLEUTELD");
    CBActief = check("CBActief", "&Actief", "LT_ACTIEF");
    CBInAgenda = check("CBInAgenda", "In agenda gebruiken", "LT_INAGENDA");
    CBDiddit = Schermdelen::Vlag(fiche, "CBDiddit", S("Gebruiken voor Diddit studiegroepen"),
                                 DSLesverdelingen, "LT_FLAGS", cDidditBit);
    form->addRow(QString(), CBDiddit);
    LAangemaaktOp = new QLabel(fiche);
    LAangemaaktOp->setObjectName(S("LAangemaaktOp"));
    form->addRow(S("Aangemaakt op"), LAangemaaktOp);

    auto* weken = new QGroupBox(S("Verdeling A/B weken"), fiche);
    auto* wekenLayout = new QVBoxLayout(weken);
    // Row 0 holds the week numbers, row 1 the marks. Column 0 is for the captions, so that column
    // n is week n; FillWeken adds the columns.
    GWeken = new QTableWidget(2, 1, weken);
    GWeken->setObjectName(S("GWeken"));
    GWeken->horizontalHeader()->hide();
    // Otherwise the header's own minimum could keep columns wider than WeekWidths asks for.
    GWeken->horizontalHeader()->setMinimumSectionSize(1);
    // Every week of the year in the width of the fiche: a smaller font.
    QFont klein = GWeken->font();
    klein.setPointSizeF(klein.pointSizeF() * 0.7);
    GWeken->setFont(klein);
    GWeken->verticalHeader()->hide();
    GWeken->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GWeken->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without tracking, cellEntered comes only while a mouse button is held down, and the week
    // text would not follow the pointer.
    GWeken->setMouseTracking(true);
    // The table has no resize signal; eventFilter watches its viewport to divide the width again.
    GWeken->viewport()->installEventFilter(this);
    GWeken->setFixedHeight(GWeken->verticalHeader()->defaultSectionSize() * 2 + 4);
    connect(GWeken, &QTableWidget::cellClicked, this,
            [this](int row, int column) { RunUserAction([this, row, column] {
                // Only the cells with a mark react, not the week numbers or the caption.
                if (row == 1 && column > 0)
                    WeekClick(column);
            }); });
    connect(GWeken, &QTableWidget::cellEntered, this, [this](int, int column) { WeekHover(column); });
    auto* weekRegel = new QHBoxLayout();
    weekRegel->addWidget(new QLabel(S("Week :"), weken));
    LWeek = new QLabel(weken);
    LWeek->setObjectName(S("LWeek"));
    weekRegel->addWidget(LWeek, 1);
    wekenLayout->addWidget(GWeken);
    wekenLayout->addLayout(weekRegel);
    ficheLayout->addWidget(weken);

    auto* toegang = new QGroupBox(S("Toegang tot de agendas van de lesgroepen die je vervangt"), fiche);
    auto* toegangLayout = new QHBoxLayout(toegang);
    LToegang = new QLabel(toegang);
    LToegang->setObjectName(S("LToegang"));
    LToegang->setWordWrap(true);
    BWijzigToegang = Schermdelen::Knop(toegang, S("Wijzigen toegang"), "BWijzigToegang", [this] { WijzigToegang(); });
    toegangLayout->addWidget(LToegang, 1);
    toegangLayout->addWidget(BWijzigToegang);
    ficheLayout->addWidget(toegang);

    BOpkuisen = Schermdelen::Knop(fiche, S("Opkuisen lestijden en vervangingen"), "BOpkuisen", [this] { Opkuisen(); });
    ficheLayout->addWidget(BOpkuisen, 0, Qt::AlignLeft);
    ficheLayout->addStretch(1);
}

void TLesVerdelingForm::InitDataModule()
{
    // FillWeken finds the year of a simulation in this list and falls back on the working year
    // while it is closed.
    CDSSchooljaren->Open();
    CDSSchooljaren->SetDisplayLabels({{"SJ_CODE", "Schooljaar"}, {"SJ_OMSCHRIJVING", "Omschrijving"}});
}

void TLesVerdelingForm::DoSetMasterBrowser(TDataSource* master)
{
    // The day comes from the server, so a wrong clock on the workstation does not decide which
    // weeks can still be marked. It is taken before the inherited call; without a connection the
    // earlier value stays.
    if (auto connection = GetConnection())
        FServerDatum = connection->GetServerDateTime().date();
    TQumoDBForm::DoSetMasterBrowser(master);
}

void TLesVerdelingForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    // Only the forms derived from TLesverdelingBasisForm take their parameters from the current
    // simulation; the others get just the inherited treatment.
    if (auto* simulatie = dynamic_cast<TLesverdelingBasisForm*>(&form))
        simulatie->SetMasterParams(DSLesverdelingen);
    TQumoDBForm::DoCreateLinkForm(form, link);
}

// Replaces the day WeekClick compares with, until DoSetMasterBrowser next reads it from a
// connection.
void TLesVerdelingForm::SetServerDatum(const QDate& date)
{
    FServerDatum = date;
}

void TLesVerdelingForm::NewRecord(TDataSet& dataSet)
{
    dataSet.FieldByName(S("LT_AANGEMAAKTOP"))->SetAsDateTime(Sysutils::Now());
    dataSet.FieldByName(S("LT_FLAGS"))->SetAsInteger(0);
    // Both masks start without marks. They are passed as 64-bit values, the width in which they
    // are read and written elsewhere.
    dataSet.FieldByName(S("LT_WEKENA"))->SetValue(qint64(0));
    dataSet.FieldByName(S("LT_WEKENB"))->SetValue(qint64(0));
    // Fills only what is still empty, so a value already present is kept; the school year below
    // follows the same rule.
    for (const char* name : {"LT_ACTIEF", "LT_VERSLEUTELD", "LT_INAGENDA"})
        if (dataSet.FieldByName(S(name))->AsString().isEmpty())
            dataSet.FieldByName(S(name))->SetAsString(S("-"));
    if (dataSet.FieldByName(S("LT_SCHOOLJAAR_FK"))->IsNull())
        dataSet.FieldByName(S("LT_SCHOOLJAAR_FK"))->SetAsInteger(Adminprefs::WerkJaarID());
    dataSet.FieldByName(S("LT_INSTELLING_FK"))->SetValue(CDSLesverdelingen->ParamByName(S("IS_ID"))->Value());
}

void TLesVerdelingForm::BeforePost(TDataSet& dataSet)
{
    // Disabling the agenda box for an inactive simulation is not enough: a user can tick both and
    // then take the active mark away, which leaves "+" in LT_INAGENDA. That combination is refused
    // here.
    if (dataSet.FieldByName(S("LT_ACTIEF"))->AsString() == S("-")
        && dataSet.FieldByName(S("LT_INAGENDA"))->AsString() == S("+"))
        Qumoutils::RaiseClientError(S("Als \"in agenda\" aan staat moet \"Actief\" ook aan staan."));
}

void TLesVerdelingForm::UpdateControls()
{
    // The field reads below depend on this test, so that a closed or empty list just gives
    // disabled buttons and an empty date.
    const bool heeftRij = CDSLesverdelingen->Active() && !CDSLesverdelingen->IsEmpty();
    const bool actief = heeftRij && CDSLesverdelingen->FieldByName(S("LT_ACTIEF"))->AsString() == S("+");
    auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    CBInAgenda->setEnabled(actief);
    // Needs three things: an active simulation, a data module of the admin type and its Diddit
    // setting. With another data module dm is null and the box stays off.
    CBDiddit->setEnabled(actief && dm && dm->GetDBParams().DoDidditSync());
    LAangemaaktOp->setText(heeftRij ? CDSLesverdelingen->FieldByName(S("LT_AANGEMAAKTOP"))->DisplayText() : QString());
    BWijzigToegang->setEnabled(heeftRij);
    // The same condition under which Opkuisen goes on: at least one of the two counts above zero.
    BOpkuisen->setEnabled(heeftRij
                          && (CDSLesverdelingen->FieldByName(S("LT_AANTALTIJDEN"))->AsLargeInt() > 0
                              || CDSLesverdelingen->FieldByName(S("LT_AANTALVERVANGINGEN"))->AsLargeInt() > 0));
    if (TQumoFormLink* link = FindFormLink(S(cLinkImport)))
        link->Available = heeftRij && CDSLesverdelingen->FieldByName(S("LT_INAGENDA"))->AsString() != S("-");
}

void TLesVerdelingForm::FillWeken()
{
    const bool heeftRij = CDSLesverdelingen->Active() && !CDSLesverdelingen->IsEmpty();
    // The working year is the fallback, used without a row, without a school year or when its code
    // is not a number.
    int jaar = Adminprefs::WerkJaar();
    qint64 wekenA = 0;
    qint64 wekenB = 0;
    if (heeftRij) {
        const QVariant sj = CDSLesverdelingen->FieldByName(S("LT_SCHOOLJAAR_FK"))->Value();
        if (!sj.isNull() && CDSSchooljaren->Active()) {
            // The code is read as the starting year: "2024" gives 2024, while a code such as
            // "2024-2025" fails to convert and leaves the working year.
            const QVariant code = CDSSchooljaren->Lookup(S("SJ_ID"), sj, S("SJ_CODE"));
            bool ok = false;
            const int gelezen = code.toString().toInt(&ok);
            if (ok)
                jaar = gelezen;
        }
        wekenA = CDSLesverdelingen->FieldByName(S("LT_WEKENA"))->AsLargeInt();
        wekenB = CDSLesverdelingen->FieldByName(S("LT_WEKENB"))->AsLargeInt();
    }
    FWeken = Frmlesverdeling::Weken(jaar);
    // Not a dataset: the weeks of the school year with their A/B mark.
    GWeken->setColumnCount(int(FWeken.size()) + 1);
    // setItem hands the cell to the table, which deletes the one it replaces, so filling again
    // leaks nothing.
    GWeken->setItem(0, 0, new QTableWidgetItem(S("Week")));
    GWeken->setItem(1, 0, new QTableWidgetItem(S("A/B")));
    for (int n = 1; n <= FWeken.size(); ++n) {
        // The same numbering as in WisselWeek: column n belongs to bit n - 1.
        const qint64 bit = qint64(1) << (n - 1);
        // Shows the ISO week of the calendar, not the position: for 2024 column 1 reads 35, though
        // its mark is in bit 0.
        GWeken->setItem(0, n, new QTableWidgetItem(QString::number(FWeken.at(n - 1).weekNumber())));
        GWeken->setItem(1, n, new QTableWidgetItem((wekenA & bit) ? S("A") : (wekenB & bit) ? S("B") : QString()));
    }
    // The number of columns can differ from one year to the next, so the width is divided again.
    WeekWidths();
}

// Spreads the pixels left over by the division across the first columns. With a width of 600 and
// 54 columns the quotient is 11 and the rest 6: six columns get 11 and the other 48 get 10,
// together 546, one pixel per column less than the viewport.
void TLesVerdelingForm::WeekWidths()
{
    const int kolommen = GWeken->columnCount();
    if (kolommen == 0)
        return;
    const int breedte = GWeken->viewport()->width();
    const int quotient = breedte / kolommen;
    const int rest = breedte % kolommen;
    for (int c = 0; c < kolommen; ++c)
        GWeken->setColumnWidth(c, c < rest ? quotient : quotient - 1);
}

bool TLesVerdelingForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only the widths are adjusted; the event then goes on to the inherited filter, whose answer
    // is returned.
    if (watched == GWeken->viewport() && event->type() == QEvent::Resize)
        WeekWidths();
    return TQumoDBForm::eventFilter(watched, event);
}

void TLesVerdelingForm::WeekHover(int column)
{
    // Column 0 is the caption; this also keeps the index into FWeken within its bounds.
    if (column < 1 || column > FWeken.size())
        return;
    const QDate maandag = FWeken.at(column - 1);
    // Column 1 of 2024 gives "Week 1 : 26/08/2024 - 01/09/2024". The number is the position in the
    // school year, unlike the calendar week in the table.
    LWeek->setText(QString::asprintf("Week %d : %s", column,
                                       qPrintable(maandag.toString(S("dd/MM/yyyy")) + S(" - ")
                                                  + maandag.addDays(6).toString(S("dd/MM/yyyy")))));
}

void TLesVerdelingForm::WeekClick(int week)
{
    // The range test also guards the shift in WisselWeek. A week whose Monday is today counts as
    // begun, since the comparison below asks for a later date.
    if (week < 1 || week > FWeken.size() || CDSLesverdelingen->IsEmpty())
        return;
    // Weeks that have begun keep their mark.
    if (!(FWeken.at(week - 1) > FServerDatum))
        return;
    qint64 wekenA = CDSLesverdelingen->FieldByName(S("LT_WEKENA"))->AsLargeInt();
    qint64 wekenB = CDSLesverdelingen->FieldByName(S("LT_WEKENB"))->AsLargeInt();
    Frmlesverdeling::WisselWeek(wekenA, wekenB, week);
    // Edit is called only from the browse side, so a row already being edited or inserted keeps
    // its pending changes.
    if (CDSLesverdelingen->State() != dsEdit && CDSLesverdelingen->State() != dsInsert)
        CDSLesverdelingen->Edit();
    CDSLesverdelingen->FieldByName(S("LT_WEKENA"))->SetValue(wekenA);
    CDSLesverdelingen->FieldByName(S("LT_WEKENB"))->SetValue(wekenB);
    // The mask fields have no change handler, so the new mark has to be drawn from here.
    FillWeken();
}

void TLesVerdelingForm::ToonToegang()
{
    // Without a row both periods count as absent, which gives the sentence for immediate access
    // until the end of the school year.
    if (!CDSLesverdelingen->Active() || CDSLesverdelingen->IsEmpty()) {
        LToegang->setText(Frmlesverdeling::ToegangZin(std::nullopt, std::nullopt));
        return;
    }
    LToegang->setText(Frmlesverdeling::ToegangZin(OptionalInt(CDSLesverdelingen->FieldByName(S("LT_AGENDAPERIODEVOOR"))),
                                                  OptionalInt(CDSLesverdelingen->FieldByName(S("LT_AGENDAPERIODENA")))));
}

void TLesVerdelingForm::WijzigToegang()
{
    if (CDSLesverdelingen->IsEmpty())
        return;
    TToegangAgendaDialog dialog(this);
    const std::optional<int> voor = OptionalInt(CDSLesverdelingen->FieldByName(S("LT_AGENDAPERIODEVOOR")));
    const std::optional<int> na = OptionalInt(CDSLesverdelingen->FieldByName(S("LT_AGENDAPERIODENA")));
    // Null travels as the flag, with 0 as a filler for the count. A stored 7 becomes flag off and
    // 7 days; a stored 0 becomes flag off and 0, which selects the date itself.
    dialog.SetGeenVoor(!voor);
    dialog.SetVoorStart(voor.value_or(0));
    dialog.SetGeenNa(!na);
    dialog.SetNaEinde(na.value_or(0));
    // Left before Edit is called, so cancelling does not put the row in edit state.
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (CDSLesverdelingen->State() != dsEdit && CDSLesverdelingen->State() != dsInsert)
        CDSLesverdelingen->Edit();
    TField* veldVoor = CDSLesverdelingen->FieldByName(S("LT_AGENDAPERIODEVOOR"));
    TField* veldNa = CDSLesverdelingen->FieldByName(S("LT_AGENDAPERIODENA"));
    // The flag is asked first, because VoorStart gives 0 for "no count" too and would store the
    // start date instead of null. The end is handled alike.
    if (dialog.GeenVoor())
        veldVoor->Clear();
    else
        veldVoor->SetAsInteger(dialog.VoorStart());
    if (dialog.GeenNa())
        veldNa->Clear();
    else
        veldNa->SetAsInteger(dialog.NaEinde());
    ToonToegang();
}

void TLesVerdelingForm::Opkuisen()
{
    if (CDSLesverdelingen->IsEmpty())
        return;
    // The counts are those of the loaded row, not counted afresh here.
    const qint64 tijden = CDSLesverdelingen->FieldByName(S("LT_AANTALTIJDEN"))->AsLargeInt();
    const qint64 vervangingen = CDSLesverdelingen->FieldByName(S("LT_AANTALVERVANGINGEN"))->AsLargeInt();
    if (tijden <= 0 && vervangingen <= 0)
        return;
    if (Qumodlg::QumoQuestion(Frmlesverdeling::OpkuisVraag(tijden, vervangingen)) != mrYes)
        return;
    // Kept in a variable because it is needed again after the dataset has been closed.
    const int id = CDSLesverdelingen->FieldByName(S("LT_ID"))->AsInteger();
    CleanJob(cJobVervangingTaken, -1, CreateJobData({id}));
    // The job works outside this dataset, so the row still has the old counts. Reopening fetches
    // new ones and, through AfterOpen, redraws the controls; Locate then returns to the simulation
    // the user was on.
    CDSLesverdelingen->Close();
    CDSLesverdelingen->Open();
    CDSLesverdelingen->Locate(S("LT_ID"), id);
}
