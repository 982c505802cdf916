/*
 * Two forms that hang under a class: its contact persons and its memos. Both follow the master's
 * KL_ID, and a new row gets its class from that parameter. The contact form also keeps a list of
 * staff that opens and closes together with the contacts; picking a staff member there copies the
 * name into the contact, which may also be typed freely. The contact form refuses to work without
 * an institution and a class, whereas the memo form leaves the link to its base form.
 */
#include "Frmklcontact.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Schoolorgutils.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Named.h"

#include <QDate>
#include <QFormLayout>
#include <QToolBar>
#include <QVBoxLayout>


namespace {

// Used both as the size of the calculated field and as the length the memo is cut to, so that the
// cut text fits the field.
constexpr int cKorteMemo = 100;

} // namespace

// --- TKLContactForm

TKLContactForm::TKLContactForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Organisatie Klas contactpersoon"));
    SetTabCaption(S("Contactpersoon"));
    SetDefaultBrowserForm(S("TKLFicheForm"));

    CDSTypes = Schoolorgutils::CreateISParam(*this, "TPKP", "CDSTypes");
    CDSSelectPSperISviaDV = CreateClientDataSet(S("DSPSelectPSperISviaDV"), S("CDSSelectPSperISviaDV"));
    CDSSelectPSperISviaDV->SetReadOnly(true);
    CDSSelectPSperISviaDV->SetIDField(S("PS_ID"));
    // The parameters are read from the masters at each open, so the list belongs to the
    // institution and class that are current then. A missing master gives -1 instead of an empty
    // id, so the parameter always has a value.
    CDSSelectPSperISviaDV->BeforeOpen = [this](TDataSet&) {
        CDSSelectPSperISviaDV->ParamByName(S("IS_ID"))
            ->SetValue(FInstelling ? FInstelling->DataSet()->FieldByName(S("IS_ID"))->Value() : QVariant(-1));
        CDSSelectPSperISviaDV->ParamByName(S("KL_ID"))
            ->SetValue(FKlas ? FKlas->DataSet()->FieldByName(S("KL_ID"))->Value() : QVariant(-1));
    };

    CDSKLContact = CreateClientDataSet(S("DSPKLContact"), S("CDSKLContact"));
    CDSKLContact->SetIDField(S("KC_ID"));
    CDSKLContact->Sort(S("KC_PERSOON"));
    // The grid shows this yes/no column in place of the signature's bytes, which are hidden in
    // AfterOpen.
    CDSKLContact->AddCalcField(S("HeeftHandtekening"), TFieldType::ftBoolean);
    CDSKLContact->OnCalcFields = [](TDataSet& dataSet) {
        TField* handtekening = dataSet.FieldByName(S("PS_HANDTEKENING"));
        // A signature that is present but zero bytes long counts as none: null gives false, an
        // empty value gives false, one byte or more gives true.
        dataSet.FieldByName(S("HeeftHandtekening"))
            ->SetAsBoolean(!handtekening->IsNull() && !handtekening->AsBytes().isEmpty());
    };
    CDSKLContact->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"KC_TYPE", "Type"}, {"KC_PERSOON", "Persoon"}, {"HeeftHandtekening", "Handtekening"}});
        dataSet.HideFields({"KC_ID", "KC_KLAS_FK", "KC_TYPE_FKP", "KC_PERSONEEL_FK", "PS_HANDTEKENING",
                            "KC_VERANDERDDOOR", "KC_VERANDERDOP"});
        Schoolorgutils::SetRequired(dataSet, {"KC_TYPE_FKP", "KC_PERSOON"});
        // The handlers are attached after each open because they belong to the field objects. From
        // then on they react to the lookups and also to values set by code, such as the default
        // type of a new row.
        dataSet.FieldByName(S("KC_PERSONEEL_FK"))->OnChange = [this](TField&) { PersoneelChanged(); };
        // KC_TYPE is the readable code beside the key KC_TYPE_FKP, and this keeps the two in step
        // while editing. An emptied key, or one that is not in the list, clears the code, so the
        // grid never keeps the code of an earlier choice.
        dataSet.FieldByName(S("KC_TYPE_FKP"))->OnChange = [this](TField& field) {
            const bool found = !field.IsNull() && CDSTypes->Locate(S("P_ID"), field.Value());
            CDSKLContact->FieldByName(S("KC_TYPE"))
                ->SetValue(found ? CDSTypes->FieldByName(S("P_CODE"))->Value() : QVariant());
        };
        // The staff list lives as long as the contact list. Closing it along with the contacts
        // makes the next open run its BeforeOpen again, with the ids of that moment.
        if (!CDSSelectPSperISviaDV->Active())
            CDSSelectPSperISviaDV->Open();
    };
    CDSKLContact->AfterClose = [this](TDataSet&) { CDSSelectPSperISviaDV->Close(); };
    CDSKLContact->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("KC_KLAS_FK"))->SetValue(CDSKLContact->ParamByName(S("KL_ID"))->Value());
        // The type with code "?" is the default, and setting the key brings KC_TYPE along through
        // its OnChange. If the types are not open or have no "?", the type stays empty and, being
        // required, must be chosen.
        if (CDSTypes->Active() && CDSTypes->Locate(S("P_CODE"), QVariant(S("?"))))
            dataSet.FieldByName(S("KC_TYPE_FKP"))->SetValue(CDSTypes->FieldByName(S("P_ID"))->Value());
    };
    DSKLContact = CreateDataSource(CDSKLContact);
    SetMainDataSource(DSKLContact);
    AddReportDef(S("Overzicht contactpersonen klas"), S("oklcp.arf"), true);
    // The report takes a range of classes; the same code at both ends narrows it to this one.
    // Without a class or institution the values are sent empty, but the names are still there.
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        const QString klas = FKlas ? FKlas->DataSet()->FieldByName(S("KL_CODE"))->AsString() : QString();
        params << S("Vanklas=") + klas << S("Totklas=") + klas
               << S("IS_ID=") + (FInstelling ? FInstelling->DataSet()->FieldByName(S("IS_ID"))->AsString() : QString())
               << S("Schooljaar=%1").arg(Adminprefs::WerkJaar());
    };

    auto* grid = Schermdelen::Grid(this, "GContact", DSKLContact);
    auto* fiche = new QWidget(this);
    auto* form = new QFormLayout(fiche);
    auto* type = Schermdelen::Keuze(fiche, "LEType", CDSTypes, "P_ID", "P_OMSCHRIJVING");
    type->Bind(DSKLContact, S("KC_TYPE_FKP"));
    form->addRow(S("&Type"), type);
    auto* personeel = Schermdelen::Keuze(fiche, "LEPersoneel", CDSSelectPSperISviaDV, "PS_ID", "PS_NAAM");
    personeel->Bind(DSKLContact, S("KC_PERSONEEL_FK"));
    form->addRow(S("Per&soneelslid"), personeel);
    auto* persoon = Schoolorgutils::AddEdit(form, fiche, "EDPersoon", DSKLContact, "KC_PERSOON", "&Persoon");
    QPalette palette = persoon->palette();
    const TColor kleur = Adminprefs::MatrixKleur();
    // A TColor holds red in its lowest byte and blue in its third, the reverse of the usual RRGGBB
    // notation, so the bytes are taken out one by one. For example 0x0080FF gives red 255, green
    // 128 and blue 0.
    palette.setColor(QPalette::Base, QColor(int(kleur & 0xFF), int((kleur >> 8) & 0xFF), int((kleur >> 16) & 0xFF)));
    persoon->setPalette(palette);

    Schoolorgutils::StackLayout(this, {CreateRecordToolBar(S("TBContact")), grid, fiche});
}

