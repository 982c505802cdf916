/*
 * Shows and edits the attendance codes of an open class for one week, and also defines the open
 * classes' list from which that form is opened. Choosing a master fills the weeks, and fetching
 * reads codes, lessons and participants in that order, because the participants' cells are built
 * from the lessons. The grid is then drawn from those in-memory lists, so a grid row number is
 * also an index in FCursisten. Changes pass through Bewaar into the attendance dataset, go out
 * together with ApplyUpdates, and are followed by a full reread, also after an error. The entry
 * dialog works on copies, which VoerIn matches back to the real records by participant and lesson.
 */
#include "Frmvwooverzichtparticipatiesopenklas.h"

#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Vwoingaveparticipaties;

namespace {

constexpr auto cCursistenProvider = "DSPSelectVWOKlasCursisten";
constexpr auto cLessenProvider = "DSPBrowseVWOOpenKlasLessen";
constexpr auto cParticipatiesProvider = "DSPVWOKLASPARTICIPATIES";
constexpr auto cCodesProvider = "DSPSelectVWOAfwezigcodes";
constexpr auto cKlassenProvider = "DSPKlassenInOpenKlas";
constexpr auto cIMVProvider = "DSPIMVinKlas";
constexpr auto cLessenKlasProvider = "DSPLessenInKlasOK";
// The two captions of one toggle button; FOpgehaald, not the caption, decides what a click does.
constexpr auto cOphalen = "Ophalen";
constexpr auto cLeegmaken = "Leegmaken";

// Unpacks a colour number with red in the lowest byte, then green, then blue: 0x00FF8000 gives red
// 0, green 128, blue 255. If the top byte of the low 32 bits is not zero, the number is not read
// as RGB and the normal cell background is used; -1, for instance, becomes 0xFFFFFFFF and takes
// that path.
QColor Kleur(qint64 waarde)
{
    if ((quint32(waarde) & 0xFF000000u) != 0)
        return QApplication::palette().color(QPalette::Base);
    return QColor(int(waarde & 0xFF), int((waarde >> 8) & 0xFF), int((waarde >> 16) & 0xFF));
}

// Drops the date part, so that start and end times can be compared between lessons whatever date
// is stored with the time.
QTime Tijd(const TField* field)
{
    return field->Value().toDateTime().time();
}

} // namespace

// --- the open classes' list

TBrowseVWOHulpschermenOpenKlassenForm::TBrowseVWOHulpschermenOpenKlassenForm(QWidget* parent)
    : TBrowseVWOHulpschermenKlassenForm(parent, S("DSPBrowseVWOOpenKlassen"))
{
    SetCaption(S("VWO Hulpschermen: Overzicht open klassen"));
    SetColumns({{S("VOK_CODE"), S("Open klas code")},
                {S("VOK_OMSCHRIJVING"), S("Open klas omschrijving")},
                {S("VWK_CODE"), S("Klas code")},
                {S("VWK_OMSCHRIJVING"), S("Klas omschrijving")},
                {S("VWK_VAN"), S("Van")},
                {S("VWK_TOT"), S("Tot")},
                {S("LK_CODE"), S("Lokaal code")},
                {S("LK_OMSCHRIJVING"), S("Lokaal omschrijving")}});
    AddFormLink(S("Participaties open klas"), S("Participaties open klas"), S("TVWOOverzichtParticipatiesOpenKlasForm"));
    // The link is looked up by name and used at once, so it must already have been added by the
    // base class constructor. It is hidden because the open class link above takes its place as
    // the default.
    FindFormLink(S("Participaties"))->Hidden = true;
    SetDefaultLink(S("Participaties open klas"));
    ShowLinkBar();
}

// --- the weekly entry

