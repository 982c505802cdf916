/*
 * Keeps a staff member's links to outside documents and opens the chosen one through the desktop.
 * The master supplies the staff member and, if it has one, the institution; -1 stands for no
 * institution. In that case opening the list also opens the employment relations, and a new row
 * shows a lookup from which BeforePost takes the institution. Every location passes Weigering
 * before it reaches the desktop.
 */
#include "Frmexterndocument.h"

#include "Adminprefs.h"
#include "Recordkeys.h"
#include "Schermdelen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Desktop.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr auto cExternProvider = "DSPExternDocument";
constexpr auto cDienstverbandProvider = "DSPSelectDienstVerband";
constexpr auto cGeenDienstverband = "Er moet een dienstverband geselecteerd worden";

} // namespace

namespace Frmexterndocument {

// Both ends count and an invalid date leaves its end open: a relation from the 1st to the 31st
// still runs on the 31st, and one without an end runs on every day from its start.
bool LooptOp(const QDate& van, const QDate& tot, const QDate& datum)
{
    return (!van.isValid() || van <= datum) && (!tot.isValid() || tot >= datum);
}

QString Weigering(const QString& locatie)
{
    const QString tekst = locatie.trimmed();
    const QString geweigerd =
        S("De locatie \"%1\" wordt niet geopend: enkel een bestaand bestand of een bestaande map, of een "
          "http- of https-adres kan geopend worden.")
            .arg(tekst);
    if (tekst.isEmpty())
        return S("Er is geen locatie ingevuld.");
    // Strict parsing marks a malformed address as invalid instead of correcting it, which the
    // isValid test below relies on.
    const QUrl url(tekst, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // A drive letter or a plain path is no scheme.
    if (scheme.size() > 1) {
        // A web address is judged by its form only, without contacting it. It needs a host:
        // "http:brief" has a scheme and a path but no host, so it is refused.
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
            return url.isValid() && !url.host().isEmpty() ? QString() : geweigerd;
        if (scheme != QLatin1String("file"))
            return geweigerd;
        return QFileInfo::exists(url.toLocalFile()) ? QString() : geweigerd;
    }
    return QFileInfo::exists(tekst) ? QString() : geweigerd;
}

} // namespace Frmexterndocument

TPSExternDocumentForm::TPSExternDocumentForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Steekkaart Extern document"));
    SetTabCaption(S("Extern document"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPersoneelOverzichtForm"));
    CDSExtern = CreateClientDataSet(S(cExternProvider), S("CDSExtern"));
    Recordkeys::SetKeyAndStamp(CDSExtern, "EP_");
    // Stays -1 until DoSetMasterBrowser finds an institution; the insert handler and ExternOpened
    // test for this value.
    CDSExtern->ParamByName(S("IS_ID"))->SetValue(-1);
    CDSExtern->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"EP_DATUM", "Datum"},
                                  {"EP_OMSCHRIJVING", "Omschrijving"},
                                  {"EP_URI", "Locatie"},
                                  {"EP_CATEGORIE", "Categorie"},
                                  {"EP_CATEGORIE_FKP", "Categorie"}});
        dataSet.HideFields({"EP_ID", "EP_PERSONEEL_FK", "EP_INSTELLING_FK", "EP_CATEGORIE_FKP",
                            "EP_PERSONEELDOCUMENT_FK", "EP_VERANDERDDOOR", "EP_VERANDERDOP"});
        dataSet.FieldByName(S("EP_DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        ExternOpened();
    };
    CDSExtern->AfterInsert = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("EP_PERSONEELDOCUMENT_FK"))->SetAsInteger(-1);
        // The staff member comes from the parameter the list was read with. The institution is
        // filled in only when known; otherwise BeforePost sets it.
        dataSet.FieldByName(S("EP_PERSONEEL_FK"))->SetValue(CDSExtern->ParamByName(S("PS_ID"))->Value());
        const int instelling = CDSExtern->ParamByName(S("IS_ID"))->AsInteger();
        if (instelling != -1)
            dataSet.FieldByName(S("EP_INSTELLING_FK"))->SetAsInteger(instelling);
    };
    CDSExtern->BeforePost = [this](TDataSet& dataSet) { BeforePost(dataSet); };
    DSExtern = CreateDataSource(CDSExtern);
    // Starting or leaving an insert changes the state, and that alone shows or hides the lookup.
    DSExtern->OnStateChange = [this](TDataSource&) { UpdateDienstverband(); };
    SetMainDataSource(DSExtern);
    SetMasterKey(CDSExtern, S("PS_ID"));

    CDSDienstverband = CreateClientDataSet(S(cDienstverbandProvider), S("CDSDienstverband"));
    CDSDienstverband->SetReadOnly(true);
    // Only the relations that run on the work date are offered.
    CDSDienstverband->OnFilterRecord = [](TDataSet& ds, bool& accept) {
        accept = Frmexterndocument::LooptOp(ds.FieldByName(S("DV_VAN"))->AsDate(), ds.FieldByName(S("DV_TOT"))->AsDate(),
                                            Adminprefs::WerkDatum().date());
    };
    CDSDienstverband->SetFiltered(true);
    CDSDienstverband->AddCalcField(S("School"), TFieldType::ftString, 120);
    CDSDienstverband->OnCalcFields = [](TDataSet& ds) {
        // An empty part would leave two spaces in a row; simplified() reduces them to one, so "A",
        // nothing and "Zon" become "A Zon".
        ds.FieldByName(S("School"))->SetAsString(
            (ds.FieldByName(S("IS_CODE"))->AsString() + S(" ") + ds.FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString() +
             S(" ") + ds.FieldByName(S("IS_NAAMGEBRUIKER"))->AsString())
                .simplified());
    };

    auto* tools = CreateRecordToolBar(S("TBExtern"));
    DBGExtern = Schermdelen::Grid(this, "DBGExtern", DSExtern);
    auto* detail = new QFormLayout;
    auto* datum = Schermdelen::Veld<TQumoDBDateEdit>(this, "EDDatum", DSExtern, "EP_DATUM");
    detail->addRow(S("Datum"), datum);
    auto* categorie = Schermdelen::Codelijst(this, "LUCategorie", "PXCA", DSExtern, "EP_CATEGORIE_FKP");
    detail->addRow(S("Categorie"), categorie);
    auto* omschrijving = Schermdelen::Veld<TQumoDBEdit>(this, "EDOmschrijving", DSExtern, "EP_OMSCHRIJVING");
    detail->addRow(S("Omschrijving"), omschrijving);
    auto* locatie = Schermdelen::Veld<TQumoDBEdit>(this, "EDLocatie", DSExtern, "EP_URI");
    detail->addRow(S("Locatie"), locatie);
    // The value of a choice is the institution of the relation, not the relation itself, because
    // the link stores only the institution.
    LUDienstverband = Schermdelen::Keuze(this, "LUDienstverband", CDSDienstverband, "IS_ID", "School");
    LBDienstverband = new QLabel(S("Dienstverband"), this);
    LBDienstverband->setBuddy(LUDienstverband);
    detail->addRow(LBDienstverband, LUDienstverband);
    BOpenen = new QPushButton(S("Openen"), this);
    BOpenen->setObjectName(S("BOpenen"));
    connect(BOpenen, &QPushButton::clicked, this, Guarded([this] { BOpenenClick(); }));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(DBGExtern, 1);
    layout->addLayout(detail);
    layout->addWidget(BOpenen, 0, Qt::AlignLeft);
    // Needs the lookup and its label, so it runs after both are made. For the same reason no
    // dataset may open earlier in this constructor: the state change would call it too soon.
    UpdateDienstverband();
    resize(720, 520);
}