TKLContactForm::~TKLContactForm() = default;

// Both masters are looked up and checked before any list is touched, so a failed call opens
// nothing. They must also be stored before the contacts open, because that open triggers the staff
// list, whose BeforeOpen reads FInstelling and FKlas.
void TKLContactForm::DoSetMasterBrowser(TDataSource* master)
{
    FInstelling = Schoolorgutils::InstellingSource(*this, master);
    FKlas = master ? FindDataSourceWithField(master, S("KL_ID")) : nullptr;
    if (!FInstelling)
        Qumoutils::RaiseClientError(S("Geen ID voor INSTELLING gevonden"));
    if (!FKlas)
        Qumoutils::RaiseClientError(S("Geen ID voor KLAS gevonden"));
    Schoolorgutils::FollowInstelling(FInstelling, {CDSTypes});
    CDSKLContact->SetMasterdataSource(FKlas, S("KL_ID"));
    // Setting the master may already have opened the list, hence the test.
    if (!CDSKLContact->Active())
        CDSKLContact->Open();
    TQumoDBForm::DoSetMasterBrowser(master);
}

// Fills the name from the chosen staff member, family name first, and overwrites what was typed.
// Clearing the staff member leaves the name alone, so a contact can go on as a plain name without
// a link to the staff.
void TKLContactForm::PersoneelChanged()
{
    TField* personeel = CDSKLContact->FieldByName(S("KC_PERSONEEL_FK"));
    if (personeel->IsNull() || !CDSSelectPSperISviaDV->Active())
        return;
    // Locate is needed only when the staff list stands on another person. An id that is not in the
    // list leaves the name unchanged.
    if (CDSSelectPSperISviaDV->FieldByName(S("PS_ID"))->Value() != personeel->Value()
        && !CDSSelectPSperISviaDV->Locate(S("PS_ID"), personeel->Value()))
        return;
    CDSKLContact->FieldByName(S("KC_PERSOON"))
        ->SetAsString(CDSSelectPSperISviaDV->FieldByName(S("PS_NAAM"))->AsString() + S(" ")
                      + CDSSelectPSperISviaDV->FieldByName(S("PS_VOORNAAM"))->AsString());
}

