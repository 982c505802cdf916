#include "Frmopdrachtvernieuwen.h"
#include "Opdrachtregels.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "Adminprefs.h"
#include "Frmpersoneelopdrachten.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

QString UrenText(Currency uren)
{
    return QString::number(double(uren.Raw()) / double(Currency::Scale), 'f', 2).rightJustified(5, QLatin1Char('0'));
}
} // namespace

Currency TOpdrachtVernieuwenForm::ReadUren(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = t.toDouble(&ok);
    return ok ? Currency::FromDouble(value) : Currency();
}

TOpdrachtVernieuwenForm::TOpdrachtVernieuwenForm(QWidget* parent, const TLijsten& lijsten, qint64 ato4, bool vwo)
    : TQumoDlg(parent)
    , FAto4(ato4)
    , FVWO(vwo)
{
    setObjectName(S("OpdrachtVernieuwenForm"));
    setWindowTitle(S("Opdracht hernieuwen"));
    auto* form = new QFormLayout;
    const auto row = [&](const char* caption, QWidget* editor) {
        auto* label = new QLabel(S(caption), this);
        label->setBuddy(editor);
        form->addRow(label, editor);
        return label;
    };
    const auto lookup = [&](const char* name, TDataSet* list, const char* key, const char* display) {
        auto* le = Named<TQumoCustomLookupEdit>(S(name), this);
        if (list)
            le->SetLookupDataSet(list, S(key), S(display));
        return le;
    };
    FBegin = Named<TQumoDBDateEdit>(S("EDBegin"), this);
    row("&Begindatum", FBegin);
    FEind = Named<TQumoDBDateEdit>(S("EDEind"), this);
    row("&Einddatum", FEind);
    // Digits, a decimal sign and nothing else.
    auto* validator = new QRegularExpressionValidator(QRegularExpression(S("[0-9.,]*")), this);
    FUren = Named<QLineEdit>(S("EDUren"), this);
    FUren->setValidator(validator);
    FVolledig = Named<QLineEdit>(S("EDVolledigeUren"), this);
    FVolledig->setValidator(validator);
    auto* uren = new QWidget(this);
    auto* urenLayout = new QHBoxLayout(uren);
    urenLayout->setContentsMargins(0, 0, 0, 0);
    urenLayout->addWidget(FUren);
    urenLayout->addWidget(new QLabel(S("/"), uren));
    urenLayout->addWidget(FVolledig);
    auto* urenLabel = new QLabel(S("Aantal &uren"), this);
    urenLabel->setBuddy(FUren);
    form->addRow(urenLabel, uren);
    FATO = lookup("LEATO", lijsten.ATO, "P_ID", "P_OMSCHRIJVING");
    row("Ad&m. toestand", FATO);
    FVak = lookup("LEVak", lijsten.Vak, "OV_ID", "OV_OMSCHRIJVING");
    row("&Vak", FVak);
    FGraad = lookup("LEGraad", lijsten.Graad, "P_ID", "P_OMSCHRIJVING");
    row("&Graad", FGraad);
    FOnderwijsvorm = lookup("LEOnderwijsvorm", lijsten.Onderwijsvorm, "P_ID", "P_OMSCHRIJVING");
    row("Onder&wijsvorm", FOnderwijsvorm);
    auto* gelijkstelling = new QGroupBox(S("Gelijkstelling"), this);
    auto* gform = new QFormLayout(gelijkstelling);
    FGelijkstelVak = lookup("LEGelijkstelVak", lijsten.Vak, "OV_ID", "OV_OMSCHRIJVING");
    gform->addRow(S("Vak"), FGelijkstelVak);
    FGelijkstelOndv = lookup("LEGelijkstelOndv", lijsten.Onderwijsvorm, "P_ID", "P_OMSCHRIJVING");
    gform->addRow(S("Onderwijsvorm"), FGelijkstelOndv);
    form->addRow(gelijkstelling);
    FSchaal = Named<QComboBox>(S("CBSchaal"), this);
    FSchaal->addItems({S("Semester"), S("Jaar"), S("Periode")});
    FSchaal->setCurrentIndex(-1);
    QList<QWidget*> vwoRows{row("Betalingswijze", FSchaal), FSchaal};
    FStudiegebied = lookup("LEStudiegebied", lijsten.Studiegebied, "VSG_ID", "VSG_DESCRIPTION");
    vwoRows << row("Studiegebied", FStudiegebied) << FStudiegebied;
    FOpleiding = lookup("LEOpleiding", lijsten.Opleiding, "OO_ID", "OO_DESCRIPTION");
    vwoRows << row("Opleiding", FOpleiding) << FOpleiding;
    FModule = lookup("LEModule", lijsten.Module, "VOM_ID", "VOM_DESCRIPTION");
    vwoRows << row("Module", FModule) << FModule;
    for (QWidget* w : vwoRows)
        w->setVisible(FVWO);

    FOK = AddOkButton();
    AddCancelButton();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(ButtonRow());

    FATO->OnChange = [this] {
        ATOChanged();
        UpdateOK();
    };
    for (QLineEdit* edit : {static_cast<QLineEdit*>(FBegin), FUren, FVolledig})
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateOK(); });
    UpdateOK();
}

TOpdrachtVernieuwenForm::~TOpdrachtVernieuwenForm() = default;

