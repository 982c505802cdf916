/*
 * Turns a weekly pattern of lesson periods into a list of lesson hours, and holds the dialog that
 * edits such a pattern. The free functions work on plain values: Minuten reads the time texts, and
 * both Controleer and Lesuren calculate with its minutes after midnight. The dialog fills its
 * fields from a default TPatroon, and Patroon reads them back into a new one. On OK the dialog is
 * accepted once Controleer returns an empty message; Lesuren does not check the pattern itself, so
 * Controleer belongs before it.
 */
#include "Frmstandaardrooster.h"

#include "Schermdelen.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

constexpr auto cTijdMasker = "90:00;_";
constexpr const char* cDagen[] = {"Maandag", "Dinsdag",  "Woensdag", "Donderdag",
                                  "Vrijdag", "Zaterdag", "Zondag"};
constexpr int cMinutenPerDag = 24 * 60;

} // namespace

namespace Frmstandaardrooster {

// Splits on the colon and reads each half as a number after dropping the underscores of the mask.
// An empty half counts as 0, so "8_:__" gives 8 * 60 + 0 = 480, while a text without exactly one
// colon, a half that is no number or an hour above 23 gives -1.
int Minuten(const QString& text)
{
    const QStringList delen = text.trimmed().split(u':');
    if (delen.size() != 2)
        return -1;
    const auto deel = [](const QString& t, bool& ok) {
        const QString cijfers = t.trimmed().replace(u'_', QString());
        ok = true;
        return cijfers.isEmpty() ? 0 : cijfers.toInt(&ok);
    };
    bool okUur = false;
    bool okMin = false;
    const int uur = deel(delen.at(0), okUur);
    const int min = deel(delen.at(1), okMin);
    if (!okUur || !okMin || uur < 0 || uur > 23 || min < 0 || min > 59)
        return -1;
    return uur * 60 + min;
}

QString Tijd(int minuten)
{
    // The second addition and modulo keep the result between 0 and 1439 for negative input too, as
    // % keeps the sign in C++: -10 becomes 1430, shown as 23:50, and 1450 becomes 10, shown as
    // 00:10.
    const int m = ((minuten % cMinutenPerDag) + cMinutenPerDag) % cMinutenPerDag;
    return QString::asprintf("%02d:%02d", m / 60, m % 60);
}

// The first failing check is reported and the later ones are skipped. The default times are 510,
// 620, 770 and 880 minutes: both gaps of 110 hold at least one lesson of 50, and the 260 from
// morning to lunch holds 4 * 50 = 200, so the result is empty.
TFout Controleer(const TPatroon& p)
{
    const int ochtend = Minuten(p.StartOchtend);
    const int naVM = Minuten(p.StartNaVMPauze);
    const int middag = Minuten(p.StartNaMiddag);
    const int naNM = Minuten(p.StartNaNMPauze);
    if (std::abs(naVM - ochtend) < p.Lengte)
        return {S("Startuur na VM pauze is niet correct."), 1};
    if (std::abs(middag - ochtend) < p.UrenVM * p.Lengte)
        return {S("Controleer 'Startuur na middagpauze' en/of 'Uren VM' aub."), 2};
    if (std::abs(naNM - middag) < p.Lengte)
        return {S("Startuur na NM pauze is niet correct."), 3};
    return {};
}

QList<TLesuur> Lesuren(const TPatroon& p)
{
    QList<TLesuur> lesuren;
    for (int d = 0; d < 7; ++d) {
        const int n = p.Aantal.at(d);
        if (!p.Dagen.at(d) || n <= 0)
            continue;
        if (!p.UrenInvullen) {
            lesuren << TLesuur{d + 1, n, 0, 0};
            continue;
        }
        const int l = p.Lengte;
        const int v = p.UrenVM;
        const int ochtend = Minuten(p.StartOchtend);
        const int naVM = Minuten(p.StartNaVMPauze);
        const int middag = Minuten(p.StartNaMiddag);
        const int naNM = Minuten(p.StartNaNMPauze);
        // Whole lessons that fit before the break; the remainder of the division is the break
        // itself. From 08:30 to 10:20 is 110 minutes, so 110 / 50 gives 2 lessons and leaves 10
        // minutes. A length of 0 would divide by zero, hence the test.
        const int pOchtend = l > 0 ? std::abs(naVM - ochtend) / l : 0;
        const int qMiddag = l > 0 ? std::abs(naNM - middag) / l : 0;
        // Four runs of consecutive periods, each with its own start time. The defaults give
        // periods 1-2 from 08:30, 3-4 from 10:20, 5-6 from 12:50 and 7 up to n from 14:40. A run
        // whose Van exceeds its Tot is empty.
        const struct
        {
            int Van;
            int Tot;
            int Start;
        } blokken[] = {{1, pOchtend, ochtend},
                       {pOchtend + 1, v, naVM},
                       {v + 1, v + qMiddag, middag},
                       {v + qMiddag + 1, n, naNM}};
        for (const auto& blok : blokken) {
            int start = blok.Start;
            // The test on n cuts off a short day: with n = 4 and the default times only the first
            // two runs yield lessons.
            for (int uur = blok.Van; uur <= blok.Tot && uur <= n; ++uur) {
                const int s = ((start % cMinutenPerDag) + cMinutenPerDag) % cMinutenPerDag;
                const int e = ((start + l) % cMinutenPerDag + cMinutenPerDag) % cMinutenPerDag;
                lesuren << TLesuur{d + 1, uur, s, e};
                start += l;
            }
        }
    }
    return lesuren;
}

} // namespace Frmstandaardrooster