void TPSExternDocumentForm::DoSetMasterBrowser(TDataSource* master)
{
    // The institution comes from the master chain, before the list opens.
    TDataSource* instelling = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
    TDataSet* rij = instelling ? instelling->DataSet() : nullptr;
    // The tests run from left to right, each making the next one possible: a missing, closed or
    // empty dataset or a null id ends in -1.
    CDSExtern->ParamByName(S("IS_ID"))->SetValue(
        rij && rij->Active() && !rij->IsEmpty() && !rij->FieldByName(S("IS_ID"))->IsNull()
            ? rij->FieldByName(S("IS_ID"))->AsInteger()
            : -1);
    TQumoDBForm::DoSetMasterBrowser(master);
}

void TPSExternDocumentForm::InitDataModule()
{
    // Without a staff member there is nothing to read, and a list that is already open is left
    // alone.
    if (!CDSExtern->Active() && !CDSExtern->ParamByName(S("PS_ID"))->IsNull())
        CDSExtern->Open();
}

void TPSExternDocumentForm::ExternOpened()
{
    // Without an institution a new link names one of the relations.
    if (CDSExtern->ParamByName(S("IS_ID"))->AsInteger() == -1) {
        // The relations are read again for the staff member of the list just opened, so the lookup
        // does not offer those of the previous one.
        CDSDienstverband->Close();
        CDSDienstverband->ParamByName(S("PS_ID"))->SetValue(CDSExtern->ParamByName(S("PS_ID"))->Value());
        CDSDienstverband->Open();
    }
    UpdateDienstverband();
}

void TPSExternDocumentForm::UpdateDienstverband()
{
    const bool tonen = CDSExtern->State() == dsInsert && CDSDienstverband->Active();
    LUDienstverband->setVisible(tonen);
    LBDienstverband->setVisible(tonen);
    // Clears the earlier choice, so that each new link needs a deliberate one.
    if (tonen)
        LUDienstverband->SetLookupID(-1);
}

void TPSExternDocumentForm::BeforePost(TDataSet& dataSet)
{
    // Changes to existing links pass untouched. Open relations are the sign that the list was read
    // without an institution.
    if (dataSet.State() != dsInsert || !CDSDienstverband->Active())
        return;
    const qint64 instelling = LUDienstverband->GetLookupID();
    // The error stops the post, so the new row stays in insert and the user can still choose.
    if (instelling <= 0)
        Qumoutils::RaiseClientError(S(cGeenDienstverband));
    CDSExtern->ParamByName(S("IS_ID"))->SetValue(instelling);
    dataSet.FieldByName(S("EP_INSTELLING_FK"))->SetAsInteger(int(instelling));
}

void TPSExternDocumentForm::BOpenenClick()
{
    if (!CDSExtern->Active() || CDSExtern->IsEmpty())
        return;
    // Trimmed just as Weigering does, so the text that is checked is the text that is opened.
    const QString locatie = CDSExtern->FieldByName(S("EP_URI"))->AsString().trimmed();
    const QString weigering = Frmexterndocument::Weigering(locatie);
    if (!weigering.isEmpty())
        Qumoutils::RaiseClientError(weigering);
    // The desktop can still fail after the check; it then returns a reason, and an empty text
    // means success.
    const QString reden = Desktop::OpenLocation(locatie);
    if (!reden.isEmpty())
        Qumoutils::RaiseClientError(reden);
}
