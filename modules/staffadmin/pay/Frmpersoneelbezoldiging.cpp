/*
 * Shows and edits the pay lines of a staff member, per school or over all schools, as two forms on
 * one base that builds the screen and the datasets. A change of master, type or "Vanaf" date runs
 * Ophalen, which closes the list, fills its parameters and opens it again; AfterOpen then dresses
 * the fields and lays out the panels for the chosen type. Field changes feed each other while a
 * line is edited: transport flags and "Van" set the unit price, and the unit price, units and days
 * set the amount. Inserting and posting pass through virtual hooks in which each form sets its
 * defaults and refuses incomplete lines. InitDataModule has to open the parameter lists before
 * type codes, limits and mentions can be looked up.
 */
#include "pay/Frmpersoneelbezoldiging.h"

#include "Recordkeys.h"
#include "Schermdelen.h"
#include "pay/Dlgvermeldingwijzigen.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QEvent>

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Admtypes.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cPerSchoolProvider = "DSPPersoneelBezoldigingPerSchool";
constexpr auto cAlleScholenProvider = "DSPPersoneelBezoldigingAlleScholen";
constexpr auto cParmProvider = "ParmDropDown";
constexpr auto cCheckVermeldingProvider = "DSPCheckVermeldingBezoldiging";
constexpr auto cLeerlingenProvider = "DSPSelectLLperPSROAH";
constexpr auto cDienstverbandenProvider = "DSPSelectDienstVerband";

// Bit positions within PB_FLAGS. The first three are the means of transport and together make the
// mask 1 + 2 + 4 = 7; the service bit has value 8 and falls outside it, so the transport logic
// leaves it alone.
constexpr int cBitAuto = 0;
constexpr int cBitFiets = 1;
constexpr int cBitOpenbaarVervoer = 2;
constexpr int cBitService = 3;
constexpr int cVervoerBits = 7;

