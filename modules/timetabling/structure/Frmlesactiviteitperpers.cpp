/*
 * Shows and edits the lesson activities of one staff member in a chosen school year, and can have
 * them made from a lesson group. The master browser supplies institution and staff member, the box
 * LUSchooljaar the year, kept in FSJID with its dates in FBegin and FEind. Those three must be set
 * before the lines open, because opening runs VoorOpenen, which passes them on to the query and to
 * the lists behind the lookups. DoSetMasterBrowser and SchooljaarGekozen are the two places that
 * open the lines. The dialog at the end borrows the lists of the form and collects the ids that
 * MaakUitLesgroep sends to a job.
 */
#include "Frmlesactiviteitperpers.h"

#include "Schermdelen.h"
#include "Lesactiviteitpaneel.h"
#include "Adminprefs.h"
#include "Frmlesactiviteitperklas.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QPushButton>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPLesActiviteitPerPS";
constexpr auto cRights = "TLesActiviteitPerPersForm";
constexpr int cJobLesactiviteitVoorLesgroep = 113;

} // namespace

TLesActiviteitPerPersForm::TLesActiviteitPerPersForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Lesactiviteiten per personeelslid"));
    SetTabCaption(S("Lesactiviteiten"));
    SetGroup(S("Personeel"));
    SetRightsKey(S(cRights));
    SetDefaultBrowserForm(S("TPersoneelPerHoofdInstellingForm"));

    CDSSchooljaren = CreateClientDataSet(S("DSPSelectSJ"), S("CDSSchooljaren"));
    CDSSchooljaren->Sort(S("SJ_CODE"));
    CDSIngVak = CreateClientDataSet(S("DSPSelectIngVak"), S("CDSIngVak"));
    CDSLesEenheden = CreateClientDataSet(S("DSPSelectLeseenheid"), S("CDSLesEenheden"));
    CDSLesEenheden->AddCalcField(S("LE_OMSCHRIJVINGKLAS"), TFieldType::ftString, 100);
    // The units are selected by school year and institution, not by class, so the class code is
    // added to tell them apart: a unit "Groep 1" of class 3B reads "Groep 1 (Klas 3B)".
    CDSLesEenheden->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("LE_OMSCHRIJVINGKLAS"))
            ->SetAsString(dataSet.FieldByName(S("LE_OMSCHRIJVING"))->AsString() + S(" (Klas ") +
                          dataSet.FieldByName(S("KL_CODE"))->AsString() + S(")"));
    };
    CDSLesuren = CreateClientDataSet(S("DSPSelectLesUur"), S("CDSLesuren"));
    Frmlesactiviteitperklas::BeschrijfLesuren(*CDSLesuren);
    CDSLokalen = CreateClientDataSet(S("DSPSelectLK"), S("CDSLokalen"));
    CDSOpdrachten = CreateClientDataSet(S("DSPSelectOpdracht"), S("CDSOpdrachten"));
    Frmlesactiviteitperklas::BeschrijfOpdrachten(*CDSOpdrachten);
    CDSLesgroepen = CreateClientDataSet(S("DSPSelectLesgroep"), S("CDSLesgroepen"));

    CDSLesActiviteitPerPS = CreateClientDataSet(S(cProvider), S("CDSLesActiviteitPerPS"));
    CDSLesActiviteitPerPS->SetIDField(S("LV_ID"));
    const auto opzoeken = [this](const char* naam, TQumoClientDataSet* lijst, const char* sleutel,
                                 const char* veld, const char* resultaat) {
        CDSLesActiviteitPerPS->AddLookupField(S(naam), TFieldType::ftString, 120, S(sleutel), lijst, S(veld),
                                              S(resultaat));
    };
    // There is no lookup for the staff member: the lines belong to the one chosen in the master
    // browser, and the grid has no column for it.
    opzoeken("IV_CODE", CDSIngVak, "LV_INGERICHTVAK_FK", "IV_ID", "IV_CODE");
    opzoeken("LE_OMSCHRIJVINGKLAS", CDSLesEenheden, "LV_LESEENHEID_FK", "LE_ID", "LE_OMSCHRIJVINGKLAS");
    opzoeken("LU_OMSCHRIJVING", CDSLesuren, "LV_LESUUR_FK", "LU_ID", "LU_OMSCHRIJVING");
    opzoeken("LK_CODE", CDSLokalen, "LV_LOKAAL_FK", "LK_ID", "LK_CODE");
    // The lists have to be filled before the rows arrive, otherwise the lookup fields above would
    // search lists of the previous institution or year.
    CDSLesActiviteitPerPS->BeforeOpen = [this](TDataSet&) { VoorOpenen(); };
    CDSLesActiviteitPerPS->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IV_CODE", "Ingericht vak"},
                                  {"LE_OMSCHRIJVINGKLAS", "Leseenheid"},
                                  {"LU_OMSCHRIJVING", "Lesuur"},
                                  {"OV_OMSCHRIJVING", "Opdracht"},
                                  {"LK_CODE", "Lokaal"},
                                  {"LV_INGERICHTVAK_FK", "Ingericht vak"},
                                  {"LV_LESEENHEID_FK", "Leseenheid"},
                                  {"LV_LESUUR_FK", "Lesuur"},
                                  {"LV_LOKAAL_FK", "Lokaal"},
                                  {"LV_OPDRACHT_FK", "Opdracht"}});
        dataSet.HideFields({"LV_ID", "LV_INGERICHTVAK_FK", "LV_LESEENHEID_FK", "LV_LESUUR_FK", "LV_LOKAAL_FK",
                            "LV_OPDRACHT_FK", "LV_PERSONEELSLID_FK", "LV_INSTELLING_FK", "LV_SCHOOLJAAR_FK",
                            "LV_VERANDERDDOOR", "LV_VERANDERDOP", "OV_CODE"});
        GLesActiviteiten->SetColumnOrder({S("IV_CODE"), S("LE_OMSCHRIJVINGKLAS"), S("LU_OMSCHRIJVING"),
                                          S("OV_OMSCHRIJVING"), S("LK_CODE")});
    };
    // Institution and staff member come from the parameters of the query itself, so a new line
    // belongs to the same selection as the rows around it. IS_ID is set by VoorOpenen, PS_ID comes
    // in through the link made in DoSetMasterBrowser.
    CDSLesActiviteitPerPS->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("LV_SCHOOLJAAR_FK"))->SetAsInteger(FSJID);
        dataSet.FieldByName(S("LV_INSTELLING_FK"))
            ->SetValue(CDSLesActiviteitPerPS->ParamByName(S("IS_ID"))->Value());
        dataSet.FieldByName(S("LV_PERSONEELSLID_FK"))
            ->SetValue(CDSLesActiviteitPerPS->ParamByName(S("PS_ID"))->Value());
    };
    DSLesActiviteit = CreateDataSource(CDSLesActiviteitPerPS);
    SetMainDataSource(DSLesActiviteit);

    AddReportDef(S("Overzicht lesactiviteiten"), S("oleaps.arf"), true);

    // --- controls
    auto* layout = new QVBoxLayout(this);
    auto* tools = CreateRecordToolBar(S("TBLesActiviteiten"));
    layout->addWidget(tools);
    auto* boven = new QFormLayout();
    LUSchooljaar = Schermdelen::Keuze(this, "LUSchooljaar", CDSSchooljaren, "SJ_ID", "SJ_CODE");
    LUSchooljaar->OnChange = [this] { SchooljaarGekozen(); };
    boven->addRow(S("S&chooljaar"), LUSchooljaar);
    auto* uitLesgroepen = Schermdelen::Knop(this, S("Uit lesgroepen"), "BUitLesgroepen", [this] { UitLesgroepen(); });
    boven->addRow(QString(), uitLesgroepen);
    layout->addLayout(boven);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    layout->addWidget(splitter, 1);
    // The nullptr stands where the class screen passes its staff list: here the staff member is
    // fixed by the master browser and is not chosen per line.
    GLesActiviteiten = Lesactiviteitpaneel::Bouw(
        splitter, DSLesActiviteit, {CDSIngVak, CDSLesEenheden, CDSLesuren, CDSLokalen, CDSOpdrachten, nullptr});
}

