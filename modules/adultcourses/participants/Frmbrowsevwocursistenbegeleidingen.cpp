/*
 * Lists guidance records and narrows them with two lookup boxes, without going back to the server.
 * The constructor creates the lookup datasets and ties them to the boxes, and InitDataModule opens
 * them. A change in either box runs Filter, which takes its expression from TypeID and GebiedID by
 * way of FilterTekst; the same two ids go to the reports. The period works differently: it travels
 * through the base's parameters and reloads the list.
 */
#include "Frmbrowsevwocursistenbegeleidingen.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPBrowseVWOBegeleidingCursistPerInstelling";
constexpr auto cGebiedenProvider = "DSPOffOpleidingsGebieden";
constexpr auto cTypesProvider = "DSPVWOBegeleidingenTypes";

} // namespace

TBrowseVWOCursistenBegeleidingenForm::TBrowseVWOCursistenBegeleidingenForm(QWidget* parent)
    : TBrowseVWOCursistenForm(parent, S(cProvider))
{
    SetCaption(S("VWO: Cursisten met begeleiding"));
    SetTabCaption(S("Begeleidingen ingeschreven cursisten"));
    SetDefaultBrowserForm(S("TBrowseVWOCursInstellingForm"));
    // The list hangs on the institution list named above as default master, and SC_ID is the key
    // that ties its rows to the school there.
    SetMasterKey(CDSBrowse(), S("SC_ID"));
    // With false, item 4 is "Alle" and not the next school year.
    ShowSituatie(false);
    SetColumns({{S("LL_NAAM"), S("Naam")},
                {S("LL_VOORNAAM"), S("Voornaam")},
                {S("LL_GEBOORTEDATUM"), S("Geboortedatum")},
                {S("IU_STAMBOEKNUMMER"), S("Stamboeknummer")},
                {S("VBG_DATUM"), S("Datum")},
                {S("TYPE"), S("Type begeleiding")},
                {S("VOG_OMSCHRIJVING"), S("Opleidingsgebied")},
                {S("STATUS"), S("Status")},
                {S("VBG_OMSCHRIJVING"), S("Omschrijving")},
                {S("U_NAAMVOLLEDIG"), S("Aangemaakt door")}});
    SetFieldsToParams({S("LL_ID"), S("IU_ID")});
    AddReportDef(S("Overzicht"), S("VWOCursistenMetBegeleiding.arf"));

    FGebieden = CreateClientDataSet(S(cGebiedenProvider), S("CDSOpleidingsGebieden"));
    FGebieden->SetReadOnly(true);
    // The rows hold the guidance type's id: the filter offers the types.
    FTypes = CreateClientDataSet(S(cTypesProvider), S("CDSTypes"));
    FTypes->SetReadOnly(true);

    auto* box = Named<QGroupBox>(S("GBFilter"), S("Filter"), this);
    auto* form = new QFormLayout(box);
    FType = Named<TQumoLookupEdit>(S("LUTypeBegeleiding"), box);
    FType->SetLookupDataSet(FTypes, S("VLT_ID"), S("VLT_OMSCHRIJVING"));
    auto* typeLabel = Buddylabel::Label(S("&Type begeleiding"), FType, box);
    form->addRow(typeLabel, FType);
    FGebied = Named<TQumoLookupEdit>(S("LUOpleidingsgebied"), box);
    FGebied->SetLookupDataSet(FGebieden, S("VOG_ID"), S("VOG_OMSCHRIJVING"));
    form->addRow(new QLabel(S("Opleidingsgebied"), box), FGebied);
    // ShowSituatie has already inserted its box at index 1, so inserting here at the same index
    // puts the filter above the period choice.
    MainLayout()->insertWidget(1, box);
    FType->OnChange = [this] { Filter(); };
    FGebied->OnChange = [this] { Filter(); };
}

void TBrowseVWOCursistenBegeleidingenForm::InitDataModule()
{
    // Both lookup datasets are opened before the base initialises the list itself.
    FGebieden->Open();
    FTypes->Open();
    FTypes->SetDisplayLabels({{"VLT_CODE", "Code"}, {"VLT_OMSCHRIJVING", "Type begeleiding"}});
    FGebieden->SetDisplayLabels({{"VOG_CODE", "Code"}, {"VOG_OMSCHRIJVING", "Opleidingsgebied"}});
    TBrowseVWOCursistenForm::InitDataModule();
}

int TBrowseVWOCursistenBegeleidingenForm::TypeID() const
{
    const qint64 id = FType->GetLookupID();
    // Zero and negative ids count as no choice and become -1, which FilterTekst skips.
    return id > 0 ? int(id) : -1;
}

int TBrowseVWOCursistenBegeleidingenForm::GebiedID() const
{
    const qint64 id = FGebied->GetLookupID();
    return id > 0 ? int(id) : -1;
}

QString TBrowseVWOCursistenBegeleidingenForm::FilterTekst() const
{
    // Type 3 with area 7 gives "(VBG_TYPE_FKP = 3) and (VBG_OPLEIDINGSGEBIED_FK = 7)". With only
    // the area chosen, the second part stands alone without " and ".
    QString filter;
    if (TypeID() > 0)
        filter = S("(VBG_TYPE_FKP = %1)").arg(TypeID());
    if (GebiedID() > 0) {
        if (!filter.isEmpty())
            filter += S(" and ");
        filter += S("(VBG_OPLEIDINGSGEBIED_FK = %1)").arg(GebiedID());
    }
    return filter;
}

void TBrowseVWOCursistenBegeleidingenForm::Filter()
{
    const QString filter = FilterTekst();
    // Filtering is switched off while the text changes, so the old and new filters do not both get
    // applied. An empty text leaves it off and all loaded rows show.
    CDSBrowse()->SetFiltered(false);
    CDSBrowse()->SetFilter(filter);
    CDSBrowse()->SetFiltered(!filter.isEmpty());
}

void TBrowseVWOCursistenBegeleidingenForm::DoOnGetPrintParams(QStringList& params)
{
    // Both ids are passed even when nothing is chosen, then as -1. The base adds the period and
    // work date after them.
    params << S("VBG_Type_fkp=%1").arg(TypeID()) << S("VBG_opleidingsgebied_fk=%1").arg(GebiedID());
    TBrowseVWOCursistenForm::DoOnGetPrintParams(params);
}

QString TBrowseVWOCursistenBegeleidingenForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TBrowseVWOCursistenForm::GetReportFileName(reportName);
    // Comes before the request for the print manager. That request can still give null, and then
    // the base's file name is returned unchanged.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(":/adultcourses/participants/reports")) : fileName;
}
