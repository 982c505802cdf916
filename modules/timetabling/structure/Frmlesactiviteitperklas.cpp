/*
 * Shows and edits the lesson activities of one class. The constructor wires the datasets, after
 * which the class id KL_ID drives them: it keys both the context row in CDSSJIS and the lines
 * themselves. When CDSSJIS opens, ContextGeopend stores the institution, the school year and its
 * dates in FISID, FSJID, FBegin and FEind and refreshes the lists that depend on them. Those
 * fields feed new lines, the print parameters and OpdrachtenVolgen, which reloads the assignments
 * for the teacher of the current line. The free functions build the texts for lesson hours and
 * assignments and attach them to a list as calculated fields.
 */
#include "Frmlesactiviteitperklas.h"

#include "Lesactiviteitpaneel.h"
#include "staff/Dmperschecks.h"
#include "Frmlesuur.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPLesActiviteitPerKlas";
constexpr auto cRights = "TLesActiviteitPerKlasForm";
// Serves both as the size of OP_OMSCHRIJVING and as the cut in OpdrachtOmschrijving, so a
// description of 300 characters is stored as its first 250 and fits the field.
constexpr int cOpdrachtLengte = 250;

} // namespace

namespace Frmlesactiviteitperklas {

QString LesuurOmschrijving(int dag, int uur, const QString& start, const QString& stop)
{
    QString s = Frmlesuur::NaamDag(dag) + S(", ") + QString::number(uur) + S("e uur");
    // The start time alone decides about the brackets: without it the stop time is left out too,
    // which gives "Woensdag, 2e uur". The trim serves the test only; a filled time is printed as
    // it is stored.
    if (!start.trimmed().isEmpty())
        s += S(" (") + start + S("/") + stop + S(")");
    return s;
}

QString LesuurOmschrijving(const TDataSet& lesuren)
{
    return LesuurOmschrijving(
        lesuren.FieldByName(S("LU_DAG"))->AsInteger(), lesuren.FieldByName(S("LU_UUR"))->AsInteger(),
        lesuren.FieldByName(S("LU_START"))->AsString(), lesuren.FieldByName(S("LU_STOP"))->AsString());
}

QString OpdrachtOmschrijving(const TDataSet& opdrachten)
{
    return Dmperschecks::GetOpdrDescription(opdrachten).left(cOpdrachtLengte);
}

void BeschrijfLesuren(TQumoClientDataSet& lesuren)
{
    lesuren.AddCalcField(S("LU_OMSCHRIJVING"), TFieldType::ftString, 60);
    // The handler is assigned, not added, so a list that needs another calculated field has to
    // fill LU_OMSCHRIJVING in that same handler.
    lesuren.OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("LU_OMSCHRIJVING"))->SetAsString(LesuurOmschrijving(dataSet));
    };
}

void BeschrijfOpdrachten(TQumoClientDataSet& opdrachten)
{
    opdrachten.AddCalcField(S("OP_OMSCHRIJVING"), TFieldType::ftString, cOpdrachtLengte);
    opdrachten.OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("OP_OMSCHRIJVING"))->SetAsString(OpdrachtOmschrijving(dataSet));
    };
}

} // namespace Frmlesactiviteitperklas

