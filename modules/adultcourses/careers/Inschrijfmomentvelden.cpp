/*
 * Builds the controls and texts of an enrolment moment for screens that pass their own field
 * prefix, so one set of functions serves records whose fields differ only in that prefix. The
 * layout functions create named controls, bind them to a data source and hand back what the screen
 * still needs. The text functions read the current record and change nothing. For printing,
 * AfdrukGegevens creates two datasets once, after which OpenAfdrukGegevens can read them again for
 * each enrolment.
 */
#include "Inschrijfmomentvelden.h"

#include "Adminprefs.h"
#include "Iscolor.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Qumodbform.h"

#include <QFormLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

#include <memory>

namespace Inschrijfmomentvelden {

TInstellingParamClientDataset* CaptionLijst(TQumoForm& scherm, const char* type)
{
    // The screen adopts the dataset, so a caller must not delete the returned pointer. Only the
    // name and the type parameter are set here; opening it is left to the caller.
    auto* lijst = scherm.AdoptClientDataSet(std::make_unique<TInstellingParamClientDataset>());
    lijst->SetName(S("CDS") + S(type));
    lijst->ParamByName(S("P_Type"))->SetValue(S(type));
    return lijst;
}

TQumoDBCheckFlags* Vlag(QWidget* parent, TDataSource* ds, const QString& prefix, const QString& tekst, int bit,
                        const QString& naam)
{
    auto* box = Named<TQumoDBCheckFlags>(naam, parent);
    box->setText(tekst);
    box->Bind(ds, prefix + S("_FLAGS"), bit);
    return box;
}

TQumoDBDateEdit* VoegMomentRijenToe(QFormLayout* links, QWidget* moment, TDataSource* ds, const QString& prefix,
                                    const QString& wijzeType)
{
    auto* datum = Basescreens::DateBox(moment, S("EDInschrijvingOp"));
    datum->Bind(ds, prefix + S("_INSCHRIJVINGOP"));
    auto* datumLabel = new TQumoFieldLabel(moment);
    datumLabel->Bind(ds, prefix + S("_INSCHRIJVINGOP"));
    datumLabel->setBuddy(datum);
    links->addRow(datumLabel, datum);
    auto* door = Named<TQumoDBEdit>(S("EDDoor"), moment);
    door->setReadOnly(true);
    door->Bind(ds, prefix + S("_DOOR"));
    links->addRow(S("Door"), door);
    auto* wijze = Named<TQumoParamLookupCombo>(S("CBInschrijfwijze"), moment);
    wijze->SetParamType(wijzeType);
    wijze->Bind(ds, prefix + S("_INSCHRIJFWIJZE_FKP"));
    links->addRow(S("Wijze Inschrijving"), wijze);
    auto* correctie = Named<TQumoDBEdit>(S("EDCorrectie"), moment);
    correctie->Bind(ds, prefix + S("_CORRECTIEPLAFONDBEDRAG"));
    auto* correctieLabel = new TQumoFieldLabel(moment);
    correctieLabel->Bind(ds, prefix + S("_CORRECTIEPLAFONDBEDRAG"));
    correctieLabel->setBuddy(correctie);
    links->addRow(correctieLabel, correctie);
    return datum;
}

TVrijeVelden MaakVrijeVelden(QWidget* moment, TDataSource* ds, const QString& prefix)
{
    TVrijeVelden vrij;
    vrij.Layout = new QFormLayout;
    for (int i = 1; i <= 5; ++i) {
        // With prefix "VWI" and i = 3, the edit EDVrijVeld3 shows VWI_VRIJVELD3 beside the label
        // LVrijVeld3. Labels are appended in this order, so field n sits at index n - 1, as Nummer
        // expects.
        auto* edit = Named<TQumoDBEdit>(S("EDVrijVeld%1").arg(i), moment);
        edit->Bind(ds, prefix + S("_VRIJVELD%1").arg(i));
        auto* label = Named<QLabel>(S("LVrijVeld%1").arg(i), S("Vrij veld %1").arg(i), moment);
        label->setBuddy(edit);
        vrij.Labels << label;
        vrij.Layout->addRow(label, edit);
    }
    // Bits run from 1 to 5, so bit 0 of the flags field gets no box here. The ampersand makes the
    // digit the keyboard shortcut of the box.
    for (int bit = 1; bit <= 5; ++bit) {
        TQumoDBCheckFlags* box = Vlag(moment, ds, prefix, S("Vlag &%1").arg(bit), bit, S("CBVlag%1").arg(bit));
        vrij.Vlaggen << box;
        vrij.Layout->addRow(QString(), box);
    }
    vrij.CaptionKnop = Named<QToolButton>(S("BVernieuwCaptions"), moment);
    vrij.CaptionKnop->setToolTip(S("Benamingen vrije velden ophalen"));
    vrij.CaptionKnop->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(abmRefreshCaption))));
    vrij.CaptionKnop->setEnabled(false);
    vrij.Layout->addRow(QString(), vrij.CaptionKnop);
    return vrij;
}