// An invalid date gives an empty string, so the "Vanaf" print parameter can end up without a
// value.
QString Datum(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

// A new line counts as being edited too, so the calculations also run while inserting.
bool Editing(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

// Null when the data module is absent or of another type, so callers test the pointer before they
// read a database parameter.
TQumoAdminDataModule* AdminDM()
{
    return dynamic_cast<TQumoAdminDataModule*>(DMQumo());
}

// The "TVEB" row of that code (case-insensitive); the list stays open.
bool ZoekLimiet(TQumoClientDataSet& limieten, const QString& code, QString* extra)
{
    // A list that is not open counts as "no such row", and extra keeps what it had.
    if (!limieten.Active())
        return false;
    // The scan moves the cursor of a shared list, so the position is kept here and put back before
    // returning.
    const TBookmark mark = limieten.GetBookmark();
    bool found = false;
    for (limieten.First(); !limieten.Eof(); limieten.Next()) {
        // The stored code is trimmed but the searched one is not, so callers pass it without
        // padding. The first matching row wins.
        if (limieten.FieldByName(S("P_CODE"))->AsString().trimmed().compare(code, Qt::CaseInsensitive) == 0) {
            if (extra)
                *extra = limieten.FieldByName(S("P_EXTRA"))->AsString();
            found = true;
            break;
        }
    }
    limieten.GotoBookmark(mark);
    return found;
}

} // namespace

namespace Bezoldiging {

// Reads a limit as year, month, day and ignores whatever stands between the digits: "2023-09-01"
// and "20230901" both give 1 September 2023. Any other content gives an invalid date, which the
// callers take as "no limit".
QDate LimietDatum(const QString& text)
{
    QString digits;
    for (const QChar c : text)
        if (c.isDigit())
            digits += c;
    if (digits.size() != 8)
        return {};
    const int year = digits.left(4).toInt();
    const int month = digits.mid(4, 2).toInt();
    const int day = digits.mid(6, 2).toInt();
    // Also stops day-first texts: "01/09/2023" becomes "01092023", whose first four digits read as
    // year 109.
    if (year <= 1900)
        return {};
    const QDate date(year, month, day);
    return date.isValid() ? date : QDate();
}

// Gives the price per unit for the ticked means of transport on the start date. Returns false and
// leaves prijs untouched when no transport bit is set, so a typed price survives. The tests run
// one after another and the last one that applies wins: flags 5 (car and public transport) would
// give 1.0.
bool VervoerEenheidsprijs(int flags, const QDate& van, Currency& prijs)
{
    bool set = false;
    // Without a start date the earliest rates apply, as year 1 lies before every date compared
    // with below.
    const QDate from = van.isValid() ? van : QDate(1, 1, 1);
    if (flags & (1 << cBitAuto)) {
        struct TTarief
        {
            QDate Vanaf;
            double Prijs;
        };
        // Must stay sorted from newest to oldest, because the search stops at the first start date
        // that is not after the given day. For 15 September 2018 the 2019 row fails and the 2018
        // row gives 0.3573.
        static const TTarief tarieven[] = {
            {QDate(2019, 7, 1), 0.3653}, {QDate(2018, 7, 1), 0.3573}, {QDate(2017, 7, 1), 0.3460},
            {QDate(2016, 7, 1), 0.3363}, {QDate(2015, 7, 1), 0.3412}, {QDate(2014, 7, 1), 0.3468},
            {QDate(2013, 7, 1), 0.3461},
        };
        // The rate for days before the oldest row of the table, so before 1 July 2013.
        double gevonden = 0.3456;
        for (const TTarief& t : tarieven) {
            if (from >= t.Vanaf) {
                gevonden = t.Prijs;
                break;
            }
        }
        prijs = Currency::FromDouble(gevonden);
        set = true;
    }
    if (flags & (1 << cBitFiets)) {
        // The bicycle rate changes on 1 January 2013; that day itself already has the higher one.
        prijs = Currency::FromDouble(from >= QDate(2013, 1, 1) ? 0.21 : 0.15);
        set = true;
    }
    if (flags & (1 << cBitOpenbaarVervoer)) {
        prijs = Currency::FromDouble(1.0);
        set = true;
    }
    return set;
}

Currency FietsEenheidsprijs(const QString& extra)
{
    bool ok = false;
    double cents = extra.trimmed().toDouble(&ok);
    if (!ok)
        cents = 100;
    return Currency::FromDouble(cents / 100.0);
}

} // namespace Bezoldiging

// --- TPersoneelBezoldigingBaseForm

TPersoneelBezoldigingBaseForm::TPersoneelBezoldigingBaseForm(QWidget* parent, bool perSchool)
    : TQumoDBForm(parent)
    , FPerSchool(perSchool)
{
    // The base constructor builds everything both forms share; the subclass constructors then add
    // their own controls and wrap some of the list's handlers. No data is fetched here, as the
    // master is not known yet.
    SetGroup(S("Alle personeelsleden"));

    // The form's kind decides both the provider and the master key: the per-school list hangs on
    // the employment (DV_ID), the other on the staff member (PS_ID). Ophalen has to fill the
    // parameter of that same key.
    FList = CreateClientDataSet(S(perSchool ? cPerSchoolProvider : cAlleScholenProvider), S("CDSBezoldiging"));
    Recordkeys::SetKeyAndStamp(FList, "PB_");
    FDSList = CreateDataSource(FList);
    SetMainDataSource(FDSList);
    SetMasterKey(FList, S(perSchool ? "DV_ID" : "PS_ID"));

    // The three code lists share one provider and differ only in the P_TYPE parameter that
    // InitDataModule gives them before opening.
    FTypes = CreateClientDataSet(S(cParmProvider), S("CDSTypes"));
    FTypes->SetReadOnly(true);
    FLimieten = CreateClientDataSet(S(cParmProvider), S("CDSLimieten"));
    FLimieten->SetReadOnly(true);
    FVermeldingen = CreateClientDataSet(S(cParmProvider), S("CDSVermeldingen"));
    FVermeldingen->SetReadOnly(true);
    FCheckVermelding = CreateClientDataSet(S(cCheckVermeldingProvider), S("CDSCheckVermelding"));
    FCheckVermelding->SetReadOnly(true);

    // --- top bar
    auto* top = new QWidget(this);
    auto* topLayout = new QHBoxLayout(top);
    auto* typeLabel = new QLabel(S("&Type"), top);
    FLEParamType = Named<TQumoCustomLookupEdit>(S("LEParamType"), top);
    typeLabel->setBuddy(FLEParamType->Editor());
    FLTypeOmschrijving = Named<QLabel>(S("LTypeOmschrijving"), top);
    auto* vanafLabel = new QLabel(S("&Vanaf"), top);
    FDEVanaf = Named<TQumoDBDateEdit>(S("DEVanaf"), top);
    vanafLabel->setBuddy(FDEVanaf);
    // Decides which month a new line gets by default, see StandaardMaand; it has no influence on
    // the lines fetched.
    FCBVorigeMaand = Named<QCheckBox>(S("cbvorigemaand"), S("vorige maand"), top);
    FCBVorigeMaand->setChecked(true);
    FCBOudeKEAWVelden = Named<QCheckBox>(S("cbOudeKEAWVelden"), S("Toon oude KEAW velden"), top);
    // Unchecked and hidden at the start, so the KEAW type gets the layout from 2022 for as long as
    // nothing checks this box.
    FCBOudeKEAWVelden->setChecked(false);
    FCBOudeKEAWVelden->setVisible(false);
    topLayout->addWidget(typeLabel);
    topLayout->addWidget(FLEParamType);
    topLayout->addWidget(FLTypeOmschrijving, 1);
    topLayout->addWidget(vanafLabel);
    topLayout->addWidget(FDEVanaf);
    topLayout->addWidget(FCBVorigeMaand);
    topLayout->addWidget(FCBOudeKEAWVelden);

    // The layout is set first, while the previous list may still be open, and Ophalen then fetches
    // the lines of the new type. Opening the list runs the layout again, because the column
    // settings belong to the fields of the opened list. A lookup ID of -1 stands for "no type
    // chosen".
    FLEParamType->OnChange = [this] {
        RunUserAction([this] {
            FLTypeOmschrijving->setText(
                FLEParamType->GetLookupID() == -1
                    ? QString()
                    : FTypes->Lookup(S("P_ID"), FLEParamType->GetLookupID(), S("P_OMSCHRIJVING")).toString());
            LayoutVolgensType();
            Ophalen();
        });
    };
    // The old and the new KEAW layout show different columns, so the panels and the list are both
    // renewed.
    connect(FCBOudeKEAWVelden, &QCheckBox::toggled, this, [this] {
        RunUserAction([this] {
            LayoutVolgensType();
            Ophalen();
        });
    });
    connect(FDEVanaf, &QLineEdit::editingFinished, this, [this] { RunUserAction([this] { Ophalen(); }); });

    auto* tools = new QToolBar(this);
    tools->addActions(RecordActions());

    FGrid = Schermdelen::Grid(this, "GRBezoldiging", FDSList);

    // --- detail panel
    FPDetails = Named<QWidget>(S("PDetails"), this);
    auto* details = new QFormLayout(FPDetails);
    // Binds an editor to a field of the list. The two detail panels bind some of the same fields,
    // such as PB_VAN and PB_BEDRAG, so each editor needs an object name of its own.
    const auto edit = [this](QWidget* parent, const char* field, const char* name) {
        auto* e = Named<TQumoDBEdit>(S(name), parent);
        e->Bind(FDSList, S(field));
        return e;
    };
    const auto datum = [this](QWidget* parent, const char* field, const char* name) {
        auto* e = Named<TQumoDBDateEdit>(S(name), parent);
        e->Bind(FDSList, S(field));
        return e;
    };
    details->addRow(S("&Bedrag"), edit(FPDetails, "PB_BEDRAG", "EDBedrag"));
    // This caption and those of the units and the unit price are bound to their field instead of
    // being fixed text, since the per-school form renames these three fields for type OAH.
    FLDagen = new TQumoFieldLabel(FPDetails);
    FLDagen->Bind(FDSList, S("PB_AANTALDAGEN"));
    details->addRow(FLDagen, edit(FPDetails, "PB_AANTALDAGEN", "EDAantalDagen"));
    FEDBetaaldOp = datum(FPDetails, "PB_BETAALDOP", "EDBetaaldOp");
    details->addRow(S("B&etaald op"), FEDBetaaldOp);
    FLEenheden = new TQumoFieldLabel(FPDetails);
    FLEenheden->Bind(FDSList, S("PB_EENHEDEN"));
    FEDEenheden = edit(FPDetails, "PB_EENHEDEN", "EDEenheden");
    details->addRow(FLEenheden, FEDEenheden);
    FLEenheidsprijs = new TQumoFieldLabel(FPDetails);
    FLEenheidsprijs->Bind(FDSList, S("PB_EENHEIDSPRIJS"));
    details->addRow(FLEenheidsprijs, edit(FPDetails, "PB_EENHEIDSPRIJS", "EDEenheidsprijs"));
    details->addRow(S("V&an"), datum(FPDetails, "PB_VAN", "EDVan"));
    details->addRow(S("&Tot"), datum(FPDetails, "PB_TOT", "EDTot"));
    details->addRow(S("Op&merking"), edit(FPDetails, "PB_OPMERKING", "EDOpmerking"));
    auto* service = Schermdelen::Vlag(FPDetails, "CBIngaveViaService", S("Ingave  via service"), FDSList,
                                      "PB_FLAGS", cBitService);
    // Display only: the flag can be seen here but not changed.
    service->setEnabled(false);
    FCBService = service;
    details->addRow(service);

    // --- the older expense layout: the mention
    FPKEAW = Named<QWidget>(S("PKEAW"), this);
    auto* keaw = new QFormLayout(FPKEAW);
    auto* vermelding = Schermdelen::Codelijst(FPKEAW, "CBVermelding", "KEAW", FDSList, "PB_VERMELDING_FKP");
    keaw->addRow(S("Vermelding"), vermelding);

    // --- the expense layout from 2022
    FPKEAWVanaf2022 = Named<QWidget>(S("PKEAWVANAF2022"), this);
    auto* keaw2022 = new QFormLayout(FPKEAWVanaf2022);
    // In this layout one line carries three amounts: PB_BEDRAG2, PB_BEDRAG and PB_BEDRAG3.
    // PB_BEDRAG is the same field as the single amount of the ordinary panel, with a narrower
    // meaning here.
    keaw2022->addRow(S("Forfaitaire vergoedingen volgens ernstige en met elkaar overeenstemmende normen"),
                     edit(FPKEAWVanaf2022, "PB_BEDRAG2", "EDBedragErnstigeNormen"));
    keaw2022->addRow(S("Forfaitaire vergoeding niet volgens ernstige normen"),
                     edit(FPKEAWVanaf2022, "PB_BEDRAG", "EDBedragNietErnstigeNormen"));
    keaw2022->addRow(S("Vergoedingen op basis van bewijsstukken"),
                     edit(FPKEAWVanaf2022, "PB_BEDRAG3", "EDBedragBewijsstukken"));
    keaw2022->addRow(S("V&an"), datum(FPKEAWVanaf2022, "PB_VAN", "EDVanKEAW"));
    keaw2022->addRow(S("&Tot"), datum(FPKEAWVanaf2022, "PB_TOT", "EDTotKEAW"));
    keaw2022->addRow(S("B&etaald op"), datum(FPKEAWVanaf2022, "PB_BETAALDOP", "EDBetaaldOpKEAW"));
    keaw2022->addRow(S("Op&merking"), edit(FPKEAWVanaf2022, "PB_OPMERKING", "EDOpmerkingKEAW"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(tools);
    layout->addWidget(FGrid, 1);
    layout->addWidget(FPDetails);
    layout->addWidget(FPKEAW);
    layout->addWidget(FPKEAWVanaf2022);
    // Both KEAW panels stay hidden until LayoutVolgensType knows the type.
    FPKEAW->setVisible(false);
    FPKEAWVanaf2022->setVisible(false);

    // The list starts 365 days before the working date, which need not be today's date.
    FDEVanaf->SetDate(Adminprefs::WerkDatum().date().addDays(-365));

    // Both subclasses wrap this handler and call it first, so what they set on the fields comes on
    // top of this.
    FList->AfterOpen = [this](TDataSet& dataSet) {
        // The two providers differ in a few fields (PS_ID; SC_NAAM, PB_TYPE).
        const std::pair<const char*, const char*> labels[] = {
            {"PB_VAN", "Van"},
            {"PB_TOT", "Tot"},
            {"PB_BETAALDOP", "Betaald op"},
            {"PB_EENHEDEN", "Eenheden"},
            {"PB_EENHEIDSPRIJS", "Eenheidsprijs"},
            {"PB_AANTALDAGEN", "Aantal dagen"},
            {"PB_BEDRAG", "Bedrag"},
            {"PB_BEDRAG2", "Bedrag (volgens ernstige en met elkaar overeenstemmende normen)"},
            {"PB_BEDRAG3", "Bedrag (op basis van bewijsstukken)"},
            {"PB_OPMERKING", "Opmerking"},
            {"SC_NAAM", "School"}};
        // FindField gives null for a field that the current provider lacks, so one table serves
        // both lists.
        for (const auto& [name, label] : labels)
            if (TField* f = dataSet.FindField(S(name)))
                f->SetDisplayLabel(S(label));
        // Keys, flags and stamp fields stay in the dataset for the code to use but are not shown
        // as columns.
        for (const char* name : {"PB_ID", "PB_DIENSTVERBAND_FK", "PB_TYPE_FKP", "PB_FLAGS", "PB_LEERLING_FK",
                                 "PB_VERMELDING_FKP", "PS_ID", "PB_TYPE", "PB_VERANDERDDOOR", "PB_VERANDERDOP"})
            if (TField* f = dataSet.FindField(S(name)))
                f->SetVisible(false);
        for (const char* name : {"PB_VAN", "PB_TOT", "PB_BETAALDOP"})
            dataSet.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.FieldByName(S("PB_EENHEIDSPRIJS"))->SetDisplayFormat(S(",0.####"));
        for (const char* name : {"PB_EENHEDEN", "PB_BEDRAG", "PB_BEDRAG2", "PB_BEDRAG3"})
            dataSet.FieldByName(S(name))->SetDisplayFormat(S("0.00"));
        // Each of these three fields is a factor of the amount, so a change in any of them
        // recalculates it.
        for (const char* name : {"PB_AANTALDAGEN", "PB_EENHEDEN", "PB_EENHEIDSPRIJS"})
            dataSet.FieldByName(S(name))->OnChange = [this](TField&) { BedragBerekenen(); };
        // Needed again after opening: on a closed list LayoutVolgensType can switch the panels but
        // not the columns.
        LayoutVolgensType();
    };
    // The base fills in the type and the period, then hands over to the subclass for the other
    // defaults. The type comes from the top bar, which is why OnCanInsert asks for a chosen one.
    FList->AfterInsert = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("PB_TYPE_FKP"))->SetAsLargeInt(FLEParamType->GetLookupID());
        const QDate maand = StandaardMaand();
        if (dataSet.FieldByName(S("PB_VAN"))->IsNull())
            dataSet.FieldByName(S("PB_VAN"))->SetAsDate(maand);
        // The last day of the month is found by going one month ahead and one day back: 1 February
        // 2024 gives 1 March and then 29 February 2024. Dates already filled in are kept.
        if (dataSet.FieldByName(S("PB_TOT"))->IsNull())
            dataSet.FieldByName(S("PB_TOT"))->SetAsDate(maand.addMonths(1).addDays(-1));
        AfterInsertRecord(dataSet);
    };
    // The virtual method is called when a line is posted, long after construction, so the check of
    // the actual form runs.
    FList->BeforePost = [this](TDataSet& dataSet) { BeforePostRecord(dataSet); };
    // OnCanEdit and OnCanDelete apply the same rule to the form's actions; these two handlers hold
    // it for every other way into the dataset.
    FList->BeforeEdit = [this](TDataSet&) {
        if (!MagWijzigen())
            Qumoutils::RaiseClientError(S("Een betaalde bezoldiging kan enkel door een beheerder gewijzigd worden."));
    };
    FList->BeforeDelete = [this](TDataSet&) {
        if (!MagWijzigen())
            Qumoutils::RaiseClientError(S("Een betaalde bezoldiging kan enkel door een beheerder verwijderd worden."));
    };
    OnCanEdit = [this](TQumoDBForm&) { return FList->Active() && !FList->IsEmpty() && MagWijzigen(); };
    OnCanDelete = [this](TQumoDBForm&) { return FList->Active() && !FList->IsEmpty() && MagWijzigen(); };
    // AfterInsert writes the chosen type's ID into the new line, so without a type there is
    // nothing to insert under.
    OnCanInsert = [this](TQumoDBForm&) { return FList->Active() && FLEParamType->GetLookupID() != -1; };
    SetSaveOnPrint(true);
}

// Opens the code lists and settles the rights of the user. The parameter of each list is set
// before it opens, and the type editor gets its list once that is open.
void TPersoneelBezoldigingBaseForm::InitDataModule()
{
    FTypes->ParamByName(S("P_TYPE"))->SetValue(S("TPBZ"));
    // Type OAH requires a means of transport and a pupil, and the panel for those exists only in
    // the per-school form; the other form therefore does not offer the type.
    if (!FPerSchool) {
        FTypes->SetFilter(S("P_CODE <> 'OAH'"));
        FTypes->SetFiltered(true);
    }
    FTypes->Open();
    FLEParamType->SetLookupDataSet(FTypes, S("P_ID"), S("P_CODE"));
    FLimieten->ParamByName(S("P_TYPE"))->SetValue(S("TVEB"));
    // Has to be open before the "BOIM" test below, because ZoekLimiet finds nothing in a closed
    // list.
    FLimieten->Open();
    FVermeldingen->ParamByName(S("P_TYPE"))->SetValue(S("KEAW"));
    FVermeldingen->Open();
    const auto connection = GetConnection();
    // Without a connection the user counts as an ordinary user.
    FBeheerder = connection && connection->IsAdministrator();
    // "BOIM": the paid date is the administrator's.
    if (!FBeheerder && ZoekLimiet(*FLimieten, S("BOIM"), nullptr)) {
        // The mere presence of the row locks the box; its P_EXTRA is not read.
        FEDBetaaldOp->setReadOnly(true);
        FEDBetaaldOp->setEnabled(false);
    }
    auto* dm = AdminDM();
    // The box belongs to one kind of custom work and is hidden for the others, also when the
    // database parameters cannot be reached.
    FCBService->setVisible(dm && dm->AdminDBParams().Maatwerktype() == TMaatwerktype::mtVendal);
}

// The staff member is followed in both forms, the employment only in the per-school form. In the
// other form FMasterDVSource stays empty and MasterValue gives null for it.
void TPersoneelBezoldigingBaseForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FMasterPSSource.SetSource(FindDataSourceWithField(master, S("PS_ID")));
    if (FPerSchool)
        FMasterDVSource.SetSource(FindDataSourceWithField(master, S("DV_ID")));
    Ophalen();
}

