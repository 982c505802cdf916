#include "Frmpersoneelidcard.h"

#include "Idkaartregels.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Eidcard.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace {

constexpr auto cSelectPSReader = "DSPSelectPSReader";
constexpr auto cCardDefPS = "DSPCardDefPS";
constexpr auto cUpdPSFiche = "DSPUpdPSFiche";
constexpr auto cSelectGemeente = "DSPSelectGemeente";

QString Tekst(TDataSet* dataSet, const char* veld)
{
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty())
        return QString();
    const TField* field = dataSet->FindField(S(veld));
    return field ? field->AsString() : QString();
}

} // namespace

TPersoneelIDCardForm::TPersoneelIDCardForm(QWidget* parent)
    : TIDCardBaseForm(parent, "TPersoneelIDCardForm")
{
    CDSSelectGemeente = CreateClientDataSet(S(cSelectGemeente), S("CDSSelectGemeente"));
    CDSSelectGemeente->SetReadOnly(true);
    CDSSelectPSReader = CreateClientDataSet(S(cSelectPSReader), S("CDSSelectPSReader"));
    CDSSelectPSReader->SetIDField(S("PS_ID"));
    CDSSelectPSReader->SetReadOnly(true);
    CDSSelectPSReader->AddCalcField(S("PS_Geboorteplaats"), TFieldType::ftString, 80);
    CDSSelectPSReader->AddCalcField(S("PS_NaamVoornaam"), TFieldType::ftString, 80);
    CDSSelectPSReader->AddCalcField(S("PS_GeboorteplEnDatum"), TFieldType::ftString, 50);
    CDSSelectPSReader->OnCalcFields = [this](TDataSet& dataSet) {
        const auto veld = [&dataSet](const char* naam) { return dataSet.FieldByName(S(naam)); };
        QString plaats;
        if (!veld("PS_GEBOORTEGEMEENTE_FK")->IsNull()) {
            if (!CDSSelectGemeente->Active())
                CDSSelectGemeente->Open();
            plaats = CDSSelectGemeente->Lookup(S("GM_ID"), veld("PS_GEBOORTEGEMEENTE_FK")->Value(), S("GM_DEELGEMEENTE"))
                         .toString();
        }
        veld("PS_Geboorteplaats")->SetAsString(plaats);
        veld("PS_NaamVoornaam")->SetAsString((veld("PS_NAAM")->AsString() + S(" ") + veld("PS_VOORNAAM")->AsString()).left(80));
        const QDate geboren = veld("PS_GEBOORTEDATUM")->AsDate();
        veld("PS_GeboorteplEnDatum")
            ->SetAsString((plaats + S(" ") + (geboren.isValid() ? geboren.toString(S("dd/MM/yyyy")) : QString())).left(50));
    };
    CDSSelectPSReader->AfterOpen = [this](TDataSet&) {
        if (!FHerlezen)
            OpenPersoneel();
    };
    CDSSelectPSReader->BeforeClose = [this](TDataSet&) {
        if (!FHerlezen)
            SluitPersoon();
    };
    DSSelectPSReader = CreateDataSource(CDSSelectPSReader);
    SetMainDataSource(DSSelectPSReader);
    SetMasterKey(CDSSelectPSReader, S("PS_ID"));

    CDSCardDefPS = CreateClientDataSet(S(cCardDefPS), S("CDSCardDefPS"));
    CDSCardDefPS->SetIDField(S("CE_ID"));
    CDSCardDefPS->SetChangedByField(S("CE_VERANDERDDOOR"));
    CDSCardDefPS->SetChangedOnField(S("CE_VERANDERDOP"));
    CDSUpdatePSFiche = CreateClientDataSet(S(cUpdPSFiche), S("CDSUpdatePSFiche"));
    CDSUpdatePSFiche->SetIDField(S("PS_ID"));
    CDSUpdatePSFiche->SetChangedByField(S("PS_VERANDERDDOOR"));
    CDSUpdatePSFiche->SetChangedOnField(S("PS_VERANDERDOP"));

    FDatabank->setTitle(S(" Gegevens personeel uit databank "));
    FNaam = Regel(S("Naam / Voornaam"), "EDNaam");
    FKaartnummer = Regel(S("Nummer identiteitskaart"), "EDKaartnummer", &FItemKaartNr);
    FGeboorte = Regel(S("Geboorteplaats en -datum"), "EDGeboorte");
    FGeslacht = Regel(S("Geslacht"), "EDGeslacht");
    FRijksregister = Regel(S("Rijksregisternr."), "EDRijksregister", &FItemRR);
    BouwChipEnFoto();
    Vak(S("ChipID"), "CBChip", FItemChip);
    Vak(S("Rijksregisternr."), "CBRijksregister", FItemRR);
    Vak(S("Nummer identiteitskaart"), "CBKaartnummer", FItemKaartNr);
    Vak(S("Foto"), "CBFoto", FItemFoto);
}

qint64 TPersoneelIDCardForm::PersoonID() const
{
    return CDSSelectPSReader->Active() && !CDSSelectPSReader->IsEmpty()
        ? CDSSelectPSReader->FieldByName(S("PS_ID"))->AsLargeInt()
        : -1;
}

QString TPersoneelIDCardForm::OpgeslagenFoto() const
{
    return Tekst(CDSSelectPSReader, "PS_FOTO");
}