TVWOOverzichtParticipatiesOpenKlasForm::TVWOOverzichtParticipatiesOpenKlasForm(QWidget* parent)
    : TQumoDBForm(parent),
      FLessen(std::make_unique<TLessen>()),
      FCursisten(std::make_unique<TCursisten>()),
      FCodes(std::make_unique<TVWOAfwezigheidsCodeList>())
{
    SetCaption(S("VWO Hulpschermen: Ingave participaties open klassen"));
    SetTabCaption(S("Ingave participaties open klassen"));
    SetDefaultBrowserForm(S("TBrowseVWOHulpschermenOpenKlassenForm"));

    FCDSCursisten = CreateClientDataSet(S(cCursistenProvider), S("CDSCursisten"));
    FDSCursisten = CreateDataSource(FCDSCursisten);
    SetMainDataSource(FDSCursisten);
    FCDSLessen = CreateClientDataSet(S(cLessenProvider), S("CDSLessen"));
    FCDSParticipaties = CreateClientDataSet(S(cParticipatiesProvider), S("CDSParticipaties"));
    // Posted and deleted records wait in the dataset until ApplyUpdates. The save methods rely on
    // this to send a series of changes as one batch and to drop it with CancelUpdates when
    // something fails.
    FCDSParticipaties->SetAutoCommit(false);
    FCDSCodes = CreateClientDataSet(S(cCodesProvider), S("CDSCodes"));
    FCDSKlassen = CreateClientDataSet(S(cKlassenProvider));
    FCDSIMV = CreateClientDataSet(S(cIMVProvider));
    FCDSLessenKlas = CreateClientDataSet(S(cLessenKlasProvider));
    AddFormLink(S("Cursist participaties"), S("Cursist participaties"), S("TVWOCursistParticipatiesForm"));

    AddReportDef(S("afdruk per week/per OK"), S("VWOparticipatiesPerWeek_openklas.arf"), true);
    AddReportDef(S("afdruk per 'nu'/per OK"), S("VWOparticipatiesVandaag_openklas.arf"));
    AddReportDef(S("afdruk per periode/per MV"), S("VWOparticipatiesPerPeriode_openklas.arf"));

    auto* layout = new QVBoxLayout(this);
    auto* uitleg = new QLabel(
        S("Op basis van de geselecteerde klas worden alle cursisten uit de klassen in dezelfde open klas opgehaald die "
          "tot deze open klas behoren. Voor de geselecteerde week kan u hier de participaties zien en invullen. Deze "
          "zijn niet gebonden aan een tijdstip, maar aan het aantal keer een cursist aanwezig moet zijn per week."),
        this);
    uitleg->setWordWrap(true);
    layout->addWidget(uitleg);
    FFilterPanel = Named<QWidget>(S("PFilter"), this);
    auto* filter = new QHBoxLayout(FFilterPanel);
    filter->setContentsMargins(0, 0, 0, 0);
    filter->addWidget(new QLabel(S("Week:"), FFilterPanel));
    FWeek = Named<QComboBox>(S("CBWeek"), FFilterPanel);
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so code
    // that sets the week itself has to call KiesWeek too, as DoSetMasterBrowser does.
    connect(FWeek, &QComboBox::activated, this, [this](int index) { RunUserAction([this, index] { KiesWeek(index); }); });
    filter->addWidget(FWeek);
    FOphalen = Named<QPushButton>(S("BOphalen"), S(cOphalen), FFilterPanel);
    connect(FOphalen, &QPushButton::clicked, this, [this] { RunUserAction([this] { OphalenOfLeegmaken(); }); });
    filter->addWidget(FOphalen);
    FResterend = Named<QPushButton>(S("BResterend"), S("Resterende participaties"), FFilterPanel);
    FResterend->setEnabled(false);
    connect(FResterend, &QPushButton::clicked, this, [this] { RunUserAction([this] { ResterendeParticipaties(); }); });
    filter->addWidget(FResterend);
    filter->addStretch(1);
    layout->addWidget(FFilterPanel);
    FGrid = Named<QTableWidget>(S("GRParticipaties"), this);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->verticalHeader()->hide();
    // With this policy the actions added to the grid form its context menu, so AVerwijder needs no
    // menu code of its own.
    FGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
    AVerwijder = Named<QAction>(S("AVerwijderParticipatie"), S("Verwijder participatie"), FGrid);
    AVerwijder->setEnabled(false);
    connect(AVerwijder, &QAction::triggered, this, [this] { RunUserAction([this] { VerwijderParticipatie(); }); });
    FGrid->addAction(AVerwijder);
    connect(FGrid, &QTableWidget::cellClicked, this,
            [this](int row, int column) { RunUserAction([this, row, column] { KlikCel(row, column); }); });
    connect(FGrid, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int column) { RunUserAction([this, row, column] { DubbelKlikCel(row, column); }); });
    layout->addWidget(FGrid, 1);
    // Nothing has been fetched yet, so this draws just the headers of the fixed columns, without
    // rows.
    VulGrid();
}

TVWOOverzichtParticipatiesOpenKlasForm::~TVWOOverzichtParticipatiesOpenKlasForm() = default;

// Reads a key from the selected master record. The class source goes before the institution
// source, and -1 stands for every way of having no value: no source, a closed dataset, an unknown
// field or a null. Callers pass that -1 on as a parameter without a further test.
int TVWOOverzichtParticipatiesOpenKlasForm::MasterInt(const char* field) const
{
    TDataSource* bron = FKlas ? FKlas : FInstelling;
    if (bron == nullptr || bron->DataSet() == nullptr || !bron->DataSet()->Active())
        return -1;
    const TField* veld = bron->DataSet()->FindField(S(field));
    return veld && !veld->IsNull() ? veld->AsInteger() : -1;
}

// Finds the sources that the later queries take their keys from. An institution is required, a
// class is optional; but a class without VOK_ID is refused, since the open class could not be
// determined. Without a class the filter panel, and with it the fetch button, is hidden.
void TVWOOverzichtParticipatiesOpenKlasForm::DoSetMasterBrowser(TDataSource* master)
{
    if (master) {
        FInstelling = FindDataSourceWithField(master, S("IS_ID"));
        if (FInstelling == nullptr)
            Qumoutils::RaiseClientError(S("Veld instelling niet gevonden"));
        FKlas = FindDataSourceWithField(master, S("VWK_ID"));
        if (FKlas && FKlas->DataSet()->FindField(S("VOK_ID")) == nullptr)
            Qumoutils::RaiseClientError(S("Veld open klas ID niet gevonden"));
        FFilterPanel->setVisible(FKlas != nullptr);
    }
    TQumoDBForm::DoSetMasterBrowser(master);
    // The server's clock is preferred, so that the current week does not depend on the clock of
    // the workstation; the local time serves when there is no connection.
    FServerDatum = GetConnection() ? GetConnection()->GetServerDateTime() : QDateTime::currentDateTime();
    FWeken = Vwoopenklasweken::Weken(Adminprefs::WerkDatum().date(), FServerDatum);
    FWeek->clear();
    for (const Vwoopenklasweken::TWeek& week : std::as_const(FWeken))
        FWeek->addItem(week.fOmschrijving);
    const int huidig = Vwoopenklasweken::HuidigeWeek(FWeken);
    FWeek->setCurrentIndex(huidig);
    // Called by hand because setCurrentIndex does not emit activated. An index of -1, when no week
    // is current, is allowed here and leaves the period empty.
    KiesWeek(huidig);
}

// Sets the period that the fetch and the reports use. An index outside the list clears it, and an
// invalid FStart is from then on the sign that no week is chosen.
void TVWOOverzichtParticipatiesOpenKlasForm::KiesWeek(int index)
{
    if (index >= 0 && index < FWeken.size()) {
        FStart = FWeken.at(index).fStartDatum;
        FEind = FWeken.at(index).fEindDatum;
    } else {
        FStart = QDate();
        FEind = QDateTime();
    }
    FResterend->setEnabled(false);
    // While data is shown the button serves to clear it, so it stays enabled even without a valid
    // week.
    FOphalen->setEnabled(FOpgehaald || FStart.isValid());
}

// Loads the codes of the current institution. This has to happen before LeesCursisten, which
// translates stored code IDs into characters through FCodes. Any standard exception on the way is
// replaced by one message for the user.
void TVWOOverzichtParticipatiesOpenKlasForm::LaadCodes()
{
    try {
        FCDSCodes->Close();
        FCDSCodes->ParamByName(S("IS_ID"))->SetAsInteger(MasterInt("IS_ID"));
        FCDSCodes->Open();
        FCodes->LoadFromDataset(FCDSCodes);
    } catch (const std::exception&) {
        Qumoutils::RaiseClientError(S("Fout bij het laden van de afwezigheidscodes"));
    }
}