// Hands the report the same selection as the screen: master key, type and start date. A missing
// master becomes -1, as it does in Ophalen.
void TPersoneelBezoldigingBaseForm::DoOnGetPrintParams(QStringList& params)
{
    const QVariant dv = MasterValue(FMasterDVSource, "DV_ID");
    const QVariant ps = MasterValue(FMasterPSSource, "PS_ID");
    if (FPerSchool)
        params << S("DV_ID=%1").arg(dv.isNull() ? -1 : dv.toInt());
    else
        params << S("PS_ID=%1").arg(ps.isNull() ? -1 : ps.toInt());
    params << S("TypeID=%1").arg(FLEParamType->GetLookupID());
    params << S("BeginDatum=%1").arg(Datum(FDEVanaf->Date()));
    TQumoDBForm::DoOnGetPrintParams(params);
}

// Gives null for every way in which there is no value: no source, a closed or empty dataset, an
// unknown field or a null field. Callers that need a parameter turn that into -1.
QVariant TPersoneelBezoldigingBaseForm::MasterValue(const TDataSourceWatch& source, const char* field) const
{
    const TDataSet* dataSet = source.DataSet();
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty())
        return {};
    const TField* f = dataSet->FindField(S(field));
    return f && !f->IsNull() ? f->Value() : QVariant();
}

