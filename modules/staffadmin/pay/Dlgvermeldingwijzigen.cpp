/*
 * Asks which mention to keep when a new allowance differs from the stored ones of the same
 * contract and payment year, and carries out the answer. The constructor looks up the names that
 * belong to the contract and builds the text and the two result buttons. Execute runs the dialog
 * and, when the new mention is chosen, rewrites the stored allowances before it returns. Both
 * queries use the owner form's connection, so the owner must outlive the dialog.
 */
#include "pay/Dlgvermeldingwijzigen.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Qumoform.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr auto cPSInIMProvider = "DSPGetPSInIMFromDV";
constexpr auto cKEAWProvider = "DSPKEAWBezoldigingen";

} // namespace

TVermeldingWijzigenDialog::TVermeldingWijzigenDialog(TQumoForm* owner, int betalingsjaar, int dienstverband,
                                                     const QString& bestaand, const QString& nieuw,
                                                     qint64 nieuweVermelding)
    : TQumoDlg(owner)
    , FOwner(owner)
    , FJaar(betalingsjaar)
    , FDienstverband(dienstverband)
    , FNieuweVermelding(nieuweVermelding)
{
    setObjectName(S("VermeldingWijzigenDialog"));
    setWindowTitle(S("Vermelding wijzigen"));
    setModal(true);

    QString personeelslid;
    QString inrichtendeMacht;
    {
        auto info = std::make_unique<TQumoClientDataSet>(S(cPSInIMProvider), owner->GetConnection());
        info->ParamByName(S("DV_ID"))->SetValue(dienstverband);
        info->Open();
        // A contract the provider does not find leaves both names blank. The question can still be
        // answered, since the update needs only the contract number, the year and the new mention.
        if (!info->IsEmpty()) {
            personeelslid = info->FieldByName(S("PS_Omschrijving"))->AsString().trimmed();
            inrichtendeMacht = info->FieldByName(S("IM_NAAMGEBRUIKER"))->AsString().trimmed();
        }
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(S("Voor"), this));
    auto* gegevens = new QFormLayout;
    auto* lPersoneelslid = Named<QLabel>(S("LPersoneelslid"), personeelslid, this);
    auto* lIM = Named<QLabel>(S("LInrichtendeMacht"), inrichtendeMacht, this);
    auto* lJaar = Named<QLabel>(S("LBetalingsjaar"), QString::number(betalingsjaar), this);
    gegevens->addRow(S("Personeelslid"), lPersoneelslid);
    gegevens->addRow(S("Inrichtende macht"), lIM);
    gegevens->addRow(S("Betalingsjaar"), lJaar);
    layout->addLayout(gegevens);
    auto* html = Named<QLabel>(S("HTMLLabel"), this);
    html->setTextFormat(Qt::RichText);
    html->setWordWrap(true);
    // The mentions are shown as rich text, so they are escaped; a less-than sign in one would
    // otherwise be read as the start of a tag. The two-argument arg fills both places in one pass,
    // so a %2 inside the first mention is left alone.
    html->setText(S("zijn er reeds bezoldigingen met vermelding <b>%1</b> ingegeven. De nieuwe bezoldiging bevat "
                    "vermelding <b>%2</b>. De vermelding moet dezelfde zijn voor alle bezoldigingen van een "
                    "personeelslid per inrichtende macht en betalingsjaar.")
                      .arg(bestaand.toHtmlEscaped(), nieuw.toHtmlEscaped()));
    layout->addWidget(html);
    layout->addWidget(new QLabel(S("Welke vermelding wil je behouden?"), this));
    AddResultButton(S("Nieuwe vermelding"), S("BNieuweVermelding"), NieuweVermelding);
    AddResultButton(S("Bestaande vermelding"), S("BBestaandeVermelding"), BestaandeVermelding);
    layout->addWidget(ButtonRow());
}

TVermeldingWijzigenDialog::TKeuze TVermeldingWijzigenDialog::Execute()
{
    const int result = exec();
    if (result == NieuweVermelding) {
        ZetNieuweVermelding();
        return NieuweVermelding;
    }
    if (result == BestaandeVermelding)
        return BestaandeVermelding;
    // Escape or the close box ends with QDialog's rejected result, 0, which equals Geen; nothing
    // is stored then.
    return Geen;
}

// Posts the contract's allowances of the year row by row. Nothing is caught here, so a failing
// Open or Post leaves Execute as an exception and the caller gets no choice back.
void TVermeldingWijzigenDialog::ZetNieuweVermelding()
{
    auto lijst = std::make_unique<TQumoClientDataSet>(S(cKEAWProvider), FOwner->GetConnection());
    lijst->ParamByName(S("PB_DIENSTVERBAND_FK"))->SetValue(FDienstverband);
    lijst->ParamByName(S("Betalingsjaar"))->SetValue(FJaar);
    lijst->Open();
    for (lijst->First(); !lijst->Eof(); lijst->Next()) {
        lijst->Edit();
        lijst->FieldByName(S("PB_VERMELDING_FKP"))->SetAsLargeInt(FNieuweVermelding);
        lijst->Post();
    }
}
