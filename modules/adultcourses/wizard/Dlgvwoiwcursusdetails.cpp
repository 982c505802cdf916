#include "Dlgvwoiwcursusdetails.h"

#include "Dlgderdebetalerregelingen.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "pupils/Vwocommon.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int cOpmerkingLengte = 50;
constexpr int cMotivatieLengte = 80;
constexpr int cDropDownBreedte = 500;

class TBladerSlot : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
            case Qt::Key_End:
            case Qt::Key_Home:
            case Qt::Key_Left:
            case Qt::Key_Up:
            case Qt::Key_Right:
            case Qt::Key_Down:
                return true;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

QString Lookup(TDataSet* list, const char* key, int id, const char* result)
{
    if (!list || !list->Active() || id == -1)
        return QString();
    return list->Lookup(S(key), id, S(result)).toString();
}

} // namespace

void NegeerBladertoetsen(QLineEdit* editor)
{
    editor->installEventFilter(new TBladerSlot(editor));
}

QString TVWOIWCursusDetailsForm::FoutDerdeBetaler()
{
    return S("Indien betaald 3de partij is ingevuld moet regelingen 3de betaler ook ingevuld zijn.\r\n"
             "Indien regelingen 3de betaler is ingevuld moet betaald 3de partij ingevuld zijn.");
}