// --- TKlasMemoForm

TKlasMemoForm::TKlasMemoForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Organisatie Klasmemo"));
    SetTabCaption(S("Klasmemo"));
    SetGroup(S("Structuur"));
    SetDefaultBrowserForm(S("TKLFicheForm"));

    CDSKLasMemo = CreateClientDataSet(S("DSPKLasMemo"), S("CDSKLasMemo"));
    CDSKLasMemo->SetIDField(S("KE_ID"));
    CDSKLasMemo->Sort(S("KE_DATUM"));
    // The full text stays in KE_MEMO for the memo box, while the grid shows this short form. A
    // memo of 250 characters shows its first 100; one of 40 is shown whole.
    CDSKLasMemo->AddCalcField(S("KE_SHORTMEMO"), TFieldType::ftString, cKorteMemo);
    CDSKLasMemo->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("KE_SHORTMEMO"))->SetAsString(dataSet.FieldByName(S("KE_MEMO"))->AsString().left(cKorteMemo));
    };
    CDSKLasMemo->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"KE_DATUM", "Datum"}, {"KE_TYPE", "Type"}, {"KE_OMSCHRIJVING", "Omschrijving"},
                                  {"KE_SHORTMEMO", "Memo"}});
        dataSet.HideFields({"KE_ID", "KE_KLAS_FK", "KE_TYPE_FKP", "KE_MEMO", "KE_VERANDERDDOOR", "KE_VERANDERDOP"});
        dataSet.FieldByName(S("KE_DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        Schoolorgutils::SetRequired(dataSet, {"KE_DATUM", "KE_TYPE_FKP", "KE_OMSCHRIJVING"});
    };
    CDSKLasMemo->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("KE_KLAS_FK"))->SetValue(CDSKLasMemo->ParamByName(S("KL_ID"))->Value());
        // Today's date is only a default: a date that is already in the new row is kept.
        if (dataSet.FieldByName(S("KE_DATUM"))->IsNull())
            dataSet.FieldByName(S("KE_DATUM"))->SetAsDate(QDate::currentDate());
    };
    TDataSource* source = CreateDataSource(CDSKLasMemo);
    SetMainDataSource(source);
    // The link to the class goes through the base form here, unlike in the contact form, which
    // sets its master source itself.
    SetMasterKey(CDSKLasMemo, S("KL_ID"));

    auto* grid = Schermdelen::Grid(this, "GMemo", source);
    auto* fiche = new QWidget(this);
    auto* form = new QFormLayout(fiche);
    auto* datum = Schermdelen::Veld<TQumoDBDateEdit>(fiche, "DEDatum", source, "KE_DATUM");
    form->addRow(S("&Datum"), datum);
    auto* type = Schermdelen::Codelijst(fiche, "CBType", "TPKM", source, "KE_TYPE_FKP");
    form->addRow(S("&Type"), type);
    Schoolorgutils::AddEdit(form, fiche, "EDOmschrijving", source, "KE_OMSCHRIJVING", "&Omschrijving");
    auto* memo = Schermdelen::Veld<TQumoDBMemo>(fiche, "MMemo", source, "KE_MEMO");
    form->addRow(S("&Memo"), memo);

    Schoolorgutils::StackLayout(this, {CreateRecordToolBar(S("TBMemo")), grid, fiche});
}

TKlasMemoForm::~TKlasMemoForm() = default;

// The base form comes first and does the linking by KL_ID. No error is raised here when the master
// is missing; FSchooljaar is then simply null.
void TKlasMemoForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FInstelling = Schoolorgutils::InstellingSource(*this, master);
    FSchooljaar = master ? FindDataSourceWithField(master, S("KL_SCHOOLJAAR_FK")) : nullptr;
}
