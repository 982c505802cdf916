#include "Frmcursistinuitvrijveldbasis.h"

#include "Adminprefs.h"
#include "Iscolor.h"
#include "Vrijveldcaptions.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPInUitVrijVeld";

QLabel* VrijLabel(QWidget* parent, const QString& tekst, int tag, const QString& naam)
{
    auto* label = new QLabel(tekst, parent);
    label->setObjectName(naam);
    label->setProperty("tag", tag);
    return label;
}

} // namespace

TCursistInUitVrijVeldBasisForm::TCursistInUitVrijVeldBasisForm(QWidget* parent, const char* caption,
                                                               const char* browser)
    : TQumoDBForm(parent)
{
    SetCaption(S(caption));
    SetTabCaption(S("Vrije velden InUit"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S(browser));
    FCDS = CreateClientDataSet(S(cProvider), S("CDSVrijVeld"));
    FCDS->SetIDField(S("IU_ID"));
    FCDS->SetChangedByField(S("IU_VERANDERDDOOR"));
    FCDS->SetChangedOnField(S("IU_VERANDERDOP"));
    FDS = CreateDataSource(FCDS);
    SetMainDataSource(FDS);
    SetMasterKey(FCDS, S("IU_ID"));
    OnCanInsert = [](TQumoDBForm&) { return false; };
    OnCanDelete = [](TQumoDBForm&) { return false; };
    const auto lijst = [this](const QString& type) {
        auto* result = AdoptClientDataSet(std::make_unique<TInstellingParamClientDataset>());
        result->SetName(S("CDS") + type);
        result->ParamByName(S("P_Type"))->SetValue(type);
        return result;
    };
    for (int i = 1; i <= 5; ++i)
        FLijsten << lijst(S("IUVP%1").arg(i));
    FCaptions = lijst(S("IUVVC"));
    FVlagCaptions = lijst(S("IUFVC"));
    FInstelling.OnEvent = [this](TDataEvent event, TField*) {
        if (event == deRecordChange || event == deDataSetChange || event == deDataSetScroll)
            RunUserAction([this] { InstellingVerplaatst(); });
    };

    const auto vernieuwKnop = [this](QWidget* parent, const char* naam) {
        auto* knop = new QToolButton(parent);
        knop->setObjectName(S(naam));
        knop->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(abmRefreshCaption))));
        knop->setToolTip(S("Benamingen vrije velden ophalen"));
        connect(knop, &QToolButton::clicked, this, Guarded([this] { VernieuwBenamingen(); }));
        return knop;
    };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CreateRecordToolBar(S("TBVrijVeld")));
    auto* pages = new QTabWidget(this);
    pages->setObjectName(S("PCVrijVelden"));
    layout->addWidget(pages, 1);

    auto* teksten = new QWidget(pages);
    teksten->setObjectName(S("TSVrijeVelden"));
    auto* ft = new QFormLayout(teksten);
    for (int i = 1; i <= 10; ++i) {
        auto* e = new TQumoDBEdit(teksten);
        e->setObjectName(S("EIU_VRIJVELD%1").arg(i));
        e->setMaxLength(50);
        e->Bind(FDS, S("IU_VRIJVELD%1").arg(i));
        QLabel* label = VrijLabel(teksten, S("Vrij veld %1").arg(i), i, S("LVrijVeld%1").arg(i));
        FLabels << label;
        ft->addRow(label, e);
    }
    ft->addRow(vernieuwKnop(teksten, "BVernieuwVelden"));
    pages->addTab(teksten, S("Vrije Velden"));

    auto* parameters = new QWidget(pages);
    parameters->setObjectName(S("TSVrijeParameters"));
    auto* fp = new QFormLayout(parameters);
    for (int i = 1; i <= 5; ++i) {
        auto* e = new TQumoLookupEdit(parameters);
        e->setObjectName(S("EIU_VRIJPARAM%1_FKP").arg(i));
        e->SetLookupDataSet(FLijsten.at(i - 1), S("P_ID"), S("P_OMSCHRIJVING"));
        e->Bind(FDS, S("IU_VRIJPARAM%1_FKP").arg(i));
        e->SetRecordForm(S("TISParamsForm"), {S("IS_ID")});
        QLabel* label = VrijLabel(parameters, S("Vrije parameter %1").arg(i), -i, S("LVrijParam%1").arg(i));
        FLabels << label;
        fp->addRow(label, e);
    }
    auto* vlaggen = new QGridLayout;
    for (int bit = 1; bit <= 10; ++bit) {
        auto* vlag = new TQumoDBCheckFlags(parameters);
        vlag->setObjectName(S("CBVlag%1").arg(bit));
        vlag->setText(bit == 10 ? S("Vlag 1&0") : S("Vlag &%1").arg(bit));
        vlag->Bind(FDS, S("IU_FLAGS"), bit);
        FVlaggen << vlag;
        vlaggen->addWidget(vlag, (bit - 1) % 5, (bit - 1) / 5);
    }
    fp->addRow(vlaggen);
    fp->addRow(vernieuwKnop(parameters, "BVernieuwParameters"));
    pages->addTab(parameters, S("Vrije Parameters/Vlaggen"));
}

QLabel* TCursistInUitVrijVeldBasisForm::LabelVoorTag(int tag) const
{
    return Vrijveldcaptions::LabelVoorTag(FLabels, tag);
}

TQumoDBCheckFlags* TCursistInUitVrijVeldBasisForm::Vlag(int bit) const
{
    for (TQumoDBCheckFlags* vlag : FVlaggen)
        if (vlag->Bit() == bit)
            return vlag;
    return nullptr;
}

void TCursistInUitVrijVeldBasisForm::DoSetMasterBrowser(TDataSource* master)
{
    TDataSource* instelling = FindDataSourceWithField(master, S("IS_ID"));
    if (instelling == nullptr)
        Qumoutils::RaiseClientError(S("Geen instelling gevonden"));
    TQumoDBForm::DoSetMasterBrowser(master);
    FInstelling.SetSource(instelling);
    InstellingVerplaatst();
}

void TCursistInUitVrijVeldBasisForm::InstellingVerplaatst()
{
    TDataSet* ds = FInstelling.DataSet();
    if (ds == nullptr || !ds->Active() || ds->IsEmpty())
        return;
    const TField* veld = ds->FindField(S("IS_ID"));
    if (veld == nullptr || veld->IsNull())
        return;
    const int instelling = veld->AsInteger();
    if (instelling == FParamISID)
        return;
    // Every change of institution reads its code tables: captions and
    // choices are always those of the stay shown.
    FParamISID = instelling;
    InstellingGewijzigd();
}

void TCursistInUitVrijVeldBasisForm::HerlaadLijsten()
{
    QList<TInstellingParamClientDataset*> alle = FLijsten;
    alle << FCaptions << FVlagCaptions;
    for (TInstellingParamClientDataset* lijst : alle) {
        lijst->Close();
        lijst->ParamByName(S("IS_ID"))->SetValue(FParamISID);
        lijst->Open();
    }
}

void TCursistInUitVrijVeldBasisForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    FGetoond = true;
    RunUserAction([this] {
        if (FParamISID != -1)
            Getoond();
    });
}
