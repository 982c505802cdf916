/*
 * Lists the staff of one school community and narrows them to those who began in a chosen school
 * year. The constructor builds the screen, InitDataModule opens the school years and
 * DoSetMasterBrowser takes the community from the calling screen; Ophalen then loads the list.
 * Choosing a year or ticking the box does not load again: ApplyPeriod works out FStart and FEinde
 * and refreshes the filter, which reads both fields. UpdateActions has to follow each opening or
 * closing of FLijst, because the button, the pickers and the year choice depend on that state.
 */
#include "policy/Frmaanvangsbegeleiding.h"

#include "Adminprefs.h"
#include "Schermdelen.h"
#include "Screenrights.h"
#include "types/Dbchecks.h"
#include "Pickerbasis.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cLijstProvider = "DSPAanvangsbegeleiding";
constexpr auto cSchooljaarProvider = "DSPSelectSJ";

// An invalid date becomes an empty string; the report parameters rely on this as long as no period
// has been worked out.
QString Datum(const QDate& date)
{
    return date.isValid() ? Sysutils::DateToStr(Sysutils::QDateToDateTime(date)) : QString();
}

} // namespace

namespace Frmaanvangsbegeleiding {

std::pair<QDate, QDate> Periode(const QString& schooljaarCode, int keuze)
{
    // toInt returns 0 for text that is not a whole number, so ok decides on the fallback and not
    // the value. Code "2023" gives 1 September 2023 to 30 June 2024 for choice 0, and 1 September
    // 2021 to 30 June 2022 for choice 2.
    bool ok = false;
    int jaar = schooljaarCode.trimmed().toInt(&ok);
    if (!ok)
        jaar = QDate::currentDate().year();
    return {QDate(jaar - keuze, 9, 1), QDate(jaar - keuze + 1, 6, 30)};
}

} // namespace Frmaanvangsbegeleiding

TAanvangsbegeleidingForm::TAanvangsbegeleidingForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Beleidsinformatie Scholengemeenschap Aanvangsbegeleiding"));
    SetTabCaption(S("Aanvangsbegeleiding"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPersoneelBrowseSGForm"));

    FLijst = CreateClientDataSet(S(cLijstProvider), S("CDSAanvangsbegeleiding"));
    FLijst->SetIDField(S("PS_ID"));
    FLijst->SetReadOnly(true);
    FLijst->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"PS_CODE", "Code"},
                             {"DV_VAN", "In dienst in scholengem. vanaf"},
                             {"DV_TOT", "In dienst in scholengem. tot"},
                             {"PS_EMAIL", "E-mail adres"}});
        ds.HideFields({"PS_ID"});
    };
    // A row without a start date is dropped, and both ends of the period count as inside. With the
    // box ticked the person must still be employed: an empty end date means no end, and an end
    // date of today still passes.
    FLijst->OnFilterRecord = [this](TDataSet& ds, bool& accept) {
        const QDate van = ds.FieldByName(S("DV_VAN"))->AsDate();
        const QDate tot = ds.FieldByName(S("DV_TOT"))->AsDate();
        accept = van.isValid() && van >= FStart && van <= FEinde;
        if (accept && FVandaag->isChecked())
            accept = !tot.isValid() || tot >= QDate::currentDate();
    };
    TDataSource* source = CreateDataSource(FLijst);
    SetMainDataSource(source);
    Screenrights::NoRecordChanges(*this);
    const std::pair<const char*, const char*> links[] = {
        {"Fiche", "TPersoneelFicheForm"},          {"Dienstverband", "TDienstVerbandForm"},
        {"Opdrachten", "TPersoneelOpdrachtenForm"}, {"Dienstonderbrekingen", "TPersoneelDOForm"},
        {"Ancienniteiten", "TPersoneelAncienniteitForm"}, {"Adressen", "TPersoneelAdresForm"}};
    // The flag goes to the first link whose screen is registered, not to the first of the table.
    // Without "TPersoneelFicheForm", for instance, "Dienstverband" gets it.
    bool first = true;
    for (const auto& [caption, className] : links) {
        if (!FormManager().FindFormDef(S(className)))
            continue;
        AddFormLink(S(caption), S(caption), S(className), first);
        first = false;
    }

    FSchooljaren = CreateClientDataSet(S(cSchooljaarProvider), S("CDSSchooljaren"));
    FSchooljaren->SetReadOnly(true);
    // Preselects the working year of the preferences, but not when that year is missing from the
    // list. The handler uses FSchooljaar, which exists by the time InitDataModule opens the data
    // set.
    FSchooljaren->AfterOpen = [this](TDataSet& ds) {
        if (Adminprefs::WerkJaarID() > 0 && ds.Lookup(S("SJ_ID"), Adminprefs::WerkJaarID(), S("SJ_ID")).isValid())
            FSchooljaar->SetLookupID(Adminprefs::WerkJaarID());
    };

    auto* selectie = Named<QWidget>(S("PSelectie"), this);
    auto* form = new QFormLayout(selectie);
    FSG = Schermdelen::Keuze(selectie, "LEScholengemeenschap", nullptr, "SG_ID", "SG_NUMMER");
    FSG->OnChange = [this] { UpdateActions(); };
    form->addRow(S("&Scholengemeenschap"), FSG);
    FSchooljaar = Schermdelen::Keuze(selectie, "LESchooljaar", FSchooljaren, "SJ_ID", "SJ_CODE");
    FSchooljaar->OnChange = [this] { UpdateActions(); };
    form->addRow(S("Schooljaar"), FSchooljaar);
    FAOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    FALeegmaken = Basescreens::NewAction(this, S("&Leegmaken"), S("ALeegmaken"), [this] { Leegmaken(); });
    FKnop = Basescreens::ActionButton(this, FAOphalen, S("BOphalen"));
    form->addRow(QString(), FKnop);
    auto* groep = Named<QGroupBox>(S("RGJaren"), S("Jaar in dienst..."), selectie);
    auto* jaren = new QHBoxLayout(groep);
    const char* captions[] = {"1 jaar", "2 jaar", "3 jaar"};
    for (int i = 0; i < 3; ++i) {
        FJaren[i] = Named<QRadioButton>(S("RBJaar%1").arg(i + 1), S(captions[i]), groep);
        // The clicked signal comes from the user and not from setChecked, so code that sets a
        // button itself must call ApplyPeriod afterwards, as Ophalen does.
        QObject::connect(FJaren[i], &QRadioButton::clicked, this, [this] { RunUserAction([this] { ApplyPeriod(); }); });
        jaren->addWidget(FJaren[i]);
    }
    FJaren[0]->setChecked(true);
    FJaarGroep = groep;
    groep->setEnabled(false);
    form->addRow(groep);
    FVandaag = Named<QCheckBox>(S("CBVandaag"), S("Vandaag nog in dienst"), selectie);
    FVandaag->setChecked(true);
    QObject::connect(FVandaag, &QCheckBox::clicked, this, [this] { RunUserAction([this] { ApplyPeriod(); }); });
    form->addRow(QString(), FVandaag);

    auto* grid = Schermdelen::Grid(this, "GRAanvangsbegeleiding", source);
    grid->SetSearchField(S("PS_NAAM"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selectie);
    layout->addWidget(grid, 1);
    AddReportDef(S("overzicht aanvangsbegeleiding"), S("PSAanvangsbegeleiding.arf"), true);
    resize(900, 560);
    UpdateActions();
}

