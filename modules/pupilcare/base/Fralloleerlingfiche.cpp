/*
 * Shows one pupil's details, gender icon and photo from a read-only dataset created on the hosting
 * screen. ShowDataFor sets the parameters and reopens the dataset, whose scroll and close events
 * make ToonGegevens fill or blank the labels. The composed texts are calculated fields. The photo
 * takes its own path: LaadFoto tries the file at once and, failing that, may start a timer whose
 * handler asks the cabinet and tries the file again.
 */
#include "Fralloleerlingfiche.h"

#include "Adminprefs.h"
#include "Llovolgregels.h"
#include "Mgrfoto.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Qumodbform.h"

#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

namespace {

constexpr auto cLeerlingDataProvider = "DSPLLOLeerlingData";
constexpr int cFotoBreedte = 90;

QString Tekst(TDataSet& dataSet, const char* field)
{
    return dataSet.FieldByName(S(field))->AsString();
}

QPixmap Icoon(const QColor& kleur)
{
    QImage icoon(16, 16, QImage::Format_RGB32);
    icoon.fill(kleur);
    return QPixmap::fromImage(icoon);
}

} // namespace

// The dataset handlers reach the labels and the timer through ToonGegevens, so the dataset must
// stay closed until all of them exist. The call at the end puts the card in its empty state.
TLLOleerlingFicheFrame::TLLOleerlingFicheFrame(TQumoDBForm* form, QWidget* parent) : QWidget(parent), FForm(form)
{
    FCDS = form->CreateClientDataSet(S(cLeerlingDataProvider), S("CDSLLOLeerlingData"));
    FCDS->SetReadOnly(true);
    FCDS->SetIDField(S("LL_ID"));
    FCDS->AddCalcField(S("LL_OMSCHRIJVING"), TFieldType::ftString, 85);
    FCDS->AddCalcField(S("LL_DATUMOMSCHRIJVING"), TFieldType::ftString, 35);
    FCDS->AddCalcField(S("LA_OMSCHRIJVING"), TFieldType::ftString, 80);
    FCDS->AddCalcField(S("GM_OMSCHRIJVING"), TFieldType::ftString, 35);
    FCDS->AddCalcField(S("KL_CODEOMSCHRIJVING"), TFieldType::ftString, 40);
    FCDS->AddCalcField(S("LL_VADEROMSCHRIJVING"), TFieldType::ftString, 90);
    FCDS->AddCalcField(S("LL_MOEDEROMSCHRIJVING"), TFieldType::ftString, 90);
    FCDS->OnCalcFields = [this](TDataSet&) { CalcFields(); };
    FCDS->ParamByName(S("LL_ID"))->SetValue(-1);
    FCDS->ParamByName(S("SC_ID"))->SetValue(-1);
    FCDS->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_ID", "Leerling ID"}, {"LL_NAAM", "Naam"}, {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"}, {"LL_VADERNAAM", "Naam vader"},
                                  {"LL_VADERVOORNAAM", "Voornaam vader"}, {"LL_VADERGSM", "GSM vader"},
                                  {"LL_MOEDERNAAM", "Naam moeder"}, {"LL_MOEDERVOORNAAM", "Voornaam moeder"},
                                  {"LL_MOEDERGSM", "GSM Moeder"}, {"LL_FOTO", "Foto"},
                                  {"LL_VADERBEROEP", "Beroep Vader"}, {"LL_MOEDERBEROEP", "Beroep Moeder"},
                                  {"IS_NAAMGEBRUIKER", "School"}, {"KL_CODE", "Klascode"},
                                  {"KL_OMSCHRIJVING", "Klas"}, {"LL_GESLACHT", "Geslacht"}});
        dataSet.HideFields({"LL_ID"});
    };
    FCDS->AfterScroll = [this](TDataSet&) { ToonGegevens(); };
    // Needed beside the scroll handler, so that the card empties when ShowDataFor closes the
    // dataset and does not reopen it.
    FCDS->AfterClose = [this](TDataSet&) { ToonGegevens(); };
    FDS = form->CreateDataSource(FCDS);

    const auto label = [this](const char* name) {
        auto* l = Named<QLabel>(S(name), this);
        return l;
    };
    FNaam = label("LLLNaam");
    QFont vet = FNaam->font();
    vet.setBold(true);
    FNaam->setFont(vet);
    FGeboorte = label("LLLGeboorte");
    FAdres = label("LLAAdres");
    FGemeente = label("LLGGemeente");
    FSchool = label("LLISSchool");
    FKlas = label("LLKLKlas");
    FVader = label("LLVader");
    FMoeder = label("LLMoeder");
    FVaderGSM = label("LLVaderGSM");
    FMoederGSM = label("LLMoederGSM");
    FMan = label("ImgMan");
    FMan->setPixmap(Icoon(QColor(0x40, 0x70, 0xC0)));
    FVrouw = label("ImgVrouw");
    FVrouw->setPixmap(Icoon(QColor(0xD0, 0x50, 0x90)));
    FFoto = label("IMFotoLL");
    FFoto->setFixedSize(cFotoBreedte, 116);
    FFoto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Kept hidden: it stores the grey image that LaadFoto copies into the photo label.
    FNoFoto = label("IMNoFoto");
    QImage geenFoto(cFotoBreedte, 116, QImage::Format_RGB32);
    geenFoto.fill(QColor(0xE0, 0xE0, 0xE0));
    FNoFoto->setPixmap(QPixmap::fromImage(geenFoto));
    FNoFoto->setVisible(false);
    FTimer = Named<QTimer>(S("FotoTimer"), this);
    FTimer->setSingleShot(true);
    connect(FTimer, &QTimer::timeout, this, [this] { TQumoForm::RunUserAction([this] { FotoTimerTimer(); }); });

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 2, 4, 2);
    auto* namen = new QHBoxLayout;
    namen->addWidget(FMan);
    namen->addWidget(FVrouw);
    namen->addWidget(FNaam, 1);
    grid->addLayout(namen, 0, 0);
    grid->addWidget(FGeboorte, 1, 0);
    grid->addWidget(FAdres, 2, 0);
    grid->addWidget(FGemeente, 3, 0);
    grid->addWidget(FSchool, 0, 1);
    grid->addWidget(FKlas, 1, 1);
    grid->addWidget(FVader, 2, 1);
    grid->addWidget(FMoeder, 3, 1);
    grid->addWidget(FVaderGSM, 2, 2);
    grid->addWidget(FMoederGSM, 3, 2);
    grid->setColumnStretch(2, 1);
    ToonGegevens();
}