// The code of the type chosen in the top bar, empty when there is none. It is trimmed because
// callers compare it exactly with texts such as "FV" and "KEAW", which a padded value would not
// equal.
QString TPersoneelBezoldigingBaseForm::TypeCode() const
{
    if (FLEParamType->GetLookupID() == -1 || !FTypes->Active())
        return {};
    const QVariant code = FTypes->Lookup(S("P_ID"), FLEParamType->GetLookupID(), S("P_CODE"));
    return code.isNull() ? QString() : code.toString().trimmed();
}

bool TPersoneelBezoldigingBaseForm::NieuweKEAWLayout() const
{
    return TypeCode() == S("KEAW") && !FCBOudeKEAWVelden->isChecked();
}

// A paid line is closed to everyone but an administrator. Without a current line the answer is
// true, so the actions test for an empty list themselves.
bool TPersoneelBezoldigingBaseForm::MagWijzigen() const
{
    if (FBeheerder || !FList->Active() || FList->IsEmpty())
        return true;
    // Looks at the paid date as it was before the current edit. Someone who types a paid date into
    // an unpaid line can thus still finish that edit, and the line is closed from the next one on.
    return FList->FieldByName(S("PB_BETAALDOP"))->OldValue().isNull()
        || FList->State() == dsInsert;
}

// Fetches the list for the current master, type and start date. Until a staff member's source is
// known it does nothing, so early changes in the top bar are harmless; DoSetMasterBrowser fetches
// later with whatever was chosen by then.
void TPersoneelBezoldigingBaseForm::Ophalen()
{
    if (!FMasterPSSource.Source())
        return;
    FList->Close();
    FList->ParamByName(S("P_ID"))->SetValue(FLEParamType->GetLookupID());
    // An empty or invalid date becomes 1 January 1900, so the parameters always hold a real date.
    // The same day goes to both the period and the payment date parameter.
    const QVariant vanaf = FDEVanaf->Date().isValid() ? QVariant(FDEVanaf->Date()) : QVariant(QDate(1900, 1, 1));
    FList->ParamByName(S("BeginDatum"))->SetValue(vanaf);
    FList->ParamByName(S("BetaalDatum"))->SetValue(vanaf);
    const char* key = FPerSchool ? "DV_ID" : "PS_ID";
    const QVariant value = MasterValue(FPerSchool ? FMasterDVSource : FMasterPSSource, key);
    // Without a current master row the key is -1 and not null, and the list is still opened, so
    // its fields exist.
    FList->ParamByName(S(key))->SetValue(value.isNull() ? QVariant(-1) : value);
    FList->Open();
    NaOphalen();
}

// Shows the panel that fits the type and, on an open list, the matching columns. It runs with the
// list closed as well as open; NaLayout is called once in either case, here for a closed list and
// at the end for an open one.
void TPersoneelBezoldigingBaseForm::LayoutVolgensType()
{
    const bool nieuw = NieuweKEAWLayout();
    FPDetails->setVisible(!nieuw);
    if (!FList->Active())
        NaLayout();
    FPKEAW->setVisible(TypeCode() == S("KEAW") && FCBOudeKEAWVelden->isChecked());
    FPKEAWVanaf2022->setVisible(nieuw);
    if (!FList->Active())
        return;
    // The new KEAW layout has amounts but no calculation, so the factors make way for the two
    // extra amounts.
    for (const char* name : {"PB_EENHEIDSPRIJS", "PB_EENHEDEN", "PB_AANTALDAGEN"})
        FList->FieldByName(S(name))->SetVisible(!nieuw);
    for (const char* name : {"PB_BEDRAG2", "PB_BEDRAG3"})
        FList->FieldByName(S(name))->SetVisible(nieuw);
    if (TField* school = FList->FindField(S("SC_NAAM")))
        school->SetVisible(true);
    TField* bedrag = FList->FieldByName(S("PB_BEDRAG"));
    // The field is the only amount in the ordinary layout but one of three in the new one, so
    // there it needs the longer title and a wider column.
    bedrag->SetDisplayLabel(nieuw ? S("Bedrag (niet volgens ernstige normen)") : S("Bedrag"));
    bedrag->SetDisplayWidth(nieuw ? 28 : 16);
    NaLayout();
}