// Handler of the toggle button. With data on screen it empties the lists and frees the week
// choice; otherwise it loads the chosen week. The week box is locked while data is shown, so
// FStart and FEind keep matching the contents of the grid.
void TVWOOverzichtParticipatiesOpenKlasForm::OphalenOfLeegmaken()
{
    if (FOpgehaald) {
        FCDSCursisten->Close();
        FCursisten->Clear();
        FLessen->Clear();
        FRijen.clear();
        FOpgehaald = false;
        FOphalen->setText(S(cOphalen));
        FWeek->setEnabled(true);
        FResterend->setEnabled(false);
        FOphalen->setEnabled(FStart.isValid());
        VulGrid();
        return;
    }
    if (!FStart.isValid())
        return;
    TCursorGuard wacht;
    // Kept in a member because LeesLessen looks up the classes of the open class with it, and the
    // print parameters use it later on.
    FVOKID = MasterInt("VOK_ID");
    if (FKlas) {
        FVOKCode = FKlas->DataSet()->FieldByName(S("VOK_CODE"))->AsString();
        const TField* omschrijving = FKlas->DataSet()->FindField(S("VOK_OMSCHRIJVING"));
        FVOKOmschrijving = omschrijving ? omschrijving->AsString() : QString();
    }
    const int klas = MasterInt("VWK_ID");
    LaadCodes();
    FCDSCursisten->Close();
    FCDSCursisten->ParamByName(S("VWK_ID"))->SetAsInteger(klas);
    FCDSCursisten->ParamByName(S("OPENKLAS"))->SetAsInteger(1);
    FCDSCursisten->Open();
    // The grid rows follow the order in which this dataset is read, so the index is what sorts the
    // participants by name.
    FCDSCursisten->SetIndexFieldNames(S("LL_NAAMSORT;LL_VOORNAAMSORT"));
    FCDSParticipaties->Close();
    FCDSParticipaties->ParamByName(S("VWK_ID"))->SetAsInteger(klas);
    FCDSParticipaties->ParamByName(S("OPENKLAS"))->SetAsInteger(1);
    FCDSParticipaties->Open();
    FCDSLessen->Close();
    FCDSLessen->ParamByName(S("VWK_ID"))->SetAsInteger(klas);
    FCDSLessen->Open();
    // Lessons first: LeesCursisten needs both FLessen and the class lines in FKlasIMVLijst.
    // FOpgehaald is set after both have succeeded, so an exception in a first fetch leaves the
    // form in its empty state with the button still on Ophalen.
    LeesLessen();
    LeesCursisten();
    FOpgehaald = true;
    FOphalen->setText(S(cLeegmaken));
    FWeek->setEnabled(false);
    FResterend->setEnabled(FCursisten->Count() > 0);
    VulGrid();
    // At most one message appears; a week without lessons is reported before a lack of
    // participants.
    if (FLessen->Count() == 0)
        Qumodlg::ShowMessage(S("Er werden geen lessen gevonden in de opgegeven periode"));
    else if (FCursisten->Count() == 0)
        Qumodlg::ShowMessage(S("Er werden geen cursisten gevonden in de opgegeven periode"));
}