void TLesActiviteitPerPersForm::InitDataModule()
{
    CDSLokalen->Open();
    CDSSchooljaren->Open();
    CDSSchooljaren->SetDisplayLabels({{"SJ_CODE", "Schooljaar"}, {"SJ_OMSCHRIJVING", "Omschrijving"}});
    // The work year is chosen.
    if (CDSSchooljaren->Locate(S("SJ_CODE"), Adminprefs::WerkJaarAsString())) {
        FSJID = CDSSchooljaren->FieldByName(S("SJ_ID"))->AsInteger();
        FBegin = CDSSchooljaren->FieldByName(S("SJ_GELDIGVAN"))->AsDate();
        FEind = CDSSchooljaren->FieldByName(S("SJ_GELDIGTOT"))->AsDate();
        // FSJID and the dates are already in place, so the box only has to show the year; its
        // signals are held back until the end of this block.
        const QSignalBlocker blocker(LUSchooljaar);
        LUSchooljaar->SetLookupID(FSJID);
    }
}

QVariant TLesActiviteitPerPersForm::MasterWaarde(const QString& field) const
{
    // An invalid QVariant stands for "no value": no source with this field, no dataset behind it,
    // or a dataset that is not open. Callers that use toInt() then get 0, not -1.
    TDataSource* bron = FindDataSourceWithField(MasterBrowserSource(), field);
    if (!bron || !bron->DataSet() || !bron->DataSet()->Active())
        return QVariant();
    return bron->DataSet()->FieldByName(field)->Value();
}

