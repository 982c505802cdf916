/*
 * Edits municipalities and keeps the country, the NIS code and the enabled edits in step. Opening
 * the table hooks the country field, whose change recomputes the NIS code; that hook, scrolling
 * and state changes all end in VolgEdits, which enables or disables the edits. The country list
 * serves both the picker and BelgieID, and its filter on active countries is switched on only
 * during an insert.
 */
#include "Frmgemeenten.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QToolBar>

using Offtabelregels::TRechtenRegel;

TGemeentenForm::TGemeentenForm(QWidget* parent)
    : TOffTabelForm(parent, {"DSPGemeente", "GM_ID", "GM_DEELGEMEENTE", "GM_RECORDTYPE", TRechtenRegel::rrC})
{
    SetCaption(S("Gemeenten"));
    SetTabCaption(S("Gemeenten"));
    SetNieuw({{"GM_RECORDTYPE", S("U")}});

    FLanden = CreateClientDataSet(S("DSPLanden"), S("CDSLanden"));
    FLanden->SetReadOnly(true);
    FLand = Keuze("GM_LAND_FK", "Land", FLanden, "LN_ID", "LN_NAAM");
    // The pick list opens: Belgium must be known, a new row chooses among
    // the active countries.
    FLand->OnDropDown = [this](qint64&) {
        BelgieID();
        BeperkLanden(true);
    };
    FAdres << FLand << Tekst("GM_POSTCODE", "Postcode") << Tekst("GM_POSTNUMMER", "Postnummer")
           << Tekst("GM_DEELGEMEENTE", "Deelgemeente") << Tekst("GM_FUSIEGEMEENTE", "Fusiegemeente");
    Tekst("GM_HOOFDGEMEENTE", "Hoofdgemeente");
    FNisCode = Tekst("GM_NISCODE", "NIS-code");
    Kolom("GM_RECORDTYPE", "Type");

    CDSTabel()->AfterInsert = [this](TDataSet&) { BeperkLanden(true); };
    CDSTabel()->AfterCancel = [this](TDataSet&) { BeperkLanden(false); };
    CDSTabel()->BeforePost = [this](TDataSet& dataSet) {
        BeperkLanden(false);
        // Only a value with outer spaces is written back: " 9000 " becomes "9000", while "9000" is
        // left untouched.
        for (const char* veld : {"GM_POSTCODE", "GM_POSTNUMMER"}) {
            TField* field = dataSet.FieldByName(S(veld));
            if (field->AsString() != field->AsString().trimmed())
                field->SetAsString(field->AsString().trimmed());
        }
        // A new row is posted without a question. For an existing one, any answer but Yes throws
        // before the post, so the changes are not stored.
        if (dataSet.State() != dsInsert
            && Qumodlg::MessageDlg(S("Een bestaande gemeente werd aangepast. Bent u zeker dat u de wijzigingen wilt "
                                     "opslaan?"),
                                   mtWarning, mbYesNo)
                   != mrYes)
            throw EAbort();
    };

    FKopieer = Named<QAction>(S("AKopieer"), S("&Kopieer"), this);
    connect(FKopieer, &QAction::triggered, this, Guarded([this] { Kopieer(); }));
    if (auto* bar = findChild<QToolBar*>(S("TBRecord")))
        bar->addAction(FKopieer);
}

void TGemeentenForm::InitDataModule()
{
    // Opening the table runs VolgEdits through the base's handlers, and that looks for Belgium in
    // this list, so the list opens first.
    FLanden->Open();
    TOffTabelForm::InitDataModule();
}

int TGemeentenForm::BelgieID()
{
    if (FBelgie < 0) {
        if (!FLanden->Active())
            FLanden->Open();
        // The search needs the whole list, since the filter on active countries could hide
        // Belgium. The filter is put back before the error is raised; FBelgie then stays -1 and
        // the next call searches again.
        const bool gefilterd = FLanden->Filtered();
        FLanden->SetFiltered(false);
        if (FLanden->Locate(S("LN_NISCODE"), S(Offtabelregels::NisBelgie)))
            FBelgie = FLanden->FieldByName(S("LN_ID"))->AsInteger();
        FLanden->SetFiltered(gefilterd);
        if (FBelgie < 0)
            Qumoutils::RaiseClientError(S("Kon het land ID voor Belgie niet bepalen!"));
    }
    return FBelgie;
}

bool TGemeentenForm::IsBelgie()
{
    const bool rij = CDSTabel()->Active() && !CDSTabel()->IsEmpty();
    return rij && CDSTabel()->FieldByName(S("GM_LAND_FK"))->AsInteger() == BelgieID();
}

void TGemeentenForm::BeperkLanden(bool actief)
{
    if (!actief) {
        FLanden->SetFiltered(false);
        FLanden->OnFilterRecord = nullptr;
        return;
    }
    // Existing rows keep the full list, so that a country no longer active can still be found for
    // them.
    if (CDSTabel()->State() != dsInsert)
        return;
    FLanden->OnFilterRecord = [](TDataSet& dataSet, bool& accept) {
        accept = dataSet.FieldByName(S("LN_ACTIEF"))->AsString() == QLatin1String("+");
    };
    FLanden->SetFiltered(true);
}

void TGemeentenForm::TabelGeopend()
{
    CDSTabel()->FieldByName(S("GM_LAND_FK"))->OnChange = [this](TField& field) {
        TField* nis = field.DataSet()->FieldByName(S("GM_NISCODE"));
        const QString nieuw = Offtabelregels::NisCodeVoorLand(IsBelgie(), nis->AsString());
        if (nieuw != nis->AsString())
            nis->SetAsString(nieuw);
        VolgEdits();
    };
}

void TGemeentenForm::TabelStaat()
{
    VolgEdits();
}

void TGemeentenForm::VolgEdits()
{
    const bool officieel = RecordType() == QLatin1String("O") && CDSTabel()->State() != dsInsert;
    for (QWidget* edit : std::as_const(FAdres))
        edit->setEnabled(!officieel);
    bool belgie = false;
    // This runs while the user scrolls, so an unknown Belgium only disables the NIS code here
    // instead of raising an error at each row.
    try {
        belgie = IsBelgie();
    } catch (const EClientError&) {
        belgie = false;
    }
    FNisCode->setEnabled(belgie);
    if (FKopieer)
        FKopieer->setEnabled(CDSTabel()->State() == dsBrowse && CanInsert());
}

void TGemeentenForm::Kopieer()
{
    if (CDSTabel()->State() != dsBrowse || !CanInsert() || CDSTabel()->IsEmpty())
        return;
    // Append moves to a new row, so the values are read before it. The country is last in the
    // list: its OnChange then sees the NIS code already copied.
    QList<std::pair<QString, QVariant>> waarden;
    for (const char* veld : {"GM_POSTNUMMER", "GM_DEELGEMEENTE", "GM_HOOFDGEMEENTE", "GM_FUSIEGEMEENTE", "GM_NISCODE",
                             "GM_POSTCODE", "GM_LAND_FK"})
        waarden.append({S(veld), CDSTabel()->FieldByName(S(veld))->Value()});
    CDSTabel()->Append();
    for (const auto& [veld, waarde] : std::as_const(waarden))
        CDSTabel()->FieldByName(veld)->SetValue(waarde);
    // The copy of an "O" row is a "U" row; it stays in insert until the user saves or cancels it.
    CDSTabel()->FieldByName(S("GM_RECORDTYPE"))->SetAsString(S("U"));
}