// Works in two passes. The first goes through the classes of the open class, counts their lessons
// in the period and derives how many lesson columns the grid needs. The second copies the lessons
// of the week from FCDSLessen into FLessen.
void TVWOOverzichtParticipatiesOpenKlasForm::LeesLessen()
{
    FLessen->Clear();
    FKlasIMVLijst.clear();
    FMaxPerWeekTotaal = 0;
    FCDSKlassen->Close();
    FCDSKlassen->ParamByName(S("OPENKLASID"))->SetAsInteger(FVOKID);
    FCDSKlassen->Open();
    for (FCDSKlassen->First(); !FCDSKlassen->Eof(); FCDSKlassen->Next()) {
        const int klas = FCDSKlassen->FieldByName(S("VWK_ID"))->AsInteger();
        FCDSIMV->Close();
        FCDSIMV->ParamByName(S("KLASID"))->SetAsInteger(klas);
        FCDSIMV->Open();
        const int n = FCDSIMV->FieldByName(S("SUMIMVIDS"))->AsInteger();
        FCDSLessenKlas->Close();
        FCDSLessenKlas->ParamByName(S("KlasID"))->SetAsInteger(klas);
        // A valid date with an empty QTime becomes midnight in Qt, so the period begins at 00:00
        // on the first day.
        FCDSLessenKlas->ParamByName(S("START"))->SetValue(QDateTime(FStart, QTime()));
        FCDSLessenKlas->ParamByName(S("EIND"))->SetValue(FEind);
        FCDSLessenKlas->Open();
        const int aantal = FCDSLessenKlas->RecordCount();
        bool parallel = false;
        if (aantal > 0) {
            FCDSLessenKlas->First();
            const QDate datum = FCDSLessenKlas->FieldByName(S("VWL_DATUM"))->AsDate();
            const QTime van = Tijd(FCDSLessenKlas->FieldByName(S("VWL_VANUUR")));
            const QTime tot = Tijd(FCDSLessenKlas->FieldByName(S("VWL_TOTUUR")));
            const int imv = FCDSLessenKlas->FieldByName(S("VWL_INGMODULEVARIANT_FK"))->AsInteger();
            // A class counts as parallel when a later lesson has the same date, start and end as
            // the first one but another module variant. If the first is Monday 09:00-12:00 with
            // variant 5, a second Monday 09:00-12:00 with variant 7 sets the flag; the same hours
            // on Tuesday do not. The search stops at the first match.
            for (FCDSLessenKlas->Next(); !FCDSLessenKlas->Eof() && !parallel; FCDSLessenKlas->Next())
                parallel = FCDSLessenKlas->FieldByName(S("VWL_DATUM"))->AsDate() == datum
                           && Tijd(FCDSLessenKlas->FieldByName(S("VWL_VANUUR"))) == van
                           && Tijd(FCDSLessenKlas->FieldByName(S("VWL_TOTUUR"))) == tot
                           && FCDSLessenKlas->FieldByName(S("VWL_INGMODULEVARIANT_FK"))->AsInteger() != imv;
        }
        FKlasIMVLijst << Vwoopenklasweken::KlasLijn(klas, aantal, n, parallel);
        // The class with the most lesson moments sets the number of columns for everyone: classes
        // with 2, 3 and 0 moments give 3 columns. A class without lessons counts as 0 and is not
        // passed to Momenten.
        FMaxPerWeekTotaal = std::max(FMaxPerWeekTotaal, aantal == 0 ? 0 : Vwoopenklasweken::Momenten(aantal, n, parallel));
    }
    // The lessons of the week, Monday to Friday, in date and start order.
    const QDate vrijdag = FStart.addDays(4);
    for (FCDSLessen->First(); !FCDSLessen->Eof(); FCDSLessen->Next()) {
        const QDate datum = FCDSLessen->FieldByName(S("VWL_DATUM"))->AsDate();
        if (datum < FStart || datum > vrijdag)
            continue;
        TLesItem* les = FLessen->Add();
        les->FVWLID = FCDSLessen->FieldByName(S("VWL_ID"))->AsInteger();
        les->fdatum = datum;
        les->fvanuur = Tijd(FCDSLessen->FieldByName(S("VWL_VANUUR")));
        les->ftotuur = Tijd(FCDSLessen->FieldByName(S("VWL_TOTUUR")));
        les->FIMVID = FCDSLessen->FieldByName(S("IMV_ID"))->AsInteger();
        les->FVMVID = FCDSLessen->FieldByName(S("VMV_ID"))->AsInteger();
        les->FVWKID = FCDSLessen->FieldByName(S("VWK_ID"))->AsInteger();
        les->FAfkorting = FCDSLessen->FieldByName(S("IMV_AFKORTING"))->AsString();
        les->FModuleCode = FCDSLessen->FieldByName(S("VOM_CODE"))->AsString();
        les->FModuleomschrijving = FCDSLessen->FieldByName(S("VOM_OMSCHRIJVING"))->AsString();
        les->FLC = FCDSLessen->FieldByName(S("PS_CODE"))->AsString();
        // Tests a single bit and ignores the others: flags 3 contain the value 2 and give a plus
        // sign, flags 4 do not and give a minus sign.
        les->fvervalt = (FCDSLessen->FieldByName(S("VWL_FLAGS"))->AsInteger() & 2) != 0 ? QLatin1Char('+')
                                                                                        : QLatin1Char('-');
        // Taken after Add, so numbering starts at 1 and skipped lessons leave no gaps.
        les->fnummer = FLessen->Count();
    }
}

// Rebuilds the participants, their cells for the week and the attendances already stored. Herlees
// calls it as well, after each save, while FLessen and FKlasIMVLijst stay as LeesLessen left them.
// It collects all rows before cells are made, since a participant can have several rows.
void TVWOOverzichtParticipatiesOpenKlasForm::LeesCursisten()
{
    FCursisten->Clear();
    FRijen.clear();
    if (!FCDSCursisten->Active())
        return;
    const QDate vrijdag = FStart.addDays(4);
    // Looks up the number that LeesLessen stored for a class; a class without a line gives 0.
    const auto aantalIMVs = [this](int klas) {
        for (const QString& lijn : std::as_const(FKlasIMVLijst))
            if (lijn.section(u'=', 0, 0).toInt() == klas)
                return lijn.section(u'=', 1, 1).toInt();
        return 0;
    };
    const auto veld = [this](const char* naam) { return FCDSCursisten->FieldByName(S(naam)); };
    for (FCDSCursisten->First(); !FCDSCursisten->Eof(); FCDSCursisten->Next()) {
        const QDate van = veld("VL_VAN")->AsDate();
        const QDate tot = veld("VL_TOT")->AsDate();
        // Keeps rows that overlap Monday to Friday, both ends included. A row ending on the Monday
        // itself still counts; one ending the Sunday before, or starting on the Saturday after, is
        // left out.
        if (FStart.isValid() && (tot < FStart || van > vrijdag))
            continue;
        const int ll = veld("LL_ID")->AsInteger();
        FRijen << Vwoopenklasparticipaties::TLoopbaanRij{ll, veld("KLASIDOPEN")->AsInteger(), veld("IMV_ID")->AsInteger(),
                                                         van, tot};
        // The row has already been added to FRijen at this point, so LegAan sees all of them, but
        // the participant gets one line in the grid. Someone with rows in two classes has two
        // entries in FRijen and one in FCursisten, with FAantalIMVs taken from the class of the
        // first row.
        if (FCursisten->SearchCursist(ll))
            continue;
        TCursistItem* cursist = FCursisten->AddUitLoopbaan(*FCDSCursisten, van, tot);
        cursist->FAantalIMVs = aantalIMVs(veld("KLASIDOPEN")->AsInteger());
    }
    // Done after the loop because LegAan receives the complete FRijen for each participant. These
    // cells must also exist before the stored attendances below can be attached to them.
    for (int c = 0; c < FCursisten->Count(); ++c)
        Vwoopenklasparticipaties::LegAan(*FCursisten->GetCursist(c), FRijen, *FLessen);
    // The stored attendances.
    for (FCDSParticipaties->First(); !FCDSParticipaties->Eof(); FCDSParticipaties->Next()) {
        const int ll = FCDSParticipaties->FieldByName(S("VWP_LEERLING_FK"))->AsInteger();
        const int les = FCDSParticipaties->FieldByName(S("VWP_LES_FK"))->AsInteger();
        // The attendance dataset is not limited to this week or to the participants shown; records
        // that match no participant or no cell are passed over.
        const TCursistItem* cursist = FCursisten->SearchCursist(ll);
        if (!cursist)
            continue;
        for (int i = 0; i < cursist->fParticipaties->Count(); ++i) {
            TParticipatie* p = cursist->fParticipaties->GetParticipatie(i);
            if (p->FLesID != les || p->FLeerlingID != ll)
                continue;
            // From here the cell counts as stored: Bewaar takes an FID of -1 as new and any other
            // value as an existing record to change or delete.
            p->FID = FCDSParticipaties->FieldByName(S("VWP_ID"))->AsInteger();
            p->FCodeID = FCDSParticipaties->FieldByName(S("VWP_CODE_FK"))->AsInteger();
            // Cleared first, so a code ID that is not in the loaded list leaves the cell without a
            // character instead of with an old one.
            p->FCode = QChar();
            for (int k = 0; k < FCodes->Count(); ++k)
                if (FCodes->GetC(k)->FID == p->FCodeID)
                    p->FCode = FCodes->GetC(k)->FCode;
            p->FVerwijder = false;
        }
    }
}