// The first day of the month a new line belongs to. With working date 15 January 2024 and the box
// checked this is 1 December 2023, otherwise 1 January 2024.
QDate TPersoneelBezoldigingBaseForm::StandaardMaand() const
{
    const QDate werk = Adminprefs::WerkDatum().date();
    const QDate eerste(werk.year(), werk.month(), 1);
    return FCBVorigeMaand->isChecked() ? eerste.addMonths(-1) : eerste;
}

// Recalculates the amount from price, units and days. It does nothing outside an edit, and the
// FInBedrag flag keeps a change made during the calculation from starting it again.
void TPersoneelBezoldigingBaseForm::BedragBerekenen()
{
    if (FInBedrag || !Editing(*FList))
        return;
    FInBedrag = true;
    // The flag must be lowered on an error too, or the amount would no longer follow any later
    // change.
    try {
        const Currency prijs = FList->FieldByName(S("PB_EENHEIDSPRIJS"))->AsCurrency();
        Currency bedrag;
        // A unit price makes the amount; without one the typed amount stays.
        if (prijs.Raw() > 0) {
            Admtypes::CalcVergoeding(prijs, FList->FieldByName(S("PB_EENHEDEN"))->AsCurrency(),
                                     FList->FieldByName(S("PB_AANTALDAGEN"))->AsInteger(), bedrag);
            FList->FieldByName(S("PB_BEDRAG"))->SetAsCurrency(bedrag);
        }
    } catch (...) {
        FInBedrag = false;
        throw;
    }
    FInBedrag = false;
}

// Refuses only a complete period that runs backwards. Van and Tot on the same day are accepted,
// and a missing date is left to the caller.
void TPersoneelBezoldigingBaseForm::PeriodeVolgorde(TDataSet& dataSet)
{
    const QDate van = dataSet.FieldByName(S("PB_VAN"))->AsDate();
    const QDate tot = dataSet.FieldByName(S("PB_TOT"))->AsDate();
    if (van.isValid() && tot.isValid() && tot < van)
        Qumoutils::RaiseClientError(S("de \"Van\" datum (%1) moet voor de \"Tot\" datum (%2) liggen.")
                                        .arg(Datum(van), Datum(tot)));
}

// The earliest and latest dates of a type are rows of the limit list whose code is "MI" or "MA"
// followed by the type code. For KEAW, a row MIKEAW with "20220101" refuses a Van of 31 December
// 2021 and accepts 1 January 2022. No row, or a limit that does not read as a date, means no
// limit.
void TPersoneelBezoldigingBaseForm::TypeLimieten(TDataSet& dataSet)
{
    const QString code = TypeCode();
    QString extra;
    if (ZoekLimiet(*FLimieten, S("MI") + code, &extra)) {
        const QDate limiet = Bezoldiging::LimietDatum(extra);
        const QDate van = dataSet.FieldByName(S("PB_VAN"))->AsDate();
        if (limiet.isValid() && van.isValid() && van < limiet)
            Qumoutils::RaiseClientError(S("Voor vergoedingen van type \"%1\" moet de \"Van\" datum minimaal %2 zijn.")
                                            .arg(code, Datum(limiet)));
    }
    // The variable may still hold the lower limit, but it is read only after a match has
    // overwritten it.
    if (ZoekLimiet(*FLimieten, S("MA") + code, &extra)) {
        const QDate limiet = Bezoldiging::LimietDatum(extra);
        const QDate tot = dataSet.FieldByName(S("PB_TOT"))->AsDate();
        if (limiet.isValid() && tot.isValid() && tot > limiet)
            Qumoutils::RaiseClientError(S("Voor vergoedingen van type \"%1\" mag de \"Tot\" datum maximaal %2 zijn.")
                                            .arg(code, Datum(limiet)));
    }
}

// Compares the line's mention with the one already found for the same employment and payment year,
// and lets the user choose when they differ. It runs inside the post, so it either returns and
// lets the post go on or throws to stop it.
void TPersoneelBezoldigingBaseForm::VermeldingControle(TDataSet& dataSet)
{
    const QDate van = dataSet.FieldByName(S("PB_VAN"))->AsDate();
    // The year follows the Van date; a line without one counts for the year of the default month.
    const int jaar = van.isValid() ? van.year() : StandaardMaand().year();
    const QVariant dv = dataSet.FieldByName(S("PB_DIENSTVERBAND_FK"))->Value();
    // A line that has no ID yet is passed as 0.
    const QVariant id = dataSet.FieldByName(S("PB_ID"))->IsNull() ? QVariant(0) : dataSet.FieldByName(S("PB_ID"))->Value();
    FCheckVermelding->Close();
    FCheckVermelding->ParamByName(S("PB_DIENSTVERBAND_FK"))->SetValue(dv);
    FCheckVermelding->ParamByName(S("Betalingsjaar"))->SetValue(jaar);
    FCheckVermelding->ParamByName(S("PB_ID"))->SetValue(id);
    FCheckVermelding->Open();
    if (FCheckVermelding->IsEmpty())
        return;
    const qint64 bestaand = FCheckVermelding->FieldByName(S("P_ID"))->AsLargeInt();
    TField* vermelding = dataSet.FieldByName(S("PB_VERMELDING_FKP"));
    // The same mention needs no question. A line without a mention does go on to the dialog, with
    // -1 and an empty text as its new mention.
    if (!vermelding->IsNull() && vermelding->AsLargeInt() == bestaand)
        return;
    const qint64 nieuw = vermelding->IsNull() ? -1 : vermelding->AsLargeInt();
    QString nieuwTekst;
    if (nieuw != -1) {
        // Asking for two fields at once gives a list with the code first and the description
        // second.
        const QVariant found = FVermeldingen->Lookup(S("P_ID"), nieuw, S("P_CODE;P_OMSCHRIJVING"));
        if (found.isValid() && !found.isNull()) {
            const QVariantList values = found.toList();
            nieuwTekst = S("%1 - %2").arg(values.value(0).toString().trimmed(), values.value(1).toString().trimmed());
        }
    }
    const QString bestaandTekst = S("%1 - %2").arg(FCheckVermelding->FieldByName(S("P_CODE"))->AsString().trimmed(),
                                                    FCheckVermelding->FieldByName(S("P_OMSCHRIJVING"))->AsString().trimmed());
    TVermeldingWijzigenDialog dialog(this, jaar, dv.toInt(), bestaandTekst, nieuwTekst, nieuw);
    switch (dialog.Execute()) {
    case TVermeldingWijzigenDialog::NieuweVermelding:
        break;
    case TVermeldingWijzigenDialog::BestaandeVermelding:
        // The line is still being edited at this point, so the changed mention goes along with the
        // post that is under way.
        vermelding->SetAsLargeInt(bestaand);
        break;
    default:
        // The record's changes go; the post stops without a message.
        QMetaObject::invokeMethod(this, [this] {
            // Runs from the event loop once the post has unwound, since the dataset cannot be
            // cancelled in the middle of its own post. By then the edit may already have ended,
            // hence the test.
            if (Editing(*FList))
                FList->Cancel();
        }, Qt::QueuedConnection);
        throw EAbort();
    }
}

// --- TPersoneelBezoldigingPerSchoolForm

