/*
 * Builds a query screen in which a chosen school community and two dates feed the parameters of a
 * provider query, whose rows fill a grid. Ophalen copies the inputs into the dataset and opens it;
 * the dataset's callbacks then compute two display columns and set the captions. The enabled state
 * of the fetch action is the gate for this: UpdateActions derives it from the inputs and Ophalen
 * tests it before touching the dataset. A master browser can preset the community, and printing
 * reads the same input controls.
 */
#include "policy/Frminterimseindecontract.h"

#include "Pickerbasis.h"
#include "Schermdelen.h"
#include "Screenrights.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr auto cInterimsProvider = "DSPInterimsEindeContract";

// An invalid date gives an empty string, so a print parameter keeps its name and has nothing after
// the equals sign.
QString Datum(const QDate& date)
{
    return date.isValid() ? Sysutils::DateToStr(Sysutils::QDateToDateTime(date)) : QString();
}

} // namespace

namespace Frminterimseindecontract {

QString Opdrachtbreuk(double teller, double noemer)
{
    // The two numbers are printed side by side, neither divided nor reduced: 10 and 20 stay 10 and
    // 20, and a zero noemer causes no division by zero.
    return Sysutils::Format(S("%f/%f"), {teller, noemer});
}

} // namespace Frminterimseindecontract

TInterimsEindeContractForm::TInterimsEindeContractForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Beleidsinformatie scholengemeenschap interims einde contract"));
    SetTabCaption(S("Interims einde contract"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPersoneelBrowseSGForm"));

    FInterims = CreateClientDataSet(S(cInterimsProvider), S("CDSInterimsEindeContract"));
    FInterims->SetIDField(S("PS_ID"));
    FInterims->SetReadOnly(true);
    // Both calculated fields are added before the first Open, because the callback below looks
    // them up by name.
    FInterims->AddCalcField(S("Instelling"), TFieldType::ftString, 80);
    FInterims->AddCalcField(S("Opdrachtbreuk"), TFieldType::ftString, 60);
    FInterims->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("Instelling"))
            ->SetValue(ds.FieldByName(S("IS_CODE"))->AsString() + S("-") + ds.FieldByName(S("IS_NAAMGEBRUIKER"))->AsString());
        ds.FieldByName(S("Opdrachtbreuk"))
            ->SetValue(Frminterimseindecontract::Opdrachtbreuk(ds.FieldByName(S("OP_AANTALUREN"))->AsFloat(),
                                                                ds.FieldByName(S("OP_VOLLEDIGEUREN"))->AsFloat()));
    };
    FInterims->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"PS_NAAM", "Naam"},
                             {"PS_VOORNAAM", "Voornaam"},
                             {"PS_STAMBOEKNUMMER", "Stamboeknummer"},
                             {"IS_CODE", "Code instelling"},
                             {"IS_NAAMGEBRUIKER", "Instelling"},
                             {"AM_OMSCHRIJVING", "Ambt"},
                             {"OV_OMSCHRIJVING", "Vak"},
                             {"OP_AANTALUREN", "Teller"},
                             {"OP_VOLLEDIGEUREN", "Noemer"}});
        // The hidden columns must stay in the query result: PS_ID is the ID field, and the
        // calculated columns are built from the IS_ and OP_ fields.
        ds.HideFields({"PS_ID", "PS_GEBOORTEDATUM", "IS_CODE", "IS_NAAMGEBRUIKER", "OP_AANTALUREN", "OP_VOLLEDIGEUREN"});
    };
    TDataSource* source = CreateDataSource(FInterims);
    SetMainDataSource(source);
    Screenrights::NoRecordChanges(*this);
    // The staff file's screens, where they are built into the program.
    const std::pair<const char*, const char*> links[] = {
        {"Fiche", "TPersoneelFicheForm"},          {"Dienstverband", "TDienstVerbandForm"},
        {"Opdrachten", "TPersoneelOpdrachtenForm"}, {"Ancienniteiten", "TPersoneelAncienniteitForm"},
        {"Adressen", "TPersoneelAdresForm"},        {"Diploma's", "TPersoneelDiplomaForm"},
        {"Dienstonderbreking", "TPersoneelDOForm"}, {"Andere documenten", "TDocPerPersoneelForm"},
        {"Betalingen", "TPersoneelBetalingInMaandForm"}};
    // Marks the first link that is really added, not the first in the table: if the Fiche screen
    // is not registered, Dienstverband gets the flag.
    bool first = true;
    for (const auto& [caption, className] : links) {
        if (!FormManager().FindFormDef(S(className)))
            continue;
        AddFormLink(S(caption), S(caption), S(className), first);
        first = false;
    }

    auto* selectie = Named<QWidget>(S("PSelectie"), this);
    auto* form = new QFormLayout(selectie);
    FSG = Schermdelen::Keuze(selectie, "LEScholengemeenschap", nullptr, "SG_ID", "SG_NUMMER");
    FSG->OnChange = [this] { UpdateActions(); };
    form->addRow(S("&Scholengemeenschap"), FSG);
    FStart = Named<TQumoDBDateEdit>(S("EDStart"), selectie);
    FEinde = Named<TQumoDBDateEdit>(S("EDEinde"), selectie);
    for (TQumoDBDateEdit* edit : {FStart, FEinde})
        QObject::connect(edit, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    auto* periode = new QHBoxLayout;
    periode->addWidget(FStart);
    periode->addWidget(new QLabel(S("en"), selectie));
    periode->addWidget(FEinde);
    form->addRow(S("O&pdracht met einddatum tussen"), periode);
    FAOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    FAOphalen->setToolTip(S("Interims ophalen"));
    form->addRow(QString(), Basescreens::ActionButton(this, FAOphalen, S("BOphalen")));

    auto* grid = Schermdelen::Grid(this, "GRInterims", source);
    grid->SetSearchField(S("PS_NAAM"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selectie);
    layout->addWidget(grid, 1);
    AddReportDef(S("Interims einde contract"), S("InterimsEindeContract.arf"), true);
    resize(900, 560);
    // Sets the starting state, now that the action and all three inputs exist.
    UpdateActions();
}

void TInterimsEindeContractForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    TDataSource* found = TQumoDBForm::FindDataSourceInChain(master, S("SG_ID"));
    if (!found || !found->DataSet()) {
        // -1 stands for no choice and fails the "> 0" test in UpdateActions.
        FSG->SetLookupID(-1);
        return;
    }
    FSG->SetLookupDataSet(found->DataSet(), S("SG_ID"), S("SG_NUMMER"));
    const QString text = found->DataSet()->FieldByName(S("SG_ID"))->AsString();
    // An empty ID becomes -1, while "42" becomes 42. Text that is not a number converts to 0,
    // which UpdateActions refuses as well.
    FSG->SetLookupID(text.isEmpty() ? -1 : text.toLongLong());
}