// Redraws the whole grid from the lists and changes no data. Rows are placed in the order of
// FCursisten, and KlikCel and VerwijderParticipatie use the row number as an index in that list,
// so the grid must not be sorted or filtered on its own.
void TVWOOverzichtParticipatiesOpenKlasForm::VulGrid()
{
    FGrid->setUpdatesEnabled(false);
    // Turns painting back on at every exit, including an exception halfway.
    const auto updates = qScopeGuard([this] { FGrid->setUpdatesEnabled(true); });
    FGrid->clear();
    // The loops below index this table and teksten up to cEersteLes, so a change in the number of
    // fixed columns has to be made in all three places.
    const struct
    {
        const char* Caption;
        int Breedte;
    } vast[] = {{"", 30}, {"Naam", 120}, {"Voornaam", 120}, {"Klas", 120}, {"Educatief verlof", 85}};
    const int kolommen = FOpgehaald ? FMaxPerWeekTotaal : 0;
    FGrid->setColumnCount(cEersteLes + kolommen);
    FGrid->setRowCount(FOpgehaald ? FCursisten->Count() : 0);
    for (int k = 0; k < cEersteLes; ++k) {
        auto* kop = new QTableWidgetItem(S(vast[k].Caption));
        kop->setData(Qt::UserRole, S("Cursist"));
        FGrid->setHorizontalHeaderItem(k, kop);
        FGrid->setColumnWidth(k, vast[k].Breedte);
    }
    for (int t = 0; t < kolommen; ++t) {
        auto* kop = new QTableWidgetItem(S("Lesmoment %1").arg(t + 1));
        // Extra data on the header: a group name, a column name and the moment counted from 0,
        // while the caption counts from 1. The first lesson column thus reads Lesmoment 1 and
        // carries index 0.
        kop->setData(Qt::UserRole, S("Week"));
        kop->setData(Qt::UserRole + 1, S("gcLesmoment%1").arg(t + 1));
        kop->setData(Qt::UserRole + 2, t);
        FGrid->setHorizontalHeaderItem(cEersteLes + t, kop);
        FGrid->setColumnWidth(cEersteLes + t, 100);
    }
    const QColor grijs(0xC0, 0xC0, 0xC0);
    const QColor uit = QApplication::palette().color(QPalette::Disabled, QPalette::Base);
    for (int r = 0; r < FGrid->rowCount(); ++r) {
        const TCursistItem* cursist = FCursisten->GetCursist(r);
        const QString teksten[] = {QString::number(cursist->frowcount), cursist->FNaam, cursist->FVoornaam,
                                   cursist->FKlascode, QString()};
        for (int k = 0; k < cEersteLes; ++k) {
            auto* item = new QTableWidgetItem(teksten[k]);
            item->setFlags(Qt::ItemIsEnabled);
            item->setBackground(uit);
            if (k == 4) {
                // Leaving out ItemIsEnabled makes the check box visible but not clickable; the
                // value is shown here for information.
                item->setFlags(Qt::ItemIsUserCheckable);
                item->setCheckState(cursist->FEducatiefVerlof ? Qt::Checked : Qt::Unchecked);
            }
            FGrid->setItem(r, k, item);
        }
        for (int t = 0; t < kolommen; ++t) {
            const TParticipatie* p = Vwoopenklasparticipaties::Cel(*cursist, t);
            auto* item = new QTableWidgetItem(p && p->HeeftCode() ? QString(p->FCode) : QString());
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // Grey covers two cases: no participation for this moment, or one that may not be
            // edited. An editable cell gets the colour of its code, and an editable empty one
            // keeps the default background.
            if (!p || !p->fCanEdit)
                item->setBackground(grijs);
            else if (p->HeeftCode())
                item->setBackground(Kleur(FCodes->CodeColor(p->FCode)));
            FGrid->setItem(r, cEersteLes + t, item);
        }
    }
}

// Remembers the cell for the delete action and for the focus after a save, and moves the dataset
// to the same participant so that its current record agrees with the grid.
void TVWOOverzichtParticipatiesOpenKlasForm::KlikCel(int row, int column)
{
    FRij = row;
    FKolom = column;
    AVerwijder->setEnabled(column >= cEersteLes);
    if (row >= 0 && row < FCursisten->Count() && FCDSCursisten->Active())
        FCDSCursisten->Locate(S("LL_ID"), FCursisten->GetCursist(row)->FLLID);
}

// One of the three rights is enough to open the dialog. The clicked cell does not limit what can
// be entered: VoerIn offers all participants with an editable first empty moment, and the row
// serves to find the participant again afterwards.
void TVWOOverzichtParticipatiesOpenKlasForm::DubbelKlikCel(int row, int column)
{
    KlikCel(row, column);
    if ((RightsMask() & (RightInsert | RightEdit | RightDelete)) == 0 || column < cEersteLes)
        return;
    VoerIn();
}

