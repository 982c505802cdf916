#include "Regbasescreens.h"

#include "Dlgselectbic.h"
#include "Dlgcodaextragegevens.h"
#include "Dlgdatetime.h"
#include "Dlgperiode.h"
#include "Frmdaterange.h"
#include "Dlgfieldselector.h"
#include "Dlgkopieerstageuurrooster.h"
#include "Dlgselectiscontactpersoon.h"
#include "Dlgselectlvsrollen.h"
#include "Fraselectlvsrollen.h"
#include "Dlgstudiebewijsondertekenaar.h"
#include "Frmbrowseinstelling.h"
#include "Frmbrowseospinstelling.h"
#include "Frmbrowsevwoinstelling.h"
#include "Frmbrowsewebzerozuinstelling.h"
#include "Frmbrowseinstellingsgroep.h"
#include "Frmbrowseklasgroepen.h"
#include "Frmbrowseklasgroepenperklas.h"
#include "Frmbrowseklasgroepenpervp.h"
#include "Frmbrowseklassen.h"
#include "Frmbrowseklassenpervp.h"
#include "Frmbrowsevestigingsplaats.h"
#include "Frmerrorlist.h"
#include "Frmselectistekst.h"
#include "Frmselectparam.h"
#include "Frastudiebewijscombinatie.h"
#include "Frmstudiebewijscombinaties.h"
#include "widgets/Formmanager.h"

namespace Regbasescreens {

void Register(TFormManager& manager)
{
    const QString module = QString::fromLatin1(ModuleName);
    const auto add = [&](const TQumoFormClass& formClass) {
        manager.RegisterForm(formClass, module, QString());
    };
    // The lists.
    add(FormClass<TBrowseInstellingenForm>());
    add(FormClass<TBrowseWebZerozuInstellingenForm>());
    add(FormClass<TBrowseVestigingsPlaatsForm>());
    add(FormClass<TBrowseKlassenForm>());
    add(FormClass<TBrowseKlassenPerVPForm>());
    add(FormClass<TBrowseKlasgroepenForm>());
    add(FormClass<TBrowseKlasgroepenPerVPForm>());
    add(FormClass<TBrowseKlasgroepenPerKlasForm>());
    add(FormClass<TBrowseOSPInstellingForm>());
    add(FormClass<TBrowseVWOInstellingForm>());
    add(FormClass<TBrowseInstellingsgroepForm>());
    // The pickers and dialogs.
    add(FormClass<TSelectISTekstForm>());
    add(FormClass<TErrorListForm>());
    add(FormClass<TSelectParameterForm>());
    add(FormClass<TDateTimeDialog>());
    add(FormClass<TPeriodeDialog>());
    add(FormClass<TSelectBICForm>());
    add(FormClass<TSelectLVSRollenForm>());
    add(FormClass<TKopieerStageUurroosterForm>());
    add(FormClass<TDateRangeForm>());
    add(FormClass<TSelectISContactpersoonDialog>());
    add(FormClass<TCodaExtraGegevensForm>());
    add(FormClass<TFieldSelectorForm>());
    // Study certificates.
    add(FormClass<TStudiebewijsOndertekenaarDialoog>());
    add(FormClass<TStudieBewijsCombinatiesForm>());
}

} // namespace Regbasescreens