TVWOIWCursusDetailsForm::TVWOIWCursusDetailsForm(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("VWOIWCursusDetailsForm"));
    setWindowTitle(S("Eigenschappen inschrijving voor cursus"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    int rij = 0;
    using Buddylabel::Label;
    const auto box = [this](const char* name, const char* caption) {
        auto* c = Named<QCheckBox>(S(name), S(caption), this);
        return c;
    };
    LKlas = new QLabel(S("(geen)"), this);
    LKlas->setObjectName(S("LKlas"));
    grid->addWidget(Label(S("Klas"), nullptr, this), rij, 0);
    grid->addWidget(LKlas, rij++, 1, 1, 3);
    LCursus = new QLabel(S("(geen)"), this);
    LCursus->setObjectName(S("LCursus"));
    grid->addWidget(Label(S("Cursus"), nullptr, this), rij, 0);
    grid->addWidget(LCursus, rij++, 1, 1, 3);
    CBFinancierbaar = box("CBFinancierbaar", "&Financierbaar");
    grid->addWidget(CBFinancierbaar, rij++, 1);
    CBWachtlijst = box("CBWachtlijst", "&Wachtlijst");
    CBExplicietToegewezen = box("CBExplicietToegewezen", "Expliciet als toegewezen");
    CBExplicietToegewezen->setEnabled(false);
    grid->addWidget(CBWachtlijst, rij, 1);
    grid->addWidget(CBExplicietToegewezen, rij++, 2);
    CBNietMeldenDaVinci = box("CBNietMeldenDaVinci", "Niet melden &DaVinci");
    grid->addWidget(CBNietMeldenDaVinci, rij++, 1);

    LEToelatingDoor = new TQumoLookupEdit(this);
    LEToelatingDoor->setObjectName(S("LEToelatingDoor"));
    LEToelatingDoor->SetDropDownWidth(cDropDownBreedte);
    LEToelatingDoor->OnChange = [this] { LToelatingDoor->setText(Lookup(FToelatingen, "P_ID", ToelatingDoor(), "P_OMSCHRIJVING")); };
    LToelatingDoor = new QLabel(this);
    LToelatingDoor->setObjectName(S("LToelatingDoor"));
    grid->addWidget(Label(S("&Toelating door"), LEToelatingDoor, this), rij, 0);
    grid->addWidget(LEToelatingDoor, rij, 1);
    grid->addWidget(LToelatingDoor, rij++, 2, 1, 2);
    CBCopyToelatingDoor = box("CBCopyToelatingDoor", "Pas 'toelating door' toe op al de in te schrijven modules");
    grid->addWidget(CBCopyToelatingDoor, rij++, 1, 1, 3);

    EProefResultaat = new QLineEdit(this);
    EProefResultaat->setObjectName(S("EProefResultaat"));
    EOpmerking = new QLineEdit(this);
    EOpmerking->setObjectName(S("EOpmerking"));
    EOpmerking->setMaxLength(cOpmerkingLengte);
    grid->addWidget(Label(S("&Score toelatingsproef"), EProefResultaat, this), rij, 0);
    grid->addWidget(EProefResultaat, rij, 1);
    auto* opmerking = new QHBoxLayout;
    opmerking->addWidget(Label(S("Opmer&king"), EOpmerking, this));
    opmerking->addWidget(EOpmerking, 1);
    grid->addLayout(opmerking, rij++, 2, 1, 2);
    EMotivatie = new QLineEdit(this);
    EMotivatie->setObjectName(S("EMotivatie"));
    EMotivatie->setMaxLength(cMotivatieLengte);
    grid->addWidget(Label(S("&Motivatie vrijstelling"), EMotivatie, this), rij, 0);
    grid->addWidget(EMotivatie, rij++, 1, 1, 3);

    LEVrijstellingIG = new TQumoLookupEdit(this);
    LEVrijstellingIG->setObjectName(S("LEVrijstellingIG"));
    LEVrijstellingIG->SetDropDownWidth(cDropDownBreedte);
    LEVrijstellingIG->OnDropDown = [this](qint64&) { VrijstellingOpent(); };
    LEVrijstellingIG->OnCloseUp = [this] { VrijstellingSluit(); };
    LEVrijstellingIG->OnChange = [this] {
        if (!FVrijstellingLaden)
            FVrijstellingGekozen = true;
        LVrijstellingIG->setText(Lookup(FTarieven, "VTA_ID", VrijstellingIG(), "VTA_NAAM"));
    };
    NegeerBladertoetsen(LEVrijstellingIG->Editor());
    LVrijstellingIG = new QLabel(this);
    LVrijstellingIG->setObjectName(S("LVrijstellingIG"));
    grid->addWidget(Label(S("&Vrijstelling inschrijvingsgeld"), LEVrijstellingIG, this), rij, 0);
    grid->addWidget(LEVrijstellingIG, rij, 1);
    grid->addWidget(LVrijstellingIG, rij++, 2, 1, 2);

    EBetaald3dePartij = new QDoubleSpinBox(this);
    EBetaald3dePartij->setObjectName(S("EBetaald3dePartij"));
    EBetaald3dePartij->setDecimals(2);
    EBetaald3dePartij->setRange(-999999.99, 999999.99);
    grid->addWidget(Label(S("Betaald 3de &partij"), EBetaald3dePartij, this), rij, 0);
    grid->addWidget(EBetaald3dePartij, rij++, 1);
    ERegelingen = new QLineEdit(this);
    ERegelingen->setObjectName(S("ERegelingen"));
    ARegelingen = new QAction(S("..."), this);
    ARegelingen->setObjectName(S("ARegelingen"));
    auto* regelingen = Named<QToolButton>(S("BRegelingen"), this);
    regelingen->setDefaultAction(ARegelingen);
    grid->addWidget(Label(S("Re&gelingen 3de betaler"), ERegelingen, this), rij, 0);
    grid->addWidget(ERegelingen, rij, 1, 1, 2);
    grid->addWidget(regelingen, rij++, 3);
    layout->addLayout(grid);

    AddCancelButton(S("&Annuleren"), S("BAnnuleren"));
    AddResultButton(S("Verw&ijderen"), S("BVerwijderen"), mrVerwijderen);
    AddOkButton(S("&OK"), S("BOK"), [this] { Bevestig(); });
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);

    connect(CBWachtlijst, &QCheckBox::clicked, this, TQumoDlg::Guarded([this] { WachtlijstGeklikt(); }));
    connect(ARegelingen, &QAction::triggered, this, Guarded([this] { KiesRegelingen(); }));
    setTabOrder(CBFinancierbaar, CBWachtlijst);
    CBFinancierbaar->setFocus();
}