TPersoneelBezoldigingPerSchoolForm::TPersoneelBezoldigingPerSchoolForm(QWidget* parent)
    : TPersoneelBezoldigingBaseForm(parent, true)
{
    SetCaption(S("PS Steekkaart Bezoldigingen per school"));
    SetTabCaption(S("Bezoldigingen per school"));
    SetDefaultBrowserForm(S("TPersoneelPerInstellingForm"));
    SetRightsKey(S("TPersoneelBezoldigingPerSchoolForm"));

    FLeerlingen = CreateClientDataSet(S(cLeerlingenProvider), S("CDSLeerlingen"));
    FLeerlingen->SetReadOnly(true);

    FPROAH = Named<QWidget>(S("PROAH"), this);
    auto* roah = new QHBoxLayout(FPROAH);
    // Each box shows one bit of the same PB_FLAGS field. That ticking one clears the others is the
    // work of FlagsChanged, not of the boxes.
    const auto flag = [this](const char* text, const char* name, int bit) {
        auto* box = Named<TQumoDBCheckFlags>(S(name), FPROAH);
        box->setText(S(text));
        box->Bind(FDSList, S("PB_FLAGS"), bit);
        return box;
    };
    roah->addWidget(flag("Auto", "CBAuto", cBitAuto));
    roah->addWidget(flag("Fiets", "CBFiets", cBitFiets));
    roah->addWidget(flag("Openbaar vervoer", "CBOpenbaarVervoer", cBitOpenbaarVervoer));
    roah->addWidget(new QLabel(S("Leerling"), FPROAH));
    auto* leerling = Schermdelen::Keuze(FPROAH, "LELeerling", FLeerlingen, "LL_ID", "LL_NAAM");
    leerling->SetSearchTitle(S("Selecteer een leerling"));
    leerling->Bind(FDSList, S("PB_LEERLING_FK"));
    roah->addWidget(leerling, 1);
    layout()->addWidget(FPROAH);
    FPROAH->setVisible(false);

    AddFormLink(S("Onkostenvergoeding"), S("Onkostenvergoeding"), S("TOnkostenVergoedingForm"));
    // The link starts unavailable; SetAllowOnkostenVergoeding opens it. The dynamic property below
    // mirrors that state, so it can also be set by name.
    FindFormLink(S("Onkostenvergoeding"))->Available = false;
    setProperty("AllowOnkostenVergoeding", false);

    AddReportDef(S("Overzicht gekozen type"), S("obezoldigingschoolpertype.arf"), true);
    AddReportDef(S("Overzicht alle types"), S("obezoldigingschool.arf"));

    // The base handler is copied into the capture before the new one takes its place, so it can
    // still be called first.
    FList->AfterOpen = [this, base = FList->AfterOpen](TDataSet& dataSet) {
        base(dataSet);
        dataSet.FieldByName(S("PB_FLAGS"))->OnChange = [this](TField&) { FlagsChanged(); };
        // The rates for car and bicycle depend on the start date, so moving that date can change
        // the price.
        dataSet.FieldByName(S("PB_VAN"))->OnChange = [this](TField&) { EenheidsprijsVolgensVervoer(); };
        // The decimal comma, when the database asks for it.
        for (const auto& [field, naam] : {std::pair{"PB_BEDRAG", "bedrag"}, std::pair{"PB_EENHEIDSPRIJS", "eenheidsprijs"}}) {
            const QString veld = S(naam);
            dataSet.FieldByName(S(field))->OnSetText = [veld](TField& f, const QString& text) {
                auto* dm = AdminDM();
                const QString typed = text.trimmed();
                // With this setting on, every typed number needs a comma: both "12.50" and "12"
                // are refused, "12,00" is accepted. An empty text passes and clears the field.
                if (dm && dm->AdminDBParams().PersoneelBezoldigingKomma() && !typed.isEmpty() && !typed.contains(u','))
                    Qumoutils::RaiseClientError(S("In het veld ") + veld + S(" moet een decimaal getal ingevuld worden."));
                QString value = typed;
                value.remove(u' ');
                // With a comma present, points are thousands separators: "1.234,50" becomes
                // 1234.50. Without a comma a point is the decimal sign, so "12.50" stays 12.50.
                if (value.contains(u','))
                    value = value.remove(u'.').replace(u',', u'.');
                if (value.isEmpty()) {
                    f.Clear();
                    return;
                }
                bool ok = false;
                const double number = value.toDouble(&ok);
                if (!ok)
                    Qumoutils::RaiseClientError(S("In het veld ") + veld + S(" moet een decimaal getal ingevuld worden."));
                f.SetAsCurrency(Currency::FromDouble(number));
            };
        }
        // FlagsChanged compares with these flags to see which box was just ticked, so they must be
        // those of the current line.
        FLaatsteFlags = dataSet.IsEmpty() ? 0 : dataSet.FieldByName(S("PB_FLAGS"))->AsInteger();
    };
    // Another line has other flags; without this the first tick there would be compared with the
    // line just left.
    FList->AfterScroll = [this](TDataSet& dataSet) {
        FLaatsteFlags = dataSet.FieldByName(S("PB_FLAGS"))->IsNull() ? 0 : dataSet.FieldByName(S("PB_FLAGS"))->AsInteger();
    };
    // The changes reach the server at once; the list shows them as stored.
    FList->AfterPost = [this](TDataSet&) {
        // Taken while the posted line is still current, as reopening loses the position.
        const QVariant id = FList->FieldByName(S("PB_ID"))->Value();
        // Once the post has ended.
        QMetaObject::invokeMethod(this, [this, id] {
            // If the user has already started another edit, the refresh is skipped, because
            // reopening the list would drop it.
            if (!FList->Active() || Editing(*FList))
                return;
            FList->Reopen();
            FList->Locate(S("PB_ID"), id);
        }, Qt::QueuedConnection);
    };
}

TPersoneelBezoldigingPerSchoolForm::~TPersoneelBezoldigingPerSchoolForm() = default;

// For OAH the three factors of the amount become distance, number of single journeys and price per
// kilometre. The fields and the calculation stay the same; only their names change, and other
// types get the general names back.
void TPersoneelBezoldigingPerSchoolForm::NaLayout()
{
    const bool oah = TypeCode() == S("OAH");
    FPROAH->setVisible(oah && !NieuweKEAWLayout());
    const char* const captions[3][2] = {{"Eenheden", "Afstand school - leerling (km)"},
                                        {"Aantal dagen", "Aantal enkele trajecten"},
                                        {"Eenheidsprijs", "Vergoeding per km (euro)"}};
    const char* const fields[3] = {"PB_EENHEDEN", "PB_AANTALDAGEN", "PB_EENHEIDSPRIJS"};
    for (int i = 0; i < 3; ++i)
        if (FList->Active())
            FList->FieldByName(S(fields[i]))->SetDisplayLabel(S(captions[i][oah ? 1 : 0]));
}

// The pupils to choose from depend on the staff member and the working date, so they are fetched
// again after the list.
void TPersoneelBezoldigingPerSchoolForm::NaOphalen()
{
    const QVariant ps = MasterValue(FMasterPSSource, "PS_ID");
    FLeerlingen->Close();
    FLeerlingen->ParamByName(S("werkdatum"))->SetValue(Adminprefs::WerkDatum().date());
    FLeerlingen->ParamByName(S("PS_ID"))->SetValue(ps.isNull() ? QVariant(-1) : ps);
    FLeerlingen->Open();
}

