/*
 * Builds and reads the input panel for the query with call type 15. The three narrowing boxes are
 * made by one local helper that pairs a check box with a look-up. A change of school year goes
 * through KiesSchooljaar and a change of institution through DoSelectInstelling; both clear the
 * boxes and reload the administrative groups, which depend on the two together. DoGetJobParams
 * turns the ticked choices into name=value lines, where a chosen group also decides the main
 * structure.
 */
#include "discimus/Fradumpschool.h"

#include "Adminprefs.h"
#include "discimus/Discimusschooljaren.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumoform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QRegularExpression>

namespace {

constexpr int cCallAlleInschrijvingen = 15;
constexpr int cMaxExtraInfo = 125;

} // namespace

TDumpSchoolParamsFrame::TDumpSchoolParamsFrame(QWidget* owner)
    : TDiscimusJobParamsFrame(owner)
{
    setObjectName(S("DumpSchoolParamsFrame"));
    FCDSSchooljaren = CreateClientDataSet(S("DSPSelectSJ"));
    FCDSHoofdstructuren = CreateClientDataSet(S("DSPSelectISHoof"));
    FCDSVestigingsplaatsen = CreateClientDataSet(S("DSPSelectVPPerIS"));
    FCDSAdmGroepen = CreateClientDataSet(S("DSPSelectSOIngAdmGroep"));

    auto* form = new QFormLayout(this);
    FCBSchooljaar = Named<QComboBox>(S("CBSchooljaar"), this);
    form->addRow(S("Inschrijvingen voor schooljaar:"), FCBSchooljaar);
    // Makes one row of the form and stores both widgets in the members passed by reference. The
    // name gives both object names: "AdmGroep" becomes CBAdmGroep and LEAdmGroep. The look-up
    // starts disabled, like its unticked box.
    auto lookup = [&](QCheckBox*& box, TQumoLookupEdit*& le, const char* caption, const char* name,
                      TQumoClientDataSet* ds, const char* idField, const char* textField) {
        box = Named<QCheckBox>(S("CB") + S(name), S(caption), this);
        le = Named<TQumoLookupEdit>(S("LE") + S(name), this);
        le->SetLookupDataSet(ds, S(idField), S(textField));
        le->setEnabled(false);
        form->addRow(box, le);
        // The handler outlives this call, so it holds copies of the pointers and not references to
        // the parameters.
        TQumoLookupEdit* edit = le;
        QCheckBox* vak = box;
        connect(box, &QCheckBox::toggled, this, TQumoForm::Guarded([edit, vak] {
                    edit->setEnabled(vak->isChecked());
                    if (!vak->isChecked())
                        edit->SetLookupID(-1);
                }));
    };
    lookup(FCBHoofdstructuur, FLEHoofdstructuur, "Hoofdstructuur", "Hoofdstructuur", FCDSHoofdstructuren, "P_ID",
           "P_CODE");
    lookup(FCBVestigingsplaats, FLEVestigingsplaats, "Vestigingsplaats", "Vestigingsplaats", FCDSVestigingsplaatsen,
           "VP_ID", "VP_NAAM");
    lookup(FCBAdmGroep, FLEAdmGroep, "Adm. groep", "AdmGroep", FCDSAdmGroepen, "AG_ID", "AG_CODE");
    connect(FCBSchooljaar, &QComboBox::currentIndexChanged, this, TQumoForm::Guarded([this] { KiesSchooljaar(); }));
}

void TDumpSchoolParamsFrame::DoInitDataModule(TDMQumo&)
{
    FCDSSchooljaren->Open();
    // Keeps KiesSchooljaar from reacting to index changes while the combo box is being filled.
    FBezig = true;
    const int werkjaar =
        Discimusschooljaren::Vul(*FCDSSchooljaren, *FCBSchooljaar, Discimusschooljaren::TJaarWaarde::Code);
    FBezig = false;
    FCBSchooljaar->setCurrentIndex(werkjaar);
    // Needed when the index was already the current one, because then no change is signalled.
    KiesSchooljaar();
}

void TDumpSchoolParamsFrame::KiesSchooljaar()
{
    if (FBezig)
        return;
    if (FCDSAdmGroepen->Active())
        FCDSAdmGroepen->Close();
    VinkUit();
    FSJ = FCBSchooljaar->currentData().isValid() ? FCBSchooljaar->currentData().toInt() : -1;
    FSJ_ID = -1;
    // The combo box holds the complete code here, so the row is found by an exact match on
    // SJ_CODE. FSJ_ID stays -1 if no year is chosen or no row has the code.
    if (FSJ >= 0 && FCDSSchooljaren->Locate(S("SJ_CODE"), QString::number(FSJ)))
        FSJ_ID = FCDSSchooljaren->FieldByName(S("SJ_ID"))->AsInteger();
    OpenAdmGroepen();
}