// Puts one participation into the local dataset; the caller must still call ApplyUpdates. FID and
// FVerwijder select the action: FID -1 with a code adds a record, FID 40 without FVerwijder
// changes the code of record 40, and FID 40 with FVerwijder deletes it. A new cell without a code
// is skipped, and so is a record that Locate does not find.
void TVWOOverzichtParticipatiesOpenKlasForm::Bewaar(TParticipatie& p)
{
    TQumoClientDataSet& ds = *FCDSParticipaties;
    if (p.FID == -1) {
        if (!p.HeeftCode() || p.FCodeID == -1)
            return;
        ds.Append();
        ds.FieldByName(S("VWP_CODE_FK"))->SetValue(p.FCodeID);
        ds.FieldByName(S("VWP_LES_FK"))->SetValue(p.FLesID);
        ds.FieldByName(S("VWP_LEERLING_FK"))->SetValue(p.FLeerlingID);
        ds.Post();
    } else if (!p.FVerwijder) {
        if (ds.Locate(S("VWP_ID"), p.FID)) {
            ds.Edit();
            ds.FieldByName(S("VWP_CODE_FK"))->SetValue(p.FCodeID);
            ds.Post();
        }
    } else if (ds.Locate(S("VWP_ID"), p.FID)) {
        ds.Delete();
    }
    p.fChanged = false;
    p.FVerwijder = false;
}

// Reads the attendances again with the same parameters and rebuilds the list and the grid, so new
// records receive the ID they were stored under. FCursisten is cleared in the process; pointers to
// its items are useless afterwards, which is why the participant to return to is passed as an ID.
void TVWOOverzichtParticipatiesOpenKlasForm::Herlees(int llID)
{
    FCDSParticipaties->Close();
    FCDSParticipaties->Open();
    LeesCursisten();
    VulGrid();
    if (llID >= 0 && FCDSCursisten->Active())
        FCDSCursisten->Locate(S("LL_ID"), llID);
}

// Lets the user fill in the first empty moment of each participant, which need not be the same
// lesson for everyone. The dialog gets copies, so cancelling leaves the form's own lists
// untouched.
void TVWOOverzichtParticipatiesOpenKlasForm::VoerIn()
{
    auto lijst = std::make_unique<TCursisten>();
    for (int c = 0; c < FCursisten->Count(); ++c) {
        const TCursistItem* cursist = FCursisten->GetCursist(c);
        const TParticipatie* p = Vwoopenklasparticipaties::EersteLege(*cursist);
        // Participants with no empty moment, or whose first empty one may not be edited, do not
        // appear in the dialog.
        if (!p || !p->fCanEdit)
            continue;
        TCursistItem* kopie = lijst->AddPersoon(*cursist);
        // Exactly one participation per copy: the dialog and the loop below both read index 0
        // without checking the count.
        TParticipatie* nieuw = kopie->fParticipaties->Add();
        nieuw->FLesID = p->FLesID;
        nieuw->FLes = p->FLes;
        nieuw->FLeerlingID = p->FLeerlingID;
        nieuw->FCursist = kopie;
        nieuw->fCanEdit = true;
    }
    TVWOIngaveParticipatiesOpenKlasDlg dialoog(this);
    // Ownership of the copies passes to the dialog. The codes are merely lent and stay with the
    // form, which outlives this local dialog.
    dialoog.Setup(std::move(lijst), FCodes.get(), FVOKCode + S(" - ") + FVOKOmschrijving);
    if (dialoog.exec() != QDialog::Accepted || !dialoog.IsChanged())
        return;
    TCursorGuard wacht;
    // Determined before Herlees empties the list; -1 means there is no row to return to.
    const int focus = FRij >= 0 && FRij < FCursisten->Count() ? FCursisten->GetCursist(FRij)->FLLID : -1;
    const bool kopieer = dialoog.Kopieer();
    const TCursisten& ingave = dialoog.Cursisten();
    FGrid->setUpdatesEnabled(false);
    const auto updates = qScopeGuard([this] { FGrid->setUpdatesEnabled(true); });
    try {
        for (int c = 0; c < ingave.Count(); ++c) {
            const TParticipatie* nieuw = ingave.GetCursist(c)->fParticipaties->GetParticipatie(0);
            if (!nieuw->fChanged)
                continue;
            TCursistItem* cursist = FCursisten->SearchCursist(ingave.GetCursist(c)->FLLID);
            // Goes from the copy back to the form's own participation, which holds the FID that
            // Bewaar needs.
            TParticipatie* p = cursist ? cursist->fParticipaties->FindlesParticipatie(nieuw->FLesID) : nullptr;
            if (!p)
                continue;
            // Applies the entered code to one participation. Deletion is requested only when a
            // stored record has lost its code; with an FID of -1 and no code, Bewaar writes
            // nothing.
            const auto zet = [this, nieuw](TParticipatie& doel) {
                doel.FCode = nieuw->FCode;
                doel.FCodeID = nieuw->FCodeID;
                doel.FVerwijder = doel.FID != -1 && !nieuw->HeeftCode();
                doel.fChanged = true;
                Bewaar(doel);
            };
            zet(*p);
            if (!kopieer || !p->FLes)
                continue;
            for (int i = 0; i < cursist->fParticipaties->Count(); ++i) {
                TParticipatie* ander = cursist->fParticipaties->GetParticipatie(i);
                const TLesItem* al = ander->FLes;
                // Finds the parallel lessons: same class, date, start and end, but another module
                // variant. A code for Monday 09:00-12:00 with variant 5 is then also given to
                // variant 7 at those hours in that class. A code already present there is
                // replaced.
                if (ander != p && al && ander->fCanEdit && al->fdatum == p->FLes->fdatum
                    && al->fvanuur == p->FLes->fvanuur && al->ftotuur == p->FLes->ftotuur
                    && al->FIMVID != p->FLes->FIMVID && al->FVWKID == p->FLes->FVWKID)
                    zet(*ander);
            }
        }
        FCDSParticipaties->ApplyUpdates(0);
    } catch (...) {
        // Drops the pending changes and shows the stored state again, because the lists have
        // already been altered in memory. The exception is thrown on so that the caller still
        // learns of the failure.
        FCDSParticipaties->CancelUpdates();
        Herlees(focus);
        throw;
    }
    Herlees(focus);
}