QString TLLOleerlingFicheFrame::HostClassName() const
{
    return FForm->ClassName();
}

// All three parameters must match for the early return, so a changed work date reads the same
// pupil again. Otherwise Close comes first and blanks the card through AfterClose, which is the
// state that remains for pupil -1 or without a usable work date.
void TLLOleerlingFicheFrame::ShowDataFor(int leerlingID, int schoolID, const QDateTime&)
{
    const QDateTime werkDatum = Adminprefs::WerkDatum();
    if (FCDS->ParamByName(S("LL_ID"))->Value() == QVariant(leerlingID)
        && FCDS->ParamByName(S("SC_ID"))->Value() == QVariant(schoolID)
        && FCDS->ParamByName(S("WerkDatum"))->Value() == QVariant(werkDatum))
        return;
    FCDS->Close();
    FCDS->ParamByName(S("LL_ID"))->SetValue(leerlingID);
    FCDS->ParamByName(S("SC_ID"))->SetValue(schoolID);
    FCDS->ParamByName(S("WerkDatum"))->SetValue(werkDatum);
    if (leerlingID == -1)
        return;
    // The excluded date is day zero of TDateTime, the value of a date that was not filled in.
    if (werkDatum.isValid() && werkDatum.date() != QDate(1899, 12, 30))
        FCDS->Open();
}

void TLLOleerlingFicheFrame::CalcFields()
{
    TDataSet& d = *FCDS;
    d.FieldByName(S("LL_OMSCHRIJVING"))->SetAsString(Llovolgregels::LeerlingOmschrijving(Tekst(d, "LL_VOORNAAM"), Tekst(d, "LL_NAAM")));
    d.FieldByName(S("LL_DATUMOMSCHRIJVING"))->SetAsString(Llovolgregels::DatumOmschrijving(d.FieldByName(S("LL_GEBOORTEDATUM"))->AsDate()));
    d.FieldByName(S("LA_OMSCHRIJVING"))->SetAsString(Llovolgregels::AdresOmschrijving(Tekst(d, "LA_STRAAT"), Tekst(d, "LA_STRAATNR"), Tekst(d, "LA_STRAATBUS")));
    d.FieldByName(S("GM_OMSCHRIJVING"))->SetAsString(Llovolgregels::GemeenteOmschrijving(Tekst(d, "GM_POSTNUMMER"), Tekst(d, "GM_DEELGEMEENTE")));
    d.FieldByName(S("KL_CODEOMSCHRIJVING"))->SetAsString(Llovolgregels::KlasOmschrijving(Tekst(d, "KL_CODE"), Tekst(d, "KL_OMSCHRIJVING")));
    d.FieldByName(S("LL_VADEROMSCHRIJVING"))->SetAsString(Llovolgregels::VaderOmschrijving(Tekst(d, "LL_VADERVOORNAAM"), Tekst(d, "LL_VADERNAAM")));
    d.FieldByName(S("LL_MOEDEROMSCHRIJVING"))->SetAsString(Llovolgregels::MoederOmschrijving(Tekst(d, "LL_MOEDERVOORNAAM"), Tekst(d, "LL_MOEDERNAAM")));
}