QString TVWOIWCursusDetailsForm::Klas() const { return LKlas->text(); }
void TVWOIWCursusDetailsForm::SetKlas(const QString& value) { LKlas->setText(value); }
QString TVWOIWCursusDetailsForm::Cursus() const { return LCursus->text(); }
void TVWOIWCursusDetailsForm::SetCursus(const QString& value) { LCursus->setText(value); }
bool TVWOIWCursusDetailsForm::Financierbaar() const { return CBFinancierbaar->isChecked(); }
void TVWOIWCursusDetailsForm::SetFinancierbaar(bool value) { CBFinancierbaar->setChecked(value); }
bool TVWOIWCursusDetailsForm::Wachtlijst() const { return CBWachtlijst->isChecked(); }

void TVWOIWCursusDetailsForm::SetWachtlijst(bool value)
{
    CBWachtlijst->setChecked(value);
    UpdateToegewezen();
}

bool TVWOIWCursusDetailsForm::WachtlijstEnabled() const { return CBWachtlijst->isEnabled(); }
void TVWOIWCursusDetailsForm::SetWachtlijstEnabled(bool value) { CBWachtlijst->setEnabled(value); }
bool TVWOIWCursusDetailsForm::ExplicietToegewezen() const { return CBExplicietToegewezen->isChecked(); }
void TVWOIWCursusDetailsForm::SetExplicietToegewezen(bool value) { CBExplicietToegewezen->setChecked(value); }
bool TVWOIWCursusDetailsForm::NietMeldenDaVinci() const { return CBNietMeldenDaVinci->isChecked(); }
void TVWOIWCursusDetailsForm::SetNietMeldenDaVinci(bool value) { CBNietMeldenDaVinci->setChecked(value); }
void TVWOIWCursusDetailsForm::SetNietMeldenEnabled(bool value) { CBNietMeldenDaVinci->setEnabled(value); }
int TVWOIWCursusDetailsForm::ToelatingDoor() const { return int(LEToelatingDoor->GetLookupID()); }
void TVWOIWCursusDetailsForm::SetToelatingDoor(int id) { LEToelatingDoor->SetLookupID(id); }

void TVWOIWCursusDetailsForm::SetToelatingDoorData(TDataSet* list)
{
    FToelatingen = list;
    LEToelatingDoor->SetLookupDataSet(list, S("P_ID"), S("P_CODE"));
    if (list && list->Active())
        list->SetDisplayLabels({{"P_CODE", "Code"}, {"P_OMSCHRIJVING", "Omschrijving"}});
}

bool TVWOIWCursusDetailsForm::CopyToelatingDoor() const { return CBCopyToelatingDoor->isChecked(); }
void TVWOIWCursusDetailsForm::SetCopyToelatingDoor(bool value) { CBCopyToelatingDoor->setChecked(value); }

void TVWOIWCursusDetailsForm::SetCopyToelatingDoorEnabled(bool value)
{
    CBCopyToelatingDoor->setEnabled(value);
    CBCopyToelatingDoor->setChecked(value);
}

Currency TVWOIWCursusDetailsForm::ProefResultaat() const
{
    return Sysutils::StrToCurrDef(EProefResultaat->text().trimmed(), Currency());
}

void TVWOIWCursusDetailsForm::SetProefResultaat(Currency value)
{
    EProefResultaat->setText(value == Currency() ? QString() : Sysutils::FormatFloat(S("###.##"), value.ToDouble()));
}

QString TVWOIWCursusDetailsForm::OpmerkingToelatingsProef() const { return EOpmerking->text(); }
void TVWOIWCursusDetailsForm::SetOpmerkingToelatingsProef(const QString& value) { EOpmerking->setText(value); }
QString TVWOIWCursusDetailsForm::MotivatieVrijStelling() const { return EMotivatie->text(); }
void TVWOIWCursusDetailsForm::SetMotivatieVrijStelling(const QString& value) { EMotivatie->setText(value); }
int TVWOIWCursusDetailsForm::VrijstellingIG() const
{
    // A tariff the list does not hold stays the row's until the user
    // chooses another.
    return FVrijstellingGekozen ? int(LEVrijstellingIG->GetLookupID()) : FVrijstellingID;
}