// After confirmation, gives code A to the participations that Leeg returns and saves them in one
// batch.
void TVWOOverzichtParticipatiesOpenKlasForm::ResterendeParticipaties()
{
    if (Qumodlg::QuestionDlg(S("Bevestiging"),
                             S("Alle resterende lege participaties worden opgevuld met Afwezig.") + u'\n'
                                 + S("Bent u zeker?"),
                             mtConfirmation, {{mrYes, S("Ja")}, {mrNo, S("Neen")}})
        != mrYes)
        return;
    const TVWOAfwezigheidsCode* a = FCodes->FindCode(QLatin1Char('A'));
    // The character is compared once more after the search, so a result for any code other than a
    // capital A is treated as missing and nothing is filled in.
    if (a == nullptr || a->FCode != QLatin1Char('A'))
        Qumoutils::RaiseClientError(S("Code A bestaat niet"));
    const int focus = FRij >= 0 && FRij < FCursisten->Count() ? FCursisten->GetCursist(FRij)->FLLID : -1;
    try {
        // The list holds pointers to items of FCursisten. They remain usable here because Herlees,
        // which clears those items, runs after the loop.
        for (TParticipatie* p : Vwoopenklasparticipaties::Leeg(*FCursisten)) {
            p->FCode = a->FCode;
            p->FCodeID = a->FID;
            p->FVerwijder = false;
            Bewaar(*p);
        }
        FCDSParticipaties->ApplyUpdates(0);
    } catch (...) {
        FCDSParticipaties->CancelUpdates();
        Herlees(focus);
        throw;
    }
    Herlees(focus);
}

// Deletes what belongs to the last clicked cell. FRij and FKolom can date from before the list was
// emptied or shortened, hence the range check. Subtracting cEersteLes turns the grid column into a
// moment: the first lesson column becomes 0. TeVerwijderen decides which participations go with
// that moment.
void TVWOOverzichtParticipatiesOpenKlasForm::VerwijderParticipatie()
{
    if (FRij < 0 || FRij >= FCursisten->Count() || FKolom < cEersteLes)
        return;
    TCursistItem* cursist = FCursisten->GetCursist(FRij);
    const int focus = cursist->FLLID;
    try {
        for (TParticipatie* p : Vwoopenklasparticipaties::TeVerwijderen(*cursist, FKolom - cEersteLes)) {
            p->FVerwijder = true;
            Bewaar(*p);
        }
        FCDSParticipaties->ApplyUpdates(0);
    } catch (...) {
        FCDSParticipaties->CancelUpdates();
        Herlees(focus);
        throw;
    }
    Herlees(focus);
}

// Passes the open class, the period and the class to the reports. The open class of the last fetch
// goes before that of the master record. A week starting on 3 March 2025 gives
// startdatum=03/03/2025 00:00:00; with no week chosen the dates are empty text.
void TVWOOverzichtParticipatiesOpenKlasForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("OPENKLASID=%1").arg(FVOKID >= 0 ? FVOKID : MasterInt("VOK_ID"))
           << S("startdatum=") + QDateTime(FStart, QTime()).toString(S("dd/MM/yyyy hh:mm:ss"))
           << S("einddatum=") + FEind.toString(S("dd/MM/yyyy hh:mm:ss")) << S("VWK_ID=%1").arg(MasterInt("VWK_ID"));
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TVWOOverzichtParticipatiesOpenKlasForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    // Printing is set up before the print manager is requested. If there is still no manager, the
    // name from the base class is returned unchanged.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(":/adultcourses/attendance/reports")) : fileName;
}

// --- the entry dialog

TVWOIngaveParticipatiesOpenKlasDlg::TVWOIngaveParticipatiesOpenKlasDlg(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("VWOIngaveParticipatiesOpenKlasDlg"));
    setWindowTitle(S("VWO: Ingave participaties"));
    auto* layout = new QVBoxLayout(this);
    auto* kop = new QHBoxLayout;
    kop->addWidget(new QLabel(S("Open Klas:"), this));
    FHeader = Named<QLabel>(S("LHeader"), this);
    kop->addWidget(FHeader, 1);
    layout->addLayout(kop);
    FKopieer = Named<QCheckBox>(S("CBKopieer"), S("Kopieer naar parallelle module"), this);
    FKopieer->setChecked(true);
    layout->addWidget(FKopieer);
    auto* knoppen = new QHBoxLayout;
    FZoek = Named<QLineEdit>(S("EZoek"), this);
    FZoek->setPlaceholderText(S("Geef naam of voornaam in om te filteren"));
    connect(FZoek, &QLineEdit::textChanged, this, [this](const QString& text) { Zoek(text); });
    knoppen->addWidget(FZoek);
    FAanwezig = Named<QPushButton>(S("BAanwezig"), S("Iedereen Aanwezig"), this);
    connect(FAanwezig, &QPushButton::clicked, this, Guarded([this] { Iedereen(QLatin1Char('X')); }));
    knoppen->addWidget(FAanwezig);
    FAfwezig = Named<QPushButton>(S("BAfwezig"), S("Iedereen Afwezig"), this);
    connect(FAfwezig, &QPushButton::clicked, this, Guarded([this] { Iedereen(QLatin1Char('A')); }));
    knoppen->addWidget(FAfwezig);
    auto* aantallen = Named<QPushButton>(S("BAantallen"), S("Toon aantal cursisten per code"), this);
    connect(aantallen, &QPushButton::clicked, this, Guarded([this] { ToonAantallen(); }));
    knoppen->addWidget(aantallen);
    layout->addLayout(knoppen);
    FGrid = Named<QTableWidget>(S("GRIngave"), this);
    FGrid->verticalHeader()->hide();
    FGrid->setColumnCount(6);
    // Not a dataset: the participants of the open class on the lesson moment.
    FGrid->setHorizontalHeaderLabels(
        {S("#"), S("Naam"), S("Voornaam"), S("Geboortedatum"), S("Roepnaam"), S("Lesmoment bijgewoond")});
    // Date of birth and first-name columns are hidden but still filled by VulRij, so the column
    // numbers stay fixed and the code column remains 5.
    FGrid->setColumnHidden(3, true);
    FGrid->setColumnHidden(4, true);
    FGrid->setColumnWidth(5, 180);
    // Passes an edit of the code column to SetCode and restores the old text when it is refused.
    // After an accepted edit VulRij has already replaced the item, so the pointer must not be used
    // again in that case. Before Setup there is no list, hence the test on FCursisten.
    connect(FGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == 5 && FCursisten && item->row() < FCursisten->Count())
            Guarded([this, item] {
                if (!SetCode(item->row(), item->text()))
                    VulRij(item->row());
            })();
    });
    layout->addWidget(FGrid, 1);
    AddOkButton(S("&OK"));
    AddCancelButton(S("&Annuleer"));
    layout->addWidget(ButtonRow());
}