TLesActiviteitPerKlasForm::TLesActiviteitPerKlasForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Lesactiviteiten per klas"));
    SetTabCaption(S("Lesactiviteiten"));
    SetGroup(S("Structuur"));
    SetRightsKey(S(cRights));

    CDSIngVak = CreateClientDataSet(S("DSPSelectIngVak"), S("CDSIngVak"));
    CDSLesEenheden = CreateClientDataSet(S("DSPSelectLesEenheidInKlas"), S("CDSLesEenheden"));
    CDSLesEenheden->Sort(S("LE_CODE"));
    CDSLesuren = CreateClientDataSet(S("DSPSelectLesUur"), S("CDSLesuren"));
    Frmlesactiviteitperklas::BeschrijfLesuren(*CDSLesuren);
    CDSLokalen = CreateClientDataSet(S("DSPSelectLK"), S("CDSLokalen"));
    CDSPersoneel = CreateClientDataSet(S("DSPSelectPersoneelInDienst"), S("CDSPersoneel"));
    CDSPersoneel->AddCalcField(S("PS_VOLLEDIGENAAM"), TFieldType::ftString, 101);
    CDSPersoneel->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("PS_VOLLEDIGENAAM"))
            ->SetAsString(dataSet.FieldByName(S("PS_VOORNAAM"))->AsString() + S(" ") +
                          dataSet.FieldByName(S("PS_NAAM"))->AsString());
    };
    CDSOpdrachten = CreateClientDataSet(S("DSPSelectOpdrachtIS"), S("CDSOpdrachten"));
    Frmlesactiviteitperklas::BeschrijfOpdrachten(*CDSOpdrachten);

    CDSSJIS = CreateClientDataSet(S("DSPSJISFromKlas"), S("CDSSJIS"));
    CDSSJIS->AfterOpen = [this](TDataSet&) { ContextGeopend(); };

    CDSLesActiviteitPerKlas = CreateClientDataSet(S(cProvider), S("CDSLesActiviteitPerKlas"));
    CDSLesActiviteitPerKlas->SetIDField(S("LV_ID"));
    // Adds a text field to the lines that is found through a key: LV_LOKAAL_FK is searched in
    // LK_ID of CDSLokalen and shows its LK_CODE. The size of 120 leaves room for the calculated
    // texts of 60 and 101. The assignment gets no such field, because CDSOpdrachten holds the
    // assignments of one teacher at a time and could not serve the other rows.
    const auto opzoeken = [this](const char* naam, TQumoClientDataSet* lijst, const char* sleutel,
                                 const char* veld, const char* resultaat) {
        CDSLesActiviteitPerKlas->AddLookupField(S(naam), TFieldType::ftString, 120, S(sleutel), lijst,
                                                S(veld), S(resultaat));
    };
    opzoeken("IV_CODE", CDSIngVak, "LV_INGERICHTVAK_FK", "IV_ID", "IV_CODE");
    opzoeken("LE_CODE", CDSLesEenheden, "LV_LESEENHEID_FK", "LE_ID", "LE_CODE");
    opzoeken("LU_OMSCHRIJVING", CDSLesuren, "LV_LESUUR_FK", "LU_ID", "LU_OMSCHRIJVING");
    opzoeken("PS_VOLLEDIGENAAM", CDSPersoneel, "LV_PERSONEELSLID_FK", "PS_ID", "PS_VOLLEDIGENAAM");
    opzoeken("LK_CODE", CDSLokalen, "LV_LOKAAL_FK", "LK_ID", "LK_CODE");
    CDSLesActiviteitPerKlas->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IV_CODE", "Ingericht vak"},
                                  {"LE_CODE", "Leseenheid"},
                                  {"LU_OMSCHRIJVING", "Lesuur"},
                                  {"PS_VOLLEDIGENAAM", "Personeelslid"},
                                  {"OV_OMSCHRIJVING", "Opdracht"},
                                  {"LK_CODE", "Lokaal"},
                                  {"LV_INGERICHTVAK_FK", "Ingericht vak"},
                                  {"LV_LESEENHEID_FK", "Leseenheid"},
                                  {"LV_LESUUR_FK", "Lesuur"},
                                  {"LV_LOKAAL_FK", "Lokaal"},
                                  {"LV_OPDRACHT_FK", "Opdracht"},
                                  {"LV_PERSONEELSLID_FK", "Personeelslid"}});
        dataSet.HideFields({"LV_ID", "LV_INGERICHTVAK_FK", "LV_LESEENHEID_FK", "LV_LESUUR_FK", "LV_LOKAAL_FK",
                            "LV_OPDRACHT_FK", "LV_PERSONEELSLID_FK", "LV_INSTELLING_FK", "LV_SCHOOLJAAR_FK",
                            "LV_VERANDERDDOOR", "LV_VERANDERDOP", "OV_CODE"});
        // Another teacher makes the chosen assignment doubtful, hence true: the assignments are
        // reloaded and one that is not among them is cleared.
        dataSet.FieldByName(S("LV_PERSONEELSLID_FK"))->OnChange = [this](TField&) { OpdrachtenVolgen(true); };
        // GLesActiviteiten is assigned by the last statement of the constructor, so the lines must
        // not be opened before that.
        GLesActiviteiten->SetColumnOrder({S("IV_CODE"), S("LE_CODE"), S("LU_OMSCHRIJVING"),
                                          S("PS_VOLLEDIGENAAM"), S("OV_OMSCHRIJVING"), S("LK_CODE")});
        OpdrachtenVolgen(false);
    };
    // Moving to another row passes false: the list follows the teacher of that row, but its stored
    // assignment is left alone.
    CDSLesActiviteitPerKlas->AfterScroll = [this](TDataSet&) { OpdrachtenVolgen(false); };
    CDSLesActiviteitPerKlas->OnNewRecord = [this](TDataSet& dataSet) {
        // A new line takes institution and school year from the context, so ContextGeopend must
        // have run first; without a context row both are -1. The class is not filled in here, a
        // line is tied to it through its lesson unit.
        dataSet.FieldByName(S("LV_INSTELLING_FK"))->SetAsInteger(FISID);
        dataSet.FieldByName(S("LV_SCHOOLJAAR_FK"))->SetAsInteger(FSJID);
    };
    DSLesActiviteit = CreateDataSource(CDSLesActiviteitPerKlas);
    SetMainDataSource(DSLesActiviteit);
    SetMasterKey(CDSSJIS, S("KL_ID"));
    SetMasterKey(CDSLesActiviteitPerKlas, S("KL_ID"));
    // The class is read at the moment of opening, so the list follows another class only when it
    // is closed and opened again, as ContextGeopend does. Without a source that has KL_ID the
    // parameter keeps its value.
    CDSLesEenheden->BeforeOpen = [this](TDataSet&) {
        if (TDataSource* klas = FindDataSourceWithField(MasterBrowserSource(), S("KL_ID")))
            CDSLesEenheden->ParamByName(S("KL_ID"))
                ->SetValue(klas->DataSet()->FieldByName(S("KL_ID"))->Value());
    };

    AddReportDef(S("Overzicht lesactiviteiten"), S("olesakl.arf"), true);

    // --- controls
    auto* layout = new QVBoxLayout(this);
    auto* tools = CreateRecordToolBar(S("TBLesActiviteiten"));
    layout->addWidget(tools);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    layout->addWidget(splitter, 1);
    GLesActiviteiten = Lesactiviteitpaneel::Bouw(
        splitter, DSLesActiviteit, {CDSIngVak, CDSLesEenheden, CDSLesuren, CDSLokalen, CDSOpdrachten, CDSPersoneel});
}