// Without a row the timer must stop too, since a waiting photo request would belong to a pupil no
// longer shown. With a row exactly one of the two gender icons is made visible.
void TLLOleerlingFicheFrame::ToonGegevens()
{
    const bool open = FCDS->Active() && !FCDS->IsEmpty();
    const auto zet = [&](QLabel* label, const QString& text) { label->setText(open ? text : QString()); };
    if (!open) {
        for (QLabel* l : {FNaam, FGeboorte, FAdres, FGemeente, FSchool, FKlas, FVader, FMoeder, FVaderGSM, FMoederGSM})
            l->clear();
        FMan->setVisible(false);
        FVrouw->setVisible(false);
        FTimer->stop();
        FFoto->clear();
        return;
    }
    TDataSet& d = *FCDS;
    zet(FNaam, Tekst(d, "LL_OMSCHRIJVING"));
    zet(FGeboorte, Tekst(d, "LL_DATUMOMSCHRIJVING"));
    zet(FAdres, Tekst(d, "LA_OMSCHRIJVING"));
    zet(FGemeente, Tekst(d, "GM_OMSCHRIJVING"));
    zet(FSchool, Tekst(d, "IS_NAAMGEBRUIKER"));
    zet(FKlas, Tekst(d, "KL_CODEOMSCHRIJVING"));
    zet(FVader, Tekst(d, "LL_VADEROMSCHRIJVING") + S("  ") + Tekst(d, "LL_VADERBEROEP"));
    zet(FMoeder, Tekst(d, "LL_MOEDEROMSCHRIJVING") + S("  ") + Tekst(d, "LL_MOEDERBEROEP"));
    zet(FVaderGSM, Tekst(d, "LL_VADERGSM"));
    zet(FMoederGSM, Tekst(d, "LL_MOEDERGSM"));
    const bool man = Llovolgregels::IsMannelijk(Tekst(d, "LL_GESLACHT"));
    FMan->setVisible(man);
    FVrouw->setVisible(!man);
    LaadFoto();
}

// Stopping the timer first keeps a request that waits for the previous pupil from going off for
// this one. The fallback goes in before any attempt, so a photo that fails to load leaves it in
// place. An empty photo name asks nothing of the cabinet.
void TLLOleerlingFicheFrame::LaadFoto()
{
    FTimer->stop();
    if (Adminprefs::LLONoFotoTonen())
        FFoto->setPixmap(FNoFoto->pixmap());
    else
        FFoto->clear();
    if (Tekst(*FCDS, "LL_FOTO").isEmpty())
        return;
    // The preference counts seconds and the timer milliseconds: 5 gives a wait of 5000.
    if (!LaadFotoBestand() && Adminprefs::LLOUitKast())
        FTimer->start(Adminprefs::LLOTimerInterval() * 1000);
}

// Touches the photo label only after the file has loaded, so a failure keeps what was there. The
// image is fitted into the label with its proportions kept: 300 by 400 becomes 87 by 116 in a
// label of 90 by 116.
bool TLLOleerlingFicheFrame::LaadFotoBestand()
{
    QImage foto;
    if (!foto.load(Mgrfoto::ToonBestand(Tekst(*FCDS, "LL_FOTO"))))
        return false;
    FFoto->setPixmap(QPixmap::fromImage(foto).scaled(FFoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return true;
}

// The dataset may have closed during the wait, hence the test for a row. The file is then loaded
// directly and not through LaadFoto, which would start the timer again for an unreadable file and
// so keep asking the cabinet.
void TLLOleerlingFicheFrame::FotoTimerTimer()
{
    FTimer->stop();
    if (!FCDS->Active() || FCDS->IsEmpty())
        return;
    if (Mgrfoto::HaalLeerlingFotoUitKast(this, HostClassName(), FDS))
        LaadFotoBestand();
}

// The photo is outside the grid and sits one pixel from the right edge: in a card 600 wide its
// left side is at 509. It is raised because the mobile numbers may run beneath it. A number may
// extend to four pixels before the edge, so one at x 400 gets at most 196. One that starts beyond
// that point is hidden, because a maximum width cannot be negative.
void TLLOleerlingFicheFrame::LayoutFoto()
{
    FFoto->move(width() - FFoto->width() - 1, 2);
    FFoto->raise();
    for (QLabel* gsm : {FVaderGSM, FMoederGSM}) {
        const int breedte = width() - 4 - gsm->x();
        gsm->setVisible(breedte >= 0);
        if (breedte >= 0)
            gsm->setMaximumWidth(breedte);
    }
}

void TLLOleerlingFicheFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutFoto();
}

void TLLOleerlingFicheFrame::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    LayoutFoto();
}
