/*
 * Edits the certificates of one enrolment in fields below a read-only grid. Opening the
 * certificates (FCDS) first makes sure that the certificate types (FAttesten) are open and reloads
 * the curricula (FCurricula) for the same IU_ID, because the calculated columns look up their
 * texts in both lists. The code of a row's type steers the rest: whether the curriculum box is
 * enabled, where the description comes from and, for the certificate report, which form is
 * printed. DoSetMasterBrowser needs a master with an IS_ID before it can load the types.
 */
#include "Frmospgetuigschrift.h"

#include "Cursrapporten.h"
#include "Cursrijkleur.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Lookupform.h"

#include <QFormLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The same constant registers the report and is compared in GetReportFileName; if the two texts
// differed, the type's own form would no longer be picked.
constexpr auto cGetuigschrift = "Getuigschrift";
constexpr auto cGetuigschriftSjabloon = "gtgs.arf";

// A null date becomes an empty text, so a curriculum without an end date starts with its first day
// and a bare hyphen. "ddddd" is Delphi's format code for the short date.
QString Datum(const TField* field)
{
    return field->IsNull() ? QString()
                           : Sysutils::FormatDateTime(S("ddddd"), Sysutils::QDateToDateTime(field->AsDate()));
}

} // namespace

TOSPGetuigschriftForm::TOSPGetuigschriftForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Curs Cursist studiebewijzen"));
    SetTabCaption(S("Studiebewijzen"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S("TBrowseCursistenOoitInSchoolForm"));

    FAttesten = AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S("DSPOSPSelectAttest")));
    FAttesten->SetName(S("CDSAttesten"));
    FAttesten->SetIDField(S("AT_ID"));
    FAttesten->AfterOpen = [](TDataSet& d) {
        d.SetDisplayLabels({{"AT_CODE", "Code"}, {"AT_NAAMOFFICIEEL", "Naam officieel"}});
        // Hidden, but still needed in the data: AT_ID is the lookup key and AT_FORMULIER is read
        // by GetReportFileName.
        d.HideFields({"AT_ID", "AT_FORMULIER", "AT_OPTIES"});
    };
    FCurricula = CreateClientDataSet(S("DSPOSPSelectCurriculum"), S("CDSCurriculaInschrijving"));
    FCurricula->SetIDField(S("CU_ID"));
    FCurricula->AddCalcField(S("Omschrijving"), TFieldType::ftString, 110);
    FCurricula->OnCalcFields = [](TDataSet& d) {
        const auto tekst = [&d](const char* veld) { return d.FieldByName(S(veld))->AsString(); };
        // The multi-argument arg fills all five places in one pass, so a percent sign inside a
        // unit name is not taken for another place. The cut at 110 matches the size given to the
        // calculated field.
        d.FieldByName(S("Omschrijving"))
            ->SetAsString(S("%1-%2, %3 [%4, %5]")
                              .arg(Datum(d.FieldByName(S("CU_VAN"))), Datum(d.FieldByName(S("CU_TOT"))),
                                   tekst("OE_NAAM"), tekst("KL_CODE"), tekst("AG_CODE"))
                              .left(110));
    };
    SetMasterKey(FCurricula, S("IU_ID"));

    FCDS = CreateClientDataSet(S("DSPOSPGetuigschriften"), S("CDSGetuigschriften"));
    FCDS->SetIDField(S("OG_ID"));
    FCDS->SetChangedByField(S("OG_VERANDERDDOOR"));
    FCDS->SetChangedOnField(S("OG_VERANDERDOP"));
    FCDS->SetIndexFieldNames(S("OG_DATUM"));
    FCDS->AddCalcField(S("OG_Attest"), TFieldType::ftString, 10);
    FCDS->AddCalcField(S("OG_AttestOmschr"), TFieldType::ftString, 120);
    FCDS->OnCalcFields = [this](TDataSet& d) { BerekenVelden(d); };
    // A new certificate takes its enrolment from the parameter the list was opened with, so it
    // belongs to the rows it is shown among. The flags start at 0 because the "Voorlopig" box
    // works on that number.
    FCDS->OnNewRecord = [this](TDataSet& d) {
        d.FieldByName(S("OG_INUIT_FK"))->SetValue(FCDS->ParamByName(S("IU_ID"))->Value());
        d.FieldByName(S("OG_FLAGS"))->SetAsInteger(0);
    };
    // Both lists must be open before the first certificate is read: BerekenVelden leaves its texts
    // empty when a list is closed. The types depend on the institution and may stay open, while
    // the curricula depend on the enrolment and are read again each time.
    FCDS->BeforeOpen = [this](TDataSet&) {
        if (!FAttesten->Active())
            FAttesten->Open();
        FCurricula->Close();
        FCurricula->ParamByName(S("IU_ID"))->SetValue(FCDS->ParamByName(S("IU_ID"))->Value());
        FCurricula->Open();
    };
    FCDS->AfterOpen = [this](TDataSet& d) {
        d.SetDisplayLabels({{"OG_INUIT_FK", "Inschrijving ID"},
                            {"OG_ATTEST_FK", "Studiebewijs"},
                            {"OG_DATUM", "Datum"},
                            {"OG_DIPLOMATEKST", "Tekst diploma"},
                            {"OG_CURRICULUM_FK", "Curriculum"},
                            {"OG_LESTIJDEN", "Lestijden"},
                            {"OG_Attest", "Attest"},
                            {"OG_AttestOmschr", "Omschrijving"}});
        d.HideFields({"OG_ID", "OG_INUIT_FK", "OG_ATTEST_FK", "OG_VWOCOPY_FK", "OG_FLAGS", "OG_VERANDERDDOOR",
                      "OG_VERANDERDOP"});
        // Reacts to another type being chosen within a row; moving to another row is handled by
        // AfterScroll below. Both are needed to keep the curriculum box in step with the type.
        d.FieldByName(S("OG_ATTEST_FK"))->OnChange = [this](TField&) { TypeGewijzigd(); };
        if (FGrid != nullptr)
            FGrid->SetColumnOrder({S("OG_DATUM"), S("OG_Attest"), S("OG_AttestOmschr"), S("OG_DIPLOMATEKST")});
    };
    // The dataset is set up before the controls exist, hence the null test here and the one on the
    // grid above.
    FCDS->AfterScroll = [this](TDataSet& d) {
        if (FCurriculum != nullptr)
            FCurriculum->setEnabled(IsCurriculumGebonden(TypeCode(d)));
    };
    FDS = CreateDataSource(FCDS);
    SetMainDataSource(FDS);
    SetMasterKey(FCDS, S("IU_ID"));
    SetFieldsToParams({S("CU_ID=OG_CURRICULUM_FK"), S("OG_ID")});
    SetStatusFields({S("OG_DATUM"), S("OG_AttestOmschr")});

    AddReportDef(S("Overzicht getuigschriften"), S("oospgetuig.arf"), true);
    AddReportDef(S(cGetuigschrift), S(cGetuigschriftSjabloon));
    AddReportDef(S("Diplomasupplement"), S("OSPDiplomaSupplement.arf"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBGetuigschriften")));
    FGrid = Named<TQumoDBgrid>(S("GRGetuigschriften"), this);
    FGrid->SetReadOnly(true);
    FGrid->SetDataSource(FDS);
    Cursrijkleur::Gebruik(*FGrid);
    layout->addWidget(FGrid, 1);
    auto* form = new QFormLayout;
    FAttest = Named<TQumoLookupEdit>(S("LUAttest"), this);
    FAttest->SetLookupDataSet(FAttesten, S("AT_ID"), S("AT_CODE"));
    FAttest->Bind(FDS, S("OG_ATTEST_FK"));
    // The dialog hands over the choice through the current row of FAttesten, from which the key is
    // read afterwards. On cancel, false is returned and id is left untouched.
    FAttest->OnSearch = [this](qint64& id) {
        if (!TLookupForm::Execute(this, *FAttesten, S("AT_CODE"), S("Selecteer attest type")))
            return false;
        id = FAttesten->FieldByName(S("AT_ID"))->AsLargeInt();
        return true;
    };
    form->addRow(S("Studiebewijs"), FAttest);
    auto* datum = Basescreens::DateBox(this, S("EDDatum"));
    datum->Bind(FDS, S("OG_DATUM"));
    form->addRow(S("Datum"), datum);
    auto* tekst = Named<TQumoDBEdit>(S("EDDiplomatekst"), this);
    tekst->Bind(FDS, S("OG_DIPLOMATEKST"));
    form->addRow(S("Tekst diploma"), tekst);
    FCurriculum = Named<TQumoLookupEdit>(S("LUCurriculum"), this);
    FCurriculum->SetLookupDataSet(FCurricula, S("CU_ID"), S("Omschrijving"));
    FCurriculum->Bind(FDS, S("OG_CURRICULUM_FK"));
    // Disabled until a row with a bound type becomes current or such a type is chosen.
    FCurriculum->setEnabled(false);
    form->addRow(S("Curriculum"), FCurriculum);
    auto* lestijden = Named<TQumoDBEdit>(S("EDLestijden"), this);
    lestijden->Bind(FDS, S("OG_LESTIJDEN"));
    form->addRow(S("Lestijden"), lestijden);
    auto* voorlopig = Named<TQumoDBCheckFlags>(S("CBVoorlopig"), this);
    voorlopig->setText(S("Voorlopig"));
    voorlopig->Bind(FDS, S("OG_FLAGS"), 0);
    form->addRow(QString(), voorlopig);
    layout->addLayout(form);
}

// The whole code is compared, not its beginning: "attest" is bound, "ATTEST2" is not. An empty
// code, as TypeCode gives for a row without a type, is not bound either.
bool TOSPGetuigschriftForm::IsCurriculumGebonden(const QString& code)
{
    return code.compare(S("DEELCERT"), Qt::CaseInsensitive) == 0 || code.compare(S("ATTEST"), Qt::CaseInsensitive) == 0;
}

void TOSPGetuigschriftForm::DoSetMasterBrowser(TDataSource* master)
{
    // Reset first, so that a failed search or a null master leaves no pointer to the previous
    // master behind.
    FInstellingMaster = nullptr;
    if (master != nullptr) {
        FInstellingMaster = FindDataSourceWithField(master, S("IS_ID"));
        if (FInstellingMaster == nullptr)
            Qumoutils::RaiseClientError(S("Kon overzicht met instelling ID niet vinden"));
        // The types belong to the institution, so they are reloaded for its IS_ID before the
        // certificates can be opened on the new master.
        FAttesten->Close();
        FAttesten->ParamByName(S("IS_ID"))->SetValue(FInstellingMaster->DataSet()->FieldByName(S("IS_ID"))->Value());
        FAttesten->Open();
    }
    // Closing makes the next open pass through BeforeOpen again, which fetches the curricula of
    // the new enrolment.
    FCDS->Close();
    TQumoDBForm::DoSetMasterBrowser(master);
}

// Gives an empty text when the row has no type, the types are closed or the type is not among
// them. Callers therefore need to handle only one "unknown" case.
QString TOSPGetuigschriftForm::TypeCode(const TDataSet& d) const
{
    const TField* type = d.FieldByName(S("OG_ATTEST_FK"));
    if (type->IsNull() || !FAttesten->Active())
        return QString();
    const QVariant code = FAttesten->Lookup(S("AT_ID"), type->AsInteger(), S("AT_CODE"));
    return code.isNull() ? QString() : code.toString();
}

void TOSPGetuigschriftForm::BerekenVelden(TDataSet& d)
{
    const QString code = TypeCode(d);
    d.FieldByName(S("OG_Attest"))->SetAsString(code.left(10));
    QString omschrijving;
    // A bound type is described by the unit of its curriculum and never falls back on its official
    // name: a "DEELCERT" row without a curriculum keeps an empty description. An unknown type also
    // ends up empty, as its code is empty.
    if (IsCurriculumGebonden(code)) {
        const TField* curriculum = d.FieldByName(S("OG_CURRICULUM_FK"));
        if (!curriculum->IsNull() && FCurricula->Active()) {
            const QVariant naam = FCurricula->Lookup(S("CU_ID"), curriculum->AsInteger(), S("OE_NAAM"));
            if (!naam.isNull())
                omschrijving = naam.toString();
        }
    } else if (!code.isEmpty()) {
        const QVariant naam =
            FAttesten->Lookup(S("AT_ID"), d.FieldByName(S("OG_ATTEST_FK"))->AsInteger(), S("AT_NAAMOFFICIEEL"));
        if (!naam.isNull())
            omschrijving = naam.toString();
    }
    d.FieldByName(S("OG_AttestOmschr"))->SetAsString(omschrijving.left(120));
}

// Changing from "ATTEST" to an unbound type also clears the curriculum, since the disabled box
// would otherwise keep a link the user can no longer remove. Between two bound types the chosen
// curriculum stays.
void TOSPGetuigschriftForm::TypeGewijzigd()
{
    const bool gebonden = IsCurriculumGebonden(TypeCode(*FCDS));
    FCurriculum->setEnabled(gebonden);
    TField* curriculum = FCDS->FieldByName(S("OG_CURRICULUM_FK"));
    if (!gebonden && !curriculum->IsNull())
        curriculum->Clear();
}

QString TOSPGetuigschriftForm::GetReportFileName(const QString& reportName)
{
    QString bestand = TQumoDBForm::GetReportFileName(reportName);
    // Only the certificate report can be replaced by the form of the current row's type. Without a
    // row, with the types closed or with an empty AT_FORMULIER, the registered template stays.
    // Whichever name results, it goes through Cursrapporten::Bestand.
    if (reportName == S(cGetuigschrift) && FCDS->Active() && !FCDS->IsEmpty() && FAttesten->Active()) {
        const QVariant formulier =
            FAttesten->Lookup(S("AT_ID"), FCDS->FieldByName(S("OG_ATTEST_FK"))->AsInteger(), S("AT_FORMULIER"));
        if (!formulier.isNull() && !formulier.toString().isEmpty())
            bestand = formulier.toString();
    }
    return Cursrapporten::Bestand(bestand);
}