void TAanvangsbegeleidingForm::InitDataModule()
{
    FSchooljaren->Open();
}

void TAanvangsbegeleidingForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FMoment = QDateTime::currentDateTime();
    TDataSource* found = TQumoDBForm::FindDataSourceInChain(master, S("SG_ID"));
    // Without a community in the master chain the choice becomes -1, which keeps "&Ophalen"
    // disabled. An empty id further down is treated the same way.
    if (!found || !found->DataSet()) {
        FSG->SetLookupID(-1);
        return;
    }
    FSG->SetLookupDataSet(found->DataSet(), S("SG_ID"), S("SG_NUMMER"));
    const QString text = found->DataSet()->FieldByName(S("SG_ID"))->AsString();
    FSG->SetLookupID(text.isEmpty() ? -1 : text.toLongLong());
}

int TAanvangsbegeleidingForm::Keuze() const
{
    for (int i = 0; i < 3; ++i)
        if (FJaren[i]->isChecked())
            return i;
    return 0;
}

void TAanvangsbegeleidingForm::UpdateActions()
{
    // The pickers get their OnChange handlers before the actions are created, so a call at that
    // stage has to stop here.
    if (!FAOphalen)
        return;
    // While the list is open the pickers are locked, so the community and school year read later
    // for the filter and the report are still those the list was loaded with. One button serves
    // both actions and changes with this state.
    const bool open = FLijst->Active();
    FAOphalen->setEnabled(!open && FSG->GetLookupID() > 0 && FSchooljaar->GetLookupID() > 0);
    FALeegmaken->setEnabled(open);
    Basescreens::SwitchAction(FKnop, open ? FALeegmaken : FAOphalen);
    FSG->setEnabled(!open);
    FSchooljaar->setEnabled(!open);
    FJaarGroep->setEnabled(open);
}

void TAanvangsbegeleidingForm::Ophalen()
{
    if (FSG->GetLookupID() <= 0 || FSchooljaar->GetLookupID() <= 0)
        return;
    FLijst->Close();
    FLijst->ParamByName(S("SG_ID"))->SetValue(FSG->GetLookupID());
    FLijst->Open();
    // Must come before setFocus: the year buttons are disabled until the list is open, and a
    // disabled widget does not take the focus.
    UpdateActions();
    FJaren[0]->setChecked(true);
    FJaren[0]->setFocus();
    ApplyPeriod();
}

void TAanvangsbegeleidingForm::Leegmaken()
{
    FLijst->Close();
    UpdateActions();
}

void TAanvangsbegeleidingForm::ApplyPeriod()
{
    // With the school years closed the code stays empty, and Periode falls back on the current
    // year.
    const QString code = FSchooljaren->Active()
                             ? FSchooljaren->Lookup(S("SJ_ID"), FSchooljaar->GetLookupID(), S("SJ_CODE")).toString()
                             : QString();
    const auto [start, einde] = Frmaanvangsbegeleiding::Periode(code, Keuze());
    FStart = start;
    FEinde = einde;
    // The dates are stored before this test, so they are up to date even when there is no list to
    // filter.
    if (!FLijst->Active())
        return;
    FLijst->SetFiltered(true);
    // Needed as well when the filter was already on, because then just the dates or the tick box
    // have changed.
    FLijst->RefreshFilter();
}

void TAanvangsbegeleidingForm::DoOnGetPrintParams(QStringList& params)
{
    // Keuze counts from 0 and the report from 1, so "3 jaar" (choice 2) is passed as
    // aantalJaren=3.
    params << S("SG_ID=%1").arg(FSG->GetLookupID()) << S("sjstart=%1").arg(Datum(FStart))
           << S("sjstop=%1").arg(Datum(FEinde)) << S("aantalJaren=%1").arg(Keuze() + 1)
           << S("schooljaar=%1").arg(Dbchecks::GetSchooljaarFromID(FSchooljaren, int(FSchooljaar->GetLookupID())));
    TQumoDBForm::DoOnGetPrintParams(params);
}