void TLesActiviteitPerPersForm::DoSetMasterBrowser(TDataSource* master)
{
    // Both checks come before the inherited call, so a browser that lacks IS_ID or PS_ID is
    // refused before it is attached. A null master, which detaches the form, passes them and stops
    // after that call.
    if (master && !FindDataSourceWithField(master, S("IS_ID")))
        Qumoutils::RaiseClientError(S("Geen instellings ID gevonden"));
    if (master && !FindDataSourceWithField(master, S("PS_ID")))
        Qumoutils::RaiseClientError(S("Geen personeels ID gevonden"));
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!master)
        return;
    CDSLesActiviteitPerPS->SetMasterdataSource(FindDataSourceWithField(master, S("PS_ID"), false),
                                               S("PS_ID"));
    // Without a chosen year the lines stay closed until SchooljaarGekozen opens them; lines that
    // are already open are not opened twice.
    if (FSJID > 0 && !CDSLesActiviteitPerPS->Active())
        CDSLesActiviteitPerPS->Open();
}

void TLesActiviteitPerPersForm::VoorOpenen()
{
    const QVariant instelling = MasterWaarde(S("IS_ID"));
    const QVariant personeel = MasterWaarde(S("PS_ID"));
    // PS_ID is not set here, because the master link already supplies it; institution and year
    // have no such link and are filled in at every opening.
    CDSLesActiviteitPerPS->ParamByName(S("IS_ID"))->SetValue(instelling);
    CDSLesActiviteitPerPS->ParamByName(S("SJ_ID"))->SetValue(FSJID);
    CDSIngVak->RefreshParam(S("IS_ID"), instelling);
    CDSLesuren->RefreshParam(S("IS_ID"), instelling);
    CDSLesEenheden->RefreshParamPair(S("SJ_ID"), FSJID, S("IS_ID"), instelling);
    CDSLesgroepen->RefreshParamPair(S("IS_ID"), instelling, S("SJ_ID"), FSJID);
    // The list is closed first and opened once after all its parameters are set, so it is not read
    // with the new staff member and the old dates. Unlike in the class screen, no institution is
    // passed, just the person and the period of the school year.
    CDSOpdrachten->Close();
    CDSOpdrachten->ParamByName(S("PS_ID"))->SetValue(personeel);
    CDSOpdrachten->ParamByName(S("BeginDatum"))->SetValue(FBegin);
    CDSOpdrachten->ParamByName(S("EindDatum"))->SetValue(FEind);
    CDSOpdrachten->Open();
}

void TLesActiviteitPerPersForm::SchooljaarGekozen()
{
    const qint64 id = LUSchooljaar->GetLookupID();
    // A negative id means that the box is empty: the lines are closed and FSJID becomes -1, so
    // that DoSetMasterBrowser does not open them either.
    if (id < 0) {
        FSJID = -1;
        CDSLesActiviteitPerPS->Close();
        return;
    }
    // Choosing the year that is already shown does nothing, which saves reading the lines and
    // their lists again. With closed lines the same year does go on, to open them.
    if (id == CDSLesActiviteitPerPS->ParamByName(S("SJ_ID"))->AsInteger() && CDSLesActiviteitPerPS->Active())
        return;
    // The order matters: close, set year and dates, open. Going from year 7 to year 8, FSJID is 8
    // by the time Open runs VoorOpenen, which copies it into SJ_ID and into the parameters of the
    // lists.
    CDSLesActiviteitPerPS->Close();
    FSJID = int(id);
    // The box is filled from this same list, so the chosen id leads to its row, and the two dates
    // read next belong to the chosen year.
    CDSSchooljaren->Locate(S("SJ_ID"), FSJID);
    FBegin = CDSSchooljaren->FieldByName(S("SJ_GELDIGVAN"))->AsDate();
    FEind = CDSSchooljaren->FieldByName(S("SJ_GELDIGTOT"))->AsDate();
    CDSLesActiviteitPerPS->Open();
}