void TVWOIWCursusDetailsForm::SetVrijstellingIG(int id)
{
    FVrijstellingLaden = true;
    LEVrijstellingIG->SetLookupID(id);
    FVrijstellingLaden = false;
    FVrijstellingID = id;
    FVrijstellingGekozen = false;
    LVrijstellingIG->setText(Lookup(FTarieven, "VTA_ID", id, "VTA_NAAM"));
}

void TVWOIWCursusDetailsForm::SetVrijstellingIGData(TDataSet* list)
{
    FTarieven = list;
    LEVrijstellingIG->SetLookupDataSet(list, S("VTA_ID"), S("VTA_CODE"));
}

double TVWOIWCursusDetailsForm::Betaald3dePartij() const { return EBetaald3dePartij->value(); }
void TVWOIWCursusDetailsForm::SetBetaald3dePartij(double value) { EBetaald3dePartij->setValue(value); }
QString TVWOIWCursusDetailsForm::Regelingen3deBetaler() const { return ERegelingen->text(); }
void TVWOIWCursusDetailsForm::SetRegelingen3deBetaler(const QString& value) { ERegelingen->setText(value); }

void TVWOIWCursusDetailsForm::SetHVN(bool value)
{
    FHVN = value;
    EBetaald3dePartij->setEnabled(!FHVN);
    ERegelingen->setEnabled(!FHVN);
    ARegelingen->setEnabled(!FHVN);
    UpdateToegewezen();
}

void TVWOIWCursusDetailsForm::UpdateToegewezen()
{
    CBExplicietToegewezen->setEnabled(!FHVN && !CBWachtlijst->isChecked());
}

void TVWOIWCursusDetailsForm::WachtlijstGeklikt()
{
    if (FHVN)
        return;
    if (CBWachtlijst->isChecked())
        CBExplicietToegewezen->setChecked(false);
    UpdateToegewezen();
}

void TVWOIWCursusDetailsForm::VrijstellingOpent()
{
    if (!FTarieven || !FTarieven->Active())
        return;
    FTarieven->SetDisplayLabels({{"VTA_CODE", "Code"},
                                 {"VTA_NAAM", "Naam"},
                                 {"VTA_BEDRAGVOORCURSISTEN", "Bedrag Cursisten"},
                                 {"VTA_BEDRAGUITFONDS", "Bedrag Fonds"},
                                 {"VTA_AANVANGSDATUM", "Aanvangsdatum"},
                                 {"VTA_EINDDATUM", "Einddatum"}});
    Vwocommon::FilterTarief(*FTarieven, QDateTime(FStartDatum, QTime(0, 0)));
}

void TVWOIWCursusDetailsForm::VrijstellingSluit()
{
    if (!FTarieven)
        return;
    FTarieven->SetFiltered(false);
    FTarieven->SetFilter(QString());
}

void TVWOIWCursusDetailsForm::KiesRegelingen()
{
    if (!ARegelingen->isEnabled())
        return;
    TDerdeBetalerRegelingenForm dialog(this);
    dialog.SetPlacement(TDialogPlacement::Screen);
    dialog.SetDataModule(FConnection);
    if (dialog.exec() == QDialog::Accepted)
        ERegelingen->setText(dialog.getDerdeBetalerRegelingen());
}

void TVWOIWCursusDetailsForm::Bevestig()
{
    const bool bedrag = Betaald3dePartij() != 0;
    const bool regelingen = !Regelingen3deBetaler().isEmpty();
    // Every handler of a button runs guarded: the error is shown and the
    // dialog stays open.
    if (bedrag != regelingen)
        Qumoutils::RaiseClientError(FoutDerdeBetaler());
    accept();
}
