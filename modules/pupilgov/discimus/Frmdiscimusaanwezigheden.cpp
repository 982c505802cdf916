#include "discimus/Frmdiscimusaanwezigheden.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "discimus/Discimusaanwezigheden.h"
#include "discimus/Fradiscimusjobparams.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QIODevice>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QStringList Regels(QIODevice& details)
{
    QStringList lines;
    while (!details.atEnd()) {
        const QString line = QString::fromUtf8(details.readLine()).trimmed();
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

QVBoxLayout* Pagina(TDiscimusJobForm* form, QVBoxLayout* body, const char* tab)
{
    auto* tabs = new QTabWidget(form);
    tabs->setObjectName(S("PCResultaat"));
    auto* page = new QWidget(tabs);
    tabs->addTab(page, S(tab));
    body->addWidget(tabs);
    return new QVBoxLayout(page);
}

QCheckBox* Overzicht(QWidget* parent)
{
    auto* box = new QCheckBox(S("Overzicht"), parent);
    box->setObjectName(S("CBOverzicht"));
    // Read only: it shows what the query asked for.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

int OverzichtWaarde(const QStringList& params)
{
    return Fradiscimusjobparams::ParamValue(params, S("Overzicht"), S("0")).toInt();
}

} // namespace

TRaadpleegAanwezigheidsInfoForm::TRaadpleegAanwezigheidsInfoForm(QWidget* parent)
    : TDiscimusJobForm(parent)
{
    SetCaption(S("LL Discimus Raadpleeg aanwezigheden"));
    // The answer's records, filled on the client.
    FCDSAfwezigheden = CreateClientDataSet(QString(), S("Afwezigheden"));
    FCDSAfwezigheden->FieldDefs().Add(S("DiscimusID"), TFieldType::ftString, 36);
    FCDSAfwezigheden->FieldDefs().Add(S("Datum"), TFieldType::ftDate);
    FCDSAfwezigheden->FieldDefs().Add(S("Dagdeel"), TFieldType::ftString, 2);
    FCDSAfwezigheden->FieldDefs().Add(S("Code"), TFieldType::ftString, 1);
    FCDSAfwezigheden->FieldDefs().Add(S("Instellingsnummer"), TFieldType::ftString, 6);
    FCDSAfwezigheden->FieldDefs().Add(S("Soortprogramma"), TFieldType::ftString, 1);
    auto* source = CreateDataSource(FCDSAfwezigheden);

    QVBoxLayout* layout = Pagina(this, BodyLayout(), "Overzicht aanwezigheden");
    auto* kop = new QFormLayout();
    FLLeerling = new QLabel(this);
    FLLeerling->setObjectName(S("LLeerling"));
    FLSchooljaar = new QLabel(S("(onbekend)"), this);
    FLSchooljaar->setObjectName(S("LSchooljaar"));
    kop->addRow(S("Aanwezigheids informatie voor:"), FLLeerling);
    kop->addRow(S("Schooljaar:"), FLSchooljaar);
    FCBOverzicht = Overzicht(this);
    kop->addRow(FCBOverzicht);
    layout->addLayout(kop);
    FGrid = new TQumoDBgrid(this);
    FGrid->setObjectName(S("GRAfwezigheden"));
    FGrid->SetDataSource(source);
    layout->addWidget(FGrid, 1);
}

void TRaadpleegAanwezigheidsInfoForm::ShowJobDetails(int, int, const QStringList& params, QIODevice& details)
{
    FInuitID = Fradiscimusjobparams::ParamValue(params, S("InuitID"), S("-1")).toInt();
    FLLeerling->setText(Fradiscimusjobparams::ParamValue(params, S("Leerling")));
    FLSchooljaar->setText(Fradiscimusjobparams::ParamValue(params, S("Schooljaar"), S("(onbekend)")));
    const int overzicht = OverzichtWaarde(params);
    FCBOverzicht->setChecked(overzicht != 0);

    if (FCDSAfwezigheden->Active())
        FCDSAfwezigheden->Close();
    FCDSAfwezigheden->SetReadOnly(false);
    FCDSAfwezigheden->CreateDataSet();
    for (const Discimusaanwezigheden::TAanwezigheid& r : Discimusaanwezigheden::LeesAanwezigheden(Regels(details))) {
        FCDSAfwezigheden->Append();
        FCDSAfwezigheden->FieldByName(S("DiscimusID"))->SetValue(r.DiscimusID);
        FCDSAfwezigheden->FieldByName(S("Datum"))->SetValue(r.Datum.isValid() ? QVariant(r.Datum) : QVariant());
        FCDSAfwezigheden->FieldByName(S("Dagdeel"))->SetValue(r.Dagdeel);
        FCDSAfwezigheden->FieldByName(S("Code"))->SetValue(r.Code);
        FCDSAfwezigheden->FieldByName(S("Instellingsnummer"))->SetValue(r.Instellingsnummer);
        FCDSAfwezigheden->FieldByName(S("Soortprogramma"))->SetValue(r.Soortprogramma);
        FCDSAfwezigheden->Post();
    }
    FCDSAfwezigheden->First();
    FCDSAfwezigheden->SetReadOnly(true);
    FCDSAfwezigheden->SetDisplayLabels({{"Soortprogramma", "Soort programma"}});
    const bool scholen = Discimusaanwezigheden::ToonSchoolKolommen(overzicht);
    FCDSAfwezigheden->FieldByName(S("Instellingsnummer"))->SetVisible(scholen);
    FCDSAfwezigheden->FieldByName(S("Soortprogramma"))->SetVisible(scholen);
    FGrid->SetColumnOrder({S("Datum"), S("Dagdeel"), S("Code"), S("Instellingsnummer"), S("Soortprogramma"),
                           S("DiscimusID")});
}

TRaadpleegTotalenAanwezigheidsInfoForm::TRaadpleegTotalenAanwezigheidsInfoForm(QWidget* parent)
    : TDiscimusJobForm(parent)
{
    SetCaption(S("LL Discimus Raadpleeg totalen aanwezigheden"));
    FCDSTotalen = CreateClientDataSet(QString(), S("Totalen"));
    FCDSTotalen->FieldDefs().Add(S("Code"), TFieldType::ftString, 2);
    FCDSTotalen->FieldDefs().Add(S("Aantal"), TFieldType::ftInteger);
    auto* source = CreateDataSource(FCDSTotalen);

    QVBoxLayout* layout = Pagina(this, BodyLayout(), "Overzicht totalen aanwezigheden");
    auto* kop = new QFormLayout();
    FLLeerling = new QLabel(this);
    FLLeerling->setObjectName(S("LLeerling"));
    FLSchooljaar = new QLabel(this);
    FLSchooljaar->setObjectName(S("LSchooljaar"));
    kop->addRow(S("Totalen aanwezigheidscodes voor:"), FLLeerling);
    kop->addRow(S("Schooljaar:"), FLSchooljaar);
    FCBOverzicht = Overzicht(this);
    kop->addRow(FCBOverzicht);
    layout->addLayout(kop);
    auto* grid = new TQumoDBgrid(this);
    grid->setObjectName(S("GRTotalen"));
    grid->SetDataSource(source);
    layout->addWidget(grid, 1);
}

void TRaadpleegTotalenAanwezigheidsInfoForm::ShowJobDetails(int, int, const QStringList& params, QIODevice& details)
{
    FLLeerling->setText(Fradiscimusjobparams::ParamValue(params, S("Leerling")));
    FLSchooljaar->setText(Fradiscimusjobparams::ParamValue(params, S("Schooljaar")));
    FCBOverzicht->setChecked(OverzichtWaarde(params) != 0);
    if (FCDSTotalen->Active())
        FCDSTotalen->Close();
    FCDSTotalen->SetReadOnly(false);
    FCDSTotalen->CreateDataSet();
    for (const Discimusaanwezigheden::TTotaal& t : Discimusaanwezigheden::LeesTotalen(Regels(details))) {
        FCDSTotalen->Append();
        FCDSTotalen->FieldByName(S("Code"))->SetValue(t.Code);
        FCDSTotalen->FieldByName(S("Aantal"))->SetValue(t.Aantal);
        FCDSTotalen->Post();
    }
    FCDSTotalen->First();
    FCDSTotalen->SetReadOnly(true);
}