void TInterimsEindeContractForm::UpdateActions()
{
    // The input handlers are connected in the constructor before the action is created, so a
    // change during construction can arrive here while the pointer is still null.
    if (!FAOphalen)
        return;
    // Day zero of the Delphi date type. A date field holding zero thus counts as not filled in:
    // 30-12-1899 is refused, 31-12-1899 is accepted.
    const QDate zero(1899, 12, 30);
    FAOphalen->setEnabled(FSG->GetLookupID() > 0 && FStart->Date().isValid() && FStart->Date() > zero
                          && FEinde->Date().isValid() && FEinde->Date() > zero);
}

void TInterimsEindeContractForm::Ophalen()
{
    // Ophalen is public, so a direct call has to pass the same test as the button.
    if (!FAOphalen->isEnabled())
        return;
    // The parameters are filled between Close and Open, so that Open runs the query with the
    // current inputs instead of keeping the earlier rows.
    FInterims->Close();
    FInterims->ParamByName(S("ID"))->SetValue(FSG->GetLookupID());
    FInterims->ParamByName(S("startdatum"))->SetValue(FStart->Date());
    FInterims->ParamByName(S("einddatum"))->SetValue(FEinde->Date());
    FInterims->Open();
}

void TInterimsEindeContractForm::DoOnGetPrintParams(QStringList& params)
{
    // These values come from the controls and not from the fetched rows, so they are available
    // without a fetch. They are added before the base class handles the list.
    params << S("SG_ID=%1").arg(FSG->GetLookupID()) << S("startdatum=%1").arg(Datum(FStart->Date()))
           << S("einddatum=%1").arg(Datum(FEinde->Date()));
    TQumoDBForm::DoOnGetPrintParams(params);
}