TDataSource* NaamMaster(const TQumoDBForm& scherm, TDataSource* master)
{
    if (master == nullptr)
        return nullptr;
    // Only LL_NAAM is searched for; LL_VOORNAAM must then be in that same dataset, because
    // Omschrijving reads both from one source.
    TDataSource* naam = scherm.FindDataSourceWithField(master, S("LL_NAAM"));
    if (naam == nullptr || naam->DataSet() == nullptr || naam->DataSet()->FindField(S("LL_VOORNAAM")) == nullptr)
        Qumoutils::RaiseClientError(S("Kon de naam van de leerling niet vinden"));
    return naam;
}

QString Omschrijving(TDataSource* naamMaster, const TDataSet& moment, const QString& prefix)
{
    // Without a source both names stay empty but the separators remain, so the text then begins
    // with two spaces and a colon.
    QString naam;
    QString voornaam;
    if (naamMaster != nullptr && naamMaster->DataSet() != nullptr) {
        naam = naamMaster->DataSet()->FieldByName(S("LL_NAAM"))->AsString();
        voornaam = naamMaster->DataSet()->FieldByName(S("LL_VOORNAAM"))->AsString();
    }
    return naam + S(" ") + voornaam + S(" : ") + moment.FieldByName(prefix + S("_INSCHRIJVINGOP"))->AsString()
           + S(" - ") + moment.FieldByName(prefix + S("_OPLEIDING"))->AsString();
}

QString SchoolTekst(const TDataSet& inschrijving)
{
    // The name alone decides whether there is a school: a row with a number but a null name gives
    // an empty text.
    return inschrijving.FieldByName(S("SC_NAAM"))->IsNull()
               ? QString()
               : inschrijving.FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString() + S(" ")
                     + inschrijving.FieldByName(S("SC_NAAM"))->AsString();
}

QString OpleidingTekst(const TDataSet& inschrijving)
{
    const auto veld = [&](const char* naam) { return inschrijving.FieldByName(S(naam))->AsString(); };
    // The cut applies to the whole text, so the place at the end is lost first. The limit equals
    // the size of the VWI_OPLEIDING field in AfdrukGegevens; change the two together.
    return (veld("VOO_CODE") + S(" ") + veld("VOO_OMSCHRIJVING") + S(", Davinci vestiging: ") + veld("VVP_CODE") + S(" ")
            + veld("VVP_GEOGRAFIE"))
        .left(274);
}

TAfdrukGegevens AfdrukGegevens(TQumoForm& scherm)
{
    TAfdrukGegevens gegevens;
    gegevens.Inschrijving = scherm.CreateClientDataSet(S("DSPVWOAfdrukInschrijving"), S("CDSInschrijvingen"));
    gegevens.Inschrijving->SetReadOnly(true);
    gegevens.Inschrijving->AddCalcField(S("SC_OMSCHRIJVING"), TFieldType::ftString, 120);
    gegevens.Inschrijving->AddCalcField(S("VWI_OPLEIDING"), TFieldType::ftString, 274);
    // The handler captures nothing, so it does not depend on the local struct and computes from
    // whichever record it is handed.
    gegevens.Inschrijving->OnCalcFields = [](TDataSet& d) {
        d.FieldByName(S("SC_OMSCHRIJVING"))->SetAsString(SchoolTekst(d));
        d.FieldByName(S("VWI_OPLEIDING"))->SetAsString(OpleidingTekst(d));
    };
    gegevens.Loopbaan = scherm.CreateClientDataSet(S("DSPSelectVWOLoopbaanPerVWOInschrijving"), S("CDSLoopbaan"));
    gegevens.Loopbaan->SetReadOnly(true);
    return gegevens;
}

void OpenAfdrukGegevens(const TAfdrukGegevens& gegevens, int inschrijving)
{
    for (TQumoClientDataSet* ds : {gegevens.Inschrijving, gegevens.Loopbaan}) {
        // Both datasets are closed first and get the same id, so the career lines match the
        // enrolment shown. The id has to be set before Open, which reads with it.
        ds->Close();
        ds->FetchParams();
        ds->ParamByName(S("VWI_ID"))->SetAsInteger(inschrijving);
        ds->Open();
    }
}

} // namespace Inschrijfmomentvelden