QString TPersoneelIDCardForm::DubbelChipTekst() const
{
    return S("Interne fout!!! \r\nChipID komt reeds %1 keer voor.\r\nToegewezen aan personeelslid met ID=%2");
}

void TPersoneelIDCardForm::OpenPersoneel()
{
    FNaam->setText(Tekst(CDSSelectPSReader, "PS_NaamVoornaam"));
    FKaartnummer->setText(Tekst(CDSSelectPSReader, "PS_NUMMERIDENTITEITSKAART"));
    FGeboorte->setText(Tekst(CDSSelectPSReader, "PS_GeboorteplEnDatum"));
    FGeslacht->setText(Tekst(CDSSelectPSReader, "PS_GESLACHT"));
    FRijksregister->setText(Tekst(CDSSelectPSReader, "PS_RIJKSREGISTERNUMMER"));
    FItemKaartNr.Staat = Frmidcard::TStaat::Onbekend;
    CDSCardDefPS->Close();
    CDSCardDefPS->ParamByName(S("CardType"))->SetValue(S("0"));
    CDSCardDefPS->ParamByName(S("PS_ID"))->SetValue(PersoonID());
    CDSCardDefPS->Open();
    CardDefGeopend();
    VergelijkTekst(FItemRR, "PS_RIJKSREGISTERNUMMER", QString());
    VergelijkTekst(FItemKaartNr, "PS_NUMMERIDENTITEITSKAART", QString());
    ToonFoto();
    Markeer(FItemFoto, false);
}

void TPersoneelIDCardForm::VergelijkTekst(Frmidcard::TItem& item, const char* veld, const QString& kaart)
{
    const QString opgeslagen = Tekst(CDSSelectPSReader, veld);
    if (KaartAanwezig()) {
        Markeer(item, opgeslagen != kaart);
        return;
    }
    Markeer(item, false);
    KleurLabel(qobject_cast<QLabel*>(item.Widgets.value(0)), opgeslagen.isEmpty());
}

void TPersoneelIDCardForm::Vergelijk()
{
    const TEIDID& eid = FKaart->EID();
    VergelijkTekst(FItemRR, "PS_RIJKSREGISTERNUMMER", eid.NationalNumber);
    VergelijkTekst(FItemKaartNr, "PS_NUMMERIDENTITEITSKAART", eid.CardNumber);
    if (KaartAanwezig()) {
        VergelijkChip();
        VergelijkFoto();
    } else {
        // Without a card the chip is as registered.
        Markeer(FItemChip, !bCarddefRecOK);
        Markeer(FItemFoto, false);
    }
}

void TPersoneelIDCardForm::UpdateBijwerken()
{
    if (!CDSSelectPSReader->Active() || CDSSelectPSReader->IsEmpty()) {
        FBijwerken->setEnabled(false);
        return;
    }
    Vergelijk();
    bool aan = KaartAanwezig()
        && (Aangevinkt(FItemChip) || Aangevinkt(FItemFoto) || Aangevinkt(FItemKaartNr) || Aangevinkt(FItemRR));
    if (!aan)
        aan = GetypteChipGeldig();
    FBijwerken->setEnabled(aan);
}

void TPersoneelIDCardForm::DoBijwerken()
{
    if (!CDSSelectPSReader->Active() || CDSSelectPSReader->IsEmpty())
        return;
    if (Aangevinkt(FItemChip))
        RegistreerChip();
    const bool rr = Aangevinkt(FItemRR) && KaartAanwezig();
    const bool kaartNr = Aangevinkt(FItemKaartNr) && KaartAanwezig();
    const bool foto = Aangevinkt(FItemFoto) && KaartAanwezig();
    if (rr || kaartNr || foto) {
        CDSUpdatePSFiche->Close();
        CDSUpdatePSFiche->ParamByName(S("PS_ID"))->SetValue(PersoonID());
        CDSUpdatePSFiche->Open();
        const auto sluit = qScopeGuard([this] {
            if (CDSUpdatePSFiche->State() != dsBrowse)
                CDSUpdatePSFiche->Cancel();
            CDSUpdatePSFiche->Close();
        });
        if (!CDSUpdatePSFiche->IsEmpty()) {
            CDSUpdatePSFiche->Edit();
            // Each item only when its own box is ticked.
            if (rr)
                CDSUpdatePSFiche->FieldByName(S("PS_RIJKSREGISTERNUMMER"))
                    ->SetAsString(FKaart->EID().NationalNumber.left(11));
            if (kaartNr)
                CDSUpdatePSFiche->FieldByName(S("PS_NUMMERIDENTITEITSKAART"))
                    ->SetAsString(FKaart->EID().CardNumber.left(12));
            if (foto)
                CDSUpdatePSFiche->FieldByName(S("PS_FOTO"))->SetAsString(BewaarFoto().left(255));
            CDSUpdatePSFiche->Post();
        }
    }
    {
        const QScopedValueRollback<bool> stil(FHerlezen, true);
        CDSSelectPSReader->Reopen();
    }
    FKaartnummer->setText(Tekst(CDSSelectPSReader, "PS_NUMMERIDENTITEITSKAART"));
    FRijksregister->setText(Tekst(CDSSelectPSReader, "PS_RIJKSREGISTERNUMMER"));
    ToonFoto();
    Vergelijk();
}