// The form link itself holds the state; the dynamic property only follows it.
bool TPersoneelBezoldigingPerSchoolForm::AllowOnkostenVergoeding() const
{
    const TQumoFormLink* link = FormLinkByName(S("Onkostenvergoeding"));
    return link && link->Available;
}

// The link is changed before the property. Setting the property sends an event to this form, which
// then finds both equal and stops there instead of calling back.
void TPersoneelBezoldigingPerSchoolForm::SetAllowOnkostenVergoeding(bool value)
{
    if (TQumoFormLink* link = FindFormLink(S("Onkostenvergoeding")))
        link->Available = value;
    if (property("AllowOnkostenVergoeding").toBool() != value)
        setProperty("AllowOnkostenVergoeding", value);
}

// The way in for code that sets the property by name: the link still has the old value, so the
// setter runs. The setter in turn finds the property already changed and leaves it.
bool TPersoneelBezoldigingPerSchoolForm::event(QEvent* event)
{
    if (event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "AllowOnkostenVergoeding") {
        const bool value = property("AllowOnkostenVergoeding").toBool();
        if (value != AllowOnkostenVergoeding())
            SetAllowOnkostenVergoeding(value);
    }
    return TPersoneelBezoldigingBaseForm::event(event);
}

// Fills a new line from the current employment and the chosen type. The employment goes first,
// because the search for an existing mention below reads it back from the line.
void TPersoneelBezoldigingPerSchoolForm::AfterInsertRecord(TDataSet& dataSet)
{
    const QVariant dv = MasterValue(FMasterDVSource, "DV_ID");
    if (!dv.isNull())
        dataSet.FieldByName(S("PB_DIENSTVERBAND_FK"))->SetValue(dv);
    dataSet.FieldByName(S("PB_FLAGS"))->SetAsInteger(0);
    FLaatsteFlags = 0;
    const QString code = TypeCode();
    if (code == S("KEAW")) {
        // Proposes the mention this employment already has in the year of the default month, so
        // that VermeldingControle normally has nothing to ask on posting. Without one, the mention
        // with code "0" is taken if it exists.
        FCheckVermelding->Close();
        FCheckVermelding->ParamByName(S("PB_DIENSTVERBAND_FK"))->SetValue(dataSet.FieldByName(S("PB_DIENSTVERBAND_FK"))->Value());
        FCheckVermelding->ParamByName(S("Betalingsjaar"))->SetValue(StandaardMaand().year());
        FCheckVermelding->ParamByName(S("PB_ID"))->SetValue(0);
        FCheckVermelding->Open();
        const QVariant standaard = FVermeldingen->Lookup(S("P_CODE"), S("0"), S("P_ID"));
        if (!FCheckVermelding->IsEmpty())
            dataSet.FieldByName(S("PB_VERMELDING_FKP"))->SetValue(FCheckVermelding->FieldByName(S("P_ID"))->Value());
        else if (standaard.isValid() && !standaard.isNull())
            dataSet.FieldByName(S("PB_VERMELDING_FKP"))->SetValue(standaard);
    }
    // The amounts start at zero instead of null. The unit price is filled in after the units and
    // days, so its change calculates with the new line's values.
    for (const char* name : {"PB_BEDRAG", "PB_BEDRAG2", "PB_BEDRAG3", "PB_EENHEDEN"})
        dataSet.FieldByName(S(name))->SetAsCurrency(Currency());
    dataSet.FieldByName(S("PB_AANTALDAGEN"))->SetAsInteger(0);
    // This type has its unit price in the P_EXTRA of the type itself, in cents. What remains to be
    // typed is the number of units, so the cursor goes there.
    if (code == S("FV")) {
        const QVariant extra = FTypes->Lookup(S("P_ID"), FLEParamType->GetLookupID(), S("P_EXTRA"));
        dataSet.FieldByName(S("PB_EENHEIDSPRIJS"))->SetAsCurrency(Bezoldiging::FietsEenheidsprijs(extra.toString()));
        dataSet.FieldByName(S("PB_BETAALDOP"))->Clear();
        FEDEenheden->setFocus();
    } else {
        dataSet.FieldByName(S("PB_EENHEIDSPRIJS"))->SetAsCurrency(Currency());
    }
}

// Makes the three transport boxes exclude each other. With car ticked (1), ticking the bicycle
// gives 3; removing the earlier transport bit leaves 2. The service bit is kept: from 9 the same
// tick gives 11 and then 10.
void TPersoneelBezoldigingPerSchoolForm::FlagsChanged()
{
    if (FInFlags || !Editing(*FList))
        return;
    TField* flags = FList->FieldByName(S("PB_FLAGS"));
    const int nieuw = flags->IsNull() ? 0 : flags->AsInteger();
    // A change in another bit leaves the means of transport, and so the price, as it was.
    if ((nieuw & cVervoerBits) == (FLaatsteFlags & cVervoerBits))
        return;
    // Writing the flags back fires this same handler, which the guard stops.
    FInFlags = true;
    try {
        // The means just ticked is the only one left.
        const int enig = nieuw & ~(FLaatsteFlags & cVervoerBits);
        if (enig != nieuw)
            flags->SetAsInteger(enig);
        // Remembered before the price is set, so the next tick is compared with what the line
        // holds now. When the last box is cleared this becomes 0 and the price stays as it was.
        FLaatsteFlags = enig;
        EenheidsprijsVolgensVervoer();
    } catch (...) {
        FInFlags = false;
        throw;
    }
    FInFlags = false;
}

// Puts the rate of the ticked transport into the unit price, whose own change handler then
// recalculates the amount. Without a ticked transport a typed price is left alone.
void TPersoneelBezoldigingPerSchoolForm::EenheidsprijsVolgensVervoer()
{
    if (!Editing(*FList))
        return;
    const TField* flags = FList->FieldByName(S("PB_FLAGS"));
    Currency prijs;
    if (Bezoldiging::VervoerEenheidsprijs(flags->IsNull() ? 0 : flags->AsInteger(),
                                          FList->FieldByName(S("PB_VAN"))->AsDate(), prijs))
        FList->FieldByName(S("PB_EENHEIDSPRIJS"))->SetAsCurrency(prijs);
}

// The maximums are one parameter text of pairs, such as "FV=250,OAH=100". The first pair whose
// code matches the type counts, in upper or lower case, and parts without "=" are skipped. With no
// data module the list is empty and nothing is limited.
void TPersoneelBezoldigingPerSchoolForm::MaximumBedrag(TDataSet& dataSet)
{
    auto* dm = AdminDM();
    const QString lijst = dm ? dm->AdminDBParams().PersoneelBezoldigingMaximum() : QString();
    const QString code = TypeCode();
    bool found = false;
    QString waarde;
    for (const QString& paar : lijst.split(u',', Qt::SkipEmptyParts)) {
        const int is = paar.indexOf(u'=');
        if (is < 0)
            continue;
        if (paar.left(is).trimmed().compare(code, Qt::CaseInsensitive) == 0) {
            waarde = paar.mid(is + 1).trimmed();
            found = true;
            break;
        }
    }
    // A type without a maximum has none.
    if (!found)
        return;
    bool ok = false;
    // Whole numbers only: "250.50" raises the error below instead of being rounded.
    const qint64 maximum = waarde.toLongLong(&ok);
    if (!ok)
        Qumoutils::RaiseClientError(S("Maximum waarde voor dit type bezoldiging (") + waarde + S(") moet een getal zijn. ")
                                    + S("Check de parameter PBZM bij type DBPAR in de parametertabel."));
    // Both sides are in the raw units of Currency, so the whole number is scaled first. An amount
    // equal to the maximum is accepted.
    if (dataSet.FieldByName(S("PB_BEDRAG"))->AsCurrency().Raw() > maximum * Currency::Scale)
        Qumoutils::RaiseClientError(S("Voor dit type bezoldiging is het maximum bedrag ") + waarde);
}