void TLesActiviteitPerKlasForm::InitDataModule()
{
    // The rooms get no parameter in this form, so they can open before the class is known; the
    // other lists wait for ContextGeopend or OpdrachtenVolgen.
    CDSLokalen->Open();
}

void TLesActiviteitPerKlasForm::ContextGeopend()
{
    // A closed or empty context gives -1 for both ids and null dates, so values of the previous
    // class do not linger. The fields are set before the refreshes below, which use them.
    const bool rij = CDSSJIS->Active() && !CDSSJIS->IsEmpty();
    FISID = rij ? CDSSJIS->FieldByName(S("IS_ID"))->AsInteger() : -1;
    FSJID = rij ? CDSSJIS->FieldByName(S("SJ_ID"))->AsInteger() : -1;
    FBegin = rij ? CDSSJIS->FieldByName(S("SJ_GELDIGVAN"))->AsDate() : QDate();
    FEind = rij ? CDSSJIS->FieldByName(S("SJ_GELDIGTOT"))->AsDate() : QDate();
    CDSIngVak->RefreshParam(S("IS_ID"), FISID);
    CDSLesuren->RefreshParam(S("IS_ID"), FISID);
    CDSPersoneel->RefreshParam(S("IS_ID"), FISID);
    CDSLesEenheden->Close();
    CDSLesEenheden->Open();
    // Comes last, so that the lookup fields of the lines find the refreshed lists.
    if (CDSLesActiviteitPerKlas->Active())
        CDSLesActiviteitPerKlas->Refresh();
}

void TLesActiviteitPerKlasForm::OpdrachtenVolgen(bool wisVreemde)
{
    if (!CDSLesActiviteitPerKlas->Active())
        return;
    const QVariant personeel = CDSLesActiviteitPerKlas->FieldByName(S("LV_PERSONEELSLID_FK"))->Value();
    CDSOpdrachten->Close();
    // A line without a teacher, such as a new one, asks for teacher -1. The four parameters are
    // set while the list is closed, so that it is read once with a matching set.
    CDSOpdrachten->ParamByName(S("PS_ID"))->SetValue(personeel.isNull() ? QVariant(-1) : personeel);
    CDSOpdrachten->ParamByName(S("BeginDatum"))->SetValue(FBegin);
    CDSOpdrachten->ParamByName(S("EindDatum"))->SetValue(FEind);
    CDSOpdrachten->ParamByName(S("IS_ID"))->SetValue(FISID);
    CDSOpdrachten->Open();
    if (!wisVreemde)
        return;
    // An assignment of the former teacher goes.
    TField* opdracht = CDSLesActiviteitPerKlas->FieldByName(S("LV_OPDRACHT_FK"));
    // Works on the list just opened for the new teacher. Say the line has assignment 40 and the
    // teacher changes from 7 to 9: if 40 is not among the assignments of 9, Lookup returns null
    // and the field is emptied; if it is found, it stays.
    if (!opdracht->IsNull() && CDSOpdrachten->Lookup(S("OP_ID"), opdracht->Value(), S("OP_ID")).isNull())
        opdracht->Clear();
}

void TLesActiviteitPerKlasForm::DoOnGetPrintParams(QStringList& params)
{
    // Gives for example IS_ID=12, SJ_ID=5 and KL_ID=301; KL_ID is left out when no master source
    // has that field.
    params << S("IS_ID=%1").arg(FISID) << S("SJ_ID=%1").arg(FSJID);
    if (TDataSource* klas = FindDataSourceWithField(MasterBrowserSource(), S("KL_ID")))
        params << S("KL_ID=%1").arg(klas->DataSet()->FieldByName(S("KL_ID"))->AsInteger());
    TQumoDBForm::DoOnGetPrintParams(params);
}