// Takes over the participants and fills the grid. The codes are borrowed and must exist as long as
// the dialog. Signals are blocked meanwhile, so that filling the cells is not taken for input.
void TVWOIngaveParticipatiesOpenKlasDlg::Setup(std::unique_ptr<TCursisten> cursisten, TVWOAfwezigheidsCodeList* codes,
                                               const QString& header)
{
    FCursisten = std::move(cursisten);
    FCodes = codes;
    FHeader->setText(header);
    const QSignalBlocker stil(FGrid);
    FGrid->setRowCount(FCursisten->Count());
    for (int r = 0; r < FCursisten->Count(); ++r)
        VulRij(r);
    const bool rijen = FCursisten->Count() > 0;
    // The two buttons for everyone work only if there are rows and their code, X or A, exists in
    // the loaded list.
    FAanwezig->setEnabled(rijen && FCodes->FindCode(QLatin1Char('X')));
    FAfwezig->setEnabled(rijen && FCodes->FindCode(QLatin1Char('A')));
}

QString TVWOIngaveParticipatiesOpenKlasDlg::Header() const
{
    return FHeader->text();
}

bool TVWOIngaveParticipatiesOpenKlasDlg::Kopieer() const
{
    return FKopieer->isChecked();
}

// The single participation that VoerIn added to each copy; the row number is the index in
// FCursisten.
TParticipatie* TVWOIngaveParticipatiesOpenKlasDlg::Participatie(int row) const
{
    return FCursisten->GetCursist(row)->fParticipaties->GetParticipatie(0);
}

// Replaces all cells of a row with new items. The signals are blocked because each new item would
// otherwise trigger itemChanged and lead back to SetCode.
void TVWOIngaveParticipatiesOpenKlasDlg::VulRij(int row)
{
    const QSignalBlocker stil(FGrid);
    const TCursistItem* c = FCursisten->GetCursist(row);
    const QString teksten[] = {QString::number(c->frowcount), c->FNaam, c->FVoornaam,
                               c->FGeboorteDatum.toString(S("dd/MM/yyyy")), c->FRoepnaam,
                               Participatie(row)->HeeftCode() ? QString(Participatie(row)->FCode) : QString()};
    for (int k = 0; k < 6; ++k) {
        auto* item = new QTableWidgetItem(teksten[k]);
        item->setFlags(k == 5 ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::ItemIsEnabled);
        FGrid->setItem(row, k, item);
    }
}

// Handles typed input. Spaces around it are ignored, empty text removes the code, and one known
// character sets it. Longer text such as XA, or an unknown character, gives a beep and false, with
// the participation unchanged. The character stored is the one from the code list, not the one
// typed.
bool TVWOIngaveParticipatiesOpenKlasDlg::SetCode(int row, const QString& value)
{
    TParticipatie* p = Participatie(row);
    const QString tekst = value.trimmed();
    if (tekst.isEmpty()) {
        // Clearing a cell that was already empty is no change, so it does not cause a save when
        // the dialog closes.
        if (p->HeeftCode()) {
            p->FCode = QChar();
            p->FCodeID = -1;
            p->fChanged = true;
            FChanged = true;
        }
        VulRij(row);
        return true;
    }
    const TVWOAfwezigheidsCode* code = tekst.size() == 1 ? FCodes->FindCode(tekst.at(0)) : nullptr;
    if (code == nullptr) {
        QApplication::beep();
        return false;
    }
    p->FCode = code->FCode;
    p->FCodeID = code->FID;
    p->FVerwijder = false;
    p->fChanged = true;
    FChanged = true;
    VulRij(row);
    return true;
}

// Gives the code to all rows, including those hidden by the search box and those that already have
// another code.
void TVWOIngaveParticipatiesOpenKlasDlg::Iedereen(QChar code)
{
    const TVWOAfwezigheidsCode* c = FCodes->FindCode(code);
    if (c == nullptr)
        return;
    for (int r = 0; r < FCursisten->Count(); ++r) {
        TParticipatie* p = Participatie(r);
        p->FCode = c->FCode;
        p->FCodeID = c->FID;
        p->FVerwijder = false;
        p->fChanged = true;
        VulRij(r);
    }
    FChanged = true;
}

void TVWOIngaveParticipatiesOpenKlasDlg::ToonAantallen()
{
    // The counters live in the code objects, which the dialog shares with the form. Without this
    // reset a second click would add to the previous counts.
    FCodes->ResetAantallen();
    for (int r = 0; r < FCursisten->Count(); ++r)
        if (TVWOAfwezigheidsCode* c = Participatie(r)->HeeftCode() ? FCodes->FindCode(Participatie(r)->FCode) : nullptr)
            ++c->FAantal;
    const QString tekst = FCodes->GetAantallenPerCodeString(FCursisten->Count());
    if (!tekst.isEmpty())
        Qumodlg::MessageDlg(S("Aantal cursisten per code:") + S("\r\n") + tekst, mtInformation, {mbOK}, 0);
}

// Hides the rows in which neither name nor first name contains the text, ignoring case: jan finds
// both Jansen and Marjan. Rows are hidden and not removed, so row numbers keep matching
// FCursisten. Empty text shows everyone again.
void TVWOIngaveParticipatiesOpenKlasDlg::Zoek(const QString& text)
{
    for (int r = 0; r < FCursisten->Count(); ++r) {
        const TCursistItem* c = FCursisten->GetCursist(r);
        FGrid->setRowHidden(r, !text.isEmpty() && !c->FNaam.contains(text, Qt::CaseInsensitive)
                                   && !c->FVoornaam.contains(text, Qt::CaseInsensitive));
    }
}