TStandaardRoosterForm::TStandaardRoosterForm(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("TStandaardRoosterForm"));
    setWindowTitle(S("Standaard rooster"));
    const Frmstandaardrooster::TPatroon standaard;
    auto* layout = new QVBoxLayout(this);

    auto* dagen = new QGroupBox(this);
    auto* dagenLayout = new QGridLayout(dagen);
    for (int d = 0; d < 7; ++d) {
        CBDagen[d] = Named<QCheckBox>(S("CB") + S(cDagen[d]), S(cDagen[d]), dagen);
        // Set before toggled is connected: UpdateControls reads all seven rows and the later
        // fields, which do not exist yet at this point.
        CBDagen[d]->setChecked(standaard.Dagen.at(d));
        SEAantal[d] = Named<QSpinBox>(S("SE") + S(cDagen[d]), dagen);
        SEAantal[d]->setRange(0, 99);
        SEAantal[d]->setValue(standaard.Aantal.at(d));
        connect(CBDagen[d], &QCheckBox::toggled, this, [this] { UpdateControls(); });
        dagenLayout->addWidget(CBDagen[d], d, 0);
        dagenLayout->addWidget(SEAantal[d], d, 1);
    }
    layout->addWidget(dagen);

    CBUrenInvullen = Named<QCheckBox>(S("CBUrenInvullen"), S("Uren invullen?"), this);
    connect(CBUrenInvullen, &QCheckBox::toggled, this, [this] { UpdateControls(); });
    layout->addWidget(CBUrenInvullen);

    auto* uren = new QFormLayout();
    SELengte = new QSpinBox(this);
    SELengte->setObjectName(S("SELengte"));
    SELengte->setRange(10, 120);
    SELengte->setValue(standaard.Lengte);
    uren->addRow(S("Lengte lesuur"), SELengte);
    const auto tijd = [&](const char* name, const char* caption, const QString& waarde) {
        auto* edit = Named<QLineEdit>(S(name), this);
        edit->setInputMask(S(cTijdMasker));
        edit->setText(waarde);
        uren->addRow(S(caption), edit);
        return edit;
    };
    EDStartOchtend = tijd("EDStartOchtend", "Startuur ochtend", standaard.StartOchtend);
    EDStartNaVMPauze = tijd("EDStartNaVMPauze", "Startuur na VM pauze", standaard.StartNaVMPauze);
    EDStartNaMiddag = tijd("EDStartNaMiddag", "Startuur na middag pauze", standaard.StartNaMiddag);
    EDStartNaNMPauze = tijd("EDStartNaNMPauze", "Startuur na NM pauze", standaard.StartNaNMPauze);
    SEUrenVM = new QSpinBox(this);
    SEUrenVM->setObjectName(S("SEUrenVM"));
    SEUrenVM->setRange(1, 24);
    SEUrenVM->setValue(standaard.UrenVM);
    uren->addRow(S("Uren VM"), SEUrenVM);
    layout->addLayout(uren);

    AddOkButton(S("&OK"), S("BOK"), [this] { BOKClick(); });
    AddCancelButton(S("&Annuleren"));
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
    UpdateControls();
}

void TStandaardRoosterForm::UpdateControls()
{
    for (int d = 0; d < 7; ++d)
        SEAantal[d]->setEnabled(CBDagen[d]->isChecked());
    const bool uren = CBUrenInvullen->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{SELengte, SEUrenVM, EDStartOchtend, EDStartNaVMPauze,
                                                      EDStartNaMiddag, EDStartNaNMPauze})
        w->setEnabled(uren);
}

Frmstandaardrooster::TPatroon TStandaardRoosterForm::Patroon() const
{
    Frmstandaardrooster::TPatroon p;
    for (int d = 0; d < 7; ++d) {
        p.Dagen[d] = CBDagen[d]->isChecked();
        p.Aantal[d] = SEAantal[d]->value();
    }
    p.UrenInvullen = CBUrenInvullen->isChecked();
    p.Lengte = SELengte->value();
    p.UrenVM = SEUrenVM->value();
    p.StartOchtend = EDStartOchtend->text();
    p.StartNaVMPauze = EDStartNaVMPauze->text();
    p.StartNaMiddag = EDStartNaMiddag->text();
    p.StartNaNMPauze = EDStartNaNMPauze->text();
    return p;
}

void TStandaardRoosterForm::BOKClick()
{
    const Frmstandaardrooster::TFout fout = Frmstandaardrooster::Controleer(Patroon());
    if (!fout.Tekst.isEmpty()) {
        // Veld 3 takes the last branch. The focus moves before the error is raised, so it does not
        // depend on that call returning.
        QLineEdit* veld = fout.Veld == 1   ? EDStartNaVMPauze
                          : fout.Veld == 2 ? EDStartNaMiddag
                                           : EDStartNaNMPauze;
        veld->setFocus();
        Qumoutils::RaiseClientError(fout.Tekst);
    }
    accept();
}