void TLesActiviteitPerPersForm::UitLesgroepen()
{
    TLesActPerPersUitLesgroepForm dialoog(*this, this);
    // The dialog lives until the end of this method, so its boxes can still be read after exec()
    // has closed it. Cancelling leaves the lines untouched.
    if (dialoog.exec() != QDialog::Accepted)
        return;
    MaakUitLesgroep(int(dialoog.LULesgroep->GetLookupID()), int(dialoog.LUIngerichtVak->GetLookupID()),
                    int(dialoog.LULesuur->GetLookupID()), int(dialoog.LUOpdracht->GetLookupID()),
                    int(dialoog.LULokaal->GetLookupID()));
}

void TLesActiviteitPerPersForm::MaakUitLesgroep(int lesgroep, int vak, int lesuur, int opdracht, int lokaal)
{
    // The job receives its values by position, so their order must not change: year, staff member,
    // institution, lesson group, subject, lesson hour, assignment, room. The last two are
    // optional, and any negative id goes out as -1: no assignment with room 14 ends in -1, 14.
    const QVariant data =
        CreateJobData({FSJID, MasterWaarde(S("PS_ID")).toInt(), MasterWaarde(S("IS_ID")).toInt(), lesgroep,
                       vak, lesuur, opdracht < 0 ? -1 : opdracht, lokaal < 0 ? -1 : lokaal});
    ExecuteJob(cJobLesactiviteitVoorLesgroep, -1, data);
    // The job makes the lines outside this dataset, so they appear in the grid only after it is
    // read again.
    CDSLesActiviteitPerPS->Refresh();
}

void TLesActiviteitPerPersForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("IS_ID=%1").arg(MasterWaarde(S("IS_ID")).toInt()) << S("SJ_ID=%1").arg(FSJID)
           << S("PS_ID=%1").arg(MasterWaarde(S("PS_ID")).toInt());
    TQumoDBForm::DoOnGetPrintParams(params);
}

// --- TLesActPerPersUitLesgroepForm

TLesActPerPersUitLesgroepForm::TLesActPerPersUitLesgroepForm(TLesActiviteitPerPersForm& form, QWidget* parent)
    : TQumoDlg(parent)
{
    setObjectName(S("TLesActPerPersUitLesgroepForm"));
    setWindowTitle(S("Lesactiviteiten per personeelslid aanmaken dmv lesgroep"));
    auto* layout = new QVBoxLayout(this);
    auto* velden = new QFormLayout();
    // The boxes use the datasets of the form, not copies. Their contents are therefore those that
    // VoorOpenen loaded for the current staff member, institution and year, and the form must
    // outlive the dialog.
    const auto lookup = [&](const char* naam, const char* caption, TQumoClientDataSet* lijst,
                            const char* sleutel, const char* tonen) {
        auto* edit = Named<TQumoLookupEdit>(S(naam), this);
        edit->SetLookupDataSet(lijst, S(sleutel), S(tonen));
        velden->addRow(S(caption), edit);
        return edit;
    };
    LULesgroep = lookup("LULesgroep", "&Lesgroep", form.CDSLesgroepen, "LG_ID", "LG_OMSCHRIJVING");
    LUIngerichtVak = lookup("LUIngerichtVak", "&Ingericht vak", form.CDSIngVak, "IV_ID", "IV_CODE");
    LULesuur = lookup("LULesuur", "Le&suur", form.CDSLesuren, "LU_ID", "LU_OMSCHRIJVING");
    LUOpdracht = lookup("LUOpdracht", "&Opdracht", form.CDSOpdrachten, "OP_ID", "OP_OMSCHRIJVING");
    LULokaal = lookup("LULokaal", "Lo&kaal", form.CDSLokalen, "LK_ID", "LK_CODE");
    layout->addLayout(velden);
    // Lesson group, subject and lesson hour are required; assignment and room may stay empty. The
    // error is raised before accept(), so the dialog stays open with the choices made so far, and
    // MaakUitLesgroep is reached only with three valid ids.
    AddOkButton(S("Aanmaken"), S("BAanmaken"), [this] {
        if (LULesgroep->GetLookupID() < 0 || LUIngerichtVak->GetLookupID() < 0 || LULesuur->GetLookupID() < 0)
            Qumoutils::RaiseClientError(S("Minstens 1 verplicht veld niet geselecteerd!"));
        accept();
    });
    AddCancelButton(S("Annuleren"));
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
}
