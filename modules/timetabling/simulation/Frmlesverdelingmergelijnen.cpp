/*
 * Lays out a small modal form in a two-column grid, with captions on the left and value labels or
 * combo boxes on the right, and the button row below. The constructor does all the work, and the
 * widgets it stores start without text or choices.
 */
#include "Frmlesverdelingmergelijnen.h"

#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel* Waarde(QWidget* owner, const char* objectName)
{
    auto* label = Named<QLabel>(S(objectName), owner);
    return label;
}

} // namespace

TLesurenSamenvoegenForm::TLesurenSamenvoegenForm(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("LesurenSamenvoegenForm"));
    setWindowTitle(S("Samenvoegen van lesuren"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    FLVak = Waarde(this, "LVakWaarde");
    FLGroep1 = Waarde(this, "LGroep1");
    FLGroep2 = Waarde(this, "LGroep2");
    FCBSoortUur = Named<QComboBox>(S("CBSoortUur"), this);
    FCBAantalUren = Named<QComboBox>(S("CBAantalUren"), this);
    grid->addWidget(new QLabel(S("Vak"), this), 0, 0);
    grid->addWidget(FLVak, 0, 1);
    grid->addWidget(new QLabel(S("LL groepen"), this), 1, 0);
    grid->addWidget(FLGroep1, 1, 1);
    grid->addWidget(new QLabel(S("en"), this), 2, 0);
    grid->addWidget(FLGroep2, 2, 1);
    auto* soortUur = new QLabel(S("&Soort uur"), this);
    // The ampersand in a caption works as a shortcut only through a buddy: Alt+S moves the focus
    // to the combo box beside it, and Alt+U does the same for the number of hours below.
    soortUur->setBuddy(FCBSoortUur);
    grid->addWidget(soortUur, 3, 0);
    grid->addWidget(FCBSoortUur, 3, 1);
    auto* aantalUren = new QLabel(S("Aantal &uren"), this);
    aantalUren->setBuddy(FCBAantalUren);
    grid->addWidget(aantalUren, 4, 0);
    grid->addWidget(FCBAantalUren, 4, 1);
    layout->addLayout(grid);
    AddOkButton();
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
}
