#include "Frmambten.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"

#include <QRegularExpressionValidator>

using Offtabelregels::TRechtenRegel;

namespace {

QValidator* Cijfers(QObject* parent)
{
    return new QRegularExpressionValidator(QRegularExpression(S("^[0-9]*$")), parent);
}

} // namespace

TAmbtenForm::TAmbtenForm(QWidget* parent)
    : TOffTabelForm(parent, {"DSPAmbt", "AM_ID", "AM_OMSCHRIJVING", "AM_RECORDTYPE", TRechtenRegel::rrA})
{
    SetCaption(S("Ambten"));
    SetTabCaption(S("Ambten"));
    SetNieuw({{"AM_RECORDTYPE", S("U")}, {"AM_CODE", S("00000000")}});
    TQumoDBEdit* code = Tekst("AM_CODE", "Code");
    code->setValidator(Cijfers(this));
    // Leaving the code gives an empty seniority office the same code.
    connect(code, &QLineEdit::editingFinished, this, Guarded([this, code] {
                if (CDSTabel()->State() != dsEdit && CDSTabel()->State() != dsInsert)
                    return;
                TField* anciënniteit = CDSTabel()->FieldByName(S("AM_ANCIENNITEITSAMBT"));
                if (anciënniteit->AsString().trimmed().isEmpty())
                    anciënniteit->SetAsString(code->text());
            }));
    Tekst("AM_OMSCHRIJVING", "Omschrijving");
    Tekst("AM_ANCIENNITEITSAMBT", "Ambt voor ancienniteit")->setValidator(Cijfers(this));
    Kolom("AM_RECORDTYPE", "Type");
    AddFormLink(S("Controle"), S("&Controle"), TAmbtControleForm::StaticClassName(), true);
    AddReportDef(S("Fiche"), S("FAmbt.arf"), true);
    AddReportDef(S("Overzicht"), S("OAmbt.arf"));
}

TAmbtControleForm::TAmbtControleForm(QWidget* parent)
    : TOffTabelForm(parent, {"DSPAmbtControle", "AC_ID", "", "AC_RECORDTYPE", TRechtenRegel::rrStandaard})
{
    SetCaption(S("Controle"));
    SetTabCaption(S("Controle"));
    SetMasterKey(CDSTabel(), S("AM_ID"));
    SetNieuw({{"AC_RECORDTYPE", S("U")}});
    const auto nieuw = CDSTabel()->OnNewRecord;
    CDSTabel()->OnNewRecord = [this, nieuw](TDataSet& dataSet) {
        nieuw(dataSet);
        Meester(dataSet, "AC_AMBT_FK", "AM_ID");
    };
    Code("AC_HOOFDSTRUCTUUR_FKP", "Hoofdstructuur", "HOOF");
    Code("AC_OPLEIDINGSVORM_FKP", "Opleidingsvorm", "KGOV");
    Code("AC_PERSONEELSCATEGORIE_FKP", "Personeelscategorie", "PSCA");
    Code("AC_PERSONEELSCATEGORIE_REGL_FKP", "Personeelscategorie reglementair", "PSCA");
    Code("AC_SOORT_FKP", "Soort", "AMSO");
    Vink("AC_VAKVERPLICHT", "Vak verplicht");
    Datum("AC_GELDIGVAN", "Geldig van");
    Datum("AC_GELDIGTOT", "Geldig tot");
    Datum("AC_EINDEREGISTRATIE", "Einde registratie");
}