void TOpdrachtVernieuwenForm::SetWaarden(const TWaarden& w)
{
    FBegin->SetDate(w.Begin);
    FEind->SetDate(w.Eind);
    FUren->setText(UrenText(w.Uren));
    FVolledig->setText(UrenText(w.VolledigeUren));
    // The initial end date stays whatever the ATO.
    const auto onChange = FATO->OnChange;
    FATO->OnChange = nullptr;
    FATO->SetLookupID(w.ATO);
    FATO->OnChange = onChange;
    FVak->SetLookupID(w.Vak);
    FGelijkstelVak->SetLookupID(w.GelijkstelVak);
    FGraad->SetLookupID(w.Graad);
    FOnderwijsvorm->SetLookupID(w.Onderwijsvorm);
    FGelijkstelOndv->SetLookupID(w.GelijkstelOndv);
    FSchaal->setCurrentIndex(w.Schaal >= 1 && w.Schaal <= 3 ? w.Schaal - 1 : -1);
    FStudiegebied->SetLookupID(w.Studiegebied);
    FOpleiding->SetLookupID(w.Opleiding);
    FModule->SetLookupID(w.Module);
    FUrenOverdracht = w.UrenOverdracht;
    UpdateOK();
}

TOpdrachtVernieuwenForm::TWaarden TOpdrachtVernieuwenForm::Waarden() const
{
    TWaarden w;
    w.Begin = FBegin->Date();
    w.Eind = FEind->Date();
    w.Uren = ReadUren(FUren->text());
    w.VolledigeUren = ReadUren(FVolledig->text());
    w.ATO = FATO->GetLookupID();
    w.Vak = FVak->GetLookupID();
    w.GelijkstelVak = FGelijkstelVak->GetLookupID();
    w.Graad = FGraad->GetLookupID();
    w.Onderwijsvorm = FOnderwijsvorm->GetLookupID();
    w.GelijkstelOndv = FGelijkstelOndv->GetLookupID();
    w.Schaal = FSchaal->currentIndex() + 1;
    w.Studiegebied = FStudiegebied->GetLookupID();
    w.Opleiding = FOpleiding->GetLookupID();
    w.Module = FModule->GetLookupID();
    w.UrenOverdracht = FUrenOverdracht;
    return w;
}

void TOpdrachtVernieuwenForm::ATOChanged()
{
    const qint64 ato = FATO->GetLookupID();
    if (ato == -1)
        return;
    if (FAto4 != -1 && ato == FAto4) {
        FEind->SetDate(QDate(2999, 12, 31));
        if (FVWO)
            FSchaal->setCurrentIndex(1);
        return;
    }
    const QDate begin = FBegin->Date().isValid() ? FBegin->Date() : Adminprefs::WerkDatum().date();
    FEind->SetDate(Opdrachtregels::EindeSchooljaar(begin));
}

bool TOpdrachtVernieuwenForm::OKEnabled() const
{
    return FBegin->Date().isValid() && FATO->GetLookupID() != -1 && ReadUren(FUren->text()).Raw() > 0
           && ReadUren(FVolledig->text()).Raw() > 0;
}

void TOpdrachtVernieuwenForm::UpdateOK()
{
    FOK->setEnabled(OKEnabled());
}

void TOpdrachtVernieuwenForm::accept()
{
    if (!OKEnabled())
        return;
    if (FUrenOverdracht.Raw() != 0) {
        Qumodlg::QumoMessage(S("Het aantal DKO uren overdracht uit de oorspronkelijke opdracht wordt niet overgenomen."));
        FUrenOverdracht = Currency();
    }
    TQumoDlg::accept();
}

TTypeOpdrachtForm::TTypeOpdrachtForm(QWidget* parent)
    : TQumoDlg(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(S("TypeOpdrachtForm"));
    setWindowTitle(S("Type nieuwe opdracht"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(S("Gelieve op te geven of de nieuwe opdracht een lineaire of een modulaire\r\n"
                                   "opdracht (enkel CVO/CVO) is."),
                                 this));
    auto* group = Named<QGroupBox>(S("RGTypeOpdracht"), S("Type opdracht:"), this);
    auto* glayout = new QVBoxLayout(group);
    FLineair = Named<QRadioButton>(S("RBLineair"), S("&Lineair"), group);
    FModulair = Named<QRadioButton>(S("RBModulair"), S("&Modulair"), group);
    glayout->addWidget(FLineair);
    glayout->addWidget(FModulair);
    layout->addWidget(group);
    FOK = AddOkButton();
    layout->addWidget(ButtonRow());
    FLineair->setChecked(true);
}

TTypeOpdrachtForm::~TTypeOpdrachtForm() = default;

int TTypeOpdrachtForm::ItemIndex() const
{
    return FModulair->isChecked() ? 1 : 0;
}

void TTypeOpdrachtForm::SetItemIndex(int index)
{
    (index == 1 ? FModulair : FLineair)->setChecked(true);
}

int TTypeOpdrachtForm::TypeNieuweOpdracht(QWidget* parent, TNieuweOpdracht voorkeur)
{
    if (voorkeur == noLineair)
        return 0;
    if (voorkeur == noModulair)
        return 1;
    const int voorselectie = voorkeur == noAskModulair ? 1 : 0;
    TTypeOpdrachtForm dlg(parent);
    dlg.SetItemIndex(voorselectie);
    return dlg.exec() == QDialog::Accepted ? dlg.ItemIndex() : voorselectie;
}