void TDumpSchoolParamsFrame::OpenAdmGroepen()
{
    FCDSAdmGroepen->RefreshParamPair(S("IS_ID"), FISID, S("SJ_ID"), FSJ_ID);
}

void TDumpSchoolParamsFrame::VinkUit()
{
    FCBHoofdstructuur->setChecked(false);
    FCBVestigingsplaats->setChecked(false);
    FCBAdmGroep->setChecked(false);
}

// The boxes are cleared before the lists behind the look-ups change. The school year stays as
// chosen, so only the groups are fetched again, and FISID has to be set before that.
void TDumpSchoolParamsFrame::DoSelectInstelling(int ISID, int)
{
    VinkUit();
    FISID = ISID;
    FCDSVestigingsplaatsen->RefreshParam(S("IS_ID"), ISID);
    FCDSHoofdstructuren->RefreshParam(S("IS_ID"), ISID);
    OpenAdmGroepen();
}

bool TDumpSchoolParamsFrame::DoJobdataReady()
{
    return FSJ >= 0;
}

int TDumpSchoolParamsFrame::GetWebserviceCalltype()
{
    return cCallAlleInschrijvingen;
}

// The key field follows from which look-up is passed, with VP_ID as the remaining case; another
// look-up would need its own branch here. The lookup moves ds to the chosen row.
QString TDumpSchoolParamsFrame::Waarde(TQumoLookupEdit* le, TQumoClientDataSet* ds, const char* field) const
{
    const qint64 id = le->GetLookupID();
    if (id <= 0 || !ds->Active() || !ds->LocateID(id, le == FLEHoofdstructuur   ? S("P_ID")
                                                      : le == FLEAdmGroep       ? S("AG_ID")
                                                                                : S("VP_ID")))
        return QString();
    return ds->FieldByName(S(field))->AsString();
}

void TDumpSchoolParamsFrame::DoGetJobParams(QStringList& list)
{
    list << S("Schooljaar=%1").arg(FSJ);
    if (FCBHoofdstructuur->isChecked())
        list << S("Hoofdstructuur=") + Waarde(FLEHoofdstructuur, FCDSHoofdstructuren, "P_CODE");
    if (FCBVestigingsplaats->isChecked()) {
        list << S("Vestigingsplaats=") + Waarde(FLEVestigingsplaats, FCDSVestigingsplaatsen, "VP_DISCIMUSNUMMER");
        list << S("VestigingsplaatsNaam=") + Waarde(FLEVestigingsplaats, FCDSVestigingsplaatsen, "VP_NAAM");
    }
    if (FCBAdmGroep->isChecked()) {
        // A group carries its own main structure, which takes precedence over the one ticked
        // separately. An existing "Hoofdstructuur=" line is replaced in place, so the list does
        // not get a second line of that name; if there is none, the line is added.
        const QString hoofd = S("Hoofdstructuur=") + Waarde(FLEAdmGroep, FCDSAdmGroepen, "AG_HOOFDSTRUCTUUR");
        const int bestaand = list.indexOf(QRegularExpression(S("^Hoofdstructuur=.*")));
        if (bestaand >= 0)
            list[bestaand] = hoofd;
        else
            list << hoofd;
        list << S("AdmGroep=") + Waarde(FLEAdmGroep, FCDSAdmGroepen, "AG_CODE");
        list << S("AdmGroepOmschrijving=") + Waarde(FLEAdmGroep, FCDSAdmGroepen, "AG_OMSCHRIJVING");
    }
}

// Starts with the first four digits of the school year code, so a code 20242025 would show as
// 2024. Each ticked choice follows with its own label, and the whole is cut at 125 characters.
QString TDumpSchoolParamsFrame::DoGetExtraJobInfo()
{
    QString info = QString::number(FSJ).left(4);
    if (FCBHoofdstructuur->isChecked())
        info += S(" HS: ") + Waarde(FLEHoofdstructuur, FCDSHoofdstructuren, "P_CODE");
    if (FCBVestigingsplaats->isChecked())
        info += S(" VP: ") + Waarde(FLEVestigingsplaats, FCDSVestigingsplaatsen, "VP_NAAM");
    if (FCBAdmGroep->isChecked())
        info += S(" AG: ") + Waarde(FLEAdmGroep, FCDSAdmGroepen, "AG_OMSCHRIJVING");
    return info.left(cMaxExtraInfo);
}