// Any check that raises an error stops the post and leaves the line in edit. The period has to be
// complete here, so the order and limit checks always have both dates; the limits of the type do
// not bind an administrator.
void TPersoneelBezoldigingPerSchoolForm::BeforePostRecord(TDataSet& dataSet)
{
    if (dataSet.FieldByName(S("PB_VAN"))->IsNull() || dataSet.FieldByName(S("PB_TOT"))->IsNull())
        Qumoutils::RaiseClientError(S("Periode Van-Tot moet ingevuld zijn."));
    PeriodeVolgorde(dataSet);
    if (!FBeheerder)
        TypeLimieten(dataSet);
    const QString code = TypeCode();
    if (code == S("OAH")) {
        const int flags = dataSet.FieldByName(S("PB_FLAGS"))->AsInteger();
        // The mask matters: a line with only the service bit (8) has no means of transport.
        if ((flags & cVervoerBits) == 0)
            Qumoutils::RaiseClientError(S("Voor dit type bezoldiging (=OAH), verplichte keuze van vervoersmiddel."));
        if (dataSet.FieldByName(S("PB_LEERLING_FK"))->IsNull())
            Qumoutils::RaiseClientError(S("Voor dit type bezoldiging (=OAH), bent u veplicht een leerling in te vullen."));
    }
    if (code == S("KEAW"))
        VermeldingControle(dataSet);
    MaximumBedrag(dataSet);
}

// --- TPersoneelBezoldigingAlleScholenForm

TPersoneelBezoldigingAlleScholenForm::TPersoneelBezoldigingAlleScholenForm(QWidget* parent)
    : TPersoneelBezoldigingBaseForm(parent, false)
{
    SetCaption(S("PS Steekkaart Bezoldigingen alle scholen"));
    SetTabCaption(S("Alle bezoldigingen"));
    SetDefaultBrowserForm(S("TPersoneelOverzichtForm"));
    SetRightsKey(S("TPersoneelBezoldigingAlleScholenForm"));

    FDienstverbanden = CreateClientDataSet(S(cDienstverbandenProvider), S("CDSDienstverbanden"));
    FDienstverbanden->SetReadOnly(true);

    // Here the master is the staff member, who can have several employments, so the line itself
    // has to name one. The row goes at the top of the detail panel.
    auto* rij = new QWidget(FPDetails);
    auto* rijLayout = new QHBoxLayout(rij);
    rijLayout->setContentsMargins(0, 0, 0, 0);
    auto* dienstverband = Schermdelen::Keuze(rij, "LEDienstverband", FDienstverbanden, "DV_ID", "IS_CODE");
    dienstverband->SetSearchTitle(S("Selecteer dienstverband"));
    dienstverband->Bind(FDSList, S("PB_DIENSTVERBAND_FK"));
    auto* naam = Named<QLabel>(S("LDienstverbandNaam"), rij);
    rijLayout->addWidget(dienstverband);
    rijLayout->addWidget(naam, 1);
    // The editor shows the school's code and the label its name; without a choice, or with an ID
    // that is not in the list, the label is empty.
    dienstverband->OnChange = [this, dienstverband, naam] {
        const qint64 id = dienstverband->GetLookupID();
        const QVariant found = id == -1 ? QVariant() : FDienstverbanden->Lookup(S("DV_ID"), id, S("IS_NAAMGEBRUIKER"));
        naam->setText(found.isNull() ? QString() : found.toString());
    };
    if (auto* form = qobject_cast<QFormLayout*>(FPDetails->layout()))
        form->insertRow(0, S("Dienst&verband"), rij);

    AddReportDef(S("Overzicht gekozen type"), S("obezoldigingpertype.arf"), true);
    AddReportDef(S("Overzicht alle types"), S("obezoldiging.arf"));

    FList->AfterOpen = [this, base = FList->AfterOpen](TDataSet& dataSet) {
        base(dataSet);
        // The choices belong to the staff member for whom the list was just opened, so they are
        // renewed with it.
        FDienstverbanden->Close();
        const QVariant ps = MasterValue(FMasterPSSource, "PS_ID");
        FDienstverbanden->ParamByName(S("PS_ID"))->SetValue(ps.isNull() ? QVariant(-1) : ps);
        FDienstverbanden->Open();
    };
}

TPersoneelBezoldigingAlleScholenForm::~TPersoneelBezoldigingAlleScholenForm() = default;

// No employment is chosen yet at this point, so an existing mention cannot be looked up as in the
// per-school form. The mention with code "0" is proposed, and posting compares it with the
// existing one.
void TPersoneelBezoldigingAlleScholenForm::AfterInsertRecord(TDataSet& dataSet)
{
    if (TypeCode() == S("KEAW")) {
        const QVariant standaard = FVermeldingen->Lookup(S("P_CODE"), S("0"), S("P_ID"));
        if (standaard.isValid() && !standaard.isNull())
            dataSet.FieldByName(S("PB_VERMELDING_FKP"))->SetValue(standaard);
    }
    for (const char* name : {"PB_BEDRAG", "PB_BEDRAG2", "PB_BEDRAG3", "PB_EENHEDEN", "PB_EENHEIDSPRIJS"})
        dataSet.FieldByName(S(name))->SetAsCurrency(Currency());
    dataSet.FieldByName(S("PB_AANTALDAGEN"))->SetAsInteger(0);
    dataSet.FieldByName(S("PB_FLAGS"))->SetAsInteger(0);
}

void TPersoneelBezoldigingAlleScholenForm::BeforePostRecord(TDataSet& dataSet)
{
    // A payment date alone is enough here, and so is a complete period. Only a line with neither
    // is refused, and a half-filled period passes when there is a payment date.
    const bool periode = !dataSet.FieldByName(S("PB_VAN"))->IsNull() && !dataSet.FieldByName(S("PB_TOT"))->IsNull();
    if (dataSet.FieldByName(S("PB_BETAALDOP"))->IsNull() && !periode)
        Qumoutils::RaiseClientError(S("Betaaldatum of Periode Van-Tot moet ingevuld zijn."));
    PeriodeVolgorde(dataSet);
    // Checked before the mention, which is looked up by employment.
    if (dataSet.FieldByName(S("PB_DIENSTVERBAND_FK"))->IsNull())
        Qumoutils::RaiseClientError(S("Kies het dienstverband van de bezoldiging."));
    if (TypeCode() == S("KEAW"))
        VermeldingControle(dataSet);
    if (!FBeheerder)
        TypeLimieten(dataSet);
}
